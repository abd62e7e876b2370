// SPDX-License-Identifier: GPL-3.0-or-later
// "tessarn-cli settings" run as a process on files made by "tessarn-cli new".
#include "CliFolderTest.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Each run uses RunCli's default 20-second limit and adds no extra options.
class CliSettingsE2E : public CliFolderTest {
protected:
    ProcessResult Cli(Args args) { return RunCli(std::move(args)); }

    // A factory image of the version, written by "new".
    std::string NewFile(const std::string& name, const std::string& version) {
        // Uses EXPECT rather than ASSERT, so a failed "new" is reported but the path is still
        // returned and the test goes on.
        const std::string path = folder_.file(name);
        const ProcessResult result = Cli({"new", "-o", path, "--radio-version", version});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return path;
    }

    // The --list lines "LABEL=VALUE" of a file, without the lines that describe the values.
    std::vector<std::string> Listed(const std::string& path, const std::string& version) {
        // Splits the output at '\n', keeping the last piece even without a newline. Empty lines
        // and lines starting with a space, which describe values, are dropped.
        const ProcessResult result = Cli({"settings", path, "--list", "--radio-version", version});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < result.out.size()) {
            const std::size_t end = result.out.find('\n', start);
            const std::string line = result.out.substr(start, end - start);
            if (!line.empty() && line.front() != ' ') {
                lines.push_back(line);
            }
            start = end == std::string::npos ? result.out.size() : end + 1;
        }
        return lines;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Labels match without regard to case or spacing style, as "scan resume" shows. The listing then
// shows normalised values: "5sec" becomes "5 sec", "hi" becomes "HI" padded to six characters, and
// "12*#ab" becomes "12*#AB".
TEST_F(CliSettingsE2E, SetsLabelledValuesAndLeavesTheInputAlone) {
    const std::string in = NewFile("in.kln", "5");
    const std::string inBefore = ReadWholeFile(in);
    const std::string out = folder_.file("out.kln");
    const ProcessResult result =
        Cli({"settings", in, "-o", out, "--radio-version", "5", "scan resume=5sec",
             "Opening Message=hi", "OpeningMessage_Pure=ON", "Comment=Club net",
             "Memory Scan=SEL 440M", "Auto Repeater=Duplex & Tone", "WX Ch=WX-04", "D0=12*#ab",
             "Channel Selection=D0", "Speed=500msec"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Writing to -o must leave the input file byte for byte as it was.
    EXPECT_EQ(ReadWholeFile(in), inBefore);

    const std::vector<std::string> lines = Listed(out, "5");
    for (const char* expected :
         {"Scan Resume=5 sec", "Opening Message=HI    ", "OpeningMessage_Pure=ON",
          "Comment=Club net", "Memory Scan=SEL 440M", "Auto Repeater=Duplex & Tone", "WX Ch=WX-04",
          "D0=12*#AB", "Channel Selection=D0", "Speed=500msec"}) {
        EXPECT_TRUE(Has(lines, expected)) << expected;
    }
    // The stored bytes, as the data lines of the file hold them.
    const std::string text = ReadWholeFile(out);
    EXPECT_NE(text.find("2AA02001020E0F0A0BFFFFFFFFFFFFFFFFFFFF"), std::string::npos);
}

// One version 0 file is listed under three versions. Which labels appear follows --radio-version:
// WX Alert only under 5, Auto Repeater under 0 but not 1, while D9 and Comment appear under 1.
TEST_F(CliSettingsE2E, ListShowsOnlyTheSettingsOfTheVersion) {
    const std::string file = NewFile("v0.kln", "0");
    const std::vector<std::string> v0 = Listed(file, "0");
    const std::vector<std::string> v5 = Listed(file, "5");
    const std::vector<std::string> v1 = Listed(file, "1");
    const auto hasLabel = [](const std::vector<std::string>& lines, const std::string& label) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(label + "=", 0) == 0;
        });
    };
    EXPECT_FALSE(hasLabel(v0, "WX Alert"));
    EXPECT_TRUE(hasLabel(v5, "WX Alert"));
    EXPECT_TRUE(hasLabel(v0, "Auto Repeater"));
    EXPECT_FALSE(hasLabel(v1, "Auto Repeater"));
    EXPECT_TRUE(hasLabel(v1, "D9"));
    EXPECT_TRUE(hasLabel(v1, "Comment"));
}

// A refused assignment ends with status 4 and its reason, and nothing is written: a new
// output is not made and an existing one keeps its contents.
TEST_F(CliSettingsE2E, RefusalsWriteNothing) {
    const std::string in = NewFile("in.kln", "0");
    const std::string existing = folder_.file("existing.kln");
    std::filesystem::copy_file(in, existing);
    const std::string existingBefore = ReadWholeFile(existing);
    struct Case {
        std::string assignment;
        std::string reason;
    };
    const Case cases[] = {
        {"Volume=3", "no setting is labelled \"Volume\""},
        {"Scan Resume=9 sec", "\"9 sec\" is not a value of \"Scan Resume\""},
        {"WX Alert=ON", "\"WX Alert\" is not a setting of band-plan version 0"},
        {"AutoRptUsa_Pure=OFF", "is not a setting of band-plan version 0"},
        {"Busy LED=1", "takes ON or OFF"},
        {"Opening Message=TOOLONG", "takes at most 6 characters"},
        {"D4=555-1212", "is not a DTMF number"},
        {"Scan Resume", "is not LABEL=VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        // The same path serves every case. It is never created, so no file is left from an earlier
        // case.
        const std::string fresh = folder_.file("fresh.kln");
        // A valid assignment comes before the refused one, so the run checks that nothing is
        // written even when part of the list was accepted.
        ProcessResult result = Cli({"settings", in, "-o", fresh, "--radio-version", "0",
                                    "Comment=first is fine", c.assignment});
        EXPECT_EQ(result.exitStatus, 4);
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(fresh));

        // The second run writes over a file that already exists, which must keep its bytes after
        // the refusal.
        result = Cli({"settings", in, "-o", existing, "--radio-version", "0", c.assignment});
        EXPECT_EQ(result.exitStatus, 4);
        EXPECT_EQ(ReadWholeFile(existing), existingBefore);
    }
}

TEST_F(CliSettingsE2E, BadArgumentsAreUsageErrors) {
    const std::string in = NewFile("in.kln", "1");
    // The usage errors are: no input; assignments without -o; --list together with an assignment;
    // and --list together with -o.
    const Args cases[] = {
        {"settings"},
        {"settings", in, "Comment=x"},
        {"settings", in, "--list", "Comment=x"},
        {"settings", in, "--list", "-o", folder_.file("x.kln")},
    };
    for (const Args& args : cases) {
        const ProcessResult result = Cli(args);
        // The argument count tells the four cases apart in a failure message.
        EXPECT_EQ(result.exitStatus, 2) << args.size();
        EXPECT_NE(result.err.find("\"tessarn-cli settings --help\" describes"), std::string::npos)
            << result.err;
    }
    const ProcessResult missing =
        Cli({"settings", folder_.file("none.kln"), "-o", folder_.file("y.kln"), "Comment=x"});
    // An input that cannot be read is status 1, not a usage error, and the output is still not
    // created.
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_FALSE(std::filesystem::exists(folder_.file("y.kln")));
}

} // namespace
