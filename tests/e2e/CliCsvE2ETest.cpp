// tessarn-cli export-csv and import-csv run as processes in a temporary folder.
#include "CliFolderTest.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

class CliCsvE2E : public CliFolderTest {
protected:
    // Runs the tool on band-plan version 1 (the demo image's) with the test's own profile.
    ProcessResult Cli(Args args) { return RunCli(std::move(args), {"--radio-version", "1"}); }

    std::string NewFile(const std::string& name) {
        const ProcessResult result = Cli({"new", "-o", folder_.file(name)});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return folder_.file(name);
    }

    // The memory list of the file's JSON dump.
    std::string MemoryDump(const std::string& path) {
        const ProcessResult result = Cli({"dump", path, "--json"});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        const std::size_t first = result.out.find("\"memory\"");
        const std::size_t last = result.out.find("\"scan_edge\"");
        EXPECT_NE(first, std::string::npos);
        EXPECT_NE(last, std::string::npos);
        return result.out.substr(first, last - first);
    }
};

TEST_F(CliCsvE2E, ExportThenImportIntoAFactoryImageGivesTheSameMemoryChannels) {
    const std::string csv = folder_.file("demo.csv");
    const ProcessResult exported =
        Cli({"export-csv", TESSARN_DEMO_IMAGE, "-o", csv, "--with-banks"});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;
    EXPECT_EQ(exported.err, "42 channels written\n");
    const std::string text = ReadWholeFile(csv);
    EXPECT_EQ(text.substr(0, text.find("\r\n")).substr(text.find_last_of(',', text.find("\r\n"))),
              ",BankCh");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");
    const ProcessResult imported = Cli({"import-csv", fresh, csv, "-o", out});
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_EQ(imported.err.substr(0, imported.err.find('\n')),
              "42 rows to import, 0 warnings, 0 errors, 3 channels will be overwritten (0, 1, 2)");
    EXPECT_EQ(MemoryDump(out), MemoryDump(TESSARN_DEMO_IMAGE));
}

TEST_F(CliCsvE2E, ErrorsStopTheImportWithExit4AndNothingWritten) {
    const std::string csv = folder_.file("club.csv");
    TempFolder::write(csv, "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                           "5,\"Hill, North\",145.6,-,0.6,Tone,88.5\r\n"
                           "6,SAT,145.8,off,,,\r\n"
                           "7,REV,145.7,-,0.6,TSQL-R,88.5\r\n");
    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");

    const ProcessResult refused = Cli({"import-csv", fresh, csv, "-o", out});
    EXPECT_EQ(refused.exitStatus, 4);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(refused.err,
              "1 rows to import, 1 warnings, 2 errors, 0 channels will be overwritten\n"
              "error: line 3: Duplex \"off\" (transmit inhibited) cannot be stored: this radio "
              "would transmit on the channel\n"
              "error: line 4: tone mode \"TSQL-R\" is not offered by this radio\n"
              "warning: line 2: Name \"Hill, North\" stored as \"HILL\"\n"
              "tessarn-cli: nothing imported, nothing written\n");

    const ProcessResult skipped = Cli({"import-csv", fresh, csv, "-o", out, "--skip-bad"});
    EXPECT_EQ(skipped.exitStatus, 0) << skipped.err;
    const std::string memory = MemoryDump(out);
    EXPECT_NE(memory.find("\"HILL\""), std::string::npos);
    EXPECT_EQ(memory.find("\"SAT\""), std::string::npos);
}

TEST_F(CliCsvE2E, PlacementOptionsChooseTheChannels) {
    const std::string csv = folder_.file("list.csv");
    TempFolder::write(csv, "Location,Name,Frequency\n0,AAA,145.1\n0,BBB,145.2\n");
    const std::string fresh = NewFile("fresh.kln");
    const std::string out = folder_.file("out.kln");
    const std::vector<std::pair<Args, std::string>> cases = {
        {{"--at", "200"}, "2 rows to import, 0 warnings, 0 errors, 0 channels will be overwritten"},
        {{"--append"}, "2 rows to import, 0 warnings, 0 errors, 0 channels will be overwritten"},
        {{"--at", "2"},
         "2 rows to import, 0 warnings, 0 errors, 1 channels will be overwritten (2)"},
    };
    for (const auto& [options, summary] : cases) {
        Args args{"import-csv", fresh, csv, "-o", out};
        args.insert(args.end(), options.begin(), options.end());
        const ProcessResult result = Cli(args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.err, summary + "\n") << options.front();
    }
    const ProcessResult exported =
        Cli({"export-csv", out, "-o", folder_.file("back.csv"), "--list", "mem-0"});
    ASSERT_EQ(exported.exitStatus, 0) << exported.err;
    const std::string back = ReadWholeFile(folder_.file("back.csv"));
    EXPECT_NE(back.find("\r\n2,AAA,145.100000,"), std::string::npos) << back;
    EXPECT_NE(back.find("\r\n3,BBB,145.200000,"), std::string::npos) << back;
}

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
    const std::uintmax_t size = std::uintmax_t{3} << 30; // 3 GiB
    std::filesystem::resize_file(big, size);
    const ProcessResult csv = Cli({"import-csv", fresh, big, "-o", out});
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
    EXPECT_EQ(std::filesystem::file_size(profile), size);
}

} // namespace
