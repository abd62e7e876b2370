// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloneProgressSpeech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Next returns the line to say, or "" for silence. The percent is cut down to a tenth, so 37 says
// 30 %. A new activity speaks again at the same percent, 120 after a spoken 100 stays silent, and
// an empty activity gives the percent alone. Reset forgets what was said, so 0 speaks again.
TEST(CloneProgressSpeech, SaysTheLineAtEachTenthAndEachNewActivity) {
    const std::string reading = "Reading the radio…";
    const std::string waiting = "Waiting for the radio to confirm the write…";
    const struct {
        int percent;
        std::string activity;
        std::string said;
    } steps[] = {
        {0, reading, reading + " 0 %"},
        {4, reading, ""},
        {9, reading, ""},
        {10, reading, reading + " 10 %"},
        {37, reading, reading + " 30 %"}, // a jump says where it is, not every tenth passed
        {35, reading, ""},                // never backwards
        {100, reading, reading + " 100 %"},
        {100, waiting, waiting + " 100 %"},
        {100, waiting, ""},
        {120, waiting, ""},
        {100, "", "100 %"},
    };
    CloneProgressSpeech speech;
    for (const auto& step : steps) {
        EXPECT_EQ(speech.Next(step.percent, step.activity), step.said) << step.percent;
    }
    speech.Reset();
    EXPECT_EQ(speech.Next(0, reading), reading + " 0 %");
}

} // namespace
