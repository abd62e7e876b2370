// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditWindowFixture.h"

#include "base/GridItem.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/dialogs/frmSetField.h"
#include "ui/grid/ChannelGridModel.h"

#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The grid as a spreadsheet: several rows, cells edited in place, the keyboard, and undo
// bringing the view back. Memory 5 ("CLUB", bank A slot 0) and 7 are in use.
class GridEditTest : public EditWindowTest {
protected:
    // The window is shown and made active because the key presses below go to whichever widget has
    // focus, and that only works in an active window. The test then starts on memory 5 with the
    // grid focused. Messages from loading the file are cleared so each test counts only its own.
    void SetUp() override {
        EditWindowTest::SetUp();
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        selectRow(QStringLiteral("  0- 99"), 5);
        grid()->setFocus();
        dialogs.shown.clear();
    }

    std::vector<int> selectedRows() {
        std::vector<int> rows;
        // The selection model reports rows in the order they were selected, so they are sorted
        // here and tests can compare them against a fixed ascending list.
        for (const QModelIndex& index : grid()->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Columns are found by the item they show, because the column position of an item differs
    // between lists. A missing item fails the test but returns 0, so the caller does not index out
    // of range.
    int columnOf(std::int16_t item) {
        auto* model = qobject_cast<ChannelGridModel*>(grid()->model());
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->itemAt(column) == item)
                return column;
        ADD_FAILURE() << "no column for item " << item;
        return 0;
    }
    QPoint pointOf(int row, int column = 1) {
        // The point is 3 pixels inside the cell's top-left corner, so a click lands in the cell
        // and not on a grid line or header edge. The default column 1 avoids the CH column.
        return {grid()->columnViewportPosition(column) + 3, grid()->rowViewportPosition(row) + 3};
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, pointOf(row));
    }
    // The editor on show (a closed one may wait for its deletion).
    QWidget* editor() {
        // The first visible editor found under the object name is returned. Closed editors can
        // still be children until they are deleted, so visibility is what tells the live one
        // apart.
        for (QWidget* w : grid()->findChildren<QWidget*>(QStringLiteral("gridCellEditor")))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    QLineEdit* textEditor() { return qobject_cast<QLineEdit*>(editor()); }
    // Opens Set Field on the selection and lets `act` work it; the dialog is closed afterwards
    // whatever `act` did, so a failing check cannot leave it waiting. False when none opened.
    bool inSetField(const std::function<void(frmSetField&)>& act) {
        // The zero timer is queued before the menu entry is triggered, so it runs once an event
        // loop turns, which is where the opened dialog waits. If no frmSetField child is found,
        // shown stays false and the caller's ASSERT reports it.
        bool shown = false;
        QTimer::singleShot(0, &window(), [&] {
            auto* dialog = window().findChild<frmSetField*>(QStringLiteral("frmSetField"));
            if (dialog == nullptr)
                return;
            shown = true;
            act(*dialog);
            // If `act` returns early from a failed ASSERT, or never closes the dialog, the dialog
            // is rejected here. An `act` that accepted leaves nothing to do.
            if (dialog->isVisible())
                dialog->reject();
        });
        entry("mnuEdit", EditCommandsUi::kSetField)->trigger();
        return shown;
    }
    // A key pressed where the focus is (the window active again after a dialog).
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A dialog can leave another window active. Without reactivating, keyClick would go to the
        // wrong place or nowhere. If no widget has focus, the grid gets the key.
        if (!window().isActiveWindow()) {
            window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        }
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : grid(), k, modifiers);
    }
    std::vector<std::string> warnings() {
        // Only entries recorded as "warning" are kept, in the order they were shown. Confirmations
        // and other messages are ignored.
        std::vector<std::string> texts;
        for (const auto& shown : dialogs.shown)
            if (shown.what == "warning")
                texts.push_back(shown.text);
        return texts;
    }
};

TEST_F(GridEditTest, RowsAreSelectedWithKeysAndMouseAndCopiedAndPastedAsOneStep) {
    // Starting from row 5, two Shift+Down presses extend the selection to 5, 6 and 7. The
    // Ctrl-click then adds 9 without dropping the others. The plain click followed by a
    // Shift-click rebuilds 5 to 7.
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int>{5, 6, 7}));
    clickRow(9, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int>{5, 6, 7, 9}));
    clickRow(5);
    clickRow(7, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int>{5, 6, 7}));
    // After the events run, the selection must still be the same three rows.
    QApplication::processEvents(); // a pending heal of the selection
    EXPECT_EQ(selectedRows(), (std::vector<int>{5, 6, 7})) << "the housekeeping keeps them";

    // The three copied rows are memory 5 (145.125 MHz), the blank 6, and 7 (146.000 MHz). They are
    // pasted starting at 20, so they land on 20, 21 and 22. Row 21 receives the blank and stays
    // unused, and no question is asked because all three targets are blank.
    key(Qt::Key_C, Qt::ControlModifier);
    clickRow(20);
    const ByteString before = image();
    key(Qt::Key_V, Qt::ControlModifier);
    for (const auto& shown : dialogs.shown)
        ADD_FAILURE() << "blank targets are filled without a question: " << shown.text;
    EXPECT_EQ(master().Channel(ChannelRef::Memory(20)).FreqOp_Pure(), 14512500);
    EXPECT_FALSE(master().Channel(ChannelRef::Memory(21)).AppearCh());
    EXPECT_EQ(master().Channel(ChannelRef::Memory(22)).FreqOp_Pure(), 14600000);
    EXPECT_EQ(selectedRows(), (std::vector<int>{20, 21, 22}));
    EXPECT_TRUE(cell(22, columnOf(GridItem::kFrequency)).contains(QStringLiteral("146.000000")));
    // The whole paste is a single document step, so one undo restores the exact image taken before
    // it.
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    EXPECT_EQ(image(), before) << "one undo takes the whole paste back";

    // Over rows in use Paste asks once; No leaves everything.
    clickRow(6);
    // The queued false answers the overwrite question. Pasting at 6 covers 6, 7 and 8; only 7 is
    // in use, so exactly one question naming memory 007 is shown, and after No the image is
    // unchanged.
    dialogs.messageAnswers.push_back(false);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, "Overwite here ?\r\nMemory 007: 146.000000");
    EXPECT_EQ(image(), before);

    // Rows that do not fit before the end of the list are reported.
    clickRow(98);
    // Pasting three rows at 98 fills 98 and 99. The third row would fall past 99, is left out, and
    // is counted in the warning.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(98)).FreqOp_Pure(), 14512500);
    EXPECT_EQ(warnings().back(),
              "1 copied row did not fit below the end of the list and was left out.");

    // Ctrl+A selects all 100 rows of the list, and Delete clears them as one step labelled
    // "Clear".
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedRows().size(), 100U);
    key(Qt::Key_Delete);
    for (std::int16_t ch = 0; ch < 100; ++ch)
        EXPECT_FALSE(master().Channel(ChannelRef::Memory(ch)).AppearCh()) << ch;
    EXPECT_EQ(window().document().UndoLabel(), "Clear");
}

TEST_F(GridEditTest, CellsAreEditedInPlaceThroughTheDialogsRules) {
    clickRow(7);
    // Memory 7's frequency is 14600000 and the editor shows 146.000000. The same scale turns the
    // 145.55 typed later into 14555000.
    key(Qt::Key_F2); // on the CH column: the row's first editable cell, the frequency
    ASSERT_NE(textEditor(), nullptr);
    EXPECT_EQ(grid()->currentIndex().column(), columnOf(GridItem::kFrequency));
    EXPECT_EQ(textEditor()->text(), QStringLiteral("146.000000"));
    textEditor()->setText(QStringLiteral("abc"));
    key(Qt::Key_Return);
    // The refused text gets the dialog's warning and the editor stays open with "abc" in it, so
    // the user can correct it. Escape then closes the editor and the document stays unedited.
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"Enter the frequency in MHz, for example 145.500."});
    ASSERT_NE(textEditor(), nullptr) << "a refused value keeps the editor open";
    EXPECT_EQ(textEditor()->text(), QStringLiteral("abc"));
    key(Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(edited()) << "Escape stores nothing";

    // Typing replaces the text; Tab stores it and goes on to the next cell.
    key(Qt::Key_1);
    ASSERT_NE(textEditor(), nullptr);
    textEditor()->setText(QStringLiteral("145.55"));
    key(Qt::Key_Tab);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14555000);
    EXPECT_EQ(window().document().UndoLabel(), "Edit Frequency");
    auto* duplex = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(duplex, nullptr) << "the next cell, Dup, has the dialog's list";
    EXPECT_EQ(grid()->currentIndex().column(), columnOf(GridItem::kDup));
    std::vector<QString> choices;
    for (int i = 0; i < duplex->count(); ++i)
        choices.push_back(duplex->itemText(i));
    EXPECT_EQ(choices, (std::vector<QString>{QStringLiteral("OFF"), QStringLiteral("-Dup"),
                                             QStringLiteral("+Dup")}));
    // Index 2 is "+Dup", and the stored duplex direction is expected to be 2 as well. Return
    // commits the choice and closes the editor.
    duplex->setCurrentIndex(2);
    key(Qt::Key_Return);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).DupDir_Pure(), 2);
    EXPECT_EQ(editor(), nullptr);

    // A bank slot taken by another channel is refused with the dialog's message.
    grid()->setCurrentIndex(grid()->model()->index(7, columnOf(GridItem::kBank)));
    // Bank A slot 0 belongs to memory 5, so choosing A for memory 7 is refused with the slot's
    // message and the editor stays open. Escape leaves memory 7's bank at 18, the same value a
    // channel has after Remove from Bank below.
    key(Qt::Key_F2);
    ASSERT_NE(qobject_cast<QComboBox*>(editor()), nullptr);
    qobject_cast<QComboBox*>(editor())->setCurrentText(QStringLiteral("A"));
    key(Qt::Key_Return);
    EXPECT_EQ(warnings().back(), "Bank:A - CH:0  is used.\r\n\r\n");
    EXPECT_NE(editor(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).Bank_Pure(), 18);

    // A click on a cell of the current row edits it, once the double-click time has passed.
    const int name = columnOf(GridItem::kName);
    // A click on the current row opens an editor only after the double-click interval has passed,
    // so QTRY_VERIFY polls until it appears.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(7, name));
    QTRY_VERIFY(textEditor() != nullptr);
    EXPECT_EQ(grid()->currentIndex().column(), name);
    key(Qt::Key_Escape);
}

// A list edited in its cell shows each of its choices whole ("OFF", not "OF"), inside the view.
TEST_F(GridEditTest, AListInACellShowsEachChoiceWhole) {
    // Every column of memory 7 is opened for editing. Text editors are closed at once, and only
    // lists are checked: each item's text width must fit the list's edit field, and the list must
    // stay within the viewport. At least 5 lists must be met.
    int lists = 0;
    for (int column = 0; column < grid()->model()->columnCount(); ++column) {
        grid()->setCurrentIndex(grid()->model()->index(7, column));
        grid()->edit(grid()->currentIndex());
        auto* list = qobject_cast<QComboBox*>(editor());
        if (list == nullptr) {
            key(Qt::Key_Escape);
            continue;
        }
        ++lists;
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.rect = list->rect();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width())
                << header(column).toStdString() << ": " << list->itemText(i).toStdString();
        EXPECT_GE(list->geometry().left(), 0);
        EXPECT_LE(list->geometry().right(), grid()->viewport()->width());
        key(Qt::Key_Escape);
    }
    EXPECT_GE(lists, 5);
}

TEST_F(GridEditTest, TabAndF6MoveBetweenTreeAndGrid) {
    // Tab and Backtab switch focus between the tree and the grid only. F6 does the same and also
    // works from inside an open cell editor.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tree());
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), tree());
    key(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    key(Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    key(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), tree()) << "F6 leaves an editor too";
}

TEST_F(GridEditTest, UndoRedrawsAndShowsTheRowsOfItsStep) {
    // The name is typed in lower case and shown upper case.
    const int name = columnOf(GridItem::kName);
    grid()->setCurrentIndex(grid()->model()->index(5, name));
    key(Qt::Key_F2);
    ASSERT_NE(textEditor(), nullptr);
    textEditor()->setText(QStringLiteral("river"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(5, name).trimmed(), QStringLiteral("RIVER"));
    EXPECT_TRUE(window().isWindowModified());

    // The undo is triggered while another list and row are current. It brings back the list, the
    // row and the selection of its step, redraws the grid, and clears the modified mark because
    // the document is back at the loaded file.
    select(QStringLiteral("100-199"));
    clickRow(30);
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("  0- 99"));
    EXPECT_EQ(cell(5, name).trimmed(), QStringLiteral("CLUB")) << "the window redrew";
    EXPECT_EQ(selectedRows(), std::vector<int>{5});
    EXPECT_EQ(window().CurrentChannel().row, 5);
    EXPECT_FALSE(window().isWindowModified()) << "back at the loaded file";

    // Redo likewise returns to row 5 even though row 40 was current.
    clickRow(40);
    entry("mnuEdit", EditCommandsUi::kRedo)->trigger();
    EXPECT_EQ(cell(5, name).trimmed(), QStringLiteral("RIVER"));
    EXPECT_EQ(selectedRows(), std::vector<int>{5});

    // An editor open while a menu command changes the document goes without storing.
    key(Qt::Key_F2);
    ASSERT_NE(textEditor(), nullptr);
    textEditor()->setText(QStringLiteral("stale"));
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cell(5, name).trimmed(), QStringLiteral("CLUB"));
    EXPECT_EQ(window().document().RedoLabel(), "Edit Name");
}

TEST_F(GridEditTest, SetFieldMoveAndRemoveFromBankWorkOnTheSelection) {
    // With 5 current, a Shift-click on 7 selects 5 to 7. Set Field reaches the two channels in use
    // and reports the blank 6 as skipped.
    clickRow(7, Qt::ShiftModifier);
    ASSERT_EQ(selectedRows(), (std::vector<int>{5, 6, 7}));
    ASSERT_TRUE(inSetField([](frmSetField& dialog) {
        auto* reach = dialog.findChild<QLabel*>(QStringLiteral("lblSetField_Reach"));
        ASSERT_NE(reach, nullptr);
        EXPECT_EQ(reach->text(), QStringLiteral("Set for 2 channels in use\n1 blank row skipped"));
        auto* field = dialog.findChild<QComboBox*>(QStringLiteral("cboSetField_Field"));
        auto* value = dialog.findChild<QComboBox*>(QStringLiteral("cboSetField_Value"));
        field->setCurrentText(QStringLiteral("Tone (Tone/Tone Squelch/DTCS)"));
        value->setCurrentText(QStringLiteral("TSQL"));
        dialog.accept();
    }));
    // Choosing TSQL stores tone mode 2 on both channels in use, as one "Set Field" step, and no
    // report follows.
    EXPECT_EQ(master().Channel(ChannelRef::Memory(5)).ToneMode_Pure(), 2);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(7)).ToneMode_Pure(), 2);
    EXPECT_EQ(window().document().UndoLabel(), "Set Field");
    EXPECT_TRUE(dialogs.shown.empty()) << "every channel in use took it: nothing to report";

    clickRow(5);
    EXPECT_EQ(selectedRows(), std::vector<int>{5});
    // Ctrl+Down moves CLUB from 5 to 6. The selection follows the moved row, and bank A slot 0 now
    // names memory 6.
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(6)).Name(), "CLUB");
    EXPECT_EQ(selectedRows(), std::vector<int>{6}) << "the selection follows the row";
    EXPECT_EQ(master().Bank_Used(0, 0), 6) << "its bank slot went with it";

    select(QStringLiteral("Bank A"));
    clickRow(0);
    // Removing the channel from the bank in the bank list clears its bank but keeps the channel in
    // use.
    entry("mnuEdit", EditCommandsUi::kRemoveFromBank)->trigger();
    EXPECT_EQ(master().Channel(ChannelRef::Memory(6)).Bank_Pure(), 18);
    EXPECT_TRUE(master().Channel(ChannelRef::Memory(6)).AppearCh()) << "the channel itself stays";
}

// An offset no channel could take is refused while the dialog is open, once, with the text
// selected to type again; the offset is typed into a text box, not a list.
TEST_F(GridEditTest, SetFieldRefusesAnOffsetThatIsNoNumberOnceWhileItIsOpen) {
    clickRow(7, Qt::ShiftModifier);
    const ByteString before = image();
    // refusals starts at -1, so if `act` never ran, the count check still fails.
    int refusals = -1;
    bool stillOpen = false;
    ASSERT_TRUE(inSetField([&](frmSetField& dialog) {
        auto* field = dialog.findChild<QComboBox*>(QStringLiteral("cboSetField_Field"));
        field->setCurrentText(QStringLiteral("Offset Freq."));
        // Choosing the offset field swaps the value list for a text box.
        auto* offset = dialog.findChild<QLineEdit*>(QStringLiteral("txtSetField_Value"));
        ASSERT_NE(offset, nullptr);
        EXPECT_TRUE(offset->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("cboSetField_Value"))
                         ->isVisibleTo(&dialog));
        offset->setText(QStringLiteral("abc"));
        // The Ok click with "abc" shows one warning, keeps the dialog open, and selects the text
        // so it can be typed over. Nothing reaches the image.
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        refusals = static_cast<int>(dialogs.shown.size());
        stillOpen = dialog.isVisible();
        EXPECT_EQ(offset->selectedText(), QStringLiteral("abc"));
    }));
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].what, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "Enter the offset in MHz, for example 0.600.");
    EXPECT_EQ(image(), before);
}

} // namespace
