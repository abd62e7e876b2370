// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of tessarn-cli's clone verbs that need no radio: --port and the progress line.
#include "ClonePortOption.h"
#include "CloneProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each case runs Extract on a copy of the arguments. The --port option and its value are removed,
// and every other argument stays in order. A number from 1 to 10 becomes GivenNumber, and a path
// such as /dev/pts/4 becomes DevicePath. When --port appears twice, the later one is kept: a
// number followed by a path leaves only the path. Nothing after "--" is taken.
TEST(ClonePortOptionTest, TakesANumberOrAPathOutOfTheArguments) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::optional<std::int16_t> number;
        std::string path;
        std::vector<std::string> rest;
    };
    const std::vector<Case> cases = {
        {{"-o", "x.kln"}, true, std::nullopt, "", {"-o", "x.kln"}},
        {{"--port", "2", "-o", "x.kln"}, true, 2, "", {"-o", "x.kln"}},
        {{"in.kln", "--port=10"}, true, 10, "", {"in.kln"}},
        {{"--port", "/dev/pts/4"}, true, std::nullopt, "/dev/pts/4", {}},
        {{"--port", "1", "--port", "/dev/ttyACM0"}, true, std::nullopt, "/dev/ttyACM0", {}},
        {{"--", "--port", "3"}, true, std::nullopt, "", {"--", "--port", "3"}},
        {{"--port"}, false, std::nullopt, "", {}},
        {{"--port", "0"}, false, std::nullopt, "", {}},
        {{"--port", "11"}, false, std::nullopt, "", {}},
        {{"--port", "4294967297"}, false, std::nullopt, "", {}}, // not port 1, nor a device
        {{"--port", "99999999999999999999"}, false, std::nullopt, "", {}},
        {{"--port", "--profile"}, false, std::nullopt, "", {}},
        {{"--port="}, false, std::nullopt, "", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        ClonePortOption port;
        const bool ok = port.Extract(args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(ok, c.ok) << what;
        // When Extract refuses the arguments, the test asks only for a non-empty error. What
        // Extract leaves in args after a refusal is not checked.
        if (!c.ok) {
            EXPECT_FALSE(port.error().empty()) << what;
            continue;
        }
        EXPECT_EQ(port.GivenNumber(), c.number) << what;
        EXPECT_EQ(port.DevicePath(), c.path) << what;
        EXPECT_EQ(args, c.rest) << what;
    }
    // The exact wording is checked once, for 11, one above the range. The message names both kinds
    // of value it accepts and quotes the rejected text.
    std::vector<std::string> tooHigh{"--port", "11"};
    ClonePortOption port;
    ASSERT_FALSE(port.Extract(tooHigh));
    EXPECT_EQ(port.error(),
              "option --port takes a port number from 1 to 10 or a device path, not \"11\"");
}

// UseStoredNumber supplies the port only when --port gave none. A stored value outside 1 to 10,
// such as 42, falls back to port 1. After a device path was given, the stored 3 adds no number and
// the path is kept.
TEST(ClonePortOptionTest, StoredNumberOnlyWhenNoneWasGiven) {
    ClonePortOption none;
    none.UseStoredNumber(3);
    EXPECT_EQ(none.Number(), 3);

    ClonePortOption outOfRange;
    outOfRange.UseStoredNumber(42);
    EXPECT_EQ(outOfRange.Number(), 1);

    std::vector<std::string> args{"--port", "/dev/pts/9"};
    ClonePortOption path;
    ASSERT_TRUE(path.Extract(args));
    path.UseStoredNumber(3);
    EXPECT_EQ(path.DevicePath(), "/dev/pts/9");
    EXPECT_FALSE(path.GivenNumber().has_value());
}

// The bar is 30 characters wide, so 50 % fills 15 with '#' and leaves 15 '.'. The percentage is
// padded to three places before " %".
TEST(CloneProgressTest, DrawsABarAndThePercentage) {
    EXPECT_EQ(CloneProgress::Line("Reading", 50), "Reading [###############...............]  50 %");
}

// With true as the second argument, each redraw starts with a carriage return so the line
// overwrites itself. The step (3, 10) still rounds to 0 %, so it draws nothing, and only the 0 %
// and 100 % lines appear, then one newline. With false, Begin, Update and Finish write nothing at
// all.
TEST(CloneProgressTest, RedrawsOnlyOnChangeAndEndsItsLine) {
    std::ostringstream terminal;
    CloneProgress progress(terminal, true);
    progress.Begin("Writing");
    progress.Update(CloneProgressStep::Of(3, 0));
    progress.Update(CloneProgressStep::Of(3, 10)); // still 0 %
    progress.Update(CloneProgressStep::Of(4, 0));
    progress.Finish();
    EXPECT_EQ(terminal.str(), "\r" + CloneProgress::Line("Writing", 0) + "\r" +
                                  CloneProgress::Line("Writing", 100) + "\n");

    std::ostringstream pipe;
    CloneProgress quiet(pipe, false);
    quiet.Begin("Reading");
    quiet.Update(CloneProgressStep::Of(2, 5791));
    quiet.Finish();
    EXPECT_EQ(pipe.str(), "");
}

} // namespace
