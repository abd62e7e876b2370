// SPDX-License-Identifier: GPL-3.0-or-later
// The file named on the command line is in the window before the window is first shown: its
// first title is the file's and the records it shows are the file's.
#include "WindowTestSupport.h"

#include <QEvent>

namespace {

// What the main window holds at its first show.
class FirstShow : public QObject {
public:
    QString title;
    std::string name3; // memory channel 3's name
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<frmMain*>(watched);
        if (window != nullptr && event->type() == QEvent::Show && !shown) {
            shown = true;
            title = window->windowTitle();
            name3 = window->master().Channel(ChannelRef::Memory(3)).Name();
        }
        return false;
    }
};

TEST_F(WindowTest, TheFileOfTheCommandLineIsLoadedBeforeTheWindowIsFirstShown) {
    writeKnownVersionProfile();
    const std::string path = makeCloneFile("first.kln", [](clsRig_Master& m) {
        clsRig_Ch& three = m.Channel(ChannelRef::Memory(3));
        three.setAppearCh(true);
        three.setFreqOp_Pure(14560000);
        three.setName("FIRST");
    });
    FirstShow first;
    QApplication::instance()->installEventFilter(&first);
    run({path});
    QApplication::instance()->removeEventFilter(&first);
    ASSERT_TRUE(first.shown);
    EXPECT_EQ(first.title, QStringLiteral("first.kln[*] - Tessarn"));
    EXPECT_EQ(first.name3, "FIRST");
}

} // namespace
