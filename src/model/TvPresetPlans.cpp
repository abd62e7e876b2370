// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TvPresetPlans.h"

#include <array>
#include <span>

namespace {

using Channel = TvPresetPlans::Channel;

// A channel given one by one: frequency in 10 kHz and the name without its leading space.
struct Listed {
    // Frequency in units of 10 kHz, so 4925 is 49.25 MHz.
    std::int32_t freq10kHz;
    // PaddedName pads this to four characters when the plan is expanded.
    const char* name;
};

// UHF channels numbered first … last, evenly spaced from the first frequency.
struct Run {
    // The run's first and last channel numbers, both included.
    std::int16_t first;
    std::int16_t last;
    std::int32_t freq10kHz;
    // Step between neighbouring channels, in 10 kHz: 800 is 8 MHz.
    std::int32_t spacing;
};

// One menu entry holds its caption, its VHF channels listed one by one, its UHF channels as runs,
// and two flags that Expand copies into every channel of one band.
struct PlanSpec {
    const char* caption;
    std::span<const Listed> vhf;
    std::span<const Run> uhf;
    // Set only for "U.K.": each of its VHF channels gets true as its fourth field.
    bool vhfAm;
    // Set only for "JAPAN": each of its UHF channels gets true as its third field.
    bool uhfSkip;
};

// Expand emits each table's channels in the order written, before any UHF run of the same plan.
constexpr Listed kAngola[] = {{4925, "1CH"},  {5825, "2CH"},  {6625, "3CH"},  {18125, "4CH"},
                              {18925, "5CH"}, {19725, "6CH"}, {20525, "7CH"}, {21325, "8CH"},
                              {22125, "9CH"}, {22925, "10CH"}};
constexpr Listed kAus[] = {{5175, "0CH"},  {6275, "1CH"},  {6975, "2CH"},   {9175, "3CH"},
                           {10075, "4CH"}, {10775, "5CH"}, {14375, "5ACH"}, {18075, "6CH"},
                           {18775, "7CH"}, {19475, "8CH"}, {20175, "9CH"},  {21475, "10CH"},
                           {22175, "11CH"}};
constexpr Listed kCcir[] = {{4675, "1CH"},  {5375, "2CH"},   {6075, "3CH"},   {6775, "4CH"},
                            {18075, "5CH"}, {18775, "6CH"},  {19475, "7CH"},  {20175, "8CH"},
                            {20875, "9CH"}, {21575, "10CH"}, {22275, "11CH"}, {22975, "12CH"}};
constexpr Listed kCha[] = {{5625, "1CH"},  {6425, "2CH"},   {7225, "3CH"},   {8375, "4CH"},
                           {9175, "5CH"},  {17475, "6CH"},  {18275, "7CH"},  {19075, "8CH"},
                           {19875, "9CH"}, {20675, "10CH"}, {21475, "11CH"}, {22275, "12CH"}};
constexpr Listed kFot[] = {{18175, "4CH"}, {18975, "5CH"}, {19775, "6CH"},
                           {20575, "7CH"}, {21375, "8CH"}, {22175, "9CH"}};
constexpr Listed kFrance[] = {{4125, "ACH"},  {4925, "BCH"},  {5400, "C1CH"}, {5725, "CCH"},
                              {18250, "1CH"}, {19050, "2CH"}, {19850, "3CH"}, {20650, "4CH"},
                              {21450, "5CH"}, {22250, "6CH"}};
constexpr Listed kIndonesia[] = {{5375, "1ACH"}, {6075, "2CH"},   {6775, "3CH"},  {18075, "4CH"},
                                 {18775, "5CH"}, {19475, "6CH"},  {20175, "7CH"}, {20875, "8CH"},
                                 {21575, "9CH"}, {22275, "10CH"}, {22975, "11CH"}};
constexpr Listed kIreland[] = {{5175, "ACH"},  {5975, "BCH"},  {6775, "CCH"},
                               {18125, "DCH"}, {18925, "ECH"}, {19725, "FCH"},
                               {20525, "GCH"}, {21325, "HCH"}, {22125, "JCH"}};
constexpr Listed kItaly[] = {{5925, "ACH"},   {6775, "BCH"},  {8775, "CCH"},  {18075, "DCH"},
                             {18875, "ECH"},  {19775, "FCH"}, {20675, "GCH"}, {21575, "HCH"},
                             {22275, "H1CH"}, {22975, "H2CH"}};
constexpr Listed kIvoryCoast[] = {{4925, "1CH"},  {5825, "2CH"},  {6625, "3CH"},
                                  {18125, "4CH"}, {18925, "5CH"}, {19725, "6CH"},
                                  {20525, "7CH"}, {21325, "8CH"}, {22125, "9CH"}};
constexpr Listed kJapan[] = {{9575, "1CH"},  {10175, "2CH"},  {10775, "3CH"},  {17575, "4CH"},
                             {18175, "5CH"}, {18775, "6CH"},  {19375, "7CH"},  {19775, "8CH"},
                             {20375, "9CH"}, {20975, "10CH"}, {21575, "11CH"}, {22175, "12CH"}};
constexpr Listed kMorocco[] = {{16875, "4CH"}, {17675, "5CH"}, {18475, "6CH"}, {19275, "7CH"},
                               {20075, "8CH"}, {20875, "9CH"}, {21675, "10CH"}};
constexpr Listed kNewZealand[] = {{5075, "1CH"},  {6075, "2CH"},   {6775, "3CH"},  {18075, "4CH"},
                                  {18775, "5CH"}, {19475, "6CH"},  {20175, "7CH"}, {20875, "8CH"},
                                  {21575, "9CH"}, {22275, "10CH"}, {22975, "11CH"}};
constexpr Listed kOirt[] = {{5625, "1CH"},  {6575, "2CH"},   {8375, "3CH"},   {9175, "4CH"},
                            {9975, "5CH"},  {18175, "6CH"},  {18975, "7CH"},  {19775, "8CH"},
                            {20575, "9CH"}, {21375, "10CH"}, {22175, "11CH"}, {22975, "12CH"}};
constexpr Listed kSouthAfrica[] = {{18125, "4CH"}, {18925, "5CH"}, {19725, "6CH"}, {20525, "7CH"},
                                   {21325, "8CH"}, {22125, "9CH"}, {22925, "10CH"}};
constexpr Listed kTaiwan[] = {{17975, "7CH"},  {18575, "8CH"},  {19175, "9CH"},
                              {19775, "10CH"}, {20375, "11CH"}, {20975, "12CH"}};
constexpr Listed kUsa[] = {{5975, "2CH"},   {6575, "3CH"},   {7175, "4CH"},   {8175, "5CH"},
                           {8775, "6CH"},   {17975, "7CH"},  {18575, "8CH"},  {19175, "9CH"},
                           {19775, "10CH"}, {20375, "11CH"}, {20975, "12CH"}, {21575, "13CH"}};

// Channels 28–69, 42 in all, with channel 29 at 53975 (539.75 MHz).
constexpr Run kAusUhf[] = {{28, 69, 53275, 700}};
// Shared by CCIR, INDONESIA, ITALY and U.K.; channel 69 lands at 47675 + 48 × 800 = 86075.
constexpr Run kCcirUhf[] = {{21, 69, 47675, 800}};
// Two runs with a gap between channel 24 (56575) and channel 25 (61375), so the spacing does not
// carry across it.
constexpr Run kChaUhf[] = {{13, 24, 47775, 800}, {25, 68, 61375, 800}};
constexpr Run kJapanUhf[] = {{13, 62, 47575, 600}};
constexpr Run kUsaUhf[] = {{14, 69, 47575, 600}};
// An empty span: plans without UHF channels have no run, so Expand's run loop does nothing for
// them.
constexpr std::span<const Run> kNoUhf;

// By menu index.
constexpr std::array<PlanSpec, TvPresetPlans::kNumPlans> kPlans = {{
    {"ANGOLA", kAngola, kNoUhf, false, false},
    {"AUS", kAus, kAusUhf, false, false},
    {"CCIR", kCcir, kCcirUhf, false, false},
    {"CHA", kCha, kChaUhf, false, false},
    {"FOT", kFot, kNoUhf, false, false},
    {"FRANCE", kFrance, kNoUhf, false, false},
    {"INDONESIA", kIndonesia, kCcirUhf, false, false},
    {"IRELAND", kIreland, kNoUhf, false, false},
    {"ITALY", kItaly, kCcirUhf, false, false},
    {"IVORY COAST", kIvoryCoast, kNoUhf, false, false},
    {"JAPAN", kJapan, kJapanUhf, false, true},
    {"MOROCCO", kMorocco, kNoUhf, false, false},
    {"NEW ZEALAND", kNewZealand, kNoUhf, false, false},
    {"OIRT", kOirt, kNoUhf, false, false},
    {"SOUTH AFRICA", kSouthAfrica, kNoUhf, false, false},
    {"TAIWAN", kTaiwan, kNoUhf, false, false},
    {"U.K.", kCcir, kCcirUhf, true, false},
    {"USA", kUsa, kUsaUhf, false, false},
}};

constexpr std::size_t kNameLength = 4;

// One- and two-character channel numbers carry a leading space: "1CH" is " 1CH".
std::string PaddedName(const std::string& name) {
    // Shorter names get leading blanks up to four characters, so "ACH" becomes " ACH", while
    // "10CH" and "C1CH" stay as they are.
    return name.size() < kNameLength ? std::string(kNameLength - name.size(), ' ') + name : name;
}

// VHF channels come first, each with false as third field and the plan's vhfAm as fourth. Each
// run's channels follow, with uhfSkip as third field and false as fourth.
std::vector<Channel> Expand(const PlanSpec& listing) {
    std::vector<Channel> channels;
    for (const Listed& listed : listing.vhf) {
        channels.push_back({listed.freq10kHz, PaddedName(listed.name), false, listing.vhfAm});
    }
    for (const Run& run : listing.uhf) {
        for (std::int16_t number = run.first; number <= run.last; ++number) {
            // Channel n of a run sits (n − first) spacings above the first. In kJapanUhf, channel
            // 20 is 47575 + 7 × 600 = 51775.
            const std::int32_t freq = run.freq10kHz + (number - run.first) * run.spacing;
            // Every run starts at 13 or above, so UHF names already have four characters and
            // PaddedName leaves them unchanged.
            channels.push_back(
                {freq, PaddedName(std::to_string(number) + "CH"), listing.uhfSkip, false});
        }
    }
    return channels;
}

// Valid menu indexes run from 0 to kNumPlans − 1.
bool IsPlan(std::int16_t plan) {
    return plan >= 0 && plan < TvPresetPlans::kNumPlans;
}

} // namespace

// Gives the caption for a valid index and an empty string for any other.
std::string TvPresetPlans::Caption(std::int16_t plan) {
    return IsPlan(plan) ? kPlans[static_cast<std::size_t>(plan)].caption : "";
}

const std::vector<Channel>& TvPresetPlans::Channels(std::int16_t plan) {
    // Every plan is expanded once, on the first call, and the references handed out stay valid for
    // the rest of the program.
    static const auto expanded = [] {
        std::array<std::vector<Channel>, kNumPlans> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = Expand(kPlans[i]);
        }
        return all;
    }();
    // An index outside the menu gets a reference to this empty list instead of an error.
    static const std::vector<Channel> none;
    return IsPlan(plan) ? expanded[static_cast<std::size_t>(plan)] : none;
}
