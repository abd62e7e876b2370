// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "csv/ChannelCsvImport.h"
#include "csv/ChannelCsvImportForm.h"
#include "ui/commands/CsvCommands.h"
#include "ui/dialogs/frmImportCsv.h"
#include "ui/frame/MainMenus.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Drives the CSV import and export commands of the File menu through a running main window whose
// dialogs are scripted, then checks the texts the dialogs were given, the channel grid and the
// radio image. Each fixture test writes a known profile and starts the program before it runs. An
// import reads the file and shows a summary question whose answer chooses where rows go and how
// "off" is stored. Only an accepted answer changes the document, and it does so as one undo step.
// Files without channel columns, or over the size limit, get an error box and no question. Two
// standalone tests check the summary builder and the import dialog widgets directly against a
// ChannelCsvImportForm.
class CsvWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run();
    }
    // Fires the File menu entry at the given position; the MainMenus constants name the positions
    // these tests use.
    void trigger(int index) { entry("mnuFile", index)->trigger(); }
};

TEST_F(CsvWindowTest, ImportAsksFirstAndIsOneUndoStep) {
    const std::string csv = file("club.csv");
    WriteText(csv, "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                   "40,\"Hill, North\",145.6,-,0.6,Tone,88.5\r\n"
                   "41,REV,145.7,-,0.6,TSQL-R,88.5\r\n"
                   "42,CALL,145.5,,,,\r\n");
    // Copy of the image taken before any import, compared later to prove that a declined question
    // and the undo each leave every byte as it was.
    const clsZazEeprom before = program->master().Radio().eepImage;

    willOpen(csv, "club.csv");
    // One scripted answer whose import flag is left unset, so the question is declined and nothing
    // may change; the summary lists the error before the warning.
    dialogs.csvImportAnswers = {{}};
    trigger(MainMenus::kImportCsv);
    ASSERT_EQ(dialogs.textsOf("importCsv").size(), 1u);
    EXPECT_EQ(dialogs.textsOf("importCsv").front(),
              "3 rows read: 2 to import, 1 warnings, 1 errors, 0 channels will be overwritten\n"
              "error: line 3: tone mode \"TSQL-R\" is not offered by this radio; write \"\", Tone, "
              "TSQL or DTCS\n"
              "warning: line 2: Name \"Hill, North\" stored as \"HILL\"\n"
              "\nImport the good rows and skip the others ?\n");
    // The file dialog was offered the file's own title as its suggestion.
    EXPECT_EQ(dialogs.shown.back().suggested, "club.csv");
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(before));
    EXPECT_FALSE(program->master().Radio().EditOn());

    willOpen(csv, "club.csv");
    // The same file again, now accepted: the two good rows are stored and the document counts as
    // edited.
    dialogs.csvImportAnswers = {{.import = true}};
    trigger(MainMenus::kImportCsv);
    EXPECT_TRUE(program->master().Radio().EditOn());
    select(QStringLiteral("  0- 99"));
    // The frequency is shown with six decimals; row 41, the line that was refused, stays blank.
    EXPECT_EQ(cell(40, 1).trimmed(), QStringLiteral("145.600000"));
    EXPECT_EQ(cell(40, 4), QStringLiteral("HILL"));
    EXPECT_EQ(cell(42, 4), QStringLiteral("CALL"));
    EXPECT_EQ(cell(41, 4), QString());
    EXPECT_EQ(dialogs.unscripted, 0);

    // The whole import is one step of the history.
    EXPECT_EQ(program->document().UndoLabel(), "Import CSV");
    // Undo brings back the image taken before, and since the import was the only change, the
    // history is then empty.
    ASSERT_TRUE(program->document().Undo());
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(before));
    EXPECT_EQ(cell(40, 4), QString());
    EXPECT_EQ(cell(42, 4), QString());
    EXPECT_FALSE(program->document().CanUndo());
}

TEST_F(CsvWindowTest, TheQuestionChoosesWhereTheRowsGoAndHowOffIsStored) {
    using Placement = ChannelCsvImportForm::Placement;
    const std::string csv = file("list.csv");
    // Both data rows give Location 0, and the second row's Duplex is "off".
    WriteText(csv, "Location,Name,Frequency,Duplex\n0,AAA,145.1,\n0,BBB,145.2,off\n");
    select(QStringLiteral("  0- 99"));
    // Makes row 20 current; the From placement starts there.
    grid()->setCurrentIndex(grid()->model()->index(20, 0));

    // By Location both rows want channel 0; from the selected row on they go to 20 and 21, the
    // second only once "off" may be stored as simplex.
    willOpen(csv, "list.csv");
    // Without offAsSimplex the "off" row is refused, so only AAA lands at 20 and row 21 stays
    // empty.
    dialogs.csvImportAnswers = {{.placement = Placement::From, .import = true}};
    trigger(MainMenus::kImportCsv);
    EXPECT_EQ(cell(20, 4), QStringLiteral("AAA"));
    EXPECT_EQ(cell(21, 4), QString());

    willOpen(csv, "list.csv");
    dialogs.csvImportAnswers = {
        {.placement = Placement::From, .offAsSimplex = true, .import = true}};
    trigger(MainMenus::kImportCsv);
    EXPECT_EQ(cell(21, 4), QStringLiteral("BBB"));

    // Into the free channels: 3, after the factory channels 0-2.
    willOpen(csv, "list.csv");
    dialogs.csvImportAnswers = {
        {.placement = Placement::Append, .offAsSimplex = true, .import = true}};
    trigger(MainMenus::kImportCsv);
    // The earlier imports filled 20 and 21, which leaves 3 and 4 as the first free channels.
    EXPECT_EQ(cell(3, 4), QStringLiteral("AAA"));
    EXPECT_EQ(cell(4, 4), QStringLiteral("BBB"));
    // Zero unscripted dialogs means every dialog this test raised had a scripted answer.
    EXPECT_EQ(dialogs.unscripted, 0);
}

TEST_F(CsvWindowTest, ImportOfAFileWithoutChannelsIsRefused) {
    const std::string csv = file("notes.csv");
    // A header with neither Location nor Frequency. The report goes to an error box, with \r\n
    // line ends, instead of the import question.
    WriteText(csv, "Name,Comment\nA,b\n");
    willOpen(csv, "notes.csv");
    trigger(MainMenus::kImportCsv);
    EXPECT_TRUE(dialogs.textsOf("importCsv").empty());
    ASSERT_EQ(dialogs.textsOf("error").size(), 1u);
    EXPECT_EQ(dialogs.textsOf("error").front(),
              "Nothing to import from notes.csv.\r\n"
              "0 rows read: 0 to import, 0 warnings, 1 errors, 0 channels will be overwritten\r\n"
              "error: line 1: the header has no column Location, Frequency; the first line must "
              "name the columns, with Location, Frequency and Name among them\r\n");
    EXPECT_FALSE(program->master().Radio().EditOn());
}

TEST_F(CsvWindowTest, AFileLargerThanAnyListIsRefusedUnread) {
    const std::string csv = file("huge.csv");
    WriteText(csv, "Location,Name,Frequency\n1,A,145.5\n");
    // Grows the file to 3 GiB (3 << 30 bytes), so its size alone is over the 16 MiB limit; it is
    // refused before any question is shown.
    QFile(QString::fromStdString(csv)).resize(std::int64_t{3} << 30); // sparse: costs no disk
    willOpen(csv, "huge.csv");
    trigger(MainMenus::kImportCsv);
    EXPECT_TRUE(dialogs.textsOf("question").empty());
    EXPECT_EQ(dialogs.textsOf("error"),
              std::vector<std::string>{
                  "The file is larger than 16 MiB; this is not a channel list.\r\n\r\n" + csv});
    EXPECT_FALSE(program->master().Radio().EditOn());
}

TEST_F(CsvWindowTest, ExportWritesTheListOnShow) {
    select(QStringLiteral("  0- 99"));
    const std::string csv = file("out.csv");
    // Scripts the answer for the save dialog that Export opens.
    willOpen(csv, "out.csv");
    trigger(MainMenus::kExportCsv);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.front().what, "saveCsv");
    // No file is open, so the suggestion is Untitled with the .csv extension.
    EXPECT_EQ(dialogs.shown.front().suggested, "Untitled.csv");
    EXPECT_EQ(dialogs.textsOf("information"),
              std::vector<std::string>{"3 channels written to out.csv."});
    const std::string text = ReadText(csv);
    // Takes the header line from ",DVCODE" on, proving that DVCODE, Bank and BankCh are its last
    // three columns.
    EXPECT_EQ(text.substr(0, text.find("\r\n")).substr(text.find(",DVCODE")),
              ",DVCODE,Bank,BankCh");
    // Channel 0's row has an empty second field and 51.000000 as its third.
    EXPECT_NE(text.find("\r\n0,,51.000000,"), std::string::npos) << text;
}

TEST(CsvCommandsSummary, ListsTheFirstIssuesAndCountsTheRest) {
    ChannelCsvImportPlan plan;
    for (int line = 2; line < 22; ++line) {
        plan.AddError(line, "bad");
    }
    plan.rowsRead = 20;
    const std::string box = CsvCommands::BoxSummary(plan);
    // The box text separates lines with the two characters backslash and n, not a newline, so the
    // search uses "\\n".
    EXPECT_EQ(box.substr(0, box.find("\\n")),
              "20 rows read: 0 to import, 0 warnings, 20 errors, 0 channels will be overwritten");
    EXPECT_NE(box.find("error: line 16: bad\\n\u2026 and 5 more\\n"), std::string::npos) << box;
    EXPECT_EQ(box.find("line 17"), std::string::npos);
}

} // namespace

namespace {

TEST(ImportCsvDialog, ShowsThePlanOfTheChoicesAndOffersImportOnlyWhenItCanStore) {
    EnsureQtApplication();
    clsRig_Master master;
    master.MatrixObj().setMtxVerNo(1);
    master.Init_MakeInitial();
    // A fresh factory master, and a form built with no selected row (std::nullopt). By Location
    // the single row at 700 cannot be stored, the summary ends by saying so, the From-selected
    // option is disabled and Import is off.
    ChannelCsvImportForm form(master, "Location,Name,Frequency\n700,A,145.5\n", std::nullopt);
    frmImportCsv dialog("list.csv", form);
    auto* summary = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtImportCsv_Summary"));
    auto* import = dialog.findChild<QPushButton*>(QStringLiteral("cmdImportCsv_Import"));
    auto* fromSelected =
        dialog.findChild<QRadioButton*>(QStringLiteral("optImportCsv_FromSelected"));
    auto* free = dialog.findChild<QRadioButton*>(QStringLiteral("optImportCsv_FreeChannels"));
    ASSERT_TRUE(summary && import && fromSelected && free);
    EXPECT_FALSE(fromSelected->isEnabled());
    EXPECT_FALSE(import->isEnabled());
    EXPECT_TRUE(
        summary->toPlainText().endsWith(QStringLiteral("Nothing can be imported this way.\n")));

    // Checking the free-channels option sets the form's placement to Append and enables Import.
    // The summary is rebuilt and matches form.summaryText() exactly.
    free->setChecked(true);
    EXPECT_EQ(form.placement(), ChannelCsvImportForm::Placement::Append);
    EXPECT_TRUE(import->isEnabled());
    EXPECT_EQ(summary->toPlainText().toStdString(), form.summaryText());
    EXPECT_TRUE(summary->toPlainText().startsWith(QStringLiteral("1 rows read: 1 to import")));
}

} // namespace
