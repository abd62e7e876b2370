// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli diff run as a process on clone files of a temporary folder.
#include "CliFolderTest.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

class CliDiffE2E : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Cli({"new", "-o", Path("a.kln")}).exitStatus, 0);
        ASSERT_EQ(Cli({"edit", Path("a.kln"), "-o", Path("base.kln"), "edit mem-0 3 freq=145.5"})
                      .exitStatus,
                  0);
    }

    ProcessResult Cli(Args args) { return RunCli(std::move(args), {"--radio-version", "1"}); }

    // A copy of base.kln with data lines appended; a later line overrides the bytes it gives.
    std::string Patched(const std::string& name, const std::string& dataLines) {
        std::filesystem::copy_file(Path("base.kln"), Path(name));
        std::ofstream(Path(name), std::ios::binary | std::ios::app) << dataLines;
        return Path(name);
    }
};

TEST_F(CliDiffE2E, ListsEachKindOfDifferenceAndExitsOneWhenTheFilesDiffer) {
    ASSERT_EQ(Cli({"edit", Path("base.kln"), "-o", Path("channel.kln"), "edit mem-0 3 freq=146.0"})
                  .exitStatus,
              0);
    const struct {
        std::string file;
        std::string expected;
    } cases[] = {
        {Path("channel.kln"), "Memory 003 Frequency: 145.500000 -> 146.000000\n"},
        {Patched("setting.kln", "2C110101\r\n"), "DTMF Speed: 100msec -> 200msec\n"},
        {Patched("bytes.kln", "2B90025A5B\r\n2C50010F\r\n"),
         "bytes 2B90-2B91 differ; no visible field changes\n"
         "bytes 2C50 differ; no visible field changes\n"},
        // Inside blank memory channel 300: no field shows it, and a file loaded as a document
        // has it put back as the channel is encoded again.
        {Patched("blank.kln", "12CF015A\r\n"), "bytes 12CF differ; no visible field changes\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli({"diff", Path("base.kln"), c.file});
        EXPECT_EQ(result.exitStatus, 1) << c.file << result.err;
        EXPECT_EQ(result.out, c.expected) << c.file;
        EXPECT_EQ(result.err, "") << c.file;
    }
}

TEST_F(CliDiffE2E, TheSameContentExitsZeroWithoutOutput) {
    // normalize writes the same image in the program's own layout, so the bytes of the two
    // files differ while their content does not.
    ASSERT_EQ(
        Cli({"normalize", Patched("late.kln", "2B90015A\r\n"), "-o", Path("norm.kln")}).exitStatus,
        0);
    const ProcessResult result = Cli({"diff", Path("late.kln"), Path("norm.kln")});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST_F(CliDiffE2E, BadArgumentsAndUnreadableFilesExitTwo) {
    const std::vector<Args> cases = {
        {"diff", Path("base.kln")},
        {"diff", Path("base.kln"), Path("base.kln"), Path("a.kln")},
        {"diff", "--no-such-option", Path("base.kln"), Path("a.kln")},
        {"diff", Path("base.kln"), Path("missing.kln")},
    };
    for (const Args& args : cases) {
        const ProcessResult result = Cli(args);
        EXPECT_EQ(result.exitStatus, 2) << args.back();
        EXPECT_EQ(result.out, "") << args.back();
        EXPECT_NE(result.err, "") << args.back();
    }
}

} // namespace
