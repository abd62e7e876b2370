// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/IUserDialogs.h"
#include "ui/frame/WindowPlacement.h"
#include "ui/grid/ChannelTreeBuilder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each case is a stored {state, left, top, width, height} and a screen size. With nothing stored
// the window gets 2% margins and a size of min(840, 96% of the width) by min(500, 90% of the
// height): 1920x1080 gives 38, 21, 840, 500 and 640x480 gives 12, 9, 614, 432. A window lying off
// screen is pushed back until its far edge meets the screen edge: left 2000 with width 700 on 1920
// gives 1920 - 700 = 1220.
TEST(WindowPlacement, FromTheProfileOrDefaultsAndAlwaysReachable) {
    using P = WindowPlacement::Placement;
    using S = WindowPlacement::Stored;
    // In the extreme case the width is kept and left becomes 1920 - kMax, which fits in 32 bits,
    // so the right edge lands on the screen's right edge.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* what;
        S stored;
        std::int32_t screenW, screenH;
        P expected;
    } cases[] = {
        {"none stored", {}, 1920, 1080, {false, 38, 21, 840, 500}},
        {"small screen", {}, 640, 480, {false, 12, 9, 614, 432}},
        {"normal", {0, 100, 80, 700, 400}, 1920, 1080, {false, 100, 80, 700, 400}},
        {"maximised", {2, 100, 80, 700, 400}, 1920, 1080, {true, 100, 80, 700, 400}},
        {"minimised opens normal", {1, 100, 80, 700, 400}, 1920, 1080, {false, 100, 80, 700, 400}},
        {"left of the screen", {0, -900, 80, 700, 400}, 1920, 1080, {false, 0, 80, 700, 400}},
        {"above the screen", {0, 10, -500, 700, 400}, 1920, 1080, {false, 10, 0, 700, 400}},
        {"right of the screen", {0, 2000, 80, 700, 400}, 1920, 1080, {false, 1220, 80, 700, 400}},
        {"below the screen", {0, 10, 1080, 700, 400}, 1920, 1080, {false, 10, 680, 700, 400}},
        {"size missing", {0, 10, 20, -1, -1}, 1920, 1080, {false, 10, 20, 840, 500}},
        {"huge values",
         {0, kMax, kMax, kMax, kMax},
         1920,
         1080,
         {false, 1920 - kMax, 1080 - kMax, kMax, kMax}},
    };
    for (const auto& c : cases) {
        const P got = WindowPlacement::FromProfile(c.stored, c.screenW, c.screenH);
        EXPECT_EQ(got.maximized, c.expected.maximized) << c.what;
        EXPECT_EQ(got.left, c.expected.left) << c.what;
        EXPECT_EQ(got.top, c.expected.top) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

// A key is two numbers, then an optional parent before "->", then the node key, then the display
// text after "|". Without "->" the key is a root with an empty parent. Inner spaces such as those
// in "  0- 99" are kept, and a key that does not match gives zero and empty strings.
TEST(ChannelTreeBuilder, ParsesRootAndChildKeys) {
    const struct {
        const char* key;
        int image;
        const char* parent;
        const char* node;
        const char* text;
    } cases[] = {
        {"3,3,TR|Dravian", 3, "", "TR", "Dravian"},
        {"2,2,TR->VFO|VFO", 2, "TR", "VFO", "VFO"},
        {"1,1,Allch->  0- 99|  0- 99", 1, "Allch", "  0- 99", "  0- 99"},
        {"1,1,BankCH->Bank A|Bank A", 1, "BankCH", "Bank A", "Bank A"},
        {"garbage", 0, "", "", ""},
    };
    for (const auto& c : cases) {
        const auto key = ChannelTreeBuilder::Parse(c.key);
        EXPECT_EQ(key.image, c.image) << c.key;
        EXPECT_EQ(key.parent, c.parent) << c.key;
        EXPECT_EQ(key.key, c.node) << c.key;
        EXPECT_EQ(key.text, c.text) << c.key;
    }
}

// Only the two characters backslash and n are replaced, by CR LF. A lone trailing backslash stays,
// and the context is ignored, so a path such as C:\new is changed as well.
TEST(UserDialogs, BackslashNBecomesALineBreak) {
    EXPECT_EQ(IUserDialogs::lineBreaks("a\\nb"), "a\r\nb");
    EXPECT_EQ(IUserDialogs::lineBreaks("\\n\\n"), "\r\n\r\n");
    EXPECT_EQ(IUserDialogs::lineBreaks("end\\"), "end\\");
    EXPECT_EQ(IUserDialogs::lineBreaks("C:\\new"), "C:\r\new");
}

} // namespace
