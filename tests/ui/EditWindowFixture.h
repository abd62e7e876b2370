// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowTestSupport.h"

#include "ui/dialogs/frmEditCh.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

// A file with memory channels 5 (in bank A slot 0) and 7 in use, opened in the window.
class EditWindowTest : public WindowTest {
protected:
    // Builds a clone file in which only memory channels 5 and 7 are in use, then opens it through
    // the first File menu entry. willOpen is set up just before the menu entry is triggered. The
    // title check stops every test at once if the file did not load.
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        const std::string path = makeCloneFile("edit.kln", [](clsRig_Master& m) {
            // Every memory channel from 0 to 499 is hidden first, so the two channels made visible
            // below are the only ones in use and the grid rows stay predictable.
            for (std::int16_t ch = 0; ch < 500; ++ch)
                m.Channel(ChannelRef::Memory(ch)).setAppearCh(false);
            clsRig_Ch& five = m.Channel(ChannelRef::Memory(5));
            five.setAppearCh(true);
            five.setFreqOp_Pure(14512500);
            five.setName("CLUB");
            five.setBank_Pure(0);
            five.setBankCh_Pure(0);
            clsRig_Ch& seven = m.Channel(ChannelRef::Memory(7));
            seven.setAppearCh(true);
            seven.setFreqOp_Pure(14600000);
            // Channel 7 gets a bank but no slot within it, unlike channel 5.
            seven.setBank_Pure(18);
        });
        run();
        willOpen(path, "edit.kln");
        entry("mnuFile", 1)->trigger();
        ASSERT_EQ(window().windowTitle(), QStringLiteral("edit.kln[*] - Tessarn"));
    }

    // The tree node must be selected first so the grid shows that node's rows; the current index
    // is then put on column 0 of the given row.
    void selectRow(const QString& node, int row) {
        select(node);
        grid()->setCurrentIndex(grid()->model()->index(row, 0));
    }

    // Every cell of the grid row, joined by "|".
    QString rowText(int row) {
        QStringList cells;
        for (int column = 0; column < grid()->model()->columnCount(); ++column)
            cells << cell(row, column).trimmed();
        return cells.join(QLatin1Char('|'));
    }

    // The window's own master, so changes made through its menus and dialogs can be read back
    // here.
    clsRig_Master& master() { return window().master(); }
    // The whole EEPROM image, read from offset 0 for eeSize bytes.
    ByteString image() {
        const clsZazEeprom& e = master().Radio().eepImage;
        return e.ReadBlock(0, e.eeSize());
    }
    bool edited() { return master().Radio().EditOn(); }

    // Runs the command; `act` works the Edit Memory dialog while it is shown and must close it.
    // False when no dialog was shown.
    bool inDialog(const std::function<void()>& open, const std::function<void(frmEditCh&)>& act) {
        // The zero-delay timer is queued before the command runs. If the command shows the dialog
        // modally, the dialog's own event loop fires the timer while the dialog is up. Otherwise
        // processEvents fires it afterwards, finds no visible dialog and leaves shown false.
        // Either way the timer has run before this returns, so the captured references to shown
        // and act are still alive when it uses them.
        bool shown = false;
        QTimer::singleShot(0, &window(), [this, &shown, &act] {
            auto* dialog = window().findChild<frmEditCh*>(QStringLiteral("frmEditCh"));
            if (dialog == nullptr || !dialog->isVisible())
                return;
            shown = true;
            act(*dialog);
        });
        open();
        QCoreApplication::processEvents();
        return shown;
    }
    bool editDialog(const std::function<void(frmEditCh&)>& act) {
        // The first Edit menu entry opens the Edit Memory dialog.
        return inDialog([this] { entry("mnuEdit", 0)->trigger(); }, act);
    }

    // Looks the widget up by its object name. A miss is recorded as a non-fatal failure that names
    // the widget.
    template <typename W> static W* child(frmEditCh& d, const char* name) {
        W* w = d.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void setText(frmEditCh& d, const char* name, const char* text) {
        child<QLineEdit>(d, name)->setText(QString::fromLatin1(text));
    }
    static void pick(frmEditCh& d, const char* name, const char* text) {
        auto* list = child<QComboBox>(d, name);
        const int index = list->findText(QString::fromLatin1(text));
        // A fatal assertion in a void helper returns from pick only, leaving the list's current
        // entry unchanged when the text is not one of its items.
        ASSERT_GE(index, 0) << name << " " << text;
        list->setCurrentIndex(index);
    }
    static void click(frmEditCh& d, const char* name) { child<QPushButton>(d, name)->click(); }
};
