// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsRig_Ch;
class clsRig_Matrix;

// The values of one CSV row, as the channel record holds them, before they are stored.
// Defaults are those of a column that is absent or empty.
struct ChannelCsvValues {
    std::string location; // the Location text; the importer decides what it means
    std::string name;
    std::optional<std::int32_t> freqOp; // 10 Hz units; required
    std::int16_t dupDir = 0;
    std::int32_t freqDup = 0;
    std::int16_t toneMode = 0;
    std::int16_t rptTone = 8; // 88.5 Hz
    std::int16_t ctcssTone = 8;
    std::int16_t dtcsCode = 0;
    std::optional<std::int16_t> rxDtcsCode;
    std::int16_t dtcsMode = 0;
    std::int16_t mode = 0;
    std::optional<std::int16_t> step; // absent: the band's default step
    std::int16_t skipM = 0;
    std::int16_t bank = 18; // no bank
    std::int16_t bankCh = 0;

    // What the row asked for that the radio holds differently; the import's row rules decide.
    bool split = false;        // Duplex "split": Offset holds the transmit frequency
    bool off = false;          // Duplex "off": transmit inhibited
    bool cross = false;        // Tone "Cross": CrossMode says which tones
    std::string crossMode;     // the CrossMode text, trimmed
    bool narrow = false;       // Mode "NFM", read as FM
    std::string unofferedStep; // a TStep the radio lacks; the band's default is used
    // An Offset above the highest offset the radio holds: the reason, for the row rules to
    // refuse it under + or -, while under "split" the column is a transmit frequency.
    std::string offsetAboveHighest;
    bool offsetGiven = false; // the Offset cell holds something
};

// What a column needs besides the record when it is written.
struct ChannelCsvExportContext {
    int location = 0;
    const clsRig_Matrix* matrix = nullptr;
};

// One column of the channel CSV layout: its header, how a record is written into it and how
// its text is read into the row's values (an empty string when it was taken, otherwise the
// reason it cannot be stored).
struct ChannelCsvColumn {
    const char* header;
    std::string (*write)(const clsRig_Ch& ch, const ChannelCsvExportContext& context);
    std::string (*read)(const std::string& text, ChannelCsvValues& values);
};

namespace ChannelCsvColumns {

// The common layout's columns without Power: the radio has no power per channel, and readers
// that find no Power column use their own default.
inline constexpr std::size_t kStandardCount = 20;

// The 20 standard columns in their order, then "Bank" and "BankCh".
const std::vector<ChannelCsvColumn>& All();
// The column of a header, compared without regard to case and surrounding spaces.
const ChannelCsvColumn* Find(const std::string& header);

// The tuning step (Tbl_Ts index) a CSV row without one gets, and "Auto" is written as: the
// step the factory VFO of the frequency's band uses.
std::int16_t BandDefaultStep(const clsRig_Matrix& matrix, std::int32_t frequency);

// A frequency or offset for messages, as the grid shows it: "145.500000 MHz", "132.841667 MHz".
std::string MhzText(std::int32_t frequency);

} // namespace ChannelCsvColumns
