// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/InitialImage.h"

#include "base/ChannelRecordLayout.h"
#include "base/Common.h"
#include "base/MemoryMap.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Image regions written with factory contents (see MemoryMap.h); everything else stays FF.
constexpr std::uint8_t kErased = 0xFF;

// Opening message text, written by Let_Initial_Eep at MemoryMap::kOpeningMessage; its six
// characters set how many bytes that write covers.
constexpr std::string_view kOpeningMessageText = " VELK ";
// One string fills the comment area and the marker after it in a single write from
// MemoryMap::kComment: 16 spaces, then 16 marker characters, 32 bytes in all.
constexpr std::string_view kCommentAndMarkerText = "                VelkCloneFormat3";

// Operating modes as stored (index into the mode table).
enum Mode : std::uint8_t { FM = 0, WFM = 1, AM = 2, AUTO = 3 };

// A factory channel: frequency and duplex offset in kHz, mode and tuning-step index. All other
// fields are the same in every factory record (see EncodeRecord).
struct FactoryRecord {
    // Frequency in kHz; EncodeRecord divides it by 5 and stores it in 3 bytes, so 145'000 becomes
    // 29'000 steps.
    std::int32_t kHz;
    // Duplex offset in kHz, also divided by 5 but kept in only 2 bytes, so at most 65'535 steps
    // (327'675 kHz) survive encoding.
    std::int32_t offsetKHz;
    // Goes into a 2-bit field (bits 3–4 in the layout below), so only the four Mode values fit.
    Mode mode;
    // Tuning-step index for bits 0–3 of byte 8; every table here uses 0–13, inside that 4-bit
    // range.
    std::uint8_t step;
};

using VfoSet = std::array<FactoryRecord, 10>;      // bands 0–9
using BandChannels = std::array<FactoryRecord, 4>; // bands 2, 5, 6, 8

// Marks a band a version has no factory channel for.
constexpr FactoryRecord kNoBand = {0, 0, FM, 0};

// 16-byte channel record as the factory writes it:
//   byte 0–2   frequency, count of 5 kHz steps, little-endian
//   byte 3     0: both grid references 5 kHz, DTCS polarity normal
//   byte 4     bits 3–4 mode; tone mode and duplex direction 0
//   byte 5–6   duplex offset, count of 5 kHz steps, little-endian
//   byte 7     DTCS code index 0
//   byte 8     bits 0–3 tuning step; bits 4–7 low 4 bits of repeater tone index 8
//   byte 9     bits 0–1 high bits of repeater tone index (0); bits 2–7 CTCSS tone index 8
//   byte 10–15 name of 6 spaces; in VFO records byte 10 bits 3–4 the mode, bytes 11–15 zero
constexpr std::int32_t kKHzPerStep = 5;
using namespace ChannelRecordLayout;
// Written into both the repeater tone field and the CTCSS tone field of every record; 8 fits in 4
// bits, so the high repeater-tone bits in byte 9 stay 0.
constexpr std::uint8_t kDefaultToneIndex = 8;

// Chooses how EncodeRecord fills bytes 10–15: a name of spaces for channel records, a copy of the
// mode for VFO records.
enum class RecordKind { Channel, Vfo };

// Writes the low `length` bytes of value from `at` upward, lowest byte first; any higher bytes of
// value are dropped without notice.
void PutLittleEndian(ByteString& record, std::size_t at, std::int32_t value, int length) {
    for (int i = 0; i < length; ++i) {
        // Shifting right by 8·i and casting keeps byte i. For example, 29'000 (0x7148) with length
        // 3 gives 0x48, 0x71, 0x00.
        record[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Builds one record from the per-version fields plus the constants shared by all factory records.
ByteString EncodeRecord(const FactoryRecord& r, RecordKind kind) {
    // Every byte starts at 0, so fields not written below keep the zero the layout gives them:
    // byte 3, the DTCS code, and VFO name bytes 11–15.
    ByteString record(MemoryMap::kChannelRecordSize, 0);
    // Integer division keeps only whole 5 kHz steps, so a frequency that is not a multiple of 5
    // would lose its remainder. All table values are multiples of 5; for example, 433'000 becomes
    // 86'600, stored as 0x48 0x52 0x01.
    PutLittleEndian(record, kByteFreq, r.kHz / kKHzPerStep, 3);
    // Only the mode bits are set, which leaves tone mode and duplex direction at 0 in the same
    // byte.
    record[kByteModes] = static_cast<std::uint8_t>(r.mode << kShiftMode);
    // Example: 600 kHz is 120 steps, stored as 0x78 0x00; 7'600 kHz is 1'520 steps, stored as 0xF0
    // 0x05.
    PutLittleEndian(record, kByteOffset, r.offsetKHz / kKHzPerStep, 2);
    // The step occupies the low bits and tone index 8 is shifted into the high nibble. This works
    // only while step stays below 16, or the two would overlap.
    record[kByteStepTone] =
        static_cast<std::uint8_t>(r.step | (kDefaultToneIndex << kShiftRptToneLow));
    // CTCSS index 8 shifted into bits 2–7. Nothing is ORed into bits 0–1, which is what gives the
    // repeater tone index its high bits of 0.
    record[kByteTones] = static_cast<std::uint8_t>(kDefaultToneIndex << kShiftCtcss);
    // VFO records repeat the mode in byte 10 instead of holding a name.
    if (kind == RecordKind::Vfo) {
        record[kByteName] = static_cast<std::uint8_t>(r.mode << kShiftMode);
    } else {
        // Channel records get kNameLength spaces starting at byte 10, the blank name of a factory
        // channel.
        for (std::size_t i = 0; i < kNameLength; ++i) {
            record[kByteName + i] = ' ';
        }
    }
    return record;
}

// ---- Factory data per radio version -------------------------------------------------------

// Versions 0–14 have data of their own; 15 (not known yet) and anything else use version 5.
std::int16_t DataVersion(std::int16_t version) {
    // Maps any version outside 0–14 to 5, so the value passed on can always index the 15-entry
    // tables below. For example, 12 stays 12, while 15, -1 and 300 all become 5.
    return (version >= 0 && version <= 14) ? version : std::int16_t{5};
}

// Memory and call channels: one record for each of the bands 2 (50 MHz), 5 (144 MHz),
// 6 (220 MHz, version 5 only) and 8 (430 MHz).
const BandChannels& BandChannelRecords(std::int16_t v) {
    // Version 0 sets every band to AUTO mode with step 13, and only band 8 has an offset.
    static constexpr BandChannels v0 = {
        {{51'000, 0, AUTO, 13}, {145'000, 0, AUTO, 13}, kNoBand, {433'000, 5'000, AUTO, 13}}};
    static constexpr BandChannels v1 = {
        {{51'000, 500, FM, 7}, {145'000, 600, FM, 8}, kNoBand, {430'000, 7'600, FM, 8}}};
    static constexpr BandChannels v2 = {
        {{51'000, 500, FM, 7}, {145'000, 600, FM, 8}, kNoBand, {430'000, 1'600, FM, 8}}};
    static constexpr BandChannels v3 = {
        {{51'000, 500, FM, 7}, {145'000, 600, FM, 8}, kNoBand, {432'000, 4'600, FM, 8}}};
    // The only data set with a real band-6 entry. Every other set holds kNoBand there, so band6
    // has no effect for them.
    static constexpr BandChannels v5 = {{{51'000, 500, FM, 7},
                                         {146'010, 600, FM, 6},
                                         {222'000, 600, FM, 6},
                                         {440'000, 5'000, FM, 8}}};
    static constexpr BandChannels v6 = {
        {{50'100, 1'000, FM, 8}, {145'000, 600, FM, 8}, kNoBand, {430'000, 5'000, FM, 8}}};
    static constexpr BandChannels v7 = {
        {{51'000, 500, FM, 7}, {146'010, 600, FM, 6}, kNoBand, {430'000, 5'000, FM, 8}}};
    // Version 8 stores no duplex offset on any band.
    static constexpr BandChannels v8 = {
        {{50'000, 0, FM, 7}, {145'000, 0, FM, 7}, kNoBand, {430'000, 0, FM, 7}}};
    static constexpr BandChannels v9 = {
        {{52'000, 2'000, FM, 7}, {145'000, 600, FM, 7}, kNoBand, {433'000, 5'000, FM, 7}}};
    static constexpr BandChannels v10 = {
        {{51'000, 0, FM, 7}, {145'000, 600, FM, 7}, kNoBand, {430'000, 0, FM, 7}}};
    static constexpr BandChannels v11 = {
        {{51'000, 0, FM, 7}, {145'000, 600, FM, 8}, kNoBand, {430'000, 7'600, FM, 8}}};
    static constexpr BandChannels v13 = {
        {{50'000, 0, FM, 7}, {145'000, 600, FM, 8}, kNoBand, {430'000, 7'600, FM, 8}}};
    // Data set of versions 0 … 14.
    static constexpr const BandChannels* byVersion[] = {&v0, &v1, &v2,  &v3,  &v1, &v5,  &v6, &v7,
                                                        &v8, &v9, &v10, &v11, &v1, &v13, &v1};
    // Precondition: v must already be in 0–14, which DataVersion ensures, because the table has no
    // bounds check. Versions 4, 12 and 14 share the version 1 data.
    return *byVersion[v];
}

// VFO band records, bands 0–9 (0.5 MHz … 850 MHz).
const VfoSet& VfoRecords(std::int16_t v) {
    // Index equals band number. Let_Initial_Eep writes all ten records to both VFOs, whatever the
    // band switches are.
    static constexpr VfoSet v0 = {{{1'620, 0, AUTO, 13},
                                   {5'000, 0, AUTO, 13},
                                   {51'000, 0, AUTO, 13},
                                   {76'000, 0, AUTO, 13},
                                   {118'000, 0, AUTO, 13},
                                   {145'000, 0, AUTO, 13},
                                   {222'000, 0, AUTO, 13},
                                   {370'000, 0, AUTO, 13},
                                   {433'000, 5'000, AUTO, 13},
                                   {850'000, 0, AUTO, 13}}};
    // Versions 2 and 3 differ from this set only in band 8's frequency and offset.
    static constexpr VfoSet v1 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {51'000, 500, FM, 7},
                                   {88'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {145'000, 600, FM, 8},
                                   {222'000, 600, FM, 8},
                                   {370'000, 0, FM, 5},
                                   {430'000, 7'600, FM, 8},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v2 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {51'000, 500, FM, 7},
                                   {88'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {145'000, 600, FM, 8},
                                   {222'000, 600, FM, 8},
                                   {370'000, 0, FM, 5},
                                   {430'000, 1'600, FM, 8},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v3 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {51'000, 500, FM, 7},
                                   {88'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {145'000, 600, FM, 8},
                                   {222'000, 600, FM, 8},
                                   {370'000, 0, FM, 5},
                                   {432'000, 4'600, FM, 8},
                                   {850'000, 0, FM, 5}}};
    // Versions 5 and 7 share most VFO values and differ in band 8's frequency (440'000 against
    // 430'000) and band 0's step.
    static constexpr VfoSet v5 = {{{1'620, 0, AM, 4},
                                   {5'000, 0, AM, 0},
                                   {51'000, 500, FM, 7},
                                   {76'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {146'010, 600, FM, 6},
                                   {222'000, 600, FM, 6},
                                   {370'000, 0, FM, 5},
                                   {440'000, 5'000, FM, 8},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v6 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {50'100, 1'000, FM, 8},
                                   {88'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {145'000, 600, FM, 8},
                                   {222'000, 600, FM, 8},
                                   {370'000, 0, FM, 5},
                                   {430'000, 5'000, FM, 8},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v7 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {51'000, 500, FM, 7},
                                   {76'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {146'010, 600, FM, 6},
                                   {222'000, 600, FM, 6},
                                   {370'000, 0, FM, 5},
                                   {430'000, 5'000, FM, 8},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v8 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {50'000, 0, FM, 7},
                                   {76'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {145'000, 0, FM, 7},
                                   {222'000, 0, FM, 7},
                                   {370'000, 0, FM, 5},
                                   {430'000, 0, FM, 7},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v9 = {{{1'620, 0, AM, 3},
                                   {5'000, 0, AM, 0},
                                   {52'000, 2'000, FM, 7},
                                   {88'000, 0, WFM, 10},
                                   {118'000, 0, AM, 8},
                                   {145'000, 600, FM, 7},
                                   {222'000, 600, FM, 7},
                                   {370'000, 0, FM, 5},
                                   {433'000, 5'000, FM, 7},
                                   {850'000, 0, FM, 5}}};
    static constexpr VfoSet v10 = {{{1'620, 0, AM, 3},
                                    {5'000, 0, AM, 0},
                                    {51'000, 0, FM, 7},
                                    {76'000, 0, WFM, 10},
                                    {118'000, 0, AM, 8},
                                    {145'000, 600, FM, 7},
                                    {222'000, 600, FM, 7},
                                    {370'000, 0, FM, 5},
                                    {430'000, 0, FM, 7},
                                    {850'000, 0, FM, 5}}};
    static constexpr VfoSet v11 = {{{1'620, 0, AM, 3},
                                    {5'000, 0, AM, 0},
                                    {51'000, 0, FM, 7},
                                    {88'000, 0, WFM, 10},
                                    {118'000, 0, AM, 8},
                                    {145'000, 600, FM, 8},
                                    {222'000, 600, FM, 8},
                                    {370'000, 0, FM, 5},
                                    {430'000, 7'600, FM, 8},
                                    {850'000, 0, FM, 5}}};
    static constexpr VfoSet v13 = {{{1'620, 0, AM, 3},
                                    {5'000, 0, AM, 0},
                                    {50'000, 0, FM, 7},
                                    {88'000, 0, WFM, 10},
                                    {118'000, 0, AM, 8},
                                    {145'000, 600, FM, 8},
                                    {222'000, 600, FM, 8},
                                    {370'000, 0, FM, 5},
                                    {430'000, 7'600, FM, 8},
                                    {850'000, 0, FM, 5}}};
    // Data set of versions 0 … 14.
    static constexpr const VfoSet* byVersion[] = {&v0, &v1, &v2,  &v3,  &v1, &v5,  &v6, &v7,
                                                  &v8, &v9, &v10, &v11, &v1, &v13, &v1};
    // Same precondition and version sharing as BandChannelRecords: 4, 12 and 14 reuse version 1.
    return *byVersion[v];
}

// Program scan edges: records 2n and 2n + 1 are the lower and upper edge of range n.
std::span<const FactoryRecord> ScanEdgeRecords(std::int16_t v) {
    // The tables differ in length, and the span carries that length to PutRecordsWithFlags, which
    // writes exactly that many records and flags. Most sets hold 8 records (4 ranges); versions 5,
    // 13 and 10 differ.
    static constexpr std::array<FactoryRecord, 8> v0 = {{{495, 0, AUTO, 13},
                                                         {999'980, 0, AUTO, 13},
                                                         {50'000, 0, AUTO, 13},
                                                         {53'980, 0, AUTO, 13},
                                                         {144'000, 0, AUTO, 13},
                                                         {146'000, 0, AUTO, 13},
                                                         {430'000, 5'000, AUTO, 13},
                                                         {440'000, 5'000, AUTO, 13}}};
    static constexpr std::array<FactoryRecord, 8> v1 = {{{495, 0, AM, 3},
                                                         {440'000, 7'600, FM, 8},
                                                         {50'000, 500, FM, 7},
                                                         {52'000, 500, FM, 7},
                                                         {144'000, 600, FM, 8},
                                                         {146'000, 600, FM, 8},
                                                         {430'000, 7'600, FM, 8},
                                                         {440'000, 7'600, FM, 8}}};
    static constexpr std::array<FactoryRecord, 8> v2 = {{{495, 0, AM, 3},
                                                         {440'000, 1'600, FM, 8},
                                                         {50'000, 500, FM, 7},
                                                         {52'000, 500, FM, 7},
                                                         {144'000, 600, FM, 8},
                                                         {146'000, 600, FM, 8},
                                                         {430'000, 1'600, FM, 8},
                                                         {440'000, 1'600, FM, 8}}};
    static constexpr std::array<FactoryRecord, 8> v3 = {{{495, 0, AM, 3},
                                                         {438'000, 4'600, FM, 8},
                                                         {50'000, 500, FM, 7},
                                                         {52'000, 500, FM, 7},
                                                         {144'000, 600, FM, 8},
                                                         {146'000, 600, FM, 8},
                                                         {432'000, 4'600, FM, 8},
                                                         {438'000, 4'600, FM, 8}}};
    static constexpr std::array<FactoryRecord, 8> v4 = {{{495, 0, AM, 3},
                                                         {438'000, 7'600, FM, 8},
                                                         {50'000, 500, FM, 7},
                                                         {51'000, 500, FM, 7},
                                                         {144'000, 600, FM, 8},
                                                         {146'000, 600, FM, 8},
                                                         {430'000, 7'600, FM, 8},
                                                         {438'000, 7'600, FM, 8}}};
    // Ten records: five ranges, with an extra one for band 6 at 222–225 MHz.
    static constexpr std::array<FactoryRecord, 10> v5 = {{{500, 0, AM, 4},
                                                          {999'980, 0, FM, 5},
                                                          {50'000, 500, FM, 7},
                                                          {53'980, 500, FM, 7},
                                                          {144'000, 600, FM, 6},
                                                          {148'000, 600, FM, 6},
                                                          {222'000, 600, FM, 6},
                                                          {225'000, 600, FM, 6},
                                                          {430'000, 5'000, FM, 8},
                                                          {450'000, 5'000, FM, 8}}};
    static constexpr std::array<FactoryRecord, 8> v6 = {{{495, 0, AM, 3},
                                                         {450'000, 5'000, FM, 8},
                                                         {50'000, 1'000, FM, 8},
                                                         {53'975, 1'000, FM, 8},
                                                         {144'000, 600, FM, 8},
                                                         {148'000, 600, FM, 8},
                                                         {430'000, 5'000, FM, 8},
                                                         {440'000, 5'000, FM, 8}}};
    static constexpr std::array<FactoryRecord, 8> v7 = {{{495, 0, AM, 3},
                                                         {999'980, 0, FM, 5},
                                                         {50'000, 500, FM, 7},
                                                         {53'980, 500, FM, 7},
                                                         {144'000, 600, FM, 6},
                                                         {146'000, 600, FM, 6},
                                                         {430'000, 5'000, FM, 8},
                                                         {440'000, 5'000, FM, 8}}};
    // In version 8, range 0's lower edge is at 50'000 kHz instead of the 495 kHz most sets start
    // with.
    static constexpr std::array<FactoryRecord, 8> v8 = {{{50'000, 0, FM, 7},
                                                         {440'000, 0, FM, 7},
                                                         {50'000, 0, FM, 7},
                                                         {50'200, 0, FM, 7},
                                                         {144'000, 0, FM, 7},
                                                         {146'000, 0, FM, 7},
                                                         {430'000, 0, FM, 7},
                                                         {440'000, 0, FM, 7}}};
    static constexpr std::array<FactoryRecord, 8> v9 = {{{495, 0, AM, 3},
                                                         {440'000, 5'000, FM, 7},
                                                         {50'000, 2'000, FM, 7},
                                                         {53'980, 2'000, FM, 7},
                                                         {144'000, 600, FM, 7},
                                                         {146'000, 600, FM, 7},
                                                         {430'000, 5'000, FM, 7},
                                                         {440'000, 5'000, FM, 7}}};
    // Only four records, so two ranges are written and the scan-edge slots after them stay FF.
    static constexpr std::array<FactoryRecord, 4> v10 = {
        {{495, 0, AM, 3}, {146'000, 600, FM, 7}, {144'000, 600, FM, 7}, {146'000, 600, FM, 7}}};
    static constexpr std::array<FactoryRecord, 8> v11 = {{{495, 0, AM, 3},
                                                          {440'000, 7'600, FM, 8},
                                                          {50'200, 0, FM, 7},
                                                          {51'200, 0, FM, 7},
                                                          {144'000, 600, FM, 8},
                                                          {146'000, 600, FM, 8},
                                                          {430'000, 7'600, FM, 8},
                                                          {440'000, 7'600, FM, 8}}};
    static constexpr std::array<FactoryRecord, 8> v12 = {{{495, 0, AM, 3},
                                                          {999'980, 0, FM, 5},
                                                          {50'000, 500, FM, 7},
                                                          {52'000, 500, FM, 7},
                                                          {144'000, 600, FM, 8},
                                                          {146'000, 600, FM, 8},
                                                          {430'000, 7'600, FM, 8},
                                                          {440'000, 7'600, FM, 8}}};
    // Six records, so three ranges; the first range starts at 144'000 kHz.
    static constexpr std::array<FactoryRecord, 6> v13 = {{{144'000, 600, FM, 8},
                                                          {440'000, 7'600, FM, 8},
                                                          {144'000, 600, FM, 8},
                                                          {146'000, 600, FM, 8},
                                                          {430'000, 7'600, FM, 8},
                                                          {440'000, 7'600, FM, 8}}};
    // Versions 4, 12 and 14 have scan edges of their own, unlike the other tables, where they
    // reuse version 1.
    static constexpr std::array<FactoryRecord, 8> v14 = {{{50'000, 500, FM, 7},
                                                          {438'000, 7'600, FM, 8},
                                                          {50'000, 500, FM, 7},
                                                          {51'000, 500, FM, 7},
                                                          {144'000, 600, FM, 8},
                                                          {146'000, 600, FM, 8},
                                                          {430'000, 7'600, FM, 8},
                                                          {438'000, 7'600, FM, 8}}};
    // Data set of versions 0 … 14.
    static constexpr std::span<const FactoryRecord> byVersion[] = {
        v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14};
    // A span built from a std::array refers to static storage, so returning it by value stays
    // valid after the call.
    return byVersion[v];
}

// Set-mode defaults as the radio holds them (their meaning belongs to the set-mode record).
constexpr std::string_view kSetModePart1Hex =
    "0000000000000000000000000000000000000000000100FFFFFFFFFFFFFFF201";
// Written for every version alike. The two adjacent literals are joined into one string by the
// compiler.
constexpr std::string_view kSetModePart2Hex =
    "0000000002040000010201000500010101000100000000010200010000000002"
    "0100000000010000000200FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";

// Only this third set-mode block depends on the version. The fifteen entries map to five distinct
// strings, for versions 0, 8, 5 and 7, 9 and 10, and all the rest.
std::string_view SetModePart3Hex(std::int16_t v) {
    static constexpr std::string_view version0 =
        "0D080800000505000050030000C092ED19000000002020202020200000000000";
    static constexpr std::string_view mostVersions =
        "08080800000505000050000000C092ED1940771B002020202020200000000000";
    static constexpr std::string_view versions5And7 =
        "06080800000505000050000000B0CE1B1A40771B002020202020200000000000";
    static constexpr std::string_view version8 =
        "07080800000505000050000000C092ED19000000002020202020200000000000";
    static constexpr std::string_view versions9And10 =
        "07080800000505000050000000C092ED1940771B002020202020200000000000";
    // Data set of versions 0 … 14.
    static constexpr std::string_view byVersion[] = {
        version0,       mostVersions, mostVersions,  mostVersions, mostVersions,
        versions5And7,  mostVersions, versions5And7, version8,     versions9And10,
        versions9And10, mostVersions, mostVersions,  mostVersions, mostVersions};
    // Needs v in 0–14, as DataVersion guarantees.
    return byVersion[v];
}

// ---- Block writers ------------------------------------------------------------------------

// The image has the radio's size when the writers run, so every fixed block fits inside it.
void Put(clsZazEeprom& image, std::int32_t address, const ByteString& bytes) {
    // If a block did not fit, WriteBlock would return 1 and write nothing, and that status is
    // discarded here. Correct output therefore depends on the image having been sized first.
    static_cast<void>(image.WriteBlock(address, bytes));
}

// Channel records in a row from dataAddress, each marked "in use, no bank" in its flag pair.
// The second flag byte keeps its erased value.
void PutRecordsWithFlags(clsZazEeprom& image, std::span<const FactoryRecord> records,
                         std::int32_t dataAddress, std::int32_t flagAddress) {
    // Slot counter, so record n lands in slot n of both the flag area and the data area.
    std::int32_t index = 0;
    for (const FactoryRecord& record : records) {
        // Writes one byte into the first byte of flag pair n. The pair's second byte is left as
        // the earlier fill made it, so this needs the image filled with FF first.
        Put(image, flagAddress + MemoryMap::kFlagPairSize * index, ByteString{kFlagNoBank});
        // Records sit 16 bytes apart, so index 2 goes to dataAddress + 32.
        Put(image, dataAddress + MemoryMap::kChannelRecordSize * index,
            EncodeRecord(record, RecordKind::Channel));
        // Counts written records, not bands, so a missing band leaves no empty slot in the data or
        // flag area.
        ++index;
    }
}

// VFO A, then VFO B with the same ten band records.
void PutVfoRecords(clsZazEeprom& image, const VfoSet& vfo) {
    // VFO A takes the ten records from kVfoRecords. VFO B follows directly, ten record sizes later
    // (160 bytes at 16 bytes per record).
    std::int32_t address = MemoryMap::kVfoRecords;
    // Two passes write the same set, so both VFOs start out identical.
    for (int copy = 0; copy < 2; ++copy) {
        for (const FactoryRecord& record : vfo) {
            Put(image, address, EncodeRecord(record, RecordKind::Vfo));
            // The address keeps advancing across both passes, which is what places VFO B right
            // behind VFO A.
            address += MemoryMap::kChannelRecordSize;
        }
    }
}

// The band channels whose switch is on, in band order; a missing band leaves no gap.
std::vector<FactoryRecord> PresentBandChannels(const BandChannels& all,
                                               const std::array<bool, 4>& present) {
    // For example, version 1 with all four switches on gives bands 2, 5 and 8 in slots 0–2. With
    // band5 also off, band 8 moves to slot 1.
    std::vector<FactoryRecord> records;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A band is kept only if its switch is on and the version has data for it. kNoBand is
        // recognized by its frequency of 0.
        if (present[i] && all[i].kHz != kNoBand.kHz) {
            records.push_back(all[i]);
        }
    }
    return records;
}

} // namespace

// Sizes and erases the image, then writes each factory block over the erased background.
void Let_Initial_Eep(clsZazEeprom& image, std::int16_t version, bool band2, bool band5, bool band6,
                     bool band8) {
    // seteeSize reallocates and zeroes the image, so it is called only when the size differs. The
    // fill below overwrites everything in either case.
    if (image.eeSize() != clsZazEeprom::kDefaultSize) {
        image.seteeSize(clsZazEeprom::kDefaultSize);
    }
    // Erasing to FF must come before the writers, because they touch only their own bytes. Unused
    // slots, second flag bytes and unwritten areas keep this FF. The fill always succeeds here
    // because the image now has exactly kDefaultSize bytes.
    static_cast<void>(image.FillBlock(0, kErased, clsZazEeprom::kDefaultSize));

    // From here on v is in 0–14, the range every per-version table needs.
    const std::int16_t v = DataVersion(version);
    PutVfoRecords(image, VfoRecords(v));

    // Filtered once, then used for both the memory channels and the call channels, so the two
    // areas hold the same records in the same slots.
    const std::vector<FactoryRecord> channels =
        PresentBandChannels(BandChannelRecords(v), {band2, band5, band6, band8});
    PutRecordsWithFlags(image, channels, MemoryMap::kMemoryRecords, MemoryMap::kMemoryFlags);
    // The scan edges depend only on the version; the band switches do not affect them.
    PutRecordsWithFlags(image, ScanEdgeRecords(v), MemoryMap::kScanEdgeRecords,
                        MemoryMap::kScanEdgeFlags);
    PutRecordsWithFlags(image, channels, MemoryMap::kCallRecords, MemoryMap::kCallFlags);

    // The three set-mode blocks go to their own addresses. The number of bytes each covers is
    // whatever HexToBytes produces from its string.
    Put(image, MemoryMap::kSetModePart1, Common::HexToBytes(std::string(kSetModePart1Hex)));
    Put(image, MemoryMap::kSetModePart2, Common::HexToBytes(std::string(kSetModePart2Hex)));
    Put(image, MemoryMap::kSetModePart3, Common::HexToBytes(std::string(SetModePart3Hex(v))));
    // The opening message and the comment with marker are text blocks, written last. Each covers
    // as many bytes as TextToBytes gives for its string.
    Put(image, MemoryMap::kOpeningMessage, Common::TextToBytes(std::string(kOpeningMessageText)));
    Put(image, MemoryMap::kComment, Common::TextToBytes(std::string(kCommentAndMarkerText)));
}
