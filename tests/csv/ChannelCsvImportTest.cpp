// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFixture.h"

#include "csv/ChannelCsvExport.h"
#include "document/TessarnDocument.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Placement = ChannelCsvImportOptions::Placement;

// Nine columns; every ErrorCase row gives nine cells in this order, with empty cells as bare
// commas.
const std::string kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,DtcsCode,TStep";

struct ErrorCase {
    const char* what;
    std::string row; // in the columns of kHeader
    std::string error;
};

TEST(ChannelCsvImport, RowsThatCannotBeStoredAreErrorsWithTheirLine) {
    const std::vector<ErrorCase> cases = {
        {"location too high", "500,A,145.5,,,,,,",
         "line 2: Location \"500\" is not a memory channel 0-499; write 0-499, or use --append to "
         "place the rows into free channels"},
        {"location not a number", "x,A,145.5,,,,,,",
         "line 2: Location \"x\" is not a memory channel 0-499; write 0-499, or use --append to "
         "place the rows into free channels"},
        {"location negative", "-1,A,145.5,,,,,,",
         "line 2: Location \"-1\" is not a memory channel 0-499; write 0-499, or use --append to "
         "place the rows into free channels"},
        {"frequency text", "1,A,abc,,,,,,",
         "line 2: Frequency \"abc\" is not a number; write it in MHz, like 145.5"},
        {"frequency empty", "1,A,,,,,,,",
         "line 2: Frequency \"\" is not a number; write it in MHz, like 145.5"},
        {"frequency negative", "1,A,-145.5,,,,,,",
         "line 2: Frequency \"-145.5\" is not a number; write it in MHz, like 145.5"},
        {"reverse tone squelch", "1,A,145.5,,,TSQL-R,,,",
         "line 2: tone mode \"TSQL-R\" is not offered by this radio; write \"\", Tone, TSQL or "
         "DTCS"},
        {"unknown duplex", "1,A,145.5,x,,,,,",
         "line 2: Duplex \"x\" is not known; write \"\", +, -, split or off"},
        {"offset text", "1,A,145.5,+,six,,,,",
         "line 2: Offset \"six\" is not a number; write it in MHz, like 0.6"},
        // Numbers are checked before they are narrowed: these once wrapped to 145.5 and 0.00625.
        {"frequency that wraps in 32 bits", "1,A,43095.17296,,,,,,",
         "line 2: Frequency \"43095.17296\" is above 999.990000 MHz, the highest this radio "
         "holds"},
        {"frequency above the highest", "1,A,999.99001,,,,,,",
         "line 2: Frequency \"999.99001\" is above 999.990000 MHz, the highest this radio holds"},
        {"frequency of nine whole digits", "1,A,999999999.999999,,,,,,",
         "line 2: Frequency \"999999999.999999\" is above 999.990000 MHz, the highest this radio "
         "holds"},
        {"offset that wraps in 32 bits", "1,A,145.5,+,42949.67896,,,,",
         "line 2: Offset \"42949.67896\" is above 159.995000 MHz, the highest this radio holds"},
        {"offset above the highest", "1,A,145.5,+,160,,,,",
         "line 2: Offset \"160\" is above 159.995000 MHz, the highest this radio holds"},
        {"tone not offered", "1,A,145.5,,,Tone,88.6,,",
         "line 2: rToneFreq \"88.6\" is not a tone this radio offers; write one of the 50 standard "
         "tones, like 88.5"},
        {"DTCS code not offered", "1,A,145.5,,,DTCS,,024,",
         "line 2: DtcsCode \"024\" is not a DTCS code this radio offers; write one of the 104 "
         "standard codes, like 023"},
    };
    // Each case plans against a fresh factory image so that the cases cannot affect one another. A
    // single bad row must give exactly one error, no planned row, and a plan that cannot be
    // applied.
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto master = FactoryMaster();
        const ChannelCsvImportPlan plan =
            ChannelCsvImport::Plan(*master, CsvLines({kHeader, c.row}), {});
        EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{c.error});
        EXPECT_TRUE(plan.rows.empty());
        EXPECT_FALSE(plan.CanApply());
    }
}

TEST(ChannelCsvImport, OtherColumnErrors) {
    // Each entry holds header cells and row cells separated by '\n'. They are appended after the
    // fixed Location,Name,Frequency columns and the row "1,A,145.5".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Tone,DtcsPolarity\nDTCS,XY",
         "line 2: DtcsPolarity \"XY\" is not NN, NR, RN or RR; write one of them"},
        {"Mode\nDV",
         "line 2: Mode \"DV\" is not offered by this radio; write FM, NFM, WFM or AM, or leave the "
         "row out"},
        {"Skip\nX", "line 2: Skip \"X\" is not \"\", \"S\" or \"P\"; write one of them"},
        {"Bank\nI",
         "line 2: Bank \"I\" is not a bank of this radio; write A-H, J, L, N-R, T, U or Y, or "
         "leave it empty"},
        {"BankCh\n100", "line 2: BankCh \"100\" is not a bank channel 0-99; write a number 0-99"},
    };
    for (const auto& [cells, error] : cases) {
        // For "Mode\nDV", the part before the newline extends the header and the part after it
        // extends the row, which gives "Location,Name,Frequency,Mode\n1,A,145.5,DV\n".
        const std::size_t split = cells.find('\n');
        const std::string text = "Location,Name,Frequency," + cells.substr(0, split) +
                                 "\n1,A,145.5," + cells.substr(split + 1) + "\n";
        const auto master = FactoryMaster();
        EXPECT_EQ(IssueTexts(ChannelCsvImport::Plan(*master, text, {}).errors),
                  std::vector<std::string>{error});
    }
}

TEST(ChannelCsvImport, EveryErrorListedAndNothingImportedUnlessSkipped) {
    const std::string text = CsvLines({kHeader, "10,GOOD,145.5,,,,,,", "11,BAD,abc,,,,,,",
                                       "12,GOOD2,430.0,,,,,,", "600,BAD2,145.5,,,TSQL-R,,,"});
    const auto master = FactoryMaster();
    // The image is copied before anything is applied, so that the check can compare it byte for
    // byte afterwards.
    const clsZazEeprom before = master->Radio().eepImage;

    const ChannelCsvImportPlan strict = ChannelCsvImport::Plan(*master, text, {});
    EXPECT_EQ(
        IssueTexts(strict.errors),
        (std::vector<std::string>{
            "line 3: Frequency \"abc\" is not a number; write it in MHz, like 145.5",
            "line 5: tone mode \"TSQL-R\" is not offered by this radio; write \"\", Tone, TSQL or "
            "DTCS"}));
    EXPECT_FALSE(strict.CanApply());
    // Apply is called on a plan that CanApply refuses; the image must stay identical to the copy.
    ChannelCsvImport::Apply(*master, strict);
    EXPECT_TRUE(master->Radio().eepImage.IsSameAs(before));

    // With skipBad the same two errors are still listed, but the plan can be applied, and only the
    // good rows 10 and 12 reach the records.
    ChannelCsvImportOptions skip;
    skip.skipBad = true;
    const ChannelCsvImportPlan lenient = ChannelCsvImport::Plan(*master, text, skip);
    EXPECT_EQ(lenient.errors.size(), 2u);
    ASSERT_TRUE(lenient.CanApply());
    ChannelCsvImport::Apply(*master, lenient);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(10)).Name(), "GOOD");
    // Records hold frequencies in units of 10 Hz: 430.0 MHz is 430,000,000 Hz, which is stored as
    // 43000000.
    EXPECT_EQ(master->Channel(ChannelRef::Memory(12)).FreqOp_Pure(), 43000000);
    // The skipped row 11 leaves its channel not in use.
    EXPECT_FALSE(master->Channel(ChannelRef::Memory(11)).AppearCh());
}

TEST(ChannelCsvImport, FileWithoutRequiredColumnsIsRefusedNamingThem) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Name,Frequency\nA,145.5\n",
         "line 1: the header has no column Location; the first line must name the columns, with "
         "Location, Frequency and Name among them"},
        {"# club list\nLocation,Comment\n1,x\n",
         "line 2: the header has no column Frequency, Name; the first line must name the "
         "columns, with Location, Frequency and Name among them"},
        {"", "the file holds no header line; the first line must name the columns"},
        {"\n,,\n#x\n", "the file holds no header line; the first line must name the columns"},
    };
    for (const auto& [text, error] : cases) {
        const auto master = FactoryMaster();
        const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master, text, {});
        // A refused plan carries just the one header error and no rows.
        EXPECT_TRUE(plan.refused);
        EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{error});
        EXPECT_TRUE(plan.rows.empty());
    }
}

TEST(ChannelCsvImport, ReadsAnyColumnOrderCaseBomQuotingAndUnknownColumns) {
    // The input covers a UTF-8 byte-order mark, header names in mixed case and in a new order, an
    // unknown "Club Note" column, a blank line, a quoted cell with a comma, doubled quotes and an
    // embedded newline, and a last line with no line end.
    const std::string text = "\xEF\xBB\xBF"
                             "frequency,Club Note,NAME,location\r\n"
                             "\r\n"
                             "145.5,\"x, \"\"y\"\"\nz\",\"North, 2\",7\r\n"
                             "430.1,,S,8";
    const auto master = FactoryMaster();
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master, text, {});
    EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
    ASSERT_EQ(plan.rows.size(), 2u);
    EXPECT_EQ(plan.rows[0].line, 3);
    EXPECT_EQ(plan.rows[1].line, 5);
    ChannelCsvImport::Apply(*master, plan);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14550000);
    // The Name cell "North, 2" is read with its quoted comma kept inside the cell and is stored as
    // "NORTH".
    EXPECT_EQ(master->Channel(ChannelRef::Memory(7)).Name(), "NORTH");
    EXPECT_EQ(master->Channel(ChannelRef::Memory(8)).Name(), "S");
}

// The window and the command line import as one change of the document, which alone puts the
// records into the image: the whole import costs one encoding pass and one decoding pass.
TEST(ChannelCsvImport, AnImportAsADocumentChangeEncodesTheImageOnce) {
    const auto master = FactoryMaster();
    // The document runs the import as one Change, and the codec pass counters are read before and
    // after it.
    TessarnDocument document(*master);
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master, CsvLines({"Location,Name,Frequency", "7,NORTH,145.5", "8,SOUTH,430.1"}), {});
    ASSERT_TRUE(plan.CanApply());
    const clsRig_Master::CodecPasses before = master->Passes();
    ASSERT_TRUE(document.Change("Import CSV", [&plan](clsRig_Master& changed) {
        ChannelCsvImport::Apply(changed, plan);
        return true;
    }));
    // The whole two-row import must cost exactly one encode and one decode of the image.
    EXPECT_EQ(master->Passes().encodes - before.encodes, 1);
    EXPECT_EQ(master->Passes().decodes - before.decodes, 1);
    // Decoding again from the image makes the checks below read what the image holds, not records
    // still kept in memory.
    master->ReadFromEep(); // what the image holds
    EXPECT_EQ(master->Channel(ChannelRef::Memory(7)).Name(), "NORTH");
    EXPECT_EQ(master->Channel(ChannelRef::Memory(8)).FreqOp_Pure(), 43010000);
}

TEST(ChannelCsvImport, UnclosedQuoteIsAnErrorOfItsLine) {
    const auto master = FactoryMaster();
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master, CsvLines({"Location,Name,Frequency", "1,A,145.5", "2,\"B,145.5"}), {});
    EXPECT_EQ(
        IssueTexts(plan.errors),
        std::vector<std::string>{"line 3: a quoted field is not closed; add its closing quote"});
    EXPECT_EQ(plan.rows.size(), 1u);
    EXPECT_FALSE(plan.CanApply());
}

TEST(ChannelCsvImport, RepairsAreListedAsWarnings) {
    const auto master = FactoryMaster();
    const std::string text = CsvLines({
        kHeader,
        "20,Club Repeater,145.5,,,,,,",
        "21,A,145.0031,,,,,,",
        "22,A,145.5,,,,,,9",
        "23,A,145.5,+,0.6003,,,,",
        "25,plain,145.5,,,,,,",
        "26,A,145.5,,,,,,Auto",
    });
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master, text, {});
    EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
    EXPECT_EQ(IssueTexts(plan.warnings),
              (std::vector<std::string>{
                  "line 2: Name \"Club Repeater\" stored as \"CLUB R\"",
                  "line 3: Frequency 145.003100 MHz snapped to 145.005000 MHz",
                  "line 4: TStep 9k stored as 5k",
                  "line 5: Offset 0.600300 MHz stored as 0.600000 MHz",
                  "line 7: TStep Auto stored as 5k",
              }));
    // The planned repairs are what the records then hold.
    ChannelCsvImport::Apply(*master, plan);
    // 145.005 MHz in 10 Hz units is 14500500, and TsNo 0 is the 5k step that the warning names.
    EXPECT_EQ(master->Channel(ChannelRef::Memory(21)).FreqOp_Pure(), 14500500);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(22)).TsNo_Pure(), 0);
}

TEST(ChannelCsvImport, PlacementFromAChannelAndIntoFreeChannels) {
    // Placement::From and Append both ignore Location, so the repeated 300 and the "x" give no
    // errors here.
    const std::string text =
        CsvLines({"Location,Name,Frequency", "300,A,145.1", "300,B,145.2", "x,C,145.3"});
    const auto master = FactoryMaster(); // channels 0-2 in use
    ChannelCsvImportOptions from;
    from.placement = Placement::From;
    // Starting at 2, the rows take channels 2, 3 and 4. Only channel 2 is already in use, so
    // overwritten lists just that one.
    from.from = 2;
    const ChannelCsvImportPlan placed = ChannelCsvImport::Plan(*master, text, from);
    EXPECT_EQ(IssueTexts(placed.errors), std::vector<std::string>{});
    ASSERT_EQ(placed.rows.size(), 3u);
    EXPECT_EQ(placed.rows[0].channel, 2);
    EXPECT_EQ(placed.rows[2].channel, 4);
    EXPECT_EQ(placed.overwritten, (std::vector<std::int16_t>{2}));

    ChannelCsvImportOptions append;
    // Append starts after the channels in use (0 to 2), so the rows take 3 to 5 and overwrite
    // nothing.
    append.placement = Placement::Append;
    const ChannelCsvImportPlan appended = ChannelCsvImport::Plan(*master, text, append);
    ASSERT_EQ(appended.rows.size(), 3u);
    EXPECT_EQ(appended.rows[0].channel, 3);
    EXPECT_EQ(appended.rows[2].channel, 5);
    EXPECT_TRUE(appended.overwritten.empty());
}

TEST(ChannelCsvImport, MoreRowsThanChannelsAreErrors) {
    const std::string text =
        CsvLines({"Location,Name,Frequency", "0,A,145.1", "0,B,145.2", "0,C,145.3"});
    const auto master = FactoryMaster();
    ChannelCsvImportOptions from;
    from.placement = Placement::From;
    from.from = 498;
    EXPECT_EQ(IssueTexts(ChannelCsvImport::Plan(*master, text, from).errors),
              std::vector<std::string>{"line 4: no free memory channel is left for this row; clear "
                                       "channels or import fewer rows"});

    for (std::int16_t ch = 0; ch < 499; ++ch) {
        master->Channel(ChannelRef::Memory(ch)).setAppearCh(true);
    }
    ChannelCsvImportOptions append;
    append.placement = Placement::Append;
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master, text, append);
    EXPECT_EQ(IssueTexts(plan.errors),
              (std::vector<std::string>{"line 3: no free memory channel is left for this row; "
                                        "clear channels or import fewer rows",
                                        "line 4: no free memory channel is left for this row; "
                                        "clear channels or import fewer rows"}));
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].channel, 499);
}

TEST(ChannelCsvImport, ChannelOrBankSlotGivenTwiceIsAnError) {
    const auto master = FactoryMaster();
    const std::string text = CsvLines({"Location,Name,Frequency,Bank,BankCh", "5,A,145.1,B,1",
                                       "5,B,145.2,,", "6,C,145.3,B,1", "7,D,145.4,B,2"});
    const std::string twice =
        "line 3: Memory 005 is already given by line 2; give each row its own Location, or "
        "use --append to place the rows into free channels";
    const std::string slotTwice =
        "line 4: Bank B 01 is already given by line 2; give each row its own BankCh";
    EXPECT_EQ(IssueTexts(ChannelCsvImport::Plan(*master, text, {}).errors),
              (std::vector<std::string>{twice, slotTwice}));

    // Channel 40 gets bank index 1 and slot 2, which the message shows as "Bank B 02". WriteToEep
    // puts the edited record into the image before the plan runs again.
    master->Channel(ChannelRef::Memory(40)).setAppearCh(true);
    master->Channel(ChannelRef::Memory(40)).setBank_Pure(1);
    master->Channel(ChannelRef::Memory(40)).setBankCh_Pure(2);
    master->WriteToEep();
    EXPECT_EQ(IssueTexts(ChannelCsvImport::Plan(*master, text, {}).errors),
              (std::vector<std::string>{twice, slotTwice,
                                        "line 5: Bank B 02 is held by Memory 040; "
                                        "choose a free BankCh"}));
}

TEST(ChannelCsvImport, SummaryCountsAndListsEverything) {
    const auto master = FactoryMaster();
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master, CsvLines({"Location,Name,Frequency", "1,LONGNAME,145.5", "2,A,x", "9,B,145.5"}),
        {});
    EXPECT_EQ(plan.Summary(), "3 rows read: 2 to import, 1 warnings, 1 errors, 1 channels will "
                              "be overwritten (1)\n"
                              "error: line 3: Frequency \"x\" is not a number; write it in MHz, "
                              "like 145.5\n"
                              "warning: line 2: Name \"LONGNAME\" stored as \"LONGNA\"\n");
}

// However long the file, a summary lists the first 100 issues, errors before warnings.
TEST(ChannelCsvImport, SummaryListsTheFirstHundredIssuesAndCountsTheRest) {
    struct Case {
        int badRows;
        int longNames; // good rows with a warning each
        std::size_t errorLines;
        std::size_t warningLines;
        std::string last; // the summary's last line
    };
    // 150 errors list 100 and count 50 more. Exactly 100 errors list them all with no trailing
    // count. 60 errors and 60 warnings fill the 100 with 40 warnings and count 20 more. 101
    // warnings list 100 and count 1 more.
    const Case cases[] = {
        {150, 0, 100, 0, "\u2026 and 50 more"},
        {100, 0, 100, 0,
         "error: line 101: Frequency \"x\" is not a number; write it in MHz, like 145.5"},
        {60, 60, 60, 40, "\u2026 and 20 more"},
        {0, 101, 0, 100, "\u2026 and 1 more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.badRows) + " bad rows, " + std::to_string(c.longNames) +
                     " long names");
        std::vector<std::string> lines = {"Location,Name,Frequency"};
        // The bad rows use Locations from 0 up, and the long names start at 200, so the two sets
        // never share a channel in these cases.
        for (int row = 0; row < c.badRows; ++row) {
            lines.push_back(std::to_string(row) + ",A,x");
        }
        for (int row = 0; row < c.longNames; ++row) {
            lines.push_back(std::to_string(200 + row) + ",LONGNAME,145.5");
        }
        const auto master = FactoryMaster();
        const std::string summary = ChannelCsvImport::Plan(*master, CsvLines(lines), {}).Summary();
        std::size_t errorLines = 0;
        std::size_t warningLines = 0;
        std::string last;
        // The walk starts after the summary's first line, the counts, and takes each line up to
        // '\n'. The summary ends with '\n', so the loop stops after the last line, which is left
        // in last.
        for (std::size_t start = summary.find('\n') + 1; start < summary.size();) {
            const std::size_t end = summary.find('\n', start);
            last = summary.substr(start, end - start);
            errorLines += last.starts_with("error: ") ? 1 : 0;
            warningLines += last.starts_with("warning: ") ? 1 : 0;
            start = end + 1;
        }
        EXPECT_EQ(errorLines, c.errorLines);
        EXPECT_EQ(warningLines, c.warningLines);
        EXPECT_EQ(last, c.last);
    }
}

} // namespace

namespace {

TEST(ChannelCsvImport, ReadsTheOlderLayoutsAndHandMadeOnes) {
    // The four headers are a 21-column layout, one without RxDtcsCode and CrossMode, one also
    // without Power, and a hand-made one in another order with fewer columns. Each must store the
    // same channel 9 with no errors and no warnings.
    const std::vector<std::pair<std::string, std::string>> layouts = {
        {"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
         "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE",
         "9,RPT,145.6,-,0.6,TSQL,100.0,100.0,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,"},
        {"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
         "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE",
         "9,RPT,145.6,-,0.6,TSQL,100.0,100.0,023,NN,FM,12.50,,50W,,,,,"},
        {"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
         "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE",
         "9,RPT,145.6,-,0.6,TSQL,100.0,100.0,023,NN,FM,12.50,,,,,,"},
        {"Location,Frequency,Name,Duplex,Offset,Tone,cToneFreq,TStep",
         "9,145.6,RPT,-,0.6,TSQL,100.0,12.5"},
    };
    for (const auto& [header, row] : layouts) {
        SCOPED_TRACE(header);
        const auto master = FactoryMaster();
        const ChannelCsvImportPlan plan =
            ChannelCsvImport::Plan(*master, CsvLines({header, row}), {});
        EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
        EXPECT_EQ(IssueTexts(plan.warnings), std::vector<std::string>{});
        ChannelCsvImport::Apply(*master, plan);
        // The stored numbers follow the field indices: DupDir 1 is "-", ToneMode 2 is TSQL,
        // CtcssToneNo 12 is 100.0, and TsNo 5 is the 12.5 kHz step.
        const clsRig_Ch& ch = master->Channel(ChannelRef::Memory(9));
        EXPECT_EQ(ch.Name(), "RPT");
        EXPECT_EQ(ch.FreqOp_Pure(), 14560000);
        EXPECT_EQ(ch.DupDir_Pure(), 1);
        EXPECT_EQ(ch.FreqDup_Pure(), 60000);
        EXPECT_EQ(ch.ToneMode_Pure(), 2);
        EXPECT_EQ(ch.CtcssToneNo_Pure(), 12);
        EXPECT_EQ(ch.TsNo_Pure(), 5);
    }
}

// A cell reaches a message escaped and cut, so a file can neither steer the terminal the
// message is printed on nor flood it.
TEST(ChannelCsvImport, CellsInMessagesAreEscapedAndCut) {
    using namespace std::string_literals;
    const auto master = FactoryMaster();
    // The cells carry an escape sequence in a Location, a NUL kept in the Frequency cell by the
    // std::string literal, a 100,000-character name, and an escape character inside a quoted name.
    const std::string longName(100000, 'N');
    const ChannelCsvImportPlan plan =
        ChannelCsvImport::Plan(*master,
                               CsvLines({"Location,Name,Frequency", "x\x1b[2J,A,145.5", "1,B,1\0"s,
                                         "2," + longName + ",145.5", "3,\"A\x1b[HB\",145.6"}),
                               {});
    EXPECT_EQ(IssueTexts(plan.errors),
              (std::vector<std::string>{
                  "line 2: Location \"x\\x1b[2J\" is not a memory channel 0-499; write 0-499, "
                  "or use --append to place the rows into free channels",
                  "line 3: Frequency \"1\\0\" is not a number; write it in MHz, like 145.5"}));
    // In a message a long cell is cut to 64 characters plus an ellipsis, and control characters
    // appear as \x escapes. The stored name "A  HB" shows the escape character and the bracket as
    // spaces.
    EXPECT_EQ(IssueTexts(plan.warnings),
              (std::vector<std::string>{"line 4: Name \"" + std::string(64, 'N') +
                                            "\u2026\" stored as \"NNNNNN\"",
                                        "line 5: Name \"A\\x1b[HB\" stored as \"A  HB\""}));
    const std::string summary = plan.Summary();
    // No byte below 0x20 other than the line breaks may reach the printed summary.
    EXPECT_TRUE(std::none_of(summary.begin(), summary.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\n';
    })) << summary;
}

// Spaces and tabs around a number are no part of it; a tab once made "146.580" no number.
TEST(ChannelCsvImport, TabsAroundCellsAreTrimmed) {
    const auto master = FactoryMaster(15); // every frequency
    // Row 3 stops after its Frequency cell. Row 4 pads Location, Name, Frequency, Duplex and
    // Offset with spaces or tabs, and all of them must parse.
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master,
        "Location,Name,Frequency,Duplex,Offset\r\n3,C,\t146.580\r\n4 ,\tD\t, 145.5\t,\t-,"
        "\t0.6\r\n",
        {});
    EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
    ASSERT_EQ(plan.rows.size(), 2u);
    ChannelCsvImport::Apply(*master, plan);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(3)).FreqOp_Pure(), 14658000);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(4)).Name(), "D");
    EXPECT_EQ(master->Channel(ChannelRef::Memory(4)).FreqDup_Pure(), 60000);
}

// A frequency reads everywhere as the grid and dump show it: 8.33 kHz raster points end in 3 or
// 7, and the export's own text reads back without a warning.
TEST(ChannelCsvImport, FrequenciesAreShownAsTheGridShowsThem) {
    // 132.841670 is off the raster and snaps to 132.841667, while the second row is already on it.
    // Both store 13284166, and the export writes that value back as 132.841667.
    const auto master = FactoryMaster(0); // the air band on the 8.33 kHz raster
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master, CsvLines({"Location,Name,Frequency", "1,A,132.841670", "2,B,132.841667"}), {});
    EXPECT_EQ(
        IssueTexts(plan.warnings),
        std::vector<std::string>{"line 2: Frequency 132.841670 MHz snapped to 132.841667 MHz"});
    ChannelCsvImport::Apply(*master, plan);
    // The records are settled before the stored frequencies and the export are checked.
    master->SettleRecords();
    EXPECT_EQ(master->Channel(ChannelRef::Memory(1)).FreqOp_Pure(), 13284166);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(2)).FreqOp_Pure(), 13284166);
    const std::string exported = ChannelCsvExport::Export(*master, -1, false).text;
    EXPECT_NE(exported.find("\r\n2,B,132.841667,"), std::string::npos) << exported;
}

// However long the file, the plan keeps one row per channel and the first errors and warnings,
// and counts the rest: its memory does not grow with the file.
TEST(ChannelCsvImport, APlanOfAnyLengthKeepsBoundedRowsAndIssues) {
    // Every row gives Location 1, so the first row is planned and each later row is an error. Only
    // kKeptIssues errors are kept, while errorCount counts them all.
    const std::size_t kept = ChannelCsvImportPlan::kKeptIssues;
    std::string text = "Location,Name,Frequency\n";
    const std::size_t lines = kept + 2000;
    for (std::size_t i = 0; i < lines; ++i) {
        text += "1,,145.5\n";
    }
    const auto master = FactoryMaster();
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master, text, {});
    EXPECT_EQ(plan.rowsRead, lines);
    EXPECT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.errors.size(), kept);
    EXPECT_EQ(plan.errorCount, lines - 1);
    EXPECT_EQ(plan.errors.back().line, static_cast<int>(kept) + 2);
    const std::string summary = plan.Summary();
    EXPECT_EQ(summary.substr(0, summary.find('\n')),
              std::to_string(lines) + " rows read: 1 to import, 0 warnings, " +
                  std::to_string(lines - 1) + " errors, 1 channels will be overwritten (1)");
    // The summary still lists only 100 issues and counts the other lines - 1 - 100.
    EXPECT_NE(summary.find("\u2026 and " + std::to_string(lines - 1 - 100) + " more\n"),
              std::string::npos);
}

TEST(ChannelCsvImport, ASeparateReceiveDtcsCodeIsWarnedAbout) {
    const auto master = FactoryMaster();
    const std::string text =
        CsvLines({"Location,Name,Frequency,Tone,DtcsCode,RxDtcsCode", "1,A,145.5,DTCS,023,754",
                  "2,B,145.5,DTCS,754,754", "3,C,145.5,,023,754"});
    EXPECT_EQ(
        IssueTexts(ChannelCsvImport::Plan(*master, text, {}).warnings),
        std::vector<std::string>{"line 2: RxDtcsCode ignored: this radio uses DtcsCode both ways"});
}

} // namespace
