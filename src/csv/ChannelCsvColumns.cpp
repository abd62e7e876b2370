// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvColumns.h"

#include "base/Banks.h"
#include "base/Rig_Table.h"
#include "base/ShownText.h"
#include "base/TextTrim.h"
#include "channel/FreqText.h"
#include "channel/clsRig_Ch.h"
#include "channel/clsRig_Matrix.h"
#include "csv/CsvNumber.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

using Values = ChannelCsvValues;
using Context = ChannelCsvExportContext;
using Strings = std::vector<std::string>;

// Each number text is read as a whole count of its smallest unit: Parse with six decimals turns
// "145.5" into 145500000, and the tone and step decimals below do the same for tenths and
// hundredths.
constexpr int kMhzDecimals = 6; // frequencies and offsets: MHz with 6 decimals, read in Hz
constexpr int kToneDecimals = 1;
constexpr int kStepDecimals = 2;
// The step index that stands for Auto: ReadStep stores it for the text "Auto", and WriteStep
// writes the band's default step in its place when a matrix is given.
constexpr std::int16_t kAutoStep = 13;
constexpr std::int16_t kNoBank = Banks::kNoBank;
// The highest BankCh that ReadBankCh accepts; its message names 0-99.
constexpr int kMaxBankCh = Banks::kLastSlot;

// Each table is indexed by the record's value, so writing and reading give back the same index:
// DupDir 2 writes "+", and reading "+" gives 2 again. Entry 0 of these tables is empty text, so a
// blank cell matches index 0.
const Strings kDuplex = {"", "-", "+"};
const Strings kToneModes = {"", "Tone", "TSQL", "DTCS"};
const Strings kPolarities = {"NN", "NR", "RN", "RR"};
const Strings kSkips = {"", "S", "P"};

// Tuning step of the factory VFO of each band 0–9 (Tbl_Ts index).
constexpr std::array<std::int16_t, 10> kBandDefaultStep = {3, 0, 7, 10, 8, 8, 8, 5, 8, 5};

// Case-blind comparison that also needs equal length, because the four-iterator std::equal fails
// on different lengths: "tsql" matches "TSQL", but "TSQ" does not. The cast to unsigned char keeps
// std::tolower defined for bytes above 127.
bool SameText(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Only the input is trimmed, not the table entries. The first entry that matches wins, and its
// position is narrowed to int16.
std::optional<std::int16_t> IndexOf(const Strings& table, const std::string& text) {
    const std::string wanted = TextTrim::Blanks(text);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (SameText(table[i], wanted)) {
            return static_cast<std::int16_t>(i);
        }
    }
    return std::nullopt;
}

// The entry of a table of numbers ("88.5", "023", "12.5k") equal to the number in the text.
std::optional<std::int16_t> NumericIndexOf(const Strings& table, const std::string& text,
                                           int decimals) {
    // Both sides are parsed with the same decimals, so "88.50" equals "88.5" and "23" equals
    // "023". An entry that does not parse gives nullopt, which never equals the parsed wanted
    // value.
    const std::optional<std::int64_t> wanted = CsvNumber::Parse(text, decimals);
    if (!wanted) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::string entry = table[i];
        // Table entries such as "12.5k" lose the trailing k, so the user writes a plain number.
        if (!entry.empty() && entry.back() == 'k') {
            entry.pop_back();
        }
        if (CsvNumber::Parse(entry, decimals) == wanted) {
            return static_cast<std::int16_t>(i);
        }
    }
    return std::nullopt;
}

// A negative or too-large index gives the static empty string, so the reference stays valid after
// the call returns.
const std::string& At(const Strings& table, std::int16_t index) {
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < table.size()
               ? table[static_cast<std::size_t>(index)]
               : none;
}

std::string Quoted(const std::string& column, const std::string& text) {
    return column + " " + ShownText::Quoted(TextTrim::Blanks(text));
}

// Megahertz with six decimals, as the grid and dump show a frequency.
std::string Mhz(std::int32_t frequency) {
    return TextTrim::Left(FreqText::FromFrequency(frequency));
}

std::string AboveHighest(const char* column, const std::string& text, std::int32_t highest) {
    return Quoted(column, text) + " is above " + Mhz(highest) +
           " MHz, the highest this radio holds";
}

// MHz text into a field of 10 Hz units, checked against the field's highest value before it is
// narrowed. Empty when taken, otherwise the reason; shownHighest is the limit the reason names.
std::string ReadMhz(const char* column, const std::string& text, std::int32_t highest,
                    const char* example, std::int32_t& field, std::int32_t shownHighest = 0) {
    // The text is read in Hz, turned into field units, and checked against highest in 64 bits
    // before it is narrowed, so a huge number cannot wrap into a small int32. On failure, field is
    // left as it was.
    const std::optional<std::int64_t> hertz = CsvNumber::Parse(text, kMhzDecimals);
    if (!hertz) {
        return Quoted(column, text) + " is not a number; write it in MHz, like " + example;
    }
    const std::int64_t tens = FreqText::FromShownHertz(*hertz);
    if (tens > highest) {
        // shownHighest lets the message name a different limit than the one checked. ReadOffset
        // checks against kHighestFreq but names kHighestDupFreq.
        return AboveHighest(column, text, shownHighest > 0 ? shownHighest : highest);
    }
    field = static_cast<std::int32_t>(tens);
    return {};
}

std::string StepText(std::int16_t step) {
    // The table text loses its k, is parsed in hundredths and is formatted again, so every step is
    // written with two decimals whatever its table form.
    std::string text = At(Rig_Table().Tbl_Ts, step);
    if (!text.empty() && text.back() == 'k') {
        text.pop_back();
    }
    const std::optional<std::int64_t> hundredths = CsvNumber::Parse(text, kStepDecimals);
    return hundredths ? CsvNumber::Format(*hundredths, kStepDecimals) : std::string();
}

// Used for the columns this radio has no field for: nothing is written, and any text read is
// accepted and dropped.
std::string Empty(const clsRig_Ch&, const Context&) {
    return {};
}
std::string Ignore(const std::string&, Values&) {
    return {};
}

// ---- Each column: write, then read

std::string WriteLocation(const clsRig_Ch&, const Context& context) {
    // The location comes from the export context, not from the channel record.
    return std::to_string(context.location);
}
// Every reader returns empty text on success, or else the reason the cell was refused.
std::string ReadLocation(const std::string& text, Values& values) {
    values.location = TextTrim::Blanks(text);
    return {};
}

std::string WriteName(const clsRig_Ch& ch, const Context&) {
    return ch.Name();
}
std::string ReadName(const std::string& text, Values& values) {
    // The name is kept as given, untrimmed, unlike the other columns.
    values.name = text;
    return {};
}

std::string WriteFrequency(const clsRig_Ch& ch, const Context&) {
    return Mhz(ch.FreqOp_Pure());
}
std::string ReadFrequency(const std::string& text, Values& values) {
    std::int32_t frequency = 0;
    std::string reason = ReadMhz("Frequency", text, clsRig_Ch::kHighestFreq, "145.5", frequency);
    // freqOp is set only when the text was taken, so a refused cell leaves the earlier value.
    if (reason.empty()) {
        values.freqOp = frequency;
    }
    return reason;
}

std::string WriteDuplex(const clsRig_Ch& ch, const Context&) {
    return At(kDuplex, ch.DupDir_Pure());
}
std::string ReadDuplex(const std::string& text, Values& values) {
    // The table is tried first so that a blank cell is index 0. "off" and "split" only raise their
    // flags and leave dupDir unchanged.
    if (const auto index = IndexOf(kDuplex, text)) {
        values.dupDir = *index;
        return {};
    }
    if (SameText(TextTrim::Blanks(text), "off")) {
        values.off = true;
        return {};
    }
    if (SameText(TextTrim::Blanks(text), "split")) {
        values.split = true;
        return {};
    }
    return Quoted("Duplex", text) + " is not known; write \"\", +, -, split or off";
}

std::string WriteOffset(const clsRig_Ch& ch, const Context&) {
    return Mhz(ch.FreqDup_Pure());
}
std::string ReadOffset(const std::string& text, Values& values) {
    // A blank cell leaves offsetGiven false and freqDup untouched.
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    values.offsetGiven = true;
    // Under Duplex "split" the column holds the transmit frequency, so it is read as high as a
    // frequency goes; as an offset, the row rules hold it to the highest offset.
    std::string reason = ReadMhz("Offset", text, clsRig_Ch::kHighestFreq, "0.6", values.freqDup,
                                 clsRig_Ch::kHighestDupFreq);
    // Between the two limits the value is kept and only a warning text is stored. Under split it
    // is a valid transmit frequency, and the row rules decide whether the text counts as an error.
    if (reason.empty() && values.freqDup > clsRig_Ch::kHighestDupFreq) {
        values.offsetAboveHighest = AboveHighest("Offset", text, clsRig_Ch::kHighestDupFreq);
    }
    return reason;
}

std::string WriteTone(const clsRig_Ch& ch, const Context&) {
    return At(kToneModes, ch.ToneMode_Pure());
}
std::string ReadTone(const std::string& text, Values& values) {
    // Cross is not in kToneModes, so it is checked first and only sets the flag. A blank cell
    // matches the empty entry, index 0.
    if (SameText(TextTrim::Blanks(text), "Cross")) {
        values.cross = true;
        return {};
    }
    const auto index = IndexOf(kToneModes, text);
    if (!index) {
        return "tone mode " + ShownText::Quoted(TextTrim::Blanks(text)) +
               " is not offered by this radio; write \"\", Tone, TSQL or DTCS";
    }
    values.toneMode = *index;
    return {};
}

std::string ReadToneInto(const std::string& column, const std::string& text, std::int16_t& field) {
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    // Tones are matched in tenths, so "88.50" finds the 88.5 entry. A blank cell leaves the field
    // as it was.
    const auto index = NumericIndexOf(Rig_Table().Tbl_Tone, text, kToneDecimals);
    if (!index) {
        return Quoted(column, text) +
               " is not a tone this radio offers; write one of the 50 standard tones, like 88.5";
    }
    field = *index;
    return {};
}
std::string WriteRptTone(const clsRig_Ch& ch, const Context&) {
    return At(Rig_Table().Tbl_Tone, ch.RptToneNo_Pure());
}
std::string ReadRptTone(const std::string& text, Values& values) {
    return ReadToneInto("rToneFreq", text, values.rptTone);
}
std::string WriteCtcssTone(const clsRig_Ch& ch, const Context&) {
    return At(Rig_Table().Tbl_Tone, ch.CtcssToneNo_Pure());
}
std::string ReadCtcssTone(const std::string& text, Values& values) {
    return ReadToneInto("cToneFreq", text, values.ctcssTone);
}

std::string WriteDtcsCode(const clsRig_Ch& ch, const Context&) {
    return At(Rig_Table().Tbl_DtcsCode, ch.DtcsCodeNo_Pure());
}
std::string ReadDtcsCodeInto(const std::string& column, const std::string& text,
                             std::optional<std::int16_t>& field) {
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    // Codes are matched as whole numbers, so "23" finds "023". Any text with a point, such as
    // "23.0", is refused even if it parses.
    const auto index = NumericIndexOf(Rig_Table().Tbl_DtcsCode, text, 0);
    if (!index || TextTrim::Blanks(text).find('.') != std::string::npos) {
        return Quoted(column, text) +
               " is not a DTCS code this radio offers; write one of the 104 standard codes, "
               "like 023";
    }
    field = *index;
    return {};
}
std::string ReadDtcsCode(const std::string& text, Values& values) {
    std::optional<std::int16_t> code;
    std::string reason = ReadDtcsCodeInto("DtcsCode", text, code);
    // A blank or refused code keeps the value already in values.dtcsCode. The receive code stays
    // optional, so the row can tell a missing cell from a given one.
    values.dtcsCode = code.value_or(values.dtcsCode);
    return reason;
}
// The radio has one code for both directions; a differing receive code is warned about.
std::string ReadRxDtcsCode(const std::string& text, Values& values) {
    return ReadDtcsCodeInto("RxDtcsCode", text, values.rxDtcsCode);
}

std::string WritePolarity(const clsRig_Ch& ch, const Context&) {
    return At(kPolarities, ch.DtcsMode_Pure());
}
std::string ReadPolarity(const std::string& text, Values& values) {
    // A blank polarity keeps the earlier dtcsMode.
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    const auto index = IndexOf(kPolarities, text);
    if (!index) {
        return Quoted("DtcsPolarity", text) + " is not NN, NR, RN or RR; write one of them";
    }
    values.dtcsMode = *index;
    return {};
}

std::string WriteCrossMode(const clsRig_Ch&, const Context&) {
    // The same text is written for every channel, whatever its tone settings.
    return "Tone->Tone";
}
std::string ReadCrossMode(const std::string& text, Values& values) {
    static const Strings kCrossModes = {"Tone->Tone", "Tone->",     "->Tone",     "DTCS->",
                                        "->DTCS",     "DTCS->Tone", "Tone->DTCS", "DTCS->DTCS"};
    values.crossMode = TextTrim::Blanks(text);
    // Empty text or any of the eight listed forms is taken, in any letter case. The trimmed text
    // is stored before the check.
    if (values.crossMode.empty() || IndexOf(kCrossModes, values.crossMode)) {
        return {};
    }
    return Quoted("CrossMode", text) + " is not a cross mode; write one like Tone->Tone";
}

std::string WriteMode(const clsRig_Ch& ch, const Context&) {
    return At(Rig_Table().Tbl_Mode, ch.ModeNo_Pure());
}
std::string ReadMode(const std::string& text, Values& values) {
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    // NFM has no entry of its own in Tbl_Mode. It is stored as mode index 0 with the narrow flag
    // raised.
    if (SameText(TextTrim::Blanks(text), "NFM")) {
        values.narrow = true;
        values.mode = 0;
        return {};
    }
    const auto index = IndexOf(Rig_Table().Tbl_Mode, text);
    if (!index) {
        return Quoted("Mode", text) +
               " is not offered by this radio; write FM, NFM, WFM or AM, or leave the row out";
    }
    values.mode = *index;
    return {};
}

std::string WriteStep(const clsRig_Ch& ch, const Context& context) {
    std::int16_t step = ch.TsNo_Pure();
    // Without a matrix, Auto is not resolved, and StepText looks up table entry 13 itself.
    if (step == kAutoStep && context.matrix != nullptr) {
        step = ChannelCsvColumns::BandDefaultStep(*context.matrix, ch.FreqOp_Pure());
    }
    return StepText(step);
}
std::string ReadStep(const std::string& text, Values& values) {
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    if (SameText(TextTrim::Blanks(text), "Auto")) {
        values.step = kAutoStep;
        return {};
    }
    // A step the radio lacks is not worth losing the row over: the band's default is used.
    const auto index = NumericIndexOf(Rig_Table().Tbl_Ts, text, kStepDecimals);
    // step becomes nullopt for a step the radio lacks. The trimmed text is kept in unofferedStep
    // for a warning, and the row is still taken.
    values.step = index;
    values.unofferedStep = index ? std::string() : TextTrim::Blanks(text);
    return {};
}

std::string WriteSkip(const clsRig_Ch& ch, const Context&) {
    return At(kSkips, ch.SkipM_Pure());
}
std::string ReadSkip(const std::string& text, Values& values) {
    // No blank check is needed: a blank cell matches the empty entry, index 0, which means no
    // skip.
    const auto index = IndexOf(kSkips, text);
    if (!index) {
        return Quoted("Skip", text) + " is not \"\", \"S\" or \"P\"; write one of them";
    }
    values.skipM = *index;
    return {};
}

std::string WriteBank(const clsRig_Ch& ch, const Context&) {
    // Bank values at or above kNoBank write an empty cell.
    return ch.Bank_Pure() < kNoBank ? ch.Bank_String() : std::string();
}
std::string ReadBank(const std::string& text, Values& values) {
    const RigTables& tables = Rig_Table();
    // A blank cell takes position 0. The position found in Tbl_Bank indexes Tbl_BankCode, so the
    // two tables must run in parallel.
    const auto index = TextTrim::Blanks(text).empty() ? std::optional<std::int16_t>(0)
                                                      : IndexOf(tables.Tbl_Bank, text);
    if (!index) {
        return Quoted("Bank", text) +
               " is not a bank of this radio; write A-H, J, L, N-R, T, U or Y, or leave it empty";
    }
    values.bank = tables.Tbl_BankCode[static_cast<std::size_t>(*index)];
    return {};
}

std::string WriteBankCh(const clsRig_Ch& ch, const Context&) {
    return ch.BankCh_String();
}
std::string ReadBankCh(const std::string& text, Values& values) {
    if (TextTrim::Blanks(text).empty()) {
        return {};
    }
    const std::optional<std::int64_t> slot = CsvNumber::Parse(text, 0);
    // The slot is parsed as a whole number, and anything above kMaxBankCh or written with a point,
    // such as "5.0", is refused.
    if (!slot || *slot > kMaxBankCh || TextTrim::Blanks(text).find('.') != std::string::npos) {
        return Quoted("BankCh", text) + " is not a bank channel 0-99; write a number 0-99";
    }
    values.bankCh = static_cast<std::int16_t>(*slot);
    return {};
}

} // namespace

// The order of this list is the order of the CSV columns written. The function-local static is
// built once, so the pointers that Find returns stay valid for the whole run.
const std::vector<ChannelCsvColumn>& ChannelCsvColumns::All() {
    // header         record -> text     text -> values
    static const std::vector<ChannelCsvColumn> columns = {
        {"Location", &WriteLocation, &ReadLocation},
        {"Name", &WriteName, &ReadName},
        {"Frequency", &WriteFrequency, &ReadFrequency},
        {"Duplex", &WriteDuplex, &ReadDuplex},
        {"Offset", &WriteOffset, &ReadOffset},
        {"Tone", &WriteTone, &ReadTone},
        {"rToneFreq", &WriteRptTone, &ReadRptTone},
        {"cToneFreq", &WriteCtcssTone, &ReadCtcssTone},
        {"DtcsCode", &WriteDtcsCode, &ReadDtcsCode},
        {"DtcsPolarity", &WritePolarity, &ReadPolarity},
        {"RxDtcsCode", &WriteDtcsCode, &ReadRxDtcsCode},
        {"CrossMode", &WriteCrossMode, &ReadCrossMode},
        {"Mode", &WriteMode, &ReadMode},
        {"TStep", &WriteStep, &ReadStep},
        {"Skip", &WriteSkip, &ReadSkip},
        {"Comment", &Empty, &Ignore},
        {"URCALL", &Empty, &Ignore},
        {"RPT1CALL", &Empty, &Ignore},
        {"RPT2CALL", &Empty, &Ignore},
        {"DVCODE", &Empty, &Ignore},
        {"Bank", &WriteBank, &ReadBank},
        {"BankCh", &WriteBankCh, &ReadBankCh},
    };
    return columns;
}

// The header is trimmed and compared without regard to letter case. An unknown header gives
// nullptr, which the caller must check.
const ChannelCsvColumn* ChannelCsvColumns::Find(const std::string& header) {
    const std::string wanted = TextTrim::Blanks(header);
    for (const ChannelCsvColumn& column : All()) {
        if (SameText(column.header, wanted)) {
            return &column;
        }
    }
    return nullptr;
}

std::int16_t ChannelCsvColumns::BandDefaultStep(const clsRig_Matrix& matrix,
                                                std::int32_t frequency) {
    // For example, band 2 gives step index 7. A negative band or one past the table gives index 0.
    const std::int16_t band = matrix.GetBandNoOfFreq(frequency);
    return band >= 0 && static_cast<std::size_t>(band) < kBandDefaultStep.size()
               ? kBandDefaultStep[static_cast<std::size_t>(band)]
               : std::int16_t{0};
}

std::string ChannelCsvColumns::MhzText(std::int32_t frequency) {
    // The same six-decimal text as the Frequency column, with the unit added for messages.
    return Mhz(frequency) + " MHz";
}
