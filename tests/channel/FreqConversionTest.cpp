// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelFixture.h"
#include "channel/FreqText.h"

#include <climits>
#include <string>

namespace {

using FreqConversion = ChannelTest;

TEST_F(FreqConversion, FrequencyToText) {
    const struct {
        std::int32_t frequency;
        const char* text;
    } cases[] = {
        {14512500, " 145.125000"},    {11800833, " 118.008333"}, {11801666, " 118.016667"},
        {99999000, " 999.990000"},    {49500, "   0.495000"},    {0, "   0.000000"},
        {100000000, "1000.000000"},   {1000005, "  10.000050"},  {53100, "   0.531000"},
        {1234567890, "12345.678900"}, // beyond four megahertz digits nothing is cut off
        {-5, "  -0.000050"},
    };
    const clsRig_Ch record(&context);
    for (const auto& c : cases) {
        EXPECT_EQ(record.Conv_Freq_LongToStr(c.frequency), c.text) << c.frequency;
    }
}

constexpr const char* kNotAFrequency = "Enter the frequency in MHz, for example 145.500.";
constexpr const char* kAboveTheTop = "Enter a frequency of at most 999.990 MHz.";
constexpr const char* kNotAnOffset = "Enter the offset in MHz, for example 0.600.";
constexpr const char* kAboveTheTopOffset = "Enter an offset of at most 159.995 MHz.";

// A typed text is a decimal number of megahertz or it is refused with the reason; an accepted
// one is snapped to its band's raster.
TEST_F(FreqConversion, TypedOperatingFrequenciesAreNumbersOrRefused) {
    const struct {
        const char* text;
        std::int32_t frequency; // snapped; unused when refused
        const char* refusal;    // empty when accepted
    } cases[] = {
        {"abc", 0, kNotAFrequency},
        {"", 0, kNotAFrequency},
        {"   ", 0, kNotAFrequency},
        {".", 0, kNotAFrequency},
        {"145,6125", 14561250, ""},
        {"145.6125", 14561250, ""},
        {" 145.5 ", 14550000, ""},
        {"\t145.5\n", 14550000, ""},
        {"1e3", 0, kNotAFrequency},
        {"5000", 0, kAboveTheTop},
        {"-1", 0, kNotAFrequency},
        {"+145", 0, kNotAFrequency},
        {"145.5.3", 0, kNotAFrequency},
        {"145,5.3", 0, kNotAFrequency},
        {"145.500 MHz", 0, kNotAFrequency},
        {"14 5.5", 0, kNotAFrequency},
        {"12345", 0, kAboveTheTop},
        {"1000", 0, kAboveTheTop},
        {"999.995", 0, kAboveTheTop},
        {"999.99", 99999000, ""},
        {"0145.5", 14550000, ""},
        {"00000000000000145.5", 14550000, ""}, // leading zeros never count as digits
        {"145.", 14500000, ""},
        {".5", 50000, ""},
        {"0", 0, ""},
        {"145.123456", 14512500, ""}, // 6.25 kHz and 5 kHz candidates equally near: 6.25 first
        {"118.0083", 11800833, ""},
        {"118.016667", 11801666, ""},
        {"0.531", 53100, ""}, // already on the 9 kHz raster of band 0
        {"0.532", 53125, ""}, // 6.25 kHz candidate 75 away beats 5 kHz 200 away
    };
    const clsRig_Ch record(&context);
    for (const auto& c : cases) {
        const FreqText::Reading reading =
            record.Conv_Freq_StrToLong(c.text, clsRig_Ch::kFreqKindOp);
        EXPECT_EQ(reading.refusal, c.refusal) << '"' << c.text << '"';
        EXPECT_EQ(reading.frequency.has_value(), *c.refusal == '\0') << '"' << c.text << '"';
        if (reading.frequency) {
            EXPECT_EQ(*reading.frequency, c.frequency) << '"' << c.text << '"';
        }
    }
}

TEST_F(FreqConversion, HertzDigitsRoundToTenHertzHalvesToEven) {
    const struct {
        const char* text;
        std::int32_t frequency;
    } cases[] = {
        {"145.000005", 14500000}, {"145.000015", 14500002},  {"145,000025", 14500002},
        {"145.000026", 14500003}, {"145.1234567", 14512346}, {"0.000004", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FreqText::ReadTyped(c.text, FreqText::Kind::Operating).frequency, c.frequency)
            << c.text;
    }
}

TEST_F(FreqConversion, TypedOffsetsAreNumbersUpTo159995OrRefused) {
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"0.6", ""},
        {"0,6", ""},
        {"159.995", ""},
        {"0", ""},
        {"200", kAboveTheTopOffset},
        {"159.996", kAboveTheTopOffset},
        {"", kNotAnOffset},
        {"-0.6", kNotAnOffset},
        {"0.6 MHz", kNotAnOffset},
    };
    for (const auto& c : cases) {
        const FreqText::Reading reading = FreqText::ReadTyped(c.text, FreqText::Kind::Offset);
        EXPECT_EQ(reading.refusal, c.refusal) << '"' << c.text << '"';
        EXPECT_EQ(reading.frequency.has_value(), *c.refusal == '\0') << '"' << c.text << '"';
    }
}

TEST_F(FreqConversion, TypedOffsetsSnapInTheBandOfTheOperatingFrequency) {
    const struct {
        std::int32_t operating;
        const char* text;
        std::int32_t offset;
    } cases[] = {
        {14500000, "159.995", 15999500}, {14500000, "0.6", 60000}, {14500000, "0.00625", 625},
        {85500000, "0.00625", 1000}, // band 9 knows only 10 and 12.5 kHz steps
        {11800000, "0.00833", 833},  // the air band knows 8.33 kHz
        {14500000, "0.00833", 1000},
    };
    for (const auto& c : cases) {
        const clsRig_Ch record = InUse(10, c.operating);
        EXPECT_EQ(record.Conv_Freq_StrToLong(c.text, clsRig_Ch::kFreqKindDup).frequency, c.offset)
            << c.operating << " " << c.text;
    }
}

TEST_F(FreqConversion, SnappingInBands0_4_5_9) {
    const struct {
        std::int32_t frequency;
        std::int32_t snapped;
    } cases[] = {
        {53100, 53100},       // band 0: 9 kHz raster kept
        {53200, 53125},       // band 0: 6.25 kHz nearest
        {162499, 162500},     // band 0: up to the next grid point, which starts band 1
        {11800833, 11800833}, // band 4: 8.33 kHz points 0, 833, 1666, 2500 in each 25 kHz
        {11801666, 11801666},
        {11801667, 11801666},
        {11802499, 11802500}, // the real 8.33 kHz step reaches 2500, not 2499
        {11800729, 11800833}, // 8.33 and 6.25 kHz equally near: 8.33 kHz first
        {11800900, 11800833},
        {14501125, 14501250}, // band 5: 6.25 and 5 kHz equally near: 6.25 kHz first
        {14501375, 14501250},
        {14500833, 14501000}, // no 8.33 kHz outside the air band
        {14512346, 14512500},
        {85501500, 85501500}, // band 9: 15 kHz raster kept
        {85500625, 85501000}, // band 9: 10 and 12.5 kHz only
        {85502600, 85502500},
        {85509500, 85510000}, // 12.5 and 10 kHz equally near: 12.5 kHz first
        {85504900, 85505000},
        {INT_MAX, INT_MAX}, // no overflow past the top of the range
    };
    const clsRig_Ch record(&context);
    for (const auto& c : cases) {
        EXPECT_EQ(record.AdjustFreq(c.frequency, clsRig_Ch::kFreqKindOp), c.snapped) << c.frequency;
    }
}

TEST_F(FreqConversion, OffsetSnapUsesOperatingBandAndIsCapped) {
    clsRig_Ch air = InUse(10, 11800000);
    EXPECT_EQ(air.AdjustFreq(833, clsRig_Ch::kFreqKindDup), 833);
    EXPECT_EQ(air.AdjustFreq(833, clsRig_Ch::kFreqKindOp), 1000); // 833 alone lies in band 0
    EXPECT_EQ(air.AdjustFreq(20000000, clsRig_Ch::kFreqKindDup), 15999500);
    EXPECT_EQ(air.AdjustFreq(20000000, clsRig_Ch::kFreqKindOp), 20000000);
    const clsRig_Ch top = InUse(10, 85500000);
    EXPECT_EQ(top.AdjustFreq(833, clsRig_Ch::kFreqKindDup), 1000);
}

TEST_F(FreqConversion, StepBaseMasks) {
    const struct {
        std::int32_t frequency;
        std::int16_t band;
        std::int16_t mask;
    } cases[] = {
        {14500000, 5, 1 | 2 | 8}, {14400750, 5, 4}, {11800833, 4, 8},      {11801666, 4, 8},
        {53100, 0, 16},           {85501000, 9, 1}, {85501500, 9, 4},      {85501250, 9, 2},
        {85500500, 9, 0},         {0, 5, 31},       {4500, 0, 1 | 4 | 16},
    };
    const clsRig_Ch record(&context);
    for (const auto& c : cases) {
        EXPECT_EQ(record.UsableRefFreq(c.frequency, c.band), c.mask)
            << c.frequency << " band " << c.band;
    }
}

TEST_F(FreqConversion, StepBaseChoicePrefersACommonBase) {
    const struct {
        std::int32_t operating;
        std::int32_t offset;
        std::int16_t refOp;
        std::int16_t refDup;
    } cases[] = {
        {14500000, 60000, 0, 0}, {14500625, 60000, 1, 1}, // common 6.25 kHz base
        {14500625, 60500, 1, 0},                          // no common base: each its own lowest
        {11800833, 60000, 3, 3}, {85501500, 60000, 2, 2}, // band 9: 15 kHz
        {53100, 0, 4, 4},
    };
    for (const auto& c : cases) {
        clsRig_Ch record = InUse(10, c.operating);
        record.setFreqDup_Pure(c.offset);
        ASSERT_EQ(record.FreqOp_Pure(), c.operating);
        ASSERT_EQ(record.FreqDup_Pure(), c.offset);
        EXPECT_EQ(record.Ref_FreqOp(), c.refOp) << c.operating << " " << c.offset;
        EXPECT_EQ(record.Ref_FreqDup(), c.refDup) << c.operating << " " << c.offset;
    }
}

} // namespace
