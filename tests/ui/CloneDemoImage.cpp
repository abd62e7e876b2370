// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneDemoImage.h"

#include "model/clsRig_Master.h"

#include <string>

namespace {

// Indices into the model tables.
constexpr std::int16_t kSimplex = 0, kMinus = 1, kPlus = 2;
// Tone mode indices. A channel with kTsql uses its one tone field as both the repeater tone and
// the tone squelch tone, because Fill writes the same index to both.
constexpr std::int16_t kToneOff = 0, kTone = 1, kTsql = 2, kDtcs = 3;
constexpr std::int16_t kFm = 0, kWfm = 1, kAm = 2;
// Step indices are not consecutive: they are positions in the model's step table, and only the
// steps the demo uses are named.
constexpr std::int16_t kStep5k = 0, kStep12k5 = 5, kStep25k = 8, kStep50k = 10, kStep100k = 11;
constexpr std::int16_t kTone67_0 = 0, kTone71_9 = 2, kTone77_0 = 4, kTone88_5 = 8, kTone94_8 = 10,
                       kTone103_5 = 13, kTone123_0 = 18;
// Bank index written for channels outside every bank. The banks used here run from 0 to 5 (A to
// F).
constexpr std::int16_t kNoBank = 18;
// Band plan index handed to PresetTv after the channels are written.
constexpr std::int16_t kUkTvPlan = 16;

// One record of the demo image. The tables below list one per channel, and Fill copies it field by
// field into a clsRig_Ch.
struct DemoChannel {
    std::int16_t number;
    // In units of 10 Hz, so 14560000 is 145.6 MHz and 90900 is 909 kHz.
    std::int32_t freq; // 10 Hz
    std::int16_t dupDir;
    // Also in units of 10 Hz: 60000 is 600 kHz and 900000 is 9 MHz. Simplex channels carry 0.
    std::int32_t offset; // 10 Hz
    std::int16_t toneMode;
    // An index into the tone table, not a frequency. Channels whose tone mode is off still carry
    // kTone88_5 in this field.
    std::int16_t tone; // repeater tone, also the tone squelch tone
    std::int16_t mode;
    std::int16_t step;
    const char* name;
    // A channel's bank and bankCh are written only for memory channels. Call channels never get
    // them.
    std::int16_t bank; // 0 = A … ; kNoBank for none
    std::int16_t bankCh;
    // Channels 5 and 45 are the only ones with skip set.
    std::int16_t skip; // 0 none, 1 memory skip
};

// clang-format off
const DemoChannel kMemories[] = {
    // 2 m repeaters, bank A
    {  0, 14560000, kMinus, 60000, kTone, kTone88_5,  kFm, kStep12k5, "GB3AA", 0, 0, 0},
    {  1, 14562500, kMinus, 60000, kTone, kTone77_0,  kFm, kStep12k5, "GB3BB", 0, 1, 0},
    {  2, 14565000, kMinus, 60000, kTone, kTone71_9,  kFm, kStep12k5, "GB3CC", 0, 2, 0},
    {  3, 14567500, kMinus, 60000, kTsql, kTone94_8,  kFm, kStep12k5, "GB3DD", 0, 3, 0},
    {  4, 14570000, kMinus, 60000, kTone, kTone103_5, kFm, kStep12k5, "GB3EE", 0, 4, 0},
    {  5, 14572500, kMinus, 60000, kTone, kTone67_0,  kFm, kStep12k5, "GB3FF", 0, 5, 1},
    {  6, 14575000, kMinus, 60000, kTone, kTone123_0, kFm, kStep12k5, "GB3GG", 0, 6, 0},
    {  7, 14577500, kMinus, 60000, kTone, kTone88_5,  kFm, kStep12k5, "GB3HH", 0, 7, 0},
    // 70 cm repeaters, bank B
    { 10, 43060000, kPlus, 160000, kTone, kTone88_5,  kFm, kStep25k, "UHF RA", 1, 0, 0},
    { 11, 43065000, kPlus, 160000, kTone, kTone77_0,  kFm, kStep25k, "UHF RB", 1, 1, 0},
    { 12, 43072500, kPlus, 160000, kTsql, kTone71_9,  kFm, kStep25k, "UHF RC", 1, 2, 0},
    { 13, 43090000, kPlus, 160000, kTone, kTone94_8,  kFm, kStep25k, "UHF RD", 1, 3, 0},
    { 14, 43917500, kMinus, 900000, kTone, kTone88_5, kFm, kStep12k5, "LINK1", 1, 4, 0},
    { 15, 43920000, kMinus, 900000, kDtcs, kTone88_5, kFm, kStep12k5, "DTCS", 1, 5, 0},
    // Simplex, bank C
    { 20, 14550000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep12k5, "S20", 2, 0, 0},
    { 21, 14552500, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep12k5, "S21", 2, 1, 0},
    { 22, 14555000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep12k5, "S22", 2, 2, 0},
    { 23, 43350000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep25k,  "U280", 2, 3, 0},
    { 24, 43345000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep25k,  "U276", 2, 4, 0},
    { 25, 43347500, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep25k,  "U277", 2, 5, 0},
    { 26,  5150000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep5k,   "6M FM", 2, 6, 0},
    { 27,  5011000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep5k,   "6M AM", 2, 7, 0},
    // Airband, bank D
    { 40, 11810000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "TOWER", 3, 0, 0},
    { 41, 12150000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "GUARD", 3, 1, 0},
    { 42, 12435000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "APPR", 3, 2, 0},
    { 43, 12170000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "GROUND", 3, 3, 0},
    { 44, 13272500, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "ATIS", 3, 4, 0},
    { 45, 12300000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "GLIDE", 3, 5, 1},
    // FM broadcast, bank E
    { 60,  8850000, kSimplex, 0, kToneOff, kTone88_5, kWfm, kStep100k, "RADIO2", 4, 0, 0},
    { 61,  9470000, kSimplex, 0, kToneOff, kTone88_5, kWfm, kStep100k, "RADIO3", 4, 1, 0},
    { 62,  9790000, kSimplex, 0, kToneOff, kTone88_5, kWfm, kStep100k, "RADIO1", 4, 2, 0},
    { 63, 10110000, kSimplex, 0, kToneOff, kTone88_5, kWfm, kStep100k, "CLASSC", 4, 3, 0},
    { 64, 10380000, kSimplex, 0, kToneOff, kTone88_5, kWfm, kStep100k, "LOCAL", 4, 4, 0},
    // Short wave, bank F
    { 80,   941000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep5k, "SW 31M", 5, 0, 0},
    { 81,   619500, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep5k, "SW 49M", 5, 1, 0},
    { 82,  1209500, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep5k, "SW 25M", 5, 2, 0},
    { 83,   720000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep5k, "SW 41M", 5, 3, 0},
    { 84,    90900, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep5k, "MW 909", 5, 4, 0},
    // A few channels outside any bank
    {100, 14580000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep25k, "SAT", kNoBank, 0, 0},
    {101, 14582500, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep25k, "SAT2", kNoBank, 0, 0},
    {102, 43580000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep50k, "SAT UP", kNoBank, 0, 0},
    {103, 14400000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep5k, "", kNoBank, 0, 0},
};

// Call channels 0 to 4 are written through ChannelRef::OfEntry(kCall, ...). Their names and bank
// fields are never used by Build.
const DemoChannel kCalls[] = {
    {0, 14550000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep12k5, "", kNoBank, 0, 0},
    {1, 43350000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep25k, "", kNoBank, 0, 0},
    {2, 12150000, kSimplex, 0, kToneOff, kTone88_5, kAm, kStep25k, "", kNoBank, 0, 0},
    {3,  9470000, kSimplex, 0, kToneOff, kTone88_5, kWfm, kStep100k, "", kNoBank, 0, 0},
    {4,  5150000, kSimplex, 0, kToneOff, kTone88_5, kFm, kStep5k, "", kNoBank, 0, 0},
};
// clang-format on

void Fill(clsRig_Ch& channel, const DemoChannel& c) {
    // Every field of the channel comes from the record, so whatever the factory image held for
    // that channel is overwritten. The DTCS code is the exception when the tone mode is not kDtcs.
    channel.setAppearCh(true);
    channel.setFreqOp_Pure(c.freq);
    channel.setModeNo_Pure(c.mode);
    channel.setTsNo_Pure(c.step);
    channel.setDupDir_Pure(c.dupDir);
    channel.setFreqDup_Pure(c.offset);
    channel.setToneMode_Pure(c.toneMode);
    // The same index goes to the repeater tone and to the CTCSS tone.
    channel.setRptToneNo_Pure(c.tone);
    channel.setCtcssToneNo_Pure(c.tone);
    // Only DTCS channels (channel 15 here) get a DTCS code set. Every other channel keeps the code
    // it already had.
    if (c.toneMode == kDtcs)
        channel.setDtcsCodeNo_Pure(20);
    channel.setName(c.name);
    channel.setSkipM_Pure(c.skip);
}

} // namespace

namespace DemoImage {

// Requires a master already holding the kVersion factory image, as the header states. Each channel
// reached by the two loops is overwritten; any other channel is left as it was.
void Build(clsRig_Master& master) {
    // Memory channels come first, each followed by its bank placement, which Fill does not set.
    for (const DemoChannel& c : kMemories) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(c.number));
        Fill(channel, c);
        channel.setBank_Pure(c.bank);
        channel.setBankCh_Pure(c.bankCh);
    }
    for (const DemoChannel& c : kCalls)
        Fill(master.Channel(ChannelRef::OfEntry(ChListType::kCall, c.number)), c);
    // The first write puts the channels into the image before PresetTv(kUkTvPlan) runs. The read
    // and the second write then carry the image through the master once more, so the records and
    // the image end in step after the preset.
    master.WriteToEep();
    master.PresetTv(kUkTvPlan);
    master.ReadFromEep();
    master.WriteToEep();
}

} // namespace DemoImage
