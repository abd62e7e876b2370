// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli export-csv and import-csv run as processes in a temporary folder.
#include "CliFolderTest.h"
#include "CliJson.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Each test works in its own temporary folder; RunCli starts the tool as a child process and
// returns its exit status, standard output and standard error.
class CliCsvE2E : public CliFolderTest {
protected:
    // Runs the tool on band-plan version 1 (the demo image's) with the test's own profile.
    ProcessResult Cli(Args args) { return RunCli(std::move(args), {"--radio-version", "1"}); }

    // Failure is reported with a non-fatal EXPECT and the path is still returned, so later steps
    // run and fail on their own checks.
    std::string NewFile(const std::string& name) {
        const ProcessResult result = Cli({"new", "-o", folder_.file(name)});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return folder_.file(name);
    }

    // The memory list of the file's JSON dump.
    std::string MemoryDump(const std::string& path) {
        // The slice runs from the "memory" key up to, not including, "scan_edge", so two dumps
        // compare equal when their memory lists match even if other settings differ.
        const ProcessResult result = Cli({"dump", path, "--json"});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        const std::size_t first = result.out.find("\"memory\"");
        const std::size_t last = result.out.find("\"scan_edge\"");
        EXPECT_NE(first, std::string::npos);
        EXPECT_NE(last, std::string::npos);
        return result.out.substr(first, last - first);
    }
};

// Round trip: the demo image's channels go out to CSV and back into a new image, whose memory list
// must then match the demo's.
TEST_F(CliCsvE2E, ExportThenImportIntoAFactoryImageGivesTheSameMemoryChannels) {
    const std::string csv = folder_.file("demo.csv");
    const ProcessResult exported =
        Cli({"export-csv", TESSARN_DEMO_IMAGE, "-o", csv, "--with-banks"});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;
    EXPECT_EQ(exported.err, "42 channels written\n");
    const std::string text = ReadWholeFile(csv);
    // The first line ends at the first CRLF; cutting it there and then from its last comma leaves
    // the last header cell, so --with-banks must put BankCh last.
    EXPECT_EQ(text.substr(0, text.find("\r\n")).substr(text.find_last_of(',', text.find("\r\n"))),
              ",BankCh");
    // The file ends with CRLF, so the last row has its line ending too.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");
    const ProcessResult imported = Cli({"import-csv", fresh, csv, "-o", out});
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    // Only the summary line is compared; a file made by new already holds channels 0, 1 and 2, so
    // the import reports overwriting them.
    EXPECT_EQ(imported.err.substr(0, imported.err.find('\n')),
              "42 rows read: 42 to import, 0 warnings, 0 errors, 3 channels will be overwritten "
              "(0, 1, 2)");
    EXPECT_EQ(MemoryDump(out), MemoryDump(TESSARN_DEMO_IMAGE));
}

// A club list as people share them: a byte-order mark, a comment line, a blank separator row,
// a quoted name with a comma, the Power column, and rows the radio holds only after mapping.
const std::string kClubList =
    "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
    "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,"
    "DVCODE\r\n"
    "# Club repeaters, as of 2026\r\n"
    "1,\"Hill, North\",145.125000,split,145.725000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,"
    "12.50,,5.0W,,,,,\r\n"
    "2,UHF RPT,439.000000,-,7.600000,Cross,100.0,0.0,017,NN,023,Tone->,FM,25.00,,50W,,,,,\r\n"
    ",,,,,,,,,,,,,,,,,,,,\r\n"
    "3,TOWER,121.500000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,8.33,,,,,,,\r\n"
    "4,PMR,145.500000,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM,13.5,,,,,,,\r\n"
    "5,DSTAR,145.375000,,0,,88.5,88.5,023,NN,023,Tone->Tone,DV,12.50,,,,,,,\r\n"
    "6,CALL,145.500000,off,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,,,,,,\r\n";

TEST_F(CliCsvE2E, AClubListImportsWhatTheRadioHoldsAndSaysWhatChanged) {
    const std::string csv = folder_.file("club.csv");
    TempFolder::write(csv, kClubList);
    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");
    const std::string report =
        "error: line 8: Mode \"DV\" is not offered by this radio; write FM, NFM, WFM or AM, or "
        "leave the row out\n"
        "error: line 9: Duplex \"off\" (transmit inhibited) cannot be stored: this radio "
        "transmits on 145.500000 MHz; choose to store \"off\" as simplex (--off-as-simplex) or "
        "leave the row out\n"
        "warning: line 3: Duplex \"split\" with transmit on 145.725000 MHz stored as + with "
        "offset 0.600000 MHz\n"
        "warning: line 3: Name \"Hill, North\" stored as \"HILL\"\n"
        "warning: line 4: cToneFreq \"0.0\" is not a tone this radio offers; write one of the 50 "
        "standard tones, like 88.5; ignored, as Tone \"Cross\" does not use it\n"
        "warning: line 4: DtcsCode \"017\" is not a DTCS code this radio offers; write one of "
        "the 104 standard codes, like 023; ignored, as Tone \"Cross\" does not use it\n"
        "warning: line 4: Tone \"Cross\" with CrossMode \"Tone->\" stored as Tone\n"
        "warning: line 4: Name \"UHF RPT\" stored as \"UHF RP\"\n"
        "warning: line 6: Duplex \"off\" stored as simplex; the radio does not transmit here\n"
        "warning: line 7: Mode \"NFM\" stored as FM; this radio sets narrow FM for all channels "
        "at once (\"FM Narrow\")\n"
        "warning: line 7: TStep \"13.5\" is not a tuning step this radio offers; stored as the "
        "band's default 25k\n"
        "warning: 1 NFM rows are stored as FM: to receive and transmit them narrow, set \"FM "
        "Narrow\" in View \xE2\x96\xB8 Common Setting (it applies to every channel)\n";

    const ProcessResult refused = Cli({"import-csv", fresh, csv, "-o", out});
    // With errors and no --skip-bad, the exit status is 4 and no output file is made.
    EXPECT_EQ(refused.exitStatus, 4);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(refused.err,
              "6 rows read: 4 to import, 10 warnings, 2 errors, 2 channels will be overwritten "
              "(1, 2)\n" +
                  report +
                  "tessarn-cli: nothing imported, nothing written; use --skip-bad to import the "
                  "good rows\n");

    // --skip-bad stores the good rows and prints the same report, without the refusal line.
    const ProcessResult skipped = Cli({"import-csv", fresh, csv, "-o", out, "--skip-bad"});
    EXPECT_EQ(skipped.exitStatus, 0) << skipped.err;
    EXPECT_EQ(skipped.err,
              "6 rows read: 4 to import, 10 warnings, 2 errors, 2 channels will be overwritten "
              "(1, 2)\n" +
                  report);
    // "-o -" sends the CSV to standard output; "mem-0" picks the memory list.
    const ProcessResult exported = Cli({"export-csv", out, "-o", "-", "--list", "mem-0"});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;
    // Rows as stored: split 145.725 on 145.125 becomes + with 0.600000 offset; names are cut to
    // six characters; Cross becomes Tone with cToneFreq 88.5 in place of 0.0; the step 13.5
    // becomes 25.00.
    for (const char* row : {
             "\r\n1,HILL,145.125000,+,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,",
             "\r\n2,UHF RP,439.000000,-,7.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,25.00,,",
             "\r\n3,TOWER,121.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,8.33,,",
             "\r\n4,PMR,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,",
         }) {
        EXPECT_NE(exported.out.find(row), std::string::npos) << row << "\n" << exported.out;
    }
    // The DV row (channel 5) and the off row on a transmit frequency (channel 6) were left out.
    EXPECT_EQ(exported.out.find("\r\n5,"), std::string::npos);
    EXPECT_EQ(exported.out.find("\r\n6,"), std::string::npos);

    // With "off" stored as simplex only the DV row is left out.
    const ProcessResult offAsSimplex =
        Cli({"import-csv", fresh, csv, "-o", out, "--skip-bad", "--off-as-simplex"});
    EXPECT_EQ(offAsSimplex.err.substr(0, offAsSimplex.err.find('\n')),
              "6 rows read: 5 to import, 11 warnings, 1 errors, 2 channels will be overwritten "
              "(1, 2)");
}

// With --json the plan goes to standard output, and standard error keeps only the final refusal
// line.
TEST_F(CliCsvE2E, JsonPrintsThePlanOnStandardOutput) {
    const std::string csv = folder_.file("club.csv");
    TempFolder::write(csv, kClubList);
    const std::string fresh = NewFile("fresh.kln");
    const ProcessResult result =
        Cli({"import-csv", fresh, csv, "-o", folder_.file("out.kln"), "--json"});
    EXPECT_EQ(result.exitStatus, 4);
    EXPECT_EQ(result.err, "tessarn-cli: nothing imported, nothing written; use --skip-bad to "
                          "import the good rows\n");
    const std::optional<JsonValue> plan = JsonReader::Parse(result.out);
    ASSERT_TRUE(plan.has_value()) << result.out;
    const std::vector<std::string> keys = {"rows",        "importing",   "imported",
                                           "overwritten", "error_count", "warning_count",
                                           "errors",      "warnings"};
    // Keys are compared in order, so the JSON's key order is part of the output.
    ASSERT_EQ(plan->Keys(), keys);
    // Rows read, rows the plan takes, rows stored: three counts under three names.
    EXPECT_EQ(plan->Find("rows")->number, 6);
    EXPECT_EQ(plan->Find("importing")->number, 4);
    EXPECT_EQ(plan->Find("imported")->number, 0);
    EXPECT_EQ(plan->Find("error_count")->number, 2);
    EXPECT_EQ(plan->Find("warning_count")->number, 10);
    ASSERT_EQ(plan->Find("overwritten")->items.size(), 2u);
    // The overwritten list holds the channel numbers, here 1 and 2.
    EXPECT_EQ(plan->Find("overwritten")->items[1].number, 2);
    const JsonValue& errors = *plan->Find("errors");
    ASSERT_EQ(errors.items.size(), 2u);
    EXPECT_EQ(errors.items[0].Find("line")->number, 8);
    EXPECT_EQ(errors.items[0].Find("reason")->text,
              "Mode \"DV\" is not offered by this radio; write FM, NFM, WFM or AM, or leave the "
              "row out");
    const JsonValue& warnings = *plan->Find("warnings");
    ASSERT_EQ(warnings.items.size(), 10u);
    // The NFM summary warning belongs to no row, so its line is 0.
    EXPECT_EQ(warnings.items.back().Find("line")->number, 0);
    EXPECT_NE(warnings.items.back().Find("reason")->text.find("View \xE2\x96\xB8 Common Setting"),
              std::string::npos);

    // With --skip-bad the same plan is carried out: 4 rows stored and the file written.
    const ProcessResult imported =
        Cli({"import-csv", fresh, csv, "-o", folder_.file("out.kln"), "--json", "--skip-bad"});
    EXPECT_EQ(imported.exitStatus, 0);
    EXPECT_EQ(JsonReader::Parse(imported.out)->Find("imported")->number, 4);
    EXPECT_TRUE(std::filesystem::exists(folder_.file("out.kln")));

    // Nothing imported when the file was not written, although the plan could store the rows.
    const ProcessResult unsaved =
        Cli({"import-csv", fresh, csv, "-o", folder_.file("none/out.kln"), "--json", "--skip-bad"});
    // Writing into the missing "none" folder fails with status 1; the plan is still printed, with
    // 4 importing but 0 imported.
    EXPECT_EQ(unsaved.exitStatus, 1);
    const std::optional<JsonValue> unsavedPlan = JsonReader::Parse(unsaved.out);
    ASSERT_TRUE(unsavedPlan.has_value()) << unsaved.out;
    ASSERT_EQ(unsavedPlan->Keys(), keys);
    EXPECT_EQ(unsavedPlan->Find("importing")->number, 4);
    EXPECT_EQ(unsavedPlan->Find("imported")->number, 0);
}

// Both rows give Location 0, so only the options decide placement: --at 200 fills 200 and 201,
// --append uses free channels, and --at 2 fills 2 and 3, overwriting channel 2 of the new image.
TEST_F(CliCsvE2E, PlacementOptionsChooseTheChannels) {
    const std::string csv = folder_.file("list.csv");
    TempFolder::write(csv, "Location,Name,Frequency\n0,AAA,145.1\n0,BBB,145.2\n");
    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");
    const std::vector<std::pair<Args, std::string>> cases = {
        {{"--at", "200"},
         "2 rows read: 2 to import, 0 warnings, 0 errors, 0 channels will be overwritten"},
        {{"--append"},
         "2 rows read: 2 to import, 0 warnings, 0 errors, 0 channels will be overwritten"},
        {{"--at", "2"},
         "2 rows read: 2 to import, 0 warnings, 0 errors, 1 channels will be overwritten (2)"},
    };
    for (const auto& [options, summary] : cases) {
        Args args{"import-csv", fresh, csv, "-o", out};
        args.insert(args.end(), options.begin(), options.end());
        // Each run starts from the same new image and rewrites out.kln, so the export shows only
        // the last case, --at 2.
        const ProcessResult result = Cli(args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.err, summary + "\n") << options.front();
    }
    const ProcessResult exported =
        Cli({"export-csv", out, "-o", folder_.file("back.csv"), "--list", "mem-0"});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;
    const std::string back = ReadWholeFile(folder_.file("back.csv"));
    // 145.1 comes back as 145.100000; the input's LF line endings were accepted.
    EXPECT_NE(back.find("\r\n2,AAA,145.100000,"), std::string::npos) << back;
    EXPECT_NE(back.find("\r\n3,BBB,145.200000,"), std::string::npos) << back;
}

// A frequency the band plan lacks is refused naming the plan and where it came from: the
// options given, the profile for the rest. Another plan may take the row.
TEST_F(CliCsvE2E, TheBandPlanRefusalSaysWhichPlanAndWhereItCameFrom) {
    // The profile written here supplies what the options leave out; RunCli is called without the
    // class's --radio-version, so the profile is the source in the first case.
    const std::string fresh = NewFile("fresh.kln");
    const std::string csv = folder_.file("list.csv");
    TempFolder::write(csv, "Location,Name,Frequency\n1,WX,162.4\n");
    const std::string profile = folder_.file("Tesrna.ini");
    TempFolder::write(profile, "[M_Property]\r\nM_Property_V=1\r\nM_Property_E=0\r\n");
    const std::string refused = "error: line 2: this radio cannot store 162.400000 MHz: it is "
                                "outside the band plan of radio version 1 (expanded receive ";
    const struct {
        Args options;
        std::string reason; // empty: the row is stored
    } cases[] = {
        {{}, "off) taken from the profile " + profile},
        {{"--exp", "1"}, ""},
        {{"--radio-version", "1", "--exp", "0", "--cellular-ng", "1", "--tx-inh50", "0",
          "--tx-inh220", "1"},
         "off, cellular band blocked, no 220 MHz band) taken from --radio-version, --exp, "
         "--cellular-ng, --tx-inh50 and --tx-inh220"},
    };
    for (const auto& c : cases) {
        Args args{"import-csv", fresh, csv, "-o", folder_.file("out.kln")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult result = RunCli(args);
        // A stored row exits 0; a refused one exits 4, and its error line must name the plan's
        // settings and where each came from.
        EXPECT_EQ(result.exitStatus, c.reason.empty() ? 0 : 4) << result.err;
        // Takes the first error line up to its newline, or an empty string when there is none,
        // which is what a stored row expects.
        const std::size_t line = result.err.find("error: ");
        EXPECT_EQ(line == std::string::npos
                      ? std::string()
                      : result.err.substr(line, result.err.find('\n', line) - line),
                  c.reason.empty() ? std::string()
                                   : refused + c.reason + "; leave the row out or use --skip-bad");
    }
}

// A list as some programs write it: a tab before a number, which is no part of it, and a cell
// with terminal control bytes, which reach the terminal escaped.
TEST_F(CliCsvE2E, TabsAroundCellsAreTrimmedAndControlBytesShownEscaped) {
    // Lines: header 1, "3,C" 2, the quoted name 3, the bad Location 4.
    const std::string fresh = NewFile("fresh.kln");
    const std::string csv = folder_.file("list.csv");
    TempFolder::write(csv, "Location,Name,Frequency\r\n3,C,\t145.580\r\n"
                           "4,\"\x1b[2J\x1b[1;1HX\",145.6\r\nx\x1b[K,D,145.7\r\n");
    const std::string out = folder_.file("out.kln");
    const ProcessResult result = Cli({"import-csv", fresh, csv, "-o", out, "--skip-bad"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // No raw escape byte reaches standard error; each is written as the text \x1b.
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
    EXPECT_EQ(result.err,
              "3 rows read: 2 to import, 1 warnings, 1 errors, 0 channels will be overwritten\n"
              "error: line 4: Location \"x\\x1b[K\" is not a memory channel 0-499; write 0-499, "
              "or use --append to place the rows into free channels\n"
              "warning: line 3: Name \"\\x1b[2J\\x1b[1;1HX\" stored as \"  2J\"\n");
    const ProcessResult exported = Cli({"export-csv", out, "-o", "-", "--list", "mem-0"});
    EXPECT_NE(exported.out.find("\r\n3,C,145.580000,"), std::string::npos) << exported.out;
}

// Usage mistakes exit 2 and file problems exit 1; only the start of standard error is compared,
// since some messages go on.
TEST_F(CliCsvE2E, BadArgumentsAndFiles) {
    const std::string fresh = NewFile("fresh.kln");
    const std::string csv = folder_.file("ok.csv");
    TempFolder::write(csv, "Location,Name,Frequency\n1,A,145.5\n");
    const std::string out = folder_.file("out.kln");
    struct Case {
        Args args;
        int status;
        std::string errStart;
    };
    // Each case is refused before any file is written, checked by the two exists calls at the end.
    const std::vector<Case> cases = {
        {{"import-csv", fresh, csv, "-o", out, "--at", "1", "--append"},
         2,
         "tessarn-cli: --at and --append cannot be given together"},
        {{"import-csv", fresh, csv, "-o", out, "--at", "500"},
         2,
         "tessarn-cli: option --at takes a memory channel from 0 to 499, not \"500\""},
        {{"import-csv", fresh, csv}, 2, "tessarn-cli: import-csv needs the file to write"},
        {{"import-csv", fresh, folder_.file("missing.csv"), "-o", out},
         1,
         "tessarn-cli: " + folder_.file("missing.csv") + ": The file does not exist.\n"},
        {{"import-csv", fresh, csv, "-o", "-", "--json"},
         2,
         "tessarn-cli: --json and -o - cannot both use standard output"},
        {{"export-csv", fresh, "-o", folder_.file("x.csv"), "--list", "bank-I"},
         2,
         "tessarn-cli: no list is called \"bank-I\""},
        {{"export-csv", fresh, "-o", folder_.file("x.csv"), "--skip-bad"},
         2,
         "tessarn-cli: unknown option --skip-bad"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = Cli(c.args);
        EXPECT_EQ(result.exitStatus, c.status) << c.errStart;
        EXPECT_EQ(result.err.substr(0, c.errStart.size()), c.errStart);
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(folder_.file("x.csv")));
}

// Sparse files, so the sizes cost no disk. Refused at once, by their size, with nothing written.
TEST_F(CliCsvE2E, FilesLargerThanAnyListOrProfileAreRefused) {
    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");
    const std::string big = folder_.file("big.csv");
    TempFolder::write(big, "Location,Name,Frequency\n1,A,145.5\n");
    // 3 << 30 is 3,221,225,472 bytes, far over the 16 MiB limit of 16,777,216, and resize_file
    // extends the file without writing the data.
    const std::uintmax_t size = std::uintmax_t{3} << 30; // 3 GiB
    std::filesystem::resize_file(big, size);
    const ProcessResult csv = Cli({"import-csv", fresh, big, "-o", out});
    // The size alone refuses the list, with status 1 and a message naming the file.
    EXPECT_EQ(csv.exitStatus, 1);
    EXPECT_EQ(csv.err, "tessarn-cli: " + big +
                           ": The file is larger than 16 MiB; this is not a channel list.\n");

    const std::string profile = folder_.file("Tesrna.ini");
    TempFolder::write(profile, "[M_Property]\r\nM_Property_V=1\r\n");
    std::filesystem::resize_file(profile, size);
    const std::string problem = "tessarn-cli: " + profile +
                                ": The file is larger than 16 MiB; this is not a settings file.\n";
    const struct {
        Args args;
        int status;
    } cases[] = {
        {{"new", "-o", out}, 1},
        {{"import-csv", fresh, folder_.file("any.csv"), "-o", out}, 1},
        {{"diff", fresh, fresh}, 2},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli(c.args);
        EXPECT_EQ(result.exitStatus, c.status) << c.args.front();
        EXPECT_EQ(result.err, problem) << c.args.front();
        EXPECT_EQ(result.out, "") << c.args.front();
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    // The oversized profile keeps its size; no command rewrote or truncated it.
    EXPECT_EQ(std::filesystem::file_size(profile), size);
}

} // namespace
