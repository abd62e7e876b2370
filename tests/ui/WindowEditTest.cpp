// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditWindowFixture.h"

#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "platform/ClonePump.h"
#include "platform/SerialPortMap.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/dialogs/frmEditCh.h"
#include "ui/frame/MainToolbar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

// Exercises the window's channel editing commands: the Edit Memory dialog, copy, paste, clear,
// delete and insert, the enabling of their menu entries and toolbar buttons, and undo and redo.
// Each test picks a tree node and grid row. It then either triggers an Edit menu entry by position
// or drives frmEditCh through editDialog, whose callback fills fields and presses a button.
// Afterwards it checks the grid row text, the channel held in master(), the raw image and whether
// the document counts as edited. Refused input must keep the dialog open with focus on the bad
// field, and Cancel or Escape must change nothing.
TEST_F(EditWindowTest, EditingAMemoryChannelChangesItsGridRow) {
    selectRow(QStringLiteral("  0- 99"), 7);
    ASSERT_TRUE(editDialog([](frmEditCh& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Memory"));
        EXPECT_EQ(child<QLineEdit>(d, "txtEditCh_FreqOp")->text(), QStringLiteral("146.000000"));
        EXPECT_EQ(d.focusWidget(), child<QLineEdit>(d, "txtEditCh_FreqOp"));
        EXPECT_EQ(child<QLineEdit>(d, "txtEditCh_FreqOp")->selectedText(),
                  QStringLiteral("146.000000"));
        setText(d, "txtEditCh_FreqOp", "145.55");
        setText(d, "txtEditCh_Name", "simplx");
        pick(d, "cboEditCh_ToneMode", "TSQL");
        click(d, "cmdEditCh_Ok");
    }));
    // The name typed in lower case is stored in capitals, and 145.55 MHz is kept as 14555000, so
    // one unit of FreqOp_Pure is 10 Hz.
    EXPECT_TRUE(rowText(7).contains(QStringLiteral("145.550000"))) << rowText(7).toStdString();
    EXPECT_TRUE(rowText(7).contains(QStringLiteral("SIMPLX")));
    EXPECT_TRUE(rowText(7).contains(QStringLiteral("TSQL")));
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14555000);
    EXPECT_TRUE(edited());
}

TEST_F(EditWindowTest, EmptyingTheFrequencyGreysTheFieldsAndEmptiesTheChannel) {
    selectRow(QStringLiteral("  0- 99"), 5);
    ASSERT_TRUE(editDialog([](frmEditCh& d) {
        EXPECT_TRUE(child<QLineEdit>(d, "txtEditCh_Name")->isEnabled());
        setText(d, "txtEditCh_FreqOp", "");
        // With the frequency empty, the dialog greys the name and bank fields, since an empty
        // channel keeps neither.
        EXPECT_FALSE(child<QLineEdit>(d, "txtEditCh_Name")->isEnabled());
        EXPECT_FALSE(child<QComboBox>(d, "cboEditCh_Bank")->isEnabled());
        click(d, "cmdEditCh_Ok");
    }));
    EXPECT_FALSE(master().Channel(ChannelRef::Memory(5)).AppearCh());
    EXPECT_EQ(master().Bank_Used(0, 0), 500);
    // Row 5 held a channel named CLUB; once emptied, its row no longer shows that name.
    EXPECT_FALSE(rowText(5).contains(QStringLiteral("CLUB")));
}

TEST_F(EditWindowTest, CancelLeavesTheDocumentAsItWas) {
    selectRow(QStringLiteral("  0- 99"), 5);
    const ByteString before = image();
    ASSERT_TRUE(editDialog([](frmEditCh& d) {
        setText(d, "txtEditCh_FreqOp", "147.0");
        // Choosing bank OFF greys the bank channel field. None of these changes reach the image,
        // because Cancel follows.
        pick(d, "cboEditCh_Bank", "OFF");
        EXPECT_FALSE(child<QLineEdit>(d, "txtEditCh_BankCh")->isEnabled());
        click(d, "cmdEditCh_Cancel");
    }));
    EXPECT_EQ(image(), before);
    EXPECT_FALSE(edited());
    // 14512500 is the frequency row 5 had, 145.125 MHz.
    EXPECT_EQ(master().Channel(ChannelRef::Memory(5)).FreqOp_Pure(), 14512500);
}

TEST_F(EditWindowTest, DuplicateBankSlotKeepsTheDialogOpen) {
    selectRow(QStringLiteral("  0- 99"), 7);
    ASSERT_TRUE(editDialog([this](frmEditCh& d) {
        // Bank A slot 0 is already used by another channel, so OK is refused with a warning and
        // the typed slot is kept for correction.
        pick(d, "cboEditCh_Bank", "A");
        setText(d, "txtEditCh_BankCh", "0");
        click(d, "cmdEditCh_Ok");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogs.textsOf("warning"),
                  std::vector<std::string>{"Bank:A - CH:0  is used.\r\n\r\n"});
        EXPECT_EQ(child<QLineEdit>(d, "txtEditCh_BankCh")->text(), QStringLiteral("0"));
        // Escape closes the dialog like Cancel, so the bank stays at its old value and the
        // document is not edited.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &escape);
    }));
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).Bank_Pure(), 18);
    EXPECT_FALSE(edited());
}

TEST_F(EditWindowTest, RefusedFrequencyKeepsTheDialogOpenWithTheTextSelected) {
    selectRow(QStringLiteral("  0- 99"), 7);
    ASSERT_TRUE(editDialog([this](frmEditCh& d) {
        auto* frequency = child<QLineEdit>(d, "txtEditCh_FreqOp");
        auto* offset = child<QLineEdit>(d, "txtEditCh_FreqDup");
        setText(d, "txtEditCh_Name", "typed");
        setText(d, "txtEditCh_FreqOp", "abc");
        offset->setFocus();
        // Focus is on the offset when OK is pressed, yet the refusal moves focus to the frequency
        // and selects its text, so typing replaces it; other typed fields survive.
        click(d, "cmdEditCh_Ok");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogs.textsOf("warning"),
                  std::vector<std::string>{"Enter the frequency in MHz, for example 145.500."});
        EXPECT_EQ(d.focusWidget(), frequency);
        EXPECT_EQ(frequency->selectedText(), QStringLiteral("abc"));
        EXPECT_EQ(child<QLineEdit>(d, "txtEditCh_Name")->text(), QStringLiteral("typed"));

        // A comma is accepted as the decimal separator (145,6 gives 14560000), while an offset of
        // 200 MHz is over the 159.995 MHz limit.
        setText(d, "txtEditCh_FreqOp", "145,6");
        setText(d, "txtEditCh_FreqDup", "200");
        click(d, "cmdEditCh_Ok");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogs.textsOf("warning").back(), "Enter an offset of at most 159.995 MHz.");
        EXPECT_EQ(d.focusWidget(), offset);
        EXPECT_EQ(offset->selectedText(), QStringLiteral("200"));

        // With both values valid, OK closes the dialog and stores 0.6 MHz as 60000.
        setText(d, "txtEditCh_FreqDup", "0.6");
        click(d, "cmdEditCh_Ok");
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14560000);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqDup_Pure(), 60000);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).Name(), "TYPED");
}

TEST_F(EditWindowTest, SelectChNoteSaysWhatTheTextIsReadAs) {
    selectRow(QStringLiteral("Bank A"), 1);
    ASSERT_TRUE(editDialog([](frmEditCh& d) {
        auto* note = child<QLabel>(d, "lblEditCh_SelectChNote");
        setText(d, "txtEditCh_FreqOp", "145.6");
        // "12" is read as it stands, so the note stays hidden; "1234" is read as 234, and the note
        // says so.
        setText(d, "txtEditCh_SelectCh", "12");
        EXPECT_TRUE(note->isHidden());
        setText(d, "txtEditCh_SelectCh", "1234");
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(note->text(), QStringLiteral("\"1234\" is read as 234."));
        setText(d, "txtEditCh_FreqOp", ""); // the slot will be emptied: nothing is read
        EXPECT_TRUE(note->isHidden());
        click(d, "cmdEditCh_Cancel");
    }));
}

TEST_F(EditWindowTest, EnterInTheGridOpensTheDialog) {
    selectRow(QStringLiteral("  0- 99"), 7);
    // inDialog runs the first callback, then hands the dialog it opened to the second callback.
    EXPECT_TRUE(inDialog(
        [this] {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(grid(), &enter);
        },
        [](frmEditCh& d) { click(d, "cmdEditCh_Cancel"); }));
}

// One expected enable state for each of six Edit menu entries, taken with the grid row that node
// and row make current.
struct EnableCase {
    const char* node;
    int row;
    std::vector<bool> entries; // Edit Memory, Copy, Paste, Clear, Delete, Insert
};

TEST_F(EditWindowTest, MenuAndToolbarFollowTheCurrentRow) {
    selectRow(QStringLiteral("  0- 99"), 5);
    entry("mnuEdit", 2)->trigger(); // a memory channel in the clipboard
    // The clipboard holds a memory channel throughout, yet Paste is enabled only on the memory
    // list row; the bank list row allows Edit Memory and Clear only.
    const std::vector<EnableCase> cases = {
        {"  0- 99", 5, {true, true, true, true, true, true}},
        {"A", 0, {true, true, false, false, false, false}},
        {"Bank A", 0, {true, false, false, true, false, false}},
        {"Call", 0, {true, true, false, true, true, true}},
    };
    // Menu positions of the six entries, in the order of EnableCase::entries; positions 1 and 4
    // are not checked.
    const int indices[] = {0, 2, 3, 5, 6, 7};
    for (const EnableCase& c : cases) {
        selectRow(QString::fromLatin1(c.node), c.row);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(entry("mnuEdit", indices[i])->isEnabled(), c.entries[i])
                << c.node << " entry " << indices[i];
        // The toolbar Copy and Clear buttons must match the menu entries at entries[1] and
        // entries[3].
        EXPECT_EQ(MainToolbar::button(window(), QStringLiteral("Bar_Edit_Copy"))->isEnabled(),
                  c.entries[1])
            << c.node;
        EXPECT_EQ(MainToolbar::button(window(), QStringLiteral("Bar_Edit_Clear"))->isEnabled(),
                  c.entries[3])
            << c.node;
    }
}

// Each change of state is followed at once by the entries and buttons it concerns: nothing
// runs between the change and the check (no timer tick, no turn of the event loop).
TEST_F(EditWindowTest, EnablesFollowEachChangeOfStateAtOnce) {
    struct Step {
        const char* change;
        std::function<void()> make;
        // Both lists hold object names separated by spaces, looked up with findChild; an empty
        // list checks nothing.
        const char* enabled; // entries and buttons, by name
        const char* disabled;
    };
    // Steps run in order on one window, and each acts on the state the one before left. "copied"
    // copies the three selected rows, and New is asked to save because row 5 was cleared just
    // before.
    const std::vector<Step> steps = {
        {"a blank row", [this] { selectRow(QStringLiteral("  0- 99"), 3); },
         "mnuEdit_0 Bar_Edit_Ch mnuEdit_7", "mnuEdit_13 mnuEdit_3 Bar_Edit_Paste"},
        {"rows 5 to 7 selected",
         [this] {
             window().SelectRows({5, 6, 7});
         },
         // Edit Memory works on the current row whatever else is selected; Insert needs one row.
         "mnuEdit_13 mnuEdit_0 Bar_Edit_Ch", "mnuEdit_7"},
        {"copied", [this] { entry("mnuEdit", 2)->trigger(); }, "mnuEdit_3 Bar_Edit_Paste", ""},
        {"a tree node without a list", [this] { select(QStringLiteral("Memory CH")); }, "",
         "mnuEdit_0 Bar_Edit_Ch mnuEdit_2 Bar_Edit_Copy mnuEdit_3 Bar_Edit_Paste mnuEdit_5 "
         "Bar_Edit_Clear mnuEdit_11"},
        {"row 5 cleared",
         [this] {
             selectRow(QStringLiteral("  0- 99"), 5);
             entry("mnuEdit", 5)->trigger();
         },
         "mnuEdit_9", "mnuEdit_10 mnuEdit_13"},
        {"a new document empties the undo history",
         [this] {
             // No drops the unsaved clear, and the new document starts with an empty history.
             dialogs.saveAnswers = {IUserDialogs::SaveAnswer::No};
             entry("mnuFile", 0)->trigger();
         },
         "", "mnuEdit_9 mnuEdit_10"},
    };
    for (const Step& step : steps) {
        step.make();
        for (const bool on : {true, false}) {
            const QString names = QString::fromLatin1(on ? step.enabled : step.disabled);
            for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QAction* action = window().findChild<QAction*>(name);
                // A name that matches no action stops the test, so a renamed action cannot pass
                // unchecked.
                ASSERT_NE(action, nullptr) << name.toStdString();
                EXPECT_EQ(action->isEnabled(), on) << step.change << ": " << name.toStdString();
            }
        }
    }
}

// An idle window runs no timer: the menus follow state as it changes, and the clone poll runs
// only while a clone does.
TEST_F(EditWindowTest, AnIdleWindowRunsNoTimer) {
    selectRow(QStringLiteral("  0- 99"), 5);
    // Lets queued events run first, so any timer that selecting a row started would already be
    // active when checked.
    QApplication::processEvents();
    for (const QTimer* timer : window().findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    // No clone is running, so the clone pump must be stopped too.
    EXPECT_FALSE(program->com().door().pump().isActive());
}

TEST_F(EditWindowTest, PasteAsksBeforeOverwritingAChannelInUse) {
    selectRow(QStringLiteral("  0- 99"), 5);
    // Copies row 5, whose channel is 145.125 MHz in bank 18.
    MainToolbar::button(window(), QStringLiteral("Bar_Edit_Copy"))->trigger();
    selectRow(QStringLiteral("  0- 99"), 7);
    // Row 7 is in use, so each Paste asks first: the first answer refuses and keeps 146.000000,
    // the second overwrites it with the copy.
    dialogs.messageAnswers = {false, true}; // Cancel, then Overwrite
    entry("mnuEdit", 3)->trigger();
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14600000);
    entry("mnuEdit", 3)->trigger();
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14512500);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).Bank_Pure(), 18);
    const std::string asked = "Overwite here ?\r\nMemory 007: 146.000000";
    EXPECT_EQ(dialogs.textsOf("proceed"), (std::vector<std::string>{asked, asked}));
    selectRow(QStringLiteral("100-199"), 3);
    // Row 3 of the 100-199 list is memory 103 and is blank, so Paste stores there without a
    // question and only two questions were asked in all.
    entry("mnuEdit", 3)->trigger(); // blank: no question
    EXPECT_EQ(master().Channel(ChannelRef::Memory(103)).FreqOp_Pure(), 14512500);
    EXPECT_EQ(dialogs.textsOf("proceed").size(), 2u);
    EXPECT_TRUE(edited());
}

TEST_F(EditWindowTest, BankClearDeleteAndRefusedInsert) {
    selectRow(QStringLiteral("Bank A"), 0);
    // Row 0 of Bank A is memory channel 5; clearing it in the bank list empties the memory channel
    // itself.
    entry("mnuEdit", 5)->trigger();
    EXPECT_FALSE(master().Channel(ChannelRef::Memory(5)).AppearCh());

    selectRow(QStringLiteral("  0- 99"), 99);
    // Puts a channel into the last memory row, 99, and writes it to the image, so Insert has no
    // blank channel to push out and must refuse.
    master().Channel(ChannelRef::Memory(99)).setAppearCh(true);
    master().Channel(ChannelRef::Memory(99)).setFreqOp_Pure(14700000);
    master().WriteToEep();
    const ByteString before = image();
    selectRow(QStringLiteral("  0- 99"), 0);
    entry("mnuEdit", 7)->trigger();
    EXPECT_EQ(dialogs.textsOf("warning"),
              std::vector<std::string>{"The last CH is not blank. Cannot insert a blank channel."});
    EXPECT_EQ(image(), before);

    // Delete shifts every later channel up one: 99 becomes 98.
    entry("mnuEdit", 6)->trigger(); // delete row 0: 7 moves to 6
    EXPECT_EQ(master().Channel(ChannelRef::Memory(6)).FreqOp_Pure(), 14600000);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(98)).FreqOp_Pure(), 14700000);
    EXPECT_TRUE(rowText(6).contains(QStringLiteral("146.000000")));
}

TEST_F(EditWindowTest, FormAdjustKeepsTheDialogOnTheScreen) {
    frmEditCh dialog(dialogs);
    dialog.adjustSize();
    const QRect screen = dialog.screen()->geometry();
    struct Case {
        QPoint at;
        const char* what;
    };
    for (const Case& c :
         {Case{screen.bottomRight() + QPoint(50, 50), "beyond the right and bottom"},
          Case{QPoint(-400, -300), "above and left of the screen"}}) {
        // The dialog is first put past the bottom-right corner, then above and left of the screen;
        // FormAdjust must pull its whole frame back inside.
        dialog.move(c.at);
        dialog.FormAdjust();
        EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << c.what;
    }
}

// One undoable command: label is the text expected after "&Undo " and "&Redo ", and node and row
// pick the row it runs on.
struct UndoCase {
    const char* label;
    const char* node;
    int row;
    std::function<void()> run;
};

TEST_F(EditWindowTest, UndoAndRedoRestoreTheImageByteForByte) {
    const std::vector<UndoCase> cases = {
        {"Edit Memory", "  0- 99", 7,
         [this] {
             ASSERT_TRUE(editDialog([](frmEditCh& d) {
                 setText(d, "txtEditCh_FreqOp", "147.0");
                 click(d, "cmdEditCh_Ok");
             }));
         }},
        {"Paste", "100-199", 4, [this] { entry("mnuEdit", 3)->trigger(); }},
        {"Clear", "  0- 99", 5, [this] { entry("mnuEdit", 5)->trigger(); }},
        {"Delete", "  0- 99", 0, [this] { entry("mnuEdit", 6)->trigger(); }},
        {"Insert", "  0- 99", 0, [this] { entry("mnuEdit", 7)->trigger(); }},
    };
    selectRow(QStringLiteral("  0- 99"), 5);
    // Copies row 5 first, so the Paste case has something to paste.
    entry("mnuEdit", 2)->trigger();
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.label);
        selectRow(QString::fromLatin1(c.node), c.row);
        const ByteString before = image();
        c.run();
        const ByteString after = image();
        // Each command must change the image, or restoring "before" would prove nothing about
        // undo.
        ASSERT_NE(after, before);
        EXPECT_EQ(entry("mnuEdit", 9)->text(),
                  QStringLiteral("&Undo ") + QString::fromLatin1(c.label));
        entry("mnuEdit", 9)->trigger();
        EXPECT_EQ(image(), before);
        EXPECT_EQ(entry("mnuEdit", 10)->text(),
                  QStringLiteral("&Redo ") + QString::fromLatin1(c.label));
        entry("mnuEdit", 10)->trigger();
        EXPECT_EQ(image(), after);
        EXPECT_TRUE(edited());
    }
    // Five undos take back all five cases in reverse, emptying the history, so Undo is disabled
    // and the image is the file as it was opened.
    for (int i = 0; i < 5; ++i)
        entry("mnuEdit", 9)->trigger();
    EXPECT_FALSE(entry("mnuEdit", 9)->isEnabled());
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14600000);
    EXPECT_FALSE(edited()) << "undone back to the file as it was opened";
    // One redo makes the document differ from the file again, so it counts as edited.
    entry("mnuEdit", 10)->trigger();
    EXPECT_TRUE(edited());
    EXPECT_EQ(entry("mnuEdit", 9)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(entry("mnuEdit", 10)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
}

} // namespace
