// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterFixture.h"

#include "model/ChannelCellText.h"
#include "model/SpokenText.h"

namespace {

// Checks that SpokenText::Cell turns grid text into what is read aloud: leading padding is
// dropped, an empty or all-space cell reads "blank", "---" reads "none", and the "( ! )" mark
// after a frequency becomes a phrase after a comma.
TEST(SpokenText, CellsAreReadAsWords) {
    const struct {
        const char* display;
        const char* spoken;
    } cases[] = {
        {"145.600000", "145.600000"},
        {" 145.600000", "145.600000"}, // the grid pads frequencies
        {"GB3DD", "GB3DD"},
        {"", "blank"},
        {"      ", "blank"},
        {"---", "none"},
        {"147.000000( ! )", "147.000000, the radio cannot use this frequency"},
    };
    for (const auto& c : cases) {
        // Streaming the display text names the failing case, since the loop otherwise gives no
        // index.
        EXPECT_EQ(SpokenText::Cell(c.display), c.spoken) << c.display;
    }
    // The header is joined with ", " and loses its trailing spaces, so "Name    " reads as "Name";
    // the cell part keeps Cell's rules, so "" still becomes "blank".
    EXPECT_EQ(SpokenText::CellWithHeader("Frequency", "145.600000"), "Frequency, 145.600000");
    EXPECT_EQ(SpokenText::CellWithHeader("Name    ", ""), "Name, blank");
    // The widest frequency text the grid shows still loses its mark.
    EXPECT_EQ(SpokenText::Cell(ChannelCellText::WidestFrequencyText()),
              "9999.999999, the radio cannot use this frequency");
}

// Inside a longer line each mark becomes the phrase, followed by a comma only when more text
// follows it, as in "147.000000( ! ) -> 145.500000" giving "...frequency, -> 145.500000"; a line
// without a mark passes through as it is.
TEST(SpokenText, LinesReadEachMarkAsWords) {
    const struct {
        const char* line;
        const char* spoken;
    } cases[] = {
        {"Memory 005 Name: CLUB -> (blank)", "Memory 005 Name: CLUB -> (blank)"},
        {"Memory 104 Frequency: 147.000000( ! ) -> 145.500000",
         "Memory 104 Frequency: 147.000000, the radio cannot use this frequency, -> 145.500000"},
        {"Memory 104 Frequency: 145.500000 -> 147.000000( ! )",
         "Memory 104 Frequency: 145.500000 -> 147.000000, the radio cannot use this frequency"},
        {"147.000000( ! ) -> 148.000000( ! )",
         "147.000000, the radio cannot use this frequency, -> 148.000000, the radio cannot use "
         "this frequency"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenText::Line(c.line), c.spoken) << c.line;
    }
}

// Megahertz keeps three decimals and any further nonzero digits: "145.600000" gives "145.600" and
// "145.612500" gives "145.6125". FirstLine cuts at the first CRLF, or returns the whole text when
// there is none.
TEST(SpokenText, MegahertzAndFirstLine) {
    EXPECT_EQ(SpokenText::Megahertz("145.600000"), "145.600");
    EXPECT_EQ(SpokenText::Megahertz("145.612500"), "145.6125");
    EXPECT_EQ(SpokenText::Megahertz("0.008330"), "0.00833");
    EXPECT_EQ(SpokenText::Megahertz(" 145.600000"), "145.600"); // as the grid pads it
    EXPECT_EQ(SpokenText::FirstLine("Clone writing succeeded.\r\nTurn the radio off."),
              "Clone writing succeeded.");
    EXPECT_EQ(SpokenText::FirstLine("one line"), "one line");
}

class SpokenRows : public MasterTest {
protected:
    // Channel lists by their number as the tests read them: 6 and 10 are the memory lists starting
    // at 000 and 400, 12 is bank A, 2 is VFO A and 31 is Call.
    static constexpr std::int16_t kMemory0 = 6, kMemory4 = 10, kBankA = 12, kVfoA = 2, kCall = 31;

    void SetUp() override { StartVersion(1); }
    // Frequencies are in 10 Hz units here, so 14560000 is read as "145.600 MHz".
    void InUse(std::int16_t slot, std::int16_t row, std::int32_t frequency, const char* name) {
        clsRig_Ch& ch = master.Channel({slot, row});
        ch.setAppearCh(true);
        ch.setFreqOp_Pure(frequency);
        ch.setName(name);
    }
};

// A row's number is the list's base plus the row, so list kMemory4 row 4 reads "Memory 404"; a row
// not in use reads only "blank", and list 1 gives an empty string.
TEST_F(SpokenRows, RowSaysNumberStateFrequencyAndName) {
    InUse(kMemory0, 3, 14560000, "GB3DD");
    InUse(kMemory4, 4, 14700000, "");
    EXPECT_EQ(SpokenText::Row(master, {kMemory0, 3}), "Memory 003, in use, 145.600 MHz, GB3DD");
    EXPECT_EQ(SpokenText::Row(master, {kMemory0, 4}), "Memory 004, blank");
    EXPECT_EQ(SpokenText::Row(master, {kMemory4, 4}),
              "Memory 404, in use, 147.000 MHz, the radio cannot use this frequency");
    // rfind with position 0 tests only for a prefix; Call and VFO rows are numbered with two
    // digits.
    EXPECT_EQ(SpokenText::Row(master, {kCall, 0}).rfind("Call 00, ", 0), 0u);
    EXPECT_EQ(SpokenText::Row(master, {kVfoA, 0}).rfind("VFO A 00, ", 0), 0u);
    EXPECT_EQ(SpokenText::Row(master, {1, 0}), "");
}

// The in-use count is compared against the count before the two InUse calls, so the test does not
// depend on how many rows the initial image already uses.
TEST_F(SpokenRows, ListSaysItsChannelsAndHowManyAreInUse) {
    const std::string before = SpokenText::List(master, kMemory0);
    InUse(kMemory0, 3, 14560000, "GB3DD");
    InUse(kMemory0, 99, 43300000, "UHF");
    const std::string prefix = "Memory 0 to 99, 100 channels, ";
    ASSERT_EQ(before.rfind(prefix, 0), 0u) << before;
    // stoi reads the leading number and stops at " in use".
    const int was = std::stoi(before.substr(prefix.size()));
    EXPECT_EQ(SpokenText::List(master, kMemory0), prefix + std::to_string(was + 2) + " in use");
    EXPECT_EQ(SpokenText::List(master, kMemory4).rfind("Memory 400 to 499, 100 channels, ", 0), 0u);
    EXPECT_EQ(SpokenText::List(master, kBankA).rfind("Bank A, 100 channels, ", 0), 0u);
    // List 4 gives only a title with no count, and list 40 gives an empty string.
    EXPECT_EQ(SpokenText::List(master, 4), "Memory CH");
    EXPECT_EQ(SpokenText::List(master, 40), "");
}

} // namespace
