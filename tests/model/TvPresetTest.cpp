// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterFixture.h"

#include "model/TvPresetPlans.h"

namespace {

// One plan's expected caption, channel count and end channels; frequencies are in 10 kHz units and
// names are four characters, with a leading space before a one-character channel.
struct PlanCase {
    std::int16_t plan;
    const char* caption;
    std::size_t count;
    std::int32_t firstFreq;
    const char* firstName;
    std::int32_t lastFreq;
    const char* lastName;
};

// Covers plan indexes 0 to 17; 18 has no caption and -1 no channels.
TEST(TvPresetPlans, CaptionsCountsAndEnds) {
    const PlanCase cases[] = {
        {0, "ANGOLA", 10, 4925, " 1CH", 22925, "10CH"},
        {1, "AUS", 55, 5175, " 0CH", 81975, "69CH"},
        {2, "CCIR", 61, 4675, " 1CH", 86075, "69CH"},
        {3, "CHA", 68, 5625, " 1CH", 95775, "68CH"},
        {4, "FOT", 6, 18175, " 4CH", 22175, " 9CH"},
        {5, "FRANCE", 10, 4125, " ACH", 22250, " 6CH"},
        {6, "INDONESIA", 60, 5375, "1ACH", 86075, "69CH"},
        {7, "IRELAND", 9, 5175, " ACH", 22125, " JCH"},
        {8, "ITALY", 59, 5925, " ACH", 86075, "69CH"},
        {9, "IVORY COAST", 9, 4925, " 1CH", 22125, " 9CH"},
        {10, "JAPAN", 62, 9575, " 1CH", 76975, "62CH"},
        {11, "MOROCCO", 7, 16875, " 4CH", 21675, "10CH"},
        {12, "NEW ZEALAND", 11, 5075, " 1CH", 22975, "11CH"},
        {13, "OIRT", 12, 5625, " 1CH", 22975, "12CH"},
        {14, "SOUTH AFRICA", 7, 18125, " 4CH", 22925, "10CH"},
        {15, "TAIWAN", 6, 17975, " 7CH", 20975, "12CH"},
        {16, "U.K.", 61, 4675, " 1CH", 86075, "69CH"},
        {17, "USA", 68, 5975, " 2CH", 80575, "69CH"},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(TvPresetPlans::Caption(c.plan), c.caption);
        const auto& channels = TvPresetPlans::Channels(c.plan);
        // ASSERT leaves the whole test on a wrong count, so front() and back() are never called on
        // a list of the wrong size.
        ASSERT_EQ(channels.size(), c.count);
        EXPECT_EQ(channels.front().freq10kHz, c.firstFreq);
        EXPECT_EQ(channels.front().name, c.firstName);
        EXPECT_EQ(channels.back().freq10kHz, c.lastFreq);
        EXPECT_EQ(channels.back().name, c.lastName);
        // Each plan lists its channels in strictly rising frequency.
        for (std::size_t i = 1; i < channels.size(); ++i) {
            EXPECT_GT(channels[i].freq10kHz, channels[i - 1].freq10kHz) << i;
        }
    }
    EXPECT_EQ(TvPresetPlans::Caption(18), "");
    EXPECT_TRUE(TvPresetPlans::Channels(-1).empty());
}

class PresetTv : public MasterTest {
protected:
    void SetUp() override { StartVersion(1); }

    // Counts the shown entries among all 70 TV list entries.
    int Shown() {
        int shown = 0;
        for (std::int16_t i = 0; i < 70; ++i) {
            shown += master.Channel(ChannelRef::OfEntry(ChListType::kTv, i)).AppearCh() ? 1 : 0;
        }
        return shown;
    }
};

// Plan 4 fills entries 0 to 5; the first channel's 18175 in 10 kHz units is stored as 18175000 in
// 10 Hz units. The record's last four bytes hold the name, and the flag byte reads 0x00 for the
// shown entry 5 and 0x01 for the hidden entry 6.
TEST_F(PresetTv, FotShowsSixChannelsAndWritesThemAtOnce) {
    master.PresetTv(4);
    EXPECT_EQ(Shown(), 6);
    const clsRig_Ch& first = master.Channel(ChannelRef::OfEntry(ChListType::kTv, 0));
    EXPECT_EQ(first.FreqOp_Pure(), 18175000);
    EXPECT_EQ(first.Name(), " 4CH");
    EXPECT_EQ(first.TvModeNo_Pure(), 0);
    // The image holds the plan already: decoding it gives the same channels.
    EXPECT_EQ(Bytes(TvRecord(0), 8), (ByteString{0x00, 0xFE, 0x8D, 0x00, ' ', '4', 'C', 'H'}));
    EXPECT_EQ(Peek(kTvFlags + 5), 0x00);
    EXPECT_EQ(Peek(kTvFlags + 6), 0x01);
    // Reset then ReadFromEep rebuilds the records from the image alone, proving PresetTv wrote the
    // image and not only the records.
    master.Reset();
    master.ReadFromEep();
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 5)).FreqOp_Pure(), 22175000);
}

// Entries 12 and later carry the skip setting, and the flag byte of such an entry reads 0x02.
TEST_F(PresetTv, JapanSkipsTheUhfChannels) {
    master.PresetTv(10);
    EXPECT_EQ(Shown(), 62);
    for (std::int16_t i = 0; i < 62; ++i) {
        EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, i)).SkipT_Pure(),
                  i < 12 ? 0 : 1)
            << i;
    }
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 12)).Name(), "13CH");
    EXPECT_EQ(Peek(kTvFlags + 12), 0x02);
}

// Only the first 12 entries get TV mode 1; entry 12 is channel 21, so the plan lists no channels
// between 12 and 21.
TEST_F(PresetTv, UkHasAmOnVhfOnly) {
    master.PresetTv(16);
    EXPECT_EQ(Shown(), 61);
    for (std::int16_t i = 0; i < 61; ++i) {
        EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, i)).TvModeNo_Pure(),
                  i < 12 ? 1 : 0)
            << i;
    }
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 12)).Name(), "21CH");
}

// Entries 23 and 24 are channels 24 and 25, 4800000 units (48 MHz) apart.
TEST_F(PresetTv, ChaJumpsFrom24To25) {
    master.PresetTv(3);
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 23)).Name(), "24CH");
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 23)).FreqOp_Pure(), 56575000);
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 24)).Name(), "25CH");
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 24)).FreqOp_Pure(), 61375000);
}

// Switching from plan 10 to plan 4 hides entry 30 with flag 0x01 but leaves its 8 record bytes as
// plan 10 wrote them.
TEST_F(PresetTv, ASmallerPlanHidesTheRestButKeepsTheirRecords) {
    master.PresetTv(10);
    const ByteString japan30 = Bytes(TvRecord(30), 8);
    master.PresetTv(4);
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(Peek(kTvFlags + 30), 0x01);
    EXPECT_EQ(Bytes(TvRecord(30), 8), japan30);
}

// Plan 16 first, so that there are shown channels to hide; both -1 and 18 then leave all 70 flags
// at 0x01.
TEST_F(PresetTv, AnIndexOutsideThePlansHidesEveryChannel) {
    master.PresetTv(16);
    for (std::int16_t plan : {-1, 18}) {
        master.PresetTv(plan);
        EXPECT_EQ(Shown(), 0) << plan;
        for (std::int32_t i = 0; i < 70; ++i) {
            EXPECT_EQ(Peek(kTvFlags + i), 0x01) << i;
        }
    }
}

} // namespace
