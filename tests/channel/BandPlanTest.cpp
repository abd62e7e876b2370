// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/clsRig_Matrix.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

// Checks clsRig_Matrix, the band plan chosen by a version number and two options. It covers legal
// ranges in EdgeOk, blocked ranges in EdgeNg, TV ranges, which VFO bands appear, the band of a
// frequency, and the mode and step counts. MakePlan applies an Options value through the setters,
// and IsLegal counts a frequency as legal only inside a legal range and outside every blocked one.
// Frequencies are in 10 Hz units, so 14500000 is 145 MHz.
struct Options {
    std::int16_t version;
    // The options default to 0, so a case written {2} is version 2 without expanded coverage or
    // cellular block.
    std::int16_t expOn = 0;
    std::int16_t cellularNg = 0;
};

clsRig_Matrix MakePlan(const Options& options) {
    clsRig_Matrix plan;
    plan.setMtxVerNo(options.version);
    plan.setMtxExpOn(options.expOn);
    plan.setMtxCellularNg(options.cellularNg);
    return plan;
}

// For example, version 0 with the cellular block puts 84000000 in a legal range but also in a
// blocked one, so it is not legal.
bool IsLegal(const clsRig_Matrix& plan, std::int32_t frequency) {
    return plan.EdgeOk().InsideEdge(frequency) && !plan.EdgeNg().InsideEdge(frequency);
}

std::set<int> AbsentBands(const clsRig_Matrix& plan) {
    std::set<int> absent;
    for (std::int16_t band = 0; band < clsRig_Matrix::kNumBands; ++band) {
        if (!plan.VfoAppear(band)) {
            absent.insert(band);
        }
    }
    return absent;
}

// Both ends of a range count, and a range of one value holds just that value. An empty list holds
// nothing, and Clear removes every range.
TEST(BandMan, RangesAreInclusiveAndClearEmptiesTheList) {
    clsZazBandMan ranges;
    EXPECT_FALSE(ranges.InsideEdge(0));
    ranges.AddEdge(100, 200);
    ranges.AddEdge(500, 500);
    for (std::int32_t inside : {100, 150, 200, 500}) {
        EXPECT_TRUE(ranges.InsideEdge(inside)) << inside;
    }
    for (std::int32_t outside : {99, 201, 499, 501}) {
        EXPECT_FALSE(ranges.InsideEdge(outside)) << outside;
    }
    ranges.Clear();
    EXPECT_FALSE(ranges.InsideEdge(150));
}

// A default plan is version 15, covering 0 through 99999000 inclusive, with nothing blocked and
// every band shown.
TEST(BandPlan, StartsAsVersion15WithEveryBandAndNoBlocks) {
    clsRig_Matrix plan;
    EXPECT_EQ(plan.MtxVerNo(), 15);
    EXPECT_EQ(plan.MtxExpOn(), 0);
    EXPECT_EQ(plan.MtxCellularNg(), 0);
    EXPECT_EQ(plan.MtxTxInh50(), 0);
    EXPECT_EQ(plan.MtxTxInh220(), 0);
    EXPECT_TRUE(AbsentBands(plan).empty());
    EXPECT_TRUE(plan.EdgeNg().Edges().empty());
    EXPECT_TRUE(IsLegal(plan, 0));
    EXPECT_TRUE(IsLegal(plan, 99999000));
    EXPECT_FALSE(IsLegal(plan, 99999001));
}

struct LegalCase {
    Options options;
    std::int32_t frequency;
    bool legal;
};

// Each row builds its own plan, so nothing carries over between cases. Neighbouring rows check
// both sides of a range edge.
TEST(BandPlan, LegalAndBlockedRangesPerVersionAndOption) {
    const LegalCase cases[] = {
        {{2}, 14500000, true},
        {{2}, 8800000, false},
        {{2}, 14600000, true},
        {{2}, 14600001, false},
        {{0}, 84000000, true},
        {{0, 0, 1}, 84000000, false}, // in a legal range but blocked as cellular
        {{0, 0, 1}, 85500000, true},
        {{0}, 82000000, false}, // gap between legal ranges
        {{0}, 25289999, true},
        {{0}, 25290000, false},
        {{0}, 49499, false},
        {{0}, 49500, true},
        {{5}, 82400000, false},
        {{5}, 84900000, true},
        {{7}, 90000000, true},
        {{12}, 90000000, true}, // shares the plan of version 7
        {{11}, 14400000, true}, // shares the plan of version 1
        {{11}, 22500000, false},
        {{4}, 43450000, false}, // between the two 430 MHz ranges
        {{4}, 43500000, true},
        {{8}, 100000, false}, // version 8 has no medium wave
        {{8}, 5020000, true},
        {{8}, 5020001, false},
        {{13}, 14500000, true},
        {{13}, 9000000, false},
        {{15}, 0, true},
        {{15, 1}, 0, true}, // version 15 ignores the expanded coverage
        {{15, 1}, 99999500, false},
        {{2, 1}, 49500, true},
        {{2, 1}, 49499, false},
        {{2, 1}, 8800000, true},
        {{2, 1}, 99999999, true},
        {{2, 1, 1}, 83000000, false},
        {{2, 1, 1}, 85500000, true},
        {{2, 1, 1}, 87000000, false},
    };
    for (const auto& c : cases) {
        const clsRig_Matrix plan = MakePlan(c.options);
        EXPECT_EQ(IsLegal(plan, c.frequency), c.legal)
            << "version " << c.options.version << " exp " << c.options.expOn << " cellular "
            << c.options.cellularNg << " frequency " << c.frequency;
    }
}

// Without the block the TV ranges are 4000000 to 22999999 and 45000000 upward. With the cellular
// block the upper range ends at 80999999, while the lower one is unchanged.
TEST(BandPlan, TvRangesEndEarlierWhenCellularIsBlocked) {
    const struct {
        std::int16_t cellularNg;
        std::int32_t frequency;
        bool tv;
    } cases[] = {
        {0, 3999999, false},  {0, 4000000, true},   {0, 22999999, true}, {0, 23000000, false},
        {0, 44999999, false}, {0, 45000000, true},  {0, 99999999, true}, {1, 80999999, true},
        {1, 81000000, false}, {1, 99999999, false}, {1, 4000000, true},
    };
    for (const auto& c : cases) {
        const clsRig_Matrix plan = MakePlan({2, 0, c.cellularNg});
        EXPECT_EQ(plan.EdgeTvCh().InsideEdge(c.frequency), c.tv)
            << "cellular " << c.cellularNg << " frequency " << c.frequency;
    }
}

// Each version hides its own set of bands, and band 10 is never shown. Expanded coverage shows
// every band whatever the version.
TEST(BandPlan, AbsentVfoBandsPerVersion) {
    const struct {
        std::int16_t version;
        std::set<int> absent;
    } cases[] = {
        {0, {}},
        {1, {6, 7, 9}},
        {2, {3, 4, 6, 7, 9}},
        {3, {4, 6, 7, 9}},
        {4, {4, 6, 7, 9}},
        {5, {}},
        {6, {3, 6, 7, 9}},
        {7, {}},
        {8, {0, 1, 4, 6, 7, 9}},
        {9, {4, 6, 7, 9}},
        {10, {2, 3, 4, 6, 7, 8, 9}},
        {11, {6, 7, 9}},
        {12, {}},
        {13, {0, 1, 3, 4, 6, 7, 9}},
        {14, {0, 1, 3, 4, 6, 7, 9}},
        {15, {}},
    };
    for (const auto& c : cases) {
        const clsRig_Matrix plan = MakePlan({c.version});
        EXPECT_EQ(AbsentBands(plan), c.absent) << "version " << c.version;
        EXPECT_FALSE(plan.VfoAppear(10));
        EXPECT_TRUE(AbsentBands(MakePlan({c.version, 1})).empty())
            << "expanded coverage keeps every band, version " << c.version;
    }
}

// Band numbers outside the plan give false instead of reading any band's setting.
TEST(BandPlan, VfoAppearOutsideTheBandsIsFalse) {
    const clsRig_Matrix plan;
    EXPECT_FALSE(plan.VfoAppear(-1));
    EXPECT_FALSE(plan.VfoAppear(10));
    EXPECT_FALSE(plan.VfoAppear(11));
}

// Every frequency maps to some band. Anything below 162500, down to INT_MIN, is band 0, and
// anything from 55000000 up to INT_MAX is band 9. Version 1 places 8000000 in band 2, where
// version 0 has band 3.
TEST(BandPlan, BandNumbersOfFrequencies) {
    const struct {
        std::int16_t version;
        std::int32_t frequency;
        std::int16_t band;
    } cases[] = {
        {0, INT_MIN, 0},  {0, -1, 0},       {0, 0, 0},        {0, 162499, 0},   {0, 162500, 1},
        {0, 3499999, 1},  {0, 3500000, 2},  {0, 8000000, 3},  {1, 8000000, 2},  {0, 10800000, 4},
        {0, 14500000, 5}, {2, 14500000, 5}, {0, 22200000, 6}, {0, 25500000, 7}, {0, 38300000, 8},
        {0, 54999999, 8}, {0, 55000000, 9}, {0, INT_MAX, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakePlan({c.version}).GetBandNoOfFreq(c.frequency), c.band)
            << "version " << c.version << " frequency " << c.frequency;
    }
}

// Only the start of band 3 moves with the version: 7600000 for the listed versions and 8800000 for
// the rest. In every version 7599999 is band 2 and 10799999 is band 3.
TEST(BandPlan, FmBandStartsAt76Or88MegahertzByVersion) {
    const std::set<int> startsAt76 = {0, 5, 7, 8, 9, 10, 15};
    for (std::int16_t version = 0; version <= 15; ++version) {
        const clsRig_Matrix plan = MakePlan({version});
        const bool low = startsAt76.count(version) == 1;
        EXPECT_EQ(plan.GetBandNoOfFreq(7599999), 2) << version;
        EXPECT_EQ(plan.GetBandNoOfFreq(7600000), low ? 3 : 2) << version;
        EXPECT_EQ(plan.GetBandNoOfFreq(8799999), low ? 3 : 2) << version;
        EXPECT_EQ(plan.GetBandNoOfFreq(8800000), 3) << version;
        EXPECT_EQ(plan.GetBandNoOfFreq(10799999), 3) << version;
    }
}

// Setters limit their input instead of rejecting it: version 20 becomes 15, -3 becomes 0, and
// cellular 7 becomes 1. The transmit inhibits clamp -2 to 0 and 300 to 1. Each setter also
// rebuilds the plan, so legality and the mode count follow at once, and clearing the cellular
// option empties the blocked list.
TEST(BandPlan, OptionsReadBackLimitedAndRecomputeThePlan) {
    clsRig_Matrix plan;
    plan.setMtxVerNo(20);
    EXPECT_EQ(plan.MtxVerNo(), 15);
    EXPECT_TRUE(IsLegal(plan, 0)); // plan of version 15
    EXPECT_EQ(plan.NumModeNo(), 3);

    plan.setMtxVerNo(-3);
    EXPECT_EQ(plan.MtxVerNo(), 0);
    EXPECT_EQ(plan.NumModeNo(), 4);
    EXPECT_FALSE(IsLegal(plan, 0)); // plan of version 0 starts at 495 kHz

    plan.setMtxCellularNg(7);
    EXPECT_EQ(plan.MtxCellularNg(), 1);
    EXPECT_FALSE(IsLegal(plan, 84000000));
    plan.setMtxCellularNg(0);
    EXPECT_TRUE(plan.EdgeNg().Edges().empty());
    EXPECT_TRUE(IsLegal(plan, 84000000));

    plan.setMtxTxInh50(-2);
    plan.setMtxTxInh220(300);
    EXPECT_EQ(plan.MtxTxInh50(), 0);
    EXPECT_EQ(plan.MtxTxInh220(), 1);
}

// Version 10 leaves 3 legal ranges and hides 7 bands. Switching to version 0 yields 15 ranges and
// no hidden band, so nothing of the earlier plan remains.
TEST(BandPlan, ChangingVersionRebuildsBandsAndRangesFromScratch) {
    clsRig_Matrix plan;
    plan.setMtxVerNo(10);
    EXPECT_EQ(AbsentBands(plan).size(), 7u);
    EXPECT_EQ(plan.EdgeOk().Edges().size(), 3u);
    plan.setMtxVerNo(0);
    EXPECT_TRUE(AbsentBands(plan).empty());
    EXPECT_EQ(plan.EdgeOk().Edges().size(), 15u);
    EXPECT_EQ(plan.EdgeTvCh().Edges().size(), 2u);
}

// Version 0 offers 4 modes and 14 steps, and every other version offers 3 modes and 13 steps.
TEST(BandPlan, ModeAndStepCountsOnlyVersion0OffersAuto) {
    for (std::int16_t version = 0; version <= 15; ++version) {
        const clsRig_Matrix plan = MakePlan({version});
        EXPECT_EQ(plan.NumModeNo(), version == 0 ? 4 : 3) << version;
        EXPECT_EQ(plan.NumTsNo_Norm(), version == 0 ? 14 : 13) << version;
    }
}

} // namespace
