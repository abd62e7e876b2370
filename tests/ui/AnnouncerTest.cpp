// SPDX-License-Identifier: GPL-3.0-or-later
// Outcomes are said alike: one complete status line, and the same notification object for
// assistive technology carries every outcome (an editing command, a CSV import, a clone text).
#include "WindowTestSupport.h"

#include "edit/EditCommands.h"
#include "ui/access/Announcer.h"
#include "ui/access/StatusLine.h"

#include <QAccessible>
#include <QLabel>

namespace {

struct LineCase {
    const char* message;
    const char* line;
};

TEST(StatusLineTest, ShowsOneCompleteLineOfEveryMessage) {
    const LineCase cases[] = {
        {"Clone reading succeeded.", "Clone reading succeeded."},
        {"Clone writing succeeded.\r\n\r\nTurn the transceiver power off", "Clone writing succeeded."},
        {"Verify failed: the radio holds something other than what was written (written -> read "
         "back):\r\nMemory 003 Frequency: 145.500000 -> 146.000000",
         "Verify failed: the radio holds something other than what was written (written -> read "
         "back): Memory 003 Frequency: 145.500000 -> 146.000000"},
        {"Differ:\r\na\r\nb\r\nc\r\nd\r\ne", "Differ: a; b; c; and 2 more."},
        {"Nothing follows:", "Nothing follows."},
        {"\r\n", ""},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(StatusLine::Of(c.message), c.line) << c.message;
}

// The status line's notification object as assistive technology sees it. (Offscreen, Qt sends
// no accessibility events; the bus test sees the notification being shown.)
class AnnouncerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run();
    }
    QString announced() {
        auto* line = window().findChild<QLabel*>(QStringLiteral("lblStatus"));
        auto* object = line != nullptr ? line->findChild<QWidget*>(QStringLiteral("announcement"))
                                       : nullptr;
        if (object == nullptr)
            return QStringLiteral("(no announcement object)");
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(object);
        EXPECT_EQ(spoken->role(), QAccessible::Notification);
        return spoken->text(QAccessible::Name);
    }
    QString status() {
        return window().findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    }
};

TEST_F(AnnouncerTest, AnImportAnEditAndAFailureAreAnnouncedTheSameWay) {
    const std::string csv = file("club.csv");
    WriteText(csv, "Location,Name,Frequency\r\n40,HILL,145.6\r\n");
    willOpen(csv, "club.csv");
    dialogs.csvImportAnswers = {{.import = true}};
    entry("mnuFile", MainMenus::kImportCsv)->trigger();
    EXPECT_TRUE(announced().startsWith(QStringLiteral("Imported 1 channel")))
        << announced().toStdString();
    EXPECT_EQ(announced(), status());

    select(QStringLiteral("  0- 99"));
    window().SelectRows({40});
    entry("mnuEdit", EditCommands::kClear)->trigger();
    EXPECT_EQ(announced(), QStringLiteral("Cleared 1 channel."));

    // A clone outcome of several lines: its complete line, announced as well.
    window().showStatus("Verify failed: the radio holds something other than what was written "
                        "(written -> read back):\r\nMemory 003 Name: CLUB -> CLUC");
    EXPECT_TRUE(announced().endsWith(QStringLiteral("Memory 003 Name: CLUB -> CLUC")))
        << announced().toStdString();
    EXPECT_EQ(status(), announced());
}

} // namespace
