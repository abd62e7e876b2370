// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli run as a process: each test works in a temporary folder with a profile of its own.
#include "CliJson.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The exact, ordered key list that every channel object of every channel list in the JSON dump
// must have. The test compares it against Keys() with vector equality, so it also checks the order
// of the keys, not only which keys are present.
const std::vector<std::string> kChannelKeys{
    "ChIdent",          "AppearCh",      "Usable",        "IsLegalFreqOp",   "FreqOp_Pure",
    "FreqOpRef_Pure",   "DupDir_Pure",   "FreqDup_Pure",  "FreqDupRef_Pure", "Name",
    "TsNo_Pure",        "ToneMode_Pure", "DtcsMode_Pure", "DtcsCodeNo_Pure", "RptToneNo_Pure",
    "CtcssToneNo_Pure", "Bank_Pure",     "BankCh_Pure",   "ModeNo_Pure",     "TvModeNo_Pure",
    "SkipM_Pure",       "SkipT_Pure",    "FreqOp_String"};

// Each test gets a fresh TempFolder that holds the profile path, the files it writes and a
// "capture" subfolder. The tool runs with "capture" as its working directory, so whatever the tool
// writes to a relative path stays inside the temporary folder.
class CliE2E : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp stops googletest from running the test body. A folder that
        // could not be made therefore ends the test here, before any process is started.
        ASSERT_TRUE(folder_.ok());
        std::filesystem::create_directory(folder_.file("capture"));
        // Only the path is set here and no file is created.
        // TheProfileGivesTheBandPlanUnlessTheCommandLineDoes depends on the profile being absent
        // until that test writes it.
        profile_ = folder_.file("Tesrna.ini");
    }

    // Runs the tool with the test's own profile appended (unless told not to).
    ProcessResult Cli(Args args, bool withProfile = true) {
        // The argument-error and help tests pass false. This keeps an appended "--profile PATH"
        // from joining the arguments being checked, so each checked list reaches the tool exactly
        // as written.
        if (withProfile) {
            args.push_back("--profile");
            args.push_back(profile_);
        }
        // started and timedOut are checked with EXPECT rather than ASSERT. The result is therefore
        // still returned, and the caller's own checks on exit status and output report as well.
        ProcessResult result = RunProcess(TESSARN_CLI_PATH, args, folder_.file("capture"));
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.timedOut);
        return result;
    }

    // A factory image written by "new" with the given band-plan options.
    std::string NewFile(const std::string& name, const Args& options = {}) {
        const std::string path = folder_.file(name);
        Args args{"new", "-o", path};
        args.insert(args.end(), options.begin(), options.end());
        // NewFile records failures with EXPECT and still returns the path. A caller goes on even
        // when "new" failed, and its later checks fail against a missing or stale file.
        const ProcessResult result = Cli(args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return path;
    }

    // Runs "dump PATH --json" with any extra options after it. When stdout does not parse, the
    // failure is recorded and a default-constructed JsonValue comes back, so the caller still has
    // a value to inspect.
    JsonValue DumpJson(const std::string& path, const Args& options = {}) {
        Args args{"dump", path, "--json"};
        args.insert(args.end(), options.begin(), options.end());
        const ProcessResult result = Cli(args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        const auto parsed = JsonReader::Parse(result.out);
        EXPECT_TRUE(parsed.has_value()) << "output is not valid JSON";
        return parsed.value_or(JsonValue{});
    }

    TempFolder folder_;
    std::string profile_;
};

// Collects FreqOp_Pure, in list order, for each channel whose AppearCh flag is true. The result of
// Find is dereferenced without a null check, so every item must have both keys, which
// DumpJsonHasEveryListWithExactlyTheChannelKeys checks.
std::vector<std::int32_t> AppearingFrequencies(const JsonValue& list) {
    std::vector<std::int32_t> frequencies;
    for (const JsonValue& ch : list.items) {
        if (ch.Find("AppearCh")->flag) {
            frequencies.push_back(static_cast<std::int32_t>(ch.Find("FreqOp_Pure")->number));
        }
    }
    return frequencies;
}

// The lines after a heading of the text dump, up to the next empty line.
std::vector<std::string> SectionRows(const std::string& text, const std::string& heading) {
    // Lines are split on '\n' only, so the heading must match a whole line exactly.
    std::istringstream lines(text);
    std::string line;
    // This loop skips everything up to and including the heading. If the heading never appears,
    // the stream is exhausted, the second loop reads nothing and the result is empty.
    while (std::getline(lines, line) && line != heading) {
    }
    std::vector<std::string> rows;
    // The section ends at the first empty line or at the end of the text. The heading itself is
    // not included in the rows.
    while (std::getline(lines, line) && !line.empty()) {
        rows.push_back(line);
    }
    return rows;
}

TEST_F(CliE2E, DumpJsonHasEveryListWithExactlyTheChannelKeys) {
    const JsonValue dump = DumpJson(NewFile("factory.kln"));
    ASSERT_EQ(dump.kind, JsonValue::Kind::Object);
    EXPECT_EQ(dump.Keys(),
              (std::vector<std::string>{"RadioNameM", "RadionameS", "band_plan", "vfo", "memory",
                                        "scan_edge", "call", "tv", "common", "dtmf"}));
    // Both names are compared as fixed text taken from a factory image made with no band-plan
    // options.
    EXPECT_EQ(dump.Find("RadioNameM")->text, "2507");
    EXPECT_EQ(dump.Find("RadionameS")->text, "0001");
    EXPECT_EQ(dump.Find("band_plan")->Keys(),
              (std::vector<std::string>{"MtxVerNo", "MtxExpOn", "MtxCellularNg", "MtxTxInh50",
                                        "MtxTxInh220"}));

    // The sizes give the exact item count of each channel list. An ASSERT on the count comes
    // before any per-item check, so a short list stops the test before items are indexed.
    const struct {
        const char* key;
        std::size_t size;
    } lists[] = {{"vfo", 20}, {"memory", 500}, {"scan_edge", 50}, {"call", 5}, {"tv", 70}};
    for (const auto& list : lists) {
        const JsonValue* array = dump.Find(list.key);
        ASSERT_NE(array, nullptr) << list.key;
        ASSERT_EQ(array->items.size(), list.size) << list.key;
        for (const JsonValue& ch : array->items) {
            ASSERT_EQ(ch.Keys(), kChannelKeys) << list.key;
            EXPECT_EQ(ch.Find("Name")->kind, JsonValue::Kind::String);
            EXPECT_EQ(ch.Find("AppearCh")->kind, JsonValue::Kind::Bool);
            EXPECT_TRUE(ch.Find("FreqOp_Pure")->isInteger);
        }
    }
    // These are spot checks of ChIdent at chosen positions. Items 0 and 2 of scan_edge are
    // expected to carry different identifiers.
    EXPECT_EQ(dump.Find("memory")->items[0].Find("ChIdent")->number, 10);
    EXPECT_EQ(dump.Find("scan_edge")->items[0].Find("ChIdent")->number, 12);
    EXPECT_EQ(dump.Find("scan_edge")->items[2].Find("ChIdent")->number, 13);
    EXPECT_EQ(dump.Find("tv")->items[69].Find("ChIdent")->number, 15);
    EXPECT_EQ(dump.Find("vfo")->items[13].Find("ChIdent")->number, 3);

    const JsonValue& common = *dump.Find("common");
    // The common object must have exactly 44 members, and the two Find checks name two of them.
    // OpeningMessage and Comment are fixed-width texts of 6 and 16 characters.
    EXPECT_EQ(common.members.size(), 44u);
    EXPECT_NE(common.Find("PTTLock_pure"), nullptr);
    EXPECT_NE(common.Find("ScanResume_Pure"), nullptr);
    EXPECT_EQ(common.Find("OpeningMessage")->text.size(), 6u);
    EXPECT_EQ(common.Find("Comment")->text.size(), 16u);

    const JsonValue& dtmf = *dump.Find("dtmf");
    EXPECT_EQ(dtmf.Keys(), (std::vector<std::string>{"SelectCh", "Speed", "DTMF_MR"}));
    ASSERT_EQ(dtmf.Find("DTMF_MR")->items.size(), 10u);
    for (const JsonValue& memory : dtmf.Find("DTMF_MR")->items) {
        EXPECT_EQ(memory.kind, JsonValue::Kind::String);
    }
}

TEST_F(CliE2E, NormalizeOfANewImageGivesTheIdenticalFile) {
    // The first entry is an empty option list, which is the tool's default band plan. The same
    // options go to "new" and "normalize", so each run reads the image with the band plan it was
    // made with.
    const std::vector<Args> bandPlans{{},
                                      {"--radio-version", "0"},
                                      {"--radio-version", "2", "--tx-inh50", "1"},
                                      {"--radio-version", "5", "--exp", "1", "--cellular-ng", "1"},
                                      {"--radio-version", "9", "--tx-inh220", "1"}};
    for (const Args& options : bandPlans) {
        // Every pass writes factory.kln again. Because NewFile expects exit status 0, this depends
        // on "new" replacing an existing output file.
        const std::string factory = NewFile("factory.kln", options);
        const std::string original = ReadWholeFile(factory);
        // This guards against two empty strings comparing equal and letting the test pass without
        // checking anything.
        ASSERT_FALSE(original.empty());

        Args args{"normalize", factory, "-o", folder_.file("normalized.kln")};
        args.insert(args.end(), options.begin(), options.end());
        ProcessResult result = Cli(args);
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(ReadWholeFile(folder_.file("normalized.kln")), original);

        // In place: the same file is read, then replaced.
        args = {"normalize", factory, "-o", factory};
        args.insert(args.end(), options.begin(), options.end());
        result = Cli(args);
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(ReadWholeFile(factory), original);
    }
}

TEST_F(CliE2E, ARefusedFileGivesTheMessageAndPathAndWritesNothing) {
    const std::string factory = ReadWholeFile(NewFile("factory.kln"));
    // This is the index just past the first CRLF. substr(0, secondLine) therefore keeps only the
    // header line.
    const std::size_t secondLine = factory.find("\r\n") + 2;
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"other-model.kln", "25080001" + factory.substr(8), "Illegal data."},
        {"bad-line.kln", factory + "2D3F02AAAA\r\n", "Illegal data."},
        {"not-hex.kln", factory + "0000020G00\r\n", "Illegal data."},
        {"header-only.kln", factory.substr(0, secondLine), "There is not enough data."},
        {"empty.kln", "", "Cannot open file."},
    };
    for (const auto& c : cases) {
        const std::string input = folder_.file(c.name);
        TempFolder::write(input, c.text);
        const std::string output = folder_.file("out.kln");
        const std::string existing = folder_.file("existing.kln");
        // "keep me" is written again for every case, so each case checks on its own that a refused
        // input leaves an existing output untouched.
        TempFolder::write(existing, "keep me");

        const std::vector<Args> runs{{"dump", input},
                                     {"dump", input, "--json"},
                                     {"normalize", input, "-o", output},
                                     {"normalize", input, "-o", existing}};
        // Both dump forms and both normalize targets must exit 1. Each must give no stdout and a
        // stderr that holds the message and the input path.
        for (const Args& args : runs) {
            const ProcessResult result = Cli(args);
            EXPECT_EQ(result.exitStatus, 1) << c.name << " " << args.front();
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            EXPECT_NE(result.err.find(input), std::string::npos) << result.err;
            EXPECT_EQ(result.out, "") << c.name;
        }
        // Checked after all four runs: a refused input never creates a new output file.
        EXPECT_FALSE(std::filesystem::exists(output)) << c.name;
        EXPECT_EQ(ReadWholeFile(existing), "keep me") << c.name;
    }

    // A path that does not exist gives the same "Cannot open file." message as the empty file
    // above.
    const ProcessResult missing = Cli({"dump", folder_.file("missing.kln")});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.err.find("Cannot open file."), std::string::npos) << missing.err;
}

// The message names the path and says why the save was refused; what was there stays.
TEST_F(CliE2E, AnUnwritableOutputIsReportedAsASaveErrorWithItsReason) {
    // This symlink gives a path that resolves to a device node and not to a regular file.
    std::filesystem::create_symlink("/dev/null", folder_.file("device.kln"));
    const std::string readOnly = folder_.file("read-only.kln");
    TempFolder::write(readOnly, "keep me");
    // Only owner read is left, which removes write permission from the existing file.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const struct {
        std::string output;
        const char* reason;
    } cases[] = {
        {folder_.file("no-such-folder/out.kln"), "No such file or directory."},
        {folder_.file("device.kln"), "The path is a device, not a regular file."},
        {readOnly, "The file is read-only."},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli({"new", "-o", c.output});
        EXPECT_EQ(result.exitStatus, 1);
        // The whole of stderr is compared: program name, path, the save message and then the
        // reason.
        EXPECT_EQ(result.err,
                  "tessarn-cli: " + c.output + ": Cannot save file. " + c.reason + "\n");
    }
    // Neither the read-only file's content nor the symlink itself may be changed by the refused
    // save.
    EXPECT_EQ(ReadWholeFile(readOnly), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.file("device.kln")));
}

TEST_F(CliE2E, BadArgumentsExitWithUsage) {
    const std::string file = NewFile("factory.kln");
    const std::string out = folder_.file("out.kln");
    const std::vector<Args> cases{
        {},
        {"frobnicate"},
        {"new"},
        {"new", file, "-o", out},
        {"new", "-o"},
        {"new", "-o", out, "--radio-version", "16"},
        {"new", "-o", out, "--exp", "2"},
        {"new", "-o", out, "--json"},
        {"dump"},
        {"dump", file, file},
        {"dump", file, "-o", out},
        {"dump", file, "--cellular-ng"},
        {"dump", file, "--tx-inh50", "x"},
        {"normalize", file},
        {"normalize", "-o", out},
        {"normalize", file, "-o", out, "--bogus"},
    };
    for (const Args& args : cases) {
        // These runs use no profile, so each argument list reaches the tool as written.
        const ProcessResult result = Cli(args, false);
        const std::string shown = args.empty() ? "(none)" : args.front();
        EXPECT_EQ(result.exitStatus, 2) << shown;
        // The error's one line, then where the help is; never the whole usage.
        const std::string hint = args.empty() || args.front() == "frobnicate"
                                     ? "\"tessarn-cli --help\" lists the commands.\n"
                                     : "\"tessarn-cli " + args.front() +
                                           " --help\" describes the command and its "
                                           "options.\n";
        EXPECT_TRUE(result.err.starts_with("tessarn-cli: ")) << result.err;
        // Everything after the first newline must be exactly the hint, which makes stderr exactly
        // two lines. If stderr has no newline, find gives npos and npos + 1 wraps to 0, so the
        // whole text is compared and the check fails.
        EXPECT_EQ(result.err.substr(result.err.find('\n') + 1), hint) << result.err;
        EXPECT_EQ(result.out, "") << shown;
        // A run refused for its arguments never creates the -o file.
        EXPECT_FALSE(std::filesystem::exists(out)) << shown;
    }
}

// What a message quotes from the arguments is shown escaped and cut, so that an argument can
// neither steer the terminal nor flood it.
TEST_F(CliE2E, ArgumentsInMessagesAreEscapedAndCut) {
    const std::string endless(100000, 'x');
    const std::string escape = "\x1b[2J\x1b[H";
    // In both cut cases, 64 characters of the argument are kept before the ellipsis. That is
    // "frob" plus 60 x's, and "bank-" plus 59 x's.
    const std::string cut = std::string(60, 'x') + "\u2026"; // 64 characters in all
    const struct {
        Args args;
        int status;
        std::string firstLine;
    } cases[] = {
        {{"frob" + escape}, 2, "tessarn-cli: unknown command \"frob\\x1b[2J\\x1b[H\""},
        {{"frob" + endless}, 2, "tessarn-cli: unknown command \"frob" + cut + "\""},
        {{"dump", "x", "--json" + escape}, 2, "tessarn-cli: unknown option --json\\x1b[2J\\x1b[H"},
        {{"export-csv", "x", "-o", "y", "--list", "bank-" + endless},
         2,
         "tessarn-cli: no list is called \"bank-" + std::string(59, 'x') + "\u2026\""},
        {{"new", "-o", folder_.file("n.kln"), "--radio-version", "1" + escape},
         2,
         "tessarn-cli: option --radio-version takes a number from 0 to 15, not "
         "\"1\\x1b[2J\\x1b[H\""},
        {{"dump", folder_.file("no" + escape + ".kln")},
         1,
         "tessarn-cli: " + folder_.file("no\\x1b[2J\\x1b[H.kln") + ": Cannot open file."},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli(c.args);
        EXPECT_EQ(result.exitStatus, c.status);
        // Only the first line is compared exactly. The ESC byte must appear in its escaped text
        // form "\x1b".
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
        // Even with the 100000-character argument, stderr as a whole must stay under 400 bytes,
        // and no raw ESC byte may appear anywhere in it.
        EXPECT_LT(result.err.size(), 400u);
        EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    }
}

// Help and version both go to stdout with exit status 0 and an empty stderr. Each case checks only
// that its expected text appears somewhere in the output.
TEST_F(CliE2E, HelpAndVersion) {
    const struct {
        Args args;
        const char* expected;
    } cases[] = {
        {{"--help"}, "Commands:"},
        {{"new", "--help"}, "Usage: tessarn-cli new"},
        {{"dump", "--help"}, "Usage: tessarn-cli dump"},
        {{"normalize", "-h"}, "Usage: tessarn-cli normalize"},
        {{"help", "dump"}, "Usage: tessarn-cli dump"},
        {{"--version"}, "tessarn-cli "},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli(c.args, false);
        EXPECT_EQ(result.exitStatus, 0) << c.args.front();
        EXPECT_NE(result.out.find(c.expected), std::string::npos) << result.out;
        EXPECT_EQ(result.err, "");
    }
    EXPECT_NE(Cli({"new", "--help"}, false).out.find("--radio-version"), std::string::npos);
}

TEST_F(CliE2E, BandPlanOptionsChangeTheFactoryImage) {
    const JsonValue version0 =
        DumpJson(NewFile("v0.kln", {"--radio-version", "0"}), {"--radio-version", "0"});
    const JsonValue version2 =
        DumpJson(NewFile("v2.kln", {"--radio-version", "2"}), {"--radio-version", "2"});
    // Different radio versions give byte-different factory files, and each dump reports the
    // version it was read with.
    EXPECT_NE(ReadWholeFile(folder_.file("v0.kln")), ReadWholeFile(folder_.file("v2.kln")));
    EXPECT_EQ(version0.Find("band_plan")->Find("MtxVerNo")->number, 0);
    EXPECT_EQ(version2.Find("band_plan")->Find("MtxVerNo")->number, 2);

    // Version 0 offers every VFO band, version 2 not the bands 3, 4, 6, 7 and 9.
    const std::set<int> missingIn2{3, 4, 6, 7, 9};
    // Only the first ten VFO items are checked, and they are indexed as bands 0 to 9.
    for (int band = 0; band < 10; ++band) {
        EXPECT_TRUE(version0.Find("vfo")->items[band].Find("Usable")->flag) << band;
        EXPECT_EQ(version2.Find("vfo")->items[band].Find("Usable")->flag,
                  missingIn2.count(band) == 0)
            << band;
    }

    // Without the 50 MHz band the factory image has no 50 MHz memory or call channel.
    const Args inhibit50{"--radio-version", "2", "--tx-inh50", "1"};
    const JsonValue without50 = DumpJson(NewFile("v2-no50.kln", inhibit50), inhibit50);
    // FreqOp_Pure counts 10 Hz steps; the edit test stores 145.5 MHz as 14550000. The range here
    // is therefore 50.000 MHz up to, but not including, 54.000 MHz.
    const auto in50MHzBand = [](std::int32_t f) { return f >= 5000000 && f < 5400000; };
    for (const char* list : {"memory", "call"}) {
        const auto with = AppearingFrequencies(*version2.Find(list));
        const auto without = AppearingFrequencies(*without50.Find(list));
        EXPECT_EQ(std::count_if(with.begin(), with.end(), in50MHzBand), 1) << list;
        EXPECT_EQ(std::count_if(without.begin(), without.end(), in50MHzBand), 0) << list;
        // The image without the 50 MHz band has exactly one appearing channel fewer in each list.
        // So the single 50 MHz channel is the only difference in what appears.
        EXPECT_EQ(without.size() + 1, with.size()) << list;
    }
}

TEST_F(CliE2E, TheProfileGivesTheBandPlanUnlessTheCommandLineDoes) {
    const std::string file = NewFile("factory.kln", {"--radio-version", "2"});
    // The band plan shown comes from the profile or the command line, not from the options the
    // file was made with. A file made as version 2 shows 15 here.
    EXPECT_EQ(DumpJson(file).Find("band_plan")->Find("MtxVerNo")->number, 15); // no profile yet

    // An INI profile with CRLF lines. Going by the checks below, M_Property_V supplies MtxVerNo
    // and M_Property_T5 supplies MtxTxInh50.
    TempFolder::write(profile_, "[M_Property]\r\nM_Property_V=2\r\nM_Property_T5=1\r\n");
    const JsonValue fromProfile = DumpJson(file);
    EXPECT_EQ(fromProfile.Find("band_plan")->Find("MtxVerNo")->number, 2);
    EXPECT_EQ(fromProfile.Find("band_plan")->Find("MtxTxInh50")->number, 1);

    // A command-line version replaces only the version. MtxTxInh50 still comes from the profile.
    const JsonValue overridden = DumpJson(file, {"--radio-version", "0"});
    EXPECT_EQ(overridden.Find("band_plan")->Find("MtxVerNo")->number, 0);
    EXPECT_EQ(overridden.Find("band_plan")->Find("MtxTxInh50")->number, 1);

    // The profile is only read.
    EXPECT_EQ(ReadWholeFile(profile_), "[M_Property]\r\nM_Property_V=2\r\nM_Property_T5=1\r\n");
}

TEST_F(CliE2E, JsonTextsKeepQuotesBackslashesAndControlBytes) {
    // The last data line holds the comment (2D20–2D2F) followed by the format marker.
    std::string text = ReadWholeFile(NewFile("factory.kln"));
    // The search includes the CRLF in front, so it matches only a line that starts with this text.
    const std::size_t line = text.find("\r\n2D2020");
    ASSERT_NE(line, std::string::npos);
    const std::string comment = "say \"hi\" \\ ok\t!";
    std::string hex;
    // The comment is 15 bytes long and is padded with one space to 16. Each byte becomes two
    // uppercase hex digits, giving 32 characters. The cast to unsigned char keeps a byte above
    // 0x7F from printing as a negative number.
    for (const char c : comment + std::string(16 - comment.size(), ' ')) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        hex += digits;
    }
    // Skipping 8 characters passes over the 2-byte CRLF and the 6 characters "2D2020", landing on
    // the first data digit. The 32 digits are overwritten in place, so the line length does not
    // change.
    text.replace(line + 8, hex.size(), hex);
    const std::string path = folder_.file("comment.kln");
    TempFolder::write(path, text);

    // The record shows a tab as a space; quotes and backslashes stay.
    const JsonValue dump = DumpJson(path);
    // The expected text is 16 characters: the tab shows as a space and the padding space stays at
    // the end.
    EXPECT_EQ(dump.Find("common")->Find("Comment")->text, "say \"hi\" \\ ok ! ");
}

TEST_F(CliE2E, TextDumpShowsTheAppearingChannelsOfEachList) {
    const std::string file = NewFile("factory.kln", {"--radio-version", "2"});
    const ProcessResult result = Cli({"dump", file, "--radio-version", "2"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue dump = DumpJson(file, {"--radio-version", "2"});

    // The rows of the first memory table are exactly the appearing channels 0–99.
    const std::vector<std::string> memoryRows =
        SectionRows(result.out, "== Memory CH / All / 0- 99");
    ASSERT_FALSE(memoryRows.empty()) << result.out;
    // The first row of the section is a header that starts with "CH ". The rows after it each
    // start with a three-digit channel number.
    EXPECT_EQ(memoryRows.front().rfind("CH ", 0), 0u) << memoryRows.front();
    std::vector<std::string> rows;
    for (std::size_t r = 1; r < memoryRows.size(); ++r) {
        rows.push_back(memoryRows[r].substr(0, 3));
    }
    std::vector<std::string> expected;
    for (int n = 0; n < 100; ++n) {
        if (dump.Find("memory")->items[n].Find("AppearCh")->flag) {
            char number[4];
            // A channel such as 7 becomes "007", which matches the first three characters of its
            // row.
            std::snprintf(number, sizeof number, "%03d", n);
            expected.push_back(number);
        }
    }
    // Without this check, an image with no appearing channels in 0–99 would pass, because an empty
    // list equals an empty list.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(rows, expected);
    for (const char* heading :
         {"== VFO / A", "== VFO / B", "== Memory CH / Bank / Bank Y", "== Program scan edge",
          "== Call", "== TV", "== Common settings", "== DTMF autodial"}) {
        // The trailing newline makes each heading match a whole line. A longer heading that starts
        // with the same text would not match.
        EXPECT_NE(result.out.find(std::string(heading) + "\n"), std::string::npos) << heading;
    }
    // Unusable VFO bands are left out: version 2 shows the bands 0, 1, 2, 5 and 8.
    std::vector<std::string> bands;
    for (const std::string& row : SectionRows(result.out, "== VFO / B")) {
        bands.push_back(row.substr(0, 2));
    }
    // The first row, "BA", is the section's header. The bands that follow are the ones that are
    // usable in version 2, as BandPlanOptionsChangeTheFactoryImage checks.
    EXPECT_EQ(bands, (std::vector<std::string>{"BA", "00", "01", "02", "05", "08"}));
}

} // namespace
