// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "document/TessarnDocument.h"
#include "ui/dialogs/frmEditCommon.h"
#include "ui/dialogs/frmEditDTMF.h"
#include "ui/frame/MainToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Base offset of the DTMF memories in the image. The DTMF test reads memory n as 16 bytes at this
// offset plus n * 16, so memory 3 starts 48 bytes in.
constexpr std::int32_t kDtmfMemories = 0x2AA0;

// Fixture that starts the program with a chosen band-plan version and opens the Setting and DTMF
// dialogs through the View menu. Results are checked in the master record and in its raw image.
class SettingsDialogTest : public WindowTest {
protected:
    // The profile is written before run so the program starts with this version. Version 5 shows
    // the auto-repeater and weather lists; version 1 hides them.
    void start(std::int16_t version) {
        WriteText(profilePath(), "[M_Property]\nM_Property_V=" + std::to_string(version) + "\n");
        run();
    }
    clsRig_Master& master() { return program->master(); }
    // The raw image that the dialogs write on OK; tests copy it to compare byte for byte.
    clsZazEeprom& image() { return master().Radio().eepImage; }

    // Looks up a widget by object name. A miss fails the test with the name but still returns
    // null, so a test that must use the widget asserts on it itself.
    template <typename T> T* child(QWidget* parent, const char* name) {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Opens the Setting dialog through the second View entry and checks that it is shown. It
    // returns null when the dialog is not found, so callers can ASSERT on the result.
    frmEditCommon* openCommon() {
        entry("mnuView", 1)->trigger();
        auto* dialog = window().findChild<frmEditCommon*>(QStringLiteral("frmEditCommon"));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return dialog;
    }
    // Opens the DTMF dialog the same way, through the first View entry.
    frmEditDTMF* openDtmf() {
        entry("mnuView", 0)->trigger();
        auto* dialog = window().findChild<frmEditDTMF*>(QStringLiteral("frmEditDTMF"));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return dialog;
    }
    QComboBox* list(QWidget* dialog, const char* name) { return child<QComboBox>(dialog, name); }
    // Collects the item texts in order so a whole list can be compared in one check.
    QStringList items(QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
};

TEST_F(SettingsDialogTest, SettingDialogShowsVersionFiveRulesAndOkStoresEveryPage) {
    start(5);
    // Set in the record before opening, so the dialog is seen to read the record: the stored 10
    // shows as "SEL 440M".
    master().CommonObj().setMemoryScan_Pure(10);
    frmEditCommon* dialog = openCommon();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Setting"));
    auto* tabs = child<QTabWidget>(dialog, "tabEditCom");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Common"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Expand 1"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Expand 2"));
    // The window counts as busy while the dialog is open; after OK it is checked to be clear
    // again.
    EXPECT_TRUE(window().Busy());

    QComboBox* autoRepeater = list(dialog, "cboEditCom_AutoRepeater");
    EXPECT_FALSE(autoRepeater->isHidden());
    EXPECT_EQ(items(autoRepeater), QStringList({"OFF", "Duplex Only", "Duplex & Tone"}));
    EXPECT_FALSE(list(dialog, "cboEditCom_WxAlert")->isHidden());
    EXPECT_FALSE(list(dialog, "cboEditCom_WxCh")->isHidden());
    EXPECT_EQ(list(dialog, "cboEditCom_MemoryScan")->currentText(), QStringLiteral("SEL 440M"));

    // Changes go into several lists, boxes and texts, and OK must carry each of them into the
    // record.
    list(dialog, "cboEditCom_ScanResume")->setCurrentIndex(5);
    autoRepeater->setCurrentIndex(2);
    list(dialog, "cboEditCom_WxCh")->setCurrentIndex(3);
    // With the light on the LCD, the colour index 2 chosen next is not what gets stored; the
    // record gets 0.
    list(dialog, "cboEditCom_LightPosition")->setCurrentIndex(0); // LCD
    list(dialog, "cboEditCom_BacklightColor")->setCurrentIndex(2);
    list(dialog, "cboEditCom_CW")->setCurrentIndex(3);
    list(dialog, "cboEditCom_MemoryScan")->setCurrentIndex(1);
    child<QCheckBox>(dialog, "chkEditCom_Split")->setChecked(true);
    child<QCheckBox>(dialog, "chkEditCom_OpeningMessage")->setChecked(true);
    child<QLineEdit>(dialog, "txtEditCom_OpeningMessage")->setText(QStringLiteral("hi"));
    child<QLineEdit>(dialog, "txtEditCom_Comment")->setText(QStringLiteral("Field day"));
    child<QPushButton>(dialog, "cmdEditCommon_Ok")->click();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(window().Busy());
    const clsRig_Common& record = master().CommonObj();
    EXPECT_EQ(record.ScanResume_Pure(), 5);
    EXPECT_EQ(record.AutoRptUsa_Pure(), 2);
    EXPECT_EQ(record.WxCh_Pure(), 3);
    EXPECT_EQ(record.BacklightColor_Pure(), 0); // LCD keeps the colour green
    EXPECT_EQ(record.CW_Pure(), 3);
    EXPECT_EQ(record.MemoryScan_Pure(), 1);
    EXPECT_EQ(record.Split_Pure(), 1);
    EXPECT_EQ(record.OpeningMessage_Pure(), 1);
    // "hi" is stored uppercased and padded to six characters. The comment is padded to sixteen:
    // "Field day" is 9 characters plus 7 spaces.
    EXPECT_EQ(record.OpeningMessage(), "HI    ");
    EXPECT_EQ(record.Comment(), "Field day       ");
    // OK marks the radio image as edited.
    EXPECT_TRUE(master().Radio().EditOn());

    // The next opening shows what was stored.
    dialog = openCommon();
    // Reopening shows the stored, padded text rather than what was typed.
    EXPECT_EQ(child<QLineEdit>(dialog, "txtEditCom_OpeningMessage")->text(),
              QStringLiteral("HI    "));
    // Index 5, set before OK, reads back as "5 sec".
    EXPECT_EQ(list(dialog, "cboEditCom_ScanResume")->currentText(), QStringLiteral("5 sec"));
    child<QPushButton>(dialog, "cmdEditCommon_Cancel")->click();
}

TEST_F(SettingsDialogTest, VersionWithoutWeatherHidesItAndOkClearsIt) {
    // Version 1 hides the weather and auto-repeater lists. Values are planted first so the test
    // can see what OK does with them.
    start(1);
    master().CommonObj().setWxAlert_Pure(1);
    master().CommonObj().setWxCh_Pure(6);
    master().CommonObj().setAutoRptJpn_Pure(1);
    frmEditCommon* dialog = openCommon();
    ASSERT_NE(dialog, nullptr);
    // Each of these must be both hidden and disabled.
    for (const char* name : {"cboEditCom_AutoRepeater", "cboEditCom_WxAlert", "cboEditCom_WxCh",
                             "lblEditCom_AutoRepeater", "lblEditCom_WxAlert"}) {
        QWidget* widget = child<QWidget>(dialog, name);
        EXPECT_TRUE(widget->isHidden()) << name;
        EXPECT_FALSE(widget->isEnabled()) << name;
    }
    // Enter on the tab strip acts as OK.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the tab bar, not to the OK button.
    QApplication::sendEvent(child<QTabWidget>(dialog, "tabEditCom")->tabBar(), &enter);
    EXPECT_FALSE(dialog->isVisible());
    // OK writes zero to the hidden weather fields, although they held 1 and 6 before.
    EXPECT_EQ(master().CommonObj().WxAlert_Pure(), 0);
    EXPECT_EQ(master().CommonObj().WxCh_Pure(), 0);
    EXPECT_EQ(master().CommonObj().AutoRptJpn_Pure(), 1); // hidden, so left alone
}

TEST_F(SettingsDialogTest, CancelChangesNothing) {
    start(5);
    // A copy of the image taken before either dialog opens.
    const clsZazEeprom before = image();
    frmEditCommon* common = openCommon();
    ASSERT_NE(common, nullptr);
    // Edits in both dialogs, each one to be discarded by Cancel.
    list(common, "cboEditCom_ScanResume")->setCurrentIndex(6);
    child<QLineEdit>(common, "txtEditCom_Comment")->setText(QStringLiteral("never stored"));
    child<QPushButton>(common, "cmdEditCommon_Cancel")->click();
    EXPECT_FALSE(common->isVisible());

    frmEditDTMF* dtmf = openDtmf();
    ASSERT_NE(dtmf, nullptr);
    list(dtmf, "cboEditDTMF_Speed")->setCurrentIndex(3);
    child<QLineEdit>(dtmf, "txtDTMF")->setText(QStringLiteral("999"));
    // Leaving the digit box commits the digits to the dialog's memory list. Cancel therefore has
    // to discard an entry already taken, not only unsaved text.
    emit child<QLineEdit>(dtmf, "txtDTMF")->editingFinished();
    child<QPushButton>(dtmf, "cmdEditDTMF_Cancel")->click();
    EXPECT_FALSE(dtmf->isVisible());

    // The image is unchanged byte for byte and the window is no longer busy.
    EXPECT_TRUE(image().IsSameAs(before));
    EXPECT_FALSE(window().Busy());
}

TEST_F(SettingsDialogTest, DtmfDialogFromTheToolbarStoresDigitsSelectionAndSpeed) {
    start(1);
    // Opened from the toolbar instead of the menu; at version 1 both the DTMF and Common buttons
    // are enabled.
    QAction* button = MainToolbar::button(window(), QStringLiteral("Bar_View_DTMF"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(MainToolbar::button(window(), QStringLiteral("Bar_View_Common"))->isEnabled());
    button->trigger();
    auto* dialog = window().findChild<frmEditDTMF*>(QStringLiteral("frmEditDTMF"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("DTMF Autodial"));
    // The Ch list has 11 entries. The memory list has ten rows, each shown as "D<row> <digits>".
    EXPECT_EQ(list(dialog, "cboEditDTMF_Ch")->count(), 11);

    auto* memories = child<QListWidget>(dialog, "lstDTMF");
    auto* digits = child<QLineEdit>(dialog, "txtDTMF");
    ASSERT_EQ(memories->count(), 10);
    memories->setCurrentRow(3);
    // Lowercase letters are raised, and characters outside the accepted set ('-' and 'G') are
    // dropped, so "12*#ab-G" becomes "12*#AB".
    digits->setText(QStringLiteral("12*#ab-G"));
    emit digits->editingFinished(); // leaving the box filters the digits
    EXPECT_EQ(memories->item(3)->text(), QStringLiteral("D3 12*#AB"));
    EXPECT_EQ(digits->text(), QStringLiteral("12*#AB"));

    memories->setCurrentRow(7);
    digits->setText(QStringLiteral("5#")); // taken by OK without leaving the box
    list(dialog, "cboEditDTMF_Ch")->setCurrentIndex(4);
    list(dialog, "cboEditDTMF_Speed")->setCurrentIndex(2);
    child<QPushButton>(dialog, "cmdEditDTMF_OK")->click();

    EXPECT_FALSE(dialog->isVisible());
    // Each digit takes one byte: digits as themselves, A and B as 0xA and 0xB, '*' as 0xE and '#'
    // as 0xF. 0xFF fills the rest of the 16 bytes.
    EXPECT_EQ(image().ReadBlock(kDtmfMemories + 3 * 16, 16),
              ByteString({1, 2, 0xE, 0xF, 0xA, 0xB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF}));
    // Memory 7 shows that OK takes the text still in the box: "5#" becomes 5, 0xF, then 0xFF.
    EXPECT_EQ(image().ReadBlock(kDtmfMemories + 7 * 16, 3), ByteString({5, 0xF, 0xFF}));
    // The Ch index 4 and Speed index 2 chosen above appear as raw bytes at these offsets.
    EXPECT_EQ(image().ReadByte(0x2A95), 4);
    EXPECT_EQ(image().ReadByte(0x2C11), 2);
}

// OK in either dialog is one undoable change; undo puts the image back byte for byte.
TEST_F(SettingsDialogTest, OkIsOneUndoableChangeOfTheDocument) {
    start(5);
    // The document holds the undo stack. Each OK must add exactly one step, labelled with the
    // dialog's title.
    TessarnDocument& document = program->document();
    const clsZazEeprom original = image();

    frmEditCommon* common = openCommon();
    ASSERT_NE(common, nullptr);
    list(common, "cboEditCom_KeyLock")->setCurrentIndex(3);
    child<QLineEdit>(common, "txtEditCom_OpeningMessage")->setText(QStringLiteral("undo"));
    child<QPushButton>(common, "cmdEditCommon_Ok")->click();
    EXPECT_EQ(document.UndoLabel(), "Setting");
    // Snapshots after each dialog let undo and redo be checked against exact images.
    const clsZazEeprom afterSetting = image();
    ASSERT_FALSE(afterSetting.IsSameAs(original));

    frmEditDTMF* dtmf = openDtmf();
    ASSERT_NE(dtmf, nullptr);
    child<QLineEdit>(dtmf, "txtDTMF")->setText(QStringLiteral("4711"));
    child<QPushButton>(dtmf, "cmdEditDTMF_OK")->click();
    EXPECT_EQ(document.UndoLabel(), "DTMF Autodial");
    const clsZazEeprom afterDtmf = image();

    // The first undo removes only the DTMF change.
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(image().IsSameAs(afterSetting));
    EXPECT_EQ(document.UndoLabel(), "Setting");
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(image().IsSameAs(original));
    // After undo the record follows the image: its key-lock reads the restored byte.
    EXPECT_EQ(master().CommonObj().KeyLock_Pure(), original.ReadByte(0x2C1D));
    // Two redos replay both changes in order.
    ASSERT_TRUE(document.Redo());
    ASSERT_TRUE(document.Redo());
    EXPECT_TRUE(image().IsSameAs(afterDtmf));

    // Cancel records nothing.
    common = openCommon();
    child<QPushButton>(common, "cmdEditCommon_Cancel")->click();
    EXPECT_EQ(document.UndoLabel(), "DTMF Autodial");
}

// A user's round: open a file, change settings and a DTMF memory, save, open it again and see
// the values in both dialogs.
TEST_F(SettingsDialogTest, SavedSettingsComeBackWhenTheFileIsOpenedAgain) {
    start(kVersion);
    // A clone file is made on disk, and the file dialog is primed with its path before the second
    // File entry opens it.
    const std::string path = makeCloneFile("club.kln");
    willOpen(path, "club.kln");
    entry("mnuFile", 1)->trigger();

    frmEditCommon* common = openCommon();
    ASSERT_NE(common, nullptr);
    // Index 10 of the pause list is checked after reopening, where it must read "Hold".
    list(common, "cboEditCom_PauseScan")->setCurrentIndex(10);
    child<QCheckBox>(common, "chkEditCom_BusyLockOut")->setChecked(true);
    child<QLineEdit>(common, "txtEditCom_Comment")->setText(QStringLiteral("Club radio"));
    child<QPushButton>(common, "cmdEditCommon_Ok")->click();
    frmEditDTMF* dtmf = openDtmf();
    ASSERT_NE(dtmf, nullptr);
    child<QListWidget>(dtmf, "lstDTMF")->setCurrentRow(5);
    child<QLineEdit>(dtmf, "txtDTMF")->setText(QStringLiteral("0#9*"));
    child<QPushButton>(dtmf, "cmdEditDTMF_OK")->click();
    // Saving clears the edited flag that OK set.
    entry("mnuFile", 2)->trigger(); // Save
    EXPECT_FALSE(master().Radio().EditOn());

    entry("mnuFile", 0)->trigger(); // New: the settings go back to the factory's
    // Guards the round trip: if New kept the comment, the later match would not prove that it came
    // from the file.
    ASSERT_NE(master().CommonObj().Comment(), "Club radio      ");
    willOpen(path, "club.kln");
    entry("mnuFile", 1)->trigger();
    common = openCommon();
    EXPECT_EQ(list(common, "cboEditCom_PauseScan")->currentText(), QStringLiteral("Hold"));
    EXPECT_TRUE(child<QCheckBox>(common, "chkEditCom_BusyLockOut")->isChecked());
    EXPECT_EQ(child<QLineEdit>(common, "txtEditCom_Comment")->text(), QStringLiteral("Club radio"));
    child<QPushButton>(common, "cmdEditCommon_Cancel")->click();
    dtmf = openDtmf();
    // Memory 5 lists as "D5 0#9*", digits read back from the saved file.
    EXPECT_EQ(child<QListWidget>(dtmf, "lstDTMF")->item(5)->text(), QStringLiteral("D5 0#9*"));
    child<QPushButton>(dtmf, "cmdEditDTMF_Cancel")->click();
}

} // namespace
