// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneFileWriter.h"

#include "CloneFileFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace CloneFileFixture;

// Two upper-case hex digits per byte, read from start onward. This is the same layout the writer
// is expected to use in each data line.
std::string HexOfImage(const clsZazEeprom& image, std::int32_t start, std::int32_t count) {
    std::string hex;
    for (std::int32_t i = 0; i < count; ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", static_cast<unsigned>(image.ReadByte(start + i)));
        hex += two;
    }
    return hex;
}

// 0x2D40 bytes in runs of 0x20 give 362 data lines, plus the header and comment lines, for 364 in
// all.
TEST(FormatCloneFile, WholeImageGives364CrLfLines) {
    const clsZazRadio radio = MakeRadio();
    const std::string text = FormatCloneFile(radio);

    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> lines = SplitLines(text, "\r\n");
    ASSERT_EQ(lines.size(), 364u);
    EXPECT_EQ(lines[0], "25070001");
    EXPECT_EQ(lines[1].size(), 17u);
    EXPECT_EQ(lines[1][0], '#');
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto address = static_cast<std::int32_t>((i - 2) * 32);
        char head[8];
        std::snprintf(head, sizeof head, "%04X20", static_cast<unsigned>(address));
        ASSERT_EQ(lines[i], head + HexOfImage(radio.eepImage, address, 32)) << "line " << i;
        ASSERT_EQ(lines[i].find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(lines.back().substr(0, 6), "2D2020");
    // 8 header characters, a 17-character comment ("#" plus 16 bytes), 362 data lines of 6 + 64
    // characters, and a CRLF after each of the 364 lines.
    EXPECT_EQ(text.size(), 8u + 17u + 362u * 70u + 364u * 2u);
}

TEST(FormatCloneFile, CommentLineShowsNonPrintableBytesAsSpaces) {
    clsZazRadio radio = MakeRadio();
    const ByteString comment = {'H',  'i', 0x00, 0x1F, 0x20, 0x7E, 0x7F, 0x80,
                                0xFF, 'a', 'z',  '0',  '#',  '~',  '!',  'Q'};
    // Only bytes 0x20-0x7E are expected to appear as themselves. 0x00, 0x1F, 0x7F, 0x80 and 0xFF
    // each become a space, and 0x20 is a space already.
    ASSERT_EQ(radio.eepImage.WriteBlock(0x2D20, comment), 0);
    const std::vector<std::string> lines = SplitLines(FormatCloneFile(radio), "\r\n");
    EXPECT_EQ(lines[1], "#Hi   ~   az0#~!Q");
}

TEST(FormatCloneFile, FollowsTheWriteList) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> entries;
        std::vector<std::string> heads; // address and count of every data line
    };
    // Write-list entries are inclusive. {5, 5} gives one byte; {0x10, 0x50} is 0x41 bytes, so two
    // lines of 0x20 and a last line of 1. Entries ending before they start or lying past 0x2D3F
    // give no line, and 0xFFFF is clipped to 0x2D3F.
    const Case cases[] = {
        {"one byte", {{5, 5}}, {"000501"}},
        {"short tail", {{0x10, 0x50}}, {"001020", "003020", "005001"}},
        {"two entries", {{0, 0x1F}, {0x2D30, 0x2D3F}}, {"000020", "2D3010"}},
        {"end before start", {{0x20, 0x10}, {0, 0}}, {"000001"}},
        {"clipped to the image", {{0x2D30, 0xFFFF}}, {"2D3010"}},
        {"outside the image", {{0x2D40, 0x2D50}, {0, 1}}, {"000002"}},
        {"empty list", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsZazRadio radio = MakeRadio();
        radio.cloneWriteAdrList_Clear();
        for (const auto& [first, last] : c.entries) {
            radio.cloneWriteAdrList_Add(first, last);
        }
        const std::vector<std::string> lines = SplitLines(FormatCloneFile(radio), "\r\n");
        // An empty write list still yields the header and comment lines.
        ASSERT_EQ(lines.size(), 2 + c.heads.size());
        for (std::size_t i = 0; i < c.heads.size(); ++i) {
            const std::string& line = lines[2 + i];
            EXPECT_EQ(line.substr(0, 6), c.heads[i]);
            // The address and count are read back from the line itself, so the data digits are
            // checked against exactly the bytes the line claims.
            const std::int32_t address = std::stoi(line.substr(0, 4), nullptr, 16);
            const std::int32_t count = std::stoi(line.substr(4, 2), nullptr, 16);
            EXPECT_EQ(line.substr(6), HexOfImage(radio.eepImage, address, count));
        }
    }
}

} // namespace
