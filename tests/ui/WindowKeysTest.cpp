// SPDX-License-Identifier: GPL-3.0-or-later
// Keys act where the focus is, menus have one mnemonic per letter, Enter edits the current row
// of a selection, the paste question names what it overwrites, and each editing outcome is
// said on the status line. Memory 5 ("CLUB", bank A slot 0) and 7 are in use.
#include "EditWindowFixture.h"

#include "ui/commands/EditCommandsUi.h"
#include "ui/dialogs/QtUserDialogs.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <map>

namespace {

class WindowKeysTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        selectRow(QStringLiteral("  0- 99"), 5);
        grid()->setFocus();
        dialogs.shown.clear();
    }

    // A key pressed where the focus is (the window active again after a dialog).
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!window().isActiveWindow()) {
            window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        }
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : grid(), k, modifiers);
    }
    // Rows 5, 6 and 7 of the first memory list selected, 7 the current row.
    void selectFiveToSeven() {
        window().SelectRows({5, 6, 7});
        grid()->selectionModel()->setCurrentIndex(grid()->model()->index(7, 0),
                                                  QItemSelectionModel::NoUpdate);
        ASSERT_EQ(grid()->selectionModel()->selectedRows().size(), 3);
        ASSERT_EQ(grid()->currentIndex().row(), 7);
    }
    QString status() {
        auto* line = window().findChild<QLabel*>(QStringLiteral("lblStatus"));
        return line != nullptr ? line->text() : QString();
    }
};

struct ScopedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

TEST_F(WindowKeysTest, EditingKeysActOnTheGridOnlyWhileTheGridHasTheFocus) {
    selectFiveToSeven();
    key(Qt::Key_C, Qt::ControlModifier); // copied in the grid, for Ctrl+V in the tree
    ASSERT_TRUE(entry("mnuEdit", EditCommands::kPaste)->isEnabled());
    key(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), tree());
    const ByteString before = image();
    // Ctrl+Up and Ctrl+Down last: in the tree they move to another node.
    for (const ScopedKey& k : {ScopedKey{Qt::Key_Delete, Qt::NoModifier, "Del"},
                               ScopedKey{Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
                               ScopedKey{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
                               ScopedKey{Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
                               ScopedKey{Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"}}) {
        tree()->setFocus();
        key(k.key, k.modifiers);
        EXPECT_EQ(image(), before) << k.name << " in the tree changed the channels";
        EXPECT_TRUE(dialogs.shown.empty()) << k.name << " in the tree asked something";
    }
    EXPECT_FALSE(edited());

    // In the grid the same keys work.
    select(QStringLiteral("  0- 99"));
    grid()->setFocus();
    selectFiveToSeven();
    key(Qt::Key_Delete);
    EXPECT_FALSE(master().Channel(ChannelRef::Memory(5)).AppearCh());
    EXPECT_FALSE(master().Channel(ChannelRef::Memory(7)).AppearCh());
    EXPECT_EQ(status(), QStringLiteral("Cleared 2 channels."));
    // Undo stays a key of the whole window.
    tree()->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(image(), before);
}

// The letter after a single "&" of a caption, lower case; none for "&&" or no "&".
QChar Mnemonic(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Every visible entry of the menu (and of the menus under it) shares no mnemonic with another
// entry of the same menu.
void ExpectUniqueMnemonics(const QString& where, const QList<QAction*>& actions) {
    std::map<QChar, QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = Mnemonic(action->text());
        if (!letter.isNull()) {
            const auto [it, fresh] = taken.emplace(letter, action->text());
            EXPECT_TRUE(fresh) << where.toStdString() << ": \"" << action->text().toStdString()
                               << "\" and \"" << it->second.toStdString() << "\" share "
                               << QString(letter).toStdString();
        }
        if (action->menu() != nullptr)
            ExpectUniqueMnemonics(where + QStringLiteral(" > ") + action->text(),
                                  action->menu()->actions());
    }
}

TEST_F(WindowKeysTest, EveryMenuHasOneEntryPerMnemonic) {
    // A recent file and an undo step, so that those entries show their captions too.
    selectRow(QStringLiteral("  0- 99"), 5);
    entry("mnuEdit", EditCommands::kClear)->trigger();
    EditCommandsUi* edit = window().findChild<EditCommandsUi*>(QStringLiteral("EditCommandsUi"));
    ASSERT_NE(edit, nullptr);
    edit->AdjustMnuEdit();
    ExpectUniqueMnemonics(QStringLiteral("menu bar"), window().menuBar()->actions());
    // Alt+E, U is Undo.
    EXPECT_EQ(Mnemonic(entry("mnuEdit", EditCommandsUi::kUndo)->text()), QLatin1Char('u'));
}

TEST_F(WindowKeysTest, EnterEditsTheCurrentRowAlsoWhenSeveralRowsAreSelected) {
    selectFiveToSeven();
    EXPECT_TRUE(entry("mnuEdit", EditCommands::kEditMemory)->isEnabled());
    QString shownFrequency;
    EXPECT_TRUE(inDialog([this] { key(Qt::Key_Return); },
                         [&shownFrequency](frmEditCh& d) {
                             shownFrequency = child<QLineEdit>(d, "txtEditCh_FreqOp")->text();
                             click(d, "cmdEditCh_Cancel");
                         }))
        << "Enter with three rows selected opened no dialog";
    EXPECT_EQ(shownFrequency, QStringLiteral("146.000000")) << "the current row is 7";
}

TEST_F(WindowKeysTest, PasteNamesTheChannelsItWouldOverwriteAndCancelIsTheSafeDefault) {
    selectFiveToSeven();
    key(Qt::Key_C, Qt::ControlModifier);
    window().SelectRows({6}); // pastes onto 6, 7 and 8: 7 is in use
    const ByteString before = image();
    dialogs.messageAnswers.push_back(false);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].what, "proceed");
    EXPECT_EQ(dialogs.shown[0].text, "Overwite here ?\r\nMemory 007: 146.000000");
    EXPECT_EQ(dialogs.shown[0].suggested, "Overwrite");
    EXPECT_EQ(image(), before);

    dialogs.messageAnswers.push_back(true);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(master().Channel(ChannelRef::Memory(6)).FreqOp_Pure(), 14512500);
    EXPECT_EQ(status(), QStringLiteral("Pasted 3 channels."));

    // The box the window shows: Cancel is the default button and answers Escape.
    const auto box = QtUserDialogs::proceedBox(&window(), dialogs.shown[0].text, "Overwrite",
                                               "Cancel");
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(box->escapeButton(), box->defaultButton());
}

TEST_F(WindowKeysTest, EachEditingOutcomeIsOneCompleteStatusLine) {
    entry("mnuEdit", EditCommands::kClear)->trigger();
    EXPECT_EQ(status(), QStringLiteral("Cleared 1 channel."));
    entry("mnuEdit", EditCommands::kClear)->trigger(); // now blank: Clear is disabled
    selectRow(QStringLiteral("  0- 99"), 7);
    entry("mnuEdit", EditCommands::kDelete)->trigger();
    EXPECT_EQ(status(), QStringLiteral("Delete done."));
    entry("mnuEdit", EditCommandsUi::kUndo)->trigger();
    EXPECT_EQ(status(), QStringLiteral("Undid Delete"));
}

} // namespace

namespace {

// A refused cell value is kept whatever takes the focus away: its message, then the editor on
// the same cell with the refused text selected and the focus in it.
class RefusedCellTest : public WindowKeysTest {
protected:
    QLineEdit* openEditor() {
        for (QWidget* w : grid()->findChildren<QWidget*>(QStringLiteral("gridCellEditor")))
            if (w->isVisible())
                return qobject_cast<QLineEdit*>(w);
        return nullptr;
    }
    void typeRefusedFrequencyInRow7() {
        window().SelectRows({7});
        grid()->setFocus();
        key(Qt::Key_F2);
        ASSERT_NE(openEditor(), nullptr);
        openEditor()->setText(QStringLiteral("abc"));
    }
    void expectKeptInRow7(const char* how) {
        QApplication::processEvents();
        EXPECT_EQ(dialogs.textsOf("warning"),
                  std::vector<std::string>{"Enter the frequency in MHz, for example 145.500."})
            << how;
        QLineEdit* editor = openEditor();
        ASSERT_NE(editor, nullptr) << how << ": the refused value was dropped";
        EXPECT_EQ(editor->text(), QStringLiteral("abc")) << how;
        EXPECT_EQ(editor->selectedText(), QStringLiteral("abc")) << how;
        EXPECT_EQ(QApplication::focusWidget(), editor) << how;
        EXPECT_EQ(grid()->currentIndex().row(), 7) << how;
        key(Qt::Key_Escape);
        EXPECT_FALSE(edited()) << how;
        dialogs.shown.clear();
    }
};

TEST_F(RefusedCellTest, ARefusedValueIsKeptWhenDownOrAClickOnAnotherRowTakesTheFocus) {
    typeRefusedFrequencyInRow7();
    key(Qt::Key_Down);
    expectKeptInRow7("Down");

    typeRefusedFrequencyInRow7();
    const QPoint row9(grid()->columnViewportPosition(1) + 3, grid()->rowViewportPosition(9) + 3);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, row9);
    expectKeptInRow7("a click on row 9");

    typeRefusedFrequencyInRow7();
    tree()->setFocus(Qt::MouseFocusReason);
    expectKeptInRow7("the focus to the tree");
}

} // namespace
