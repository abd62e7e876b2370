#include "WindowTestSupport.h"

#include "csv/ChannelCsvImport.h"
#include "ui/CsvCommands.h"
#include "ui/MainMenus.h"

namespace {

class CsvWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run();
    }
    void trigger(int index) { entry("mnuFile", index)->trigger(); }
};

TEST_F(CsvWindowTest, ImportAsksFirstAndIsOneUndoStep) {
    const std::string csv = file("club.csv");
    WriteText(csv, "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                   "40,\"Hill, North\",145.6,-,0.6,Tone,88.5\r\n"
                   "41,REV,145.7,-,0.6,TSQL-R,88.5\r\n"
                   "42,CALL,145.5,,,,\r\n");
    const clsZazEeprom before = program->master().Radio().eepImage;

    willOpen(csv, "club.csv");
    dialogs.messageAnswers = {false};
    trigger(MainMenus::kImportCsv);
    ASSERT_EQ(dialogs.textsOf("question").size(), 1u);
    EXPECT_EQ(dialogs.textsOf("question").front(),
              "2 rows to import, 1 warnings, 1 errors, 0 channels will be overwritten\r\n"
              "error: line 3: tone mode \"TSQL-R\" is not offered by this radio\r\n"
              "warning: line 2: Name \"Hill, North\" stored as \"HILL\"\r\n"
              "\r\nImport the good rows and skip the others ?");
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(before));
    EXPECT_FALSE(program->master().Radio().EditOn());

    willOpen(csv, "club.csv");
    dialogs.messageAnswers = {true};
    trigger(MainMenus::kImportCsv);
    EXPECT_TRUE(program->master().Radio().EditOn());
    select(QStringLiteral("  0- 99"));
    EXPECT_EQ(cell(40, 1).trimmed(), QStringLiteral("145.600000"));
    EXPECT_EQ(cell(40, 4), QStringLiteral("HILL"));
    EXPECT_EQ(cell(42, 4), QStringLiteral("CALL"));
    EXPECT_EQ(cell(41, 4), QString());
    EXPECT_EQ(dialogs.unscripted, 0);

    // The whole import is one step of the history.
    EXPECT_EQ(program->document().UndoLabel(), "Import CSV");
    ASSERT_TRUE(program->document().Undo());
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(before));
    EXPECT_EQ(cell(40, 4), QString());
    EXPECT_EQ(cell(42, 4), QString());
    EXPECT_FALSE(program->document().CanUndo());
}

TEST_F(CsvWindowTest, ImportOfAFileWithoutChannelsIsRefused) {
    const std::string csv = file("notes.csv");
    WriteText(csv, "Name,Comment\nA,b\n");
    willOpen(csv, "notes.csv");
    trigger(MainMenus::kImportCsv);
    EXPECT_TRUE(dialogs.textsOf("question").empty());
    ASSERT_EQ(dialogs.textsOf("error").size(), 1u);
    EXPECT_EQ(dialogs.textsOf("error").front(),
              "Nothing to import from notes.csv.\r\n"
              "0 rows to import, 0 warnings, 1 errors, 0 channels will be overwritten\r\n"
              "error: line 1: the header has no column Location, Frequency\r\n");
    EXPECT_FALSE(program->master().Radio().EditOn());
}

TEST_F(CsvWindowTest, AFileLargerThanAnyListIsRefusedUnread) {
    const std::string csv = file("huge.csv");
    WriteText(csv, "Location,Name,Frequency\n1,A,145.5\n");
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
    willOpen(csv, "out.csv");
    trigger(MainMenus::kExportCsv);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.front().what, "saveCsv");
    EXPECT_EQ(dialogs.shown.front().suggested, "Untitled.csv");
    EXPECT_EQ(dialogs.textsOf("information"),
              std::vector<std::string>{"3 channels written to out.csv."});
    const std::string text = ReadText(csv);
    EXPECT_EQ(text.substr(0, text.find("\r\n")).substr(text.find(",DVCODE")),
              ",DVCODE,Bank,BankCh");
    EXPECT_NE(text.find("\r\n0,,51.000000,"), std::string::npos) << text;
}

TEST(CsvCommandsSummary, ListsTheFirstIssuesAndCountsTheRest) {
    ChannelCsvImportPlan plan;
    for (int line = 2; line < 22; ++line) {
        plan.errors.push_back({line, "bad"});
    }
    const std::string box = CsvCommands::BoxSummary(plan);
    EXPECT_EQ(box.substr(0, box.find("\\n")),
              "0 rows to import, 0 warnings, 20 errors, 0 channels will be overwritten");
    EXPECT_NE(box.find("error: line 16: bad\\n\u2026 and 5 more\\n"), std::string::npos) << box;
    EXPECT_EQ(box.find("line 17"), std::string::npos);
}

} // namespace
