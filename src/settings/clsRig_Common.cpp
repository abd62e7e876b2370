// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/clsRig_Common.h"

#include "base/MemoryMap.h"
#include "base/RadioText.h"
#include "base/Rig_Table.h"

#include <algorithm>
#include <array>

namespace {

using Item = clsRig_Common::Item;
using TextTable = RigTables::Strings RigTables::*;

// Marks a Setting stored as a whole byte; being negative, it can never be mistaken for a bit
// number 0–7.
constexpr std::int16_t kWholeByte = -1;

// Where a setting lives and what it may hold. A setting is a whole byte or one bit of a byte.
struct Setting {
    // Image address of the byte that holds the setting, or that holds its bit.
    std::int32_t address;
    std::int16_t bit; // kWholeByte, or 0–7
    // Upper bound of the clamp applied on every read and write, with 0 as the lower bound; it also
    // caps how many texts ValueTexts returns.
    std::int16_t maximum;
    const char* label;
    // Member pointer into RigTables, resolved against Rig_Table() each time a text is needed, so
    // the texts themselves are not held in this array.
    TextTable texts; // display text of each value
};

// Layout, in the order of clsRig_Common::Item. Bytes 2C06, 2C11, 2C17, 2C1A, 2C22 and the
// other bits of 2A9E and 2D08 belong to no setting here and are never touched.
//   address  storage   range  label
constexpr std::array<Setting, clsRig_Common::kItemCount> kSettings = {{
    {0x2C04, kWholeByte, 6, "Scan Resume", &RigTables::Tbl_ComScanResume},
    {0x2C05, kWholeByte, 10, "Pause Scan", &RigTables::Tbl_ComPauseScan},
    {0x2C07, kWholeByte, 32, "Beep Audio", &RigTables::Tbl_ComBeepAudio},
    {0x2C08, kWholeByte, 1, "Operation Beep", &RigTables::Tbl_OnOff},
    {0x2C09, kWholeByte, 2, "LCD Back Light", &RigTables::Tbl_ComBacklight},
    {0x2C0B, kWholeByte, 4, "Auto Power-OFF", &RigTables::Tbl_ComAutoPowerOff},
    {0x2C0C, kWholeByte, 5, "Power Save", &RigTables::Tbl_ComPowerSave},
    {0x2C0D, kWholeByte, 1, "Monitor", &RigTables::Tbl_ComMonitor},
    {0x2C0F, kWholeByte, 1, "Auto Repeater", &RigTables::Tbl_ComOnOff},
    {0x2C10, kWholeByte, 2, "Auto Repeater", &RigTables::Tbl_ComAutoRpt},
    {0x2C12, kWholeByte, 2, "QM-12B Function", &RigTables::Tbl_ComMicMode},
    {0x2C13, kWholeByte, 1, "WX Alert", &RigTables::Tbl_OnOff},
    {0x2D1F, kWholeByte, 9, "WX Ch", &RigTables::Tbl_ComWxCh},
    {0x2C18, kWholeByte, 2, "Light Position", &RigTables::Tbl_ComLightPosition},
    {0x2C19, kWholeByte, 2, "Back Light Color", &RigTables::Tbl_ComBacklightColor},
    {0x2C1C, kWholeByte, 48, "Auto Power-ON", &RigTables::Tbl_ComAutoPowerOn},
    {0x2C1D, kWholeByte, 3, "Key Lock", &RigTables::Tbl_ComKeyLock},
    {0x2C1F, kWholeByte, 3, "LCD Contrast", &RigTables::Tbl_ComLcdContrast},
    {0x2C24, kWholeByte, 4, "Time-Out Timer", &RigTables::Tbl_ComTimeOut},
    {0x2C25, kWholeByte, 1, "Active Band", &RigTables::Tbl_ComActiveBand},
    {0x2C29, kWholeByte, 3, "Key Speed", &RigTables::Tbl_ComKeySpeed},
    {0x2C28, kWholeByte, 1, "Morse Code Synthesizer", &RigTables::Tbl_OnOff},
    {0x2D1B, kWholeByte, 26, "VFO Scan", &RigTables::Tbl_ComVfoScan},
    {0x2D1C, kWholeByte, 11, "Memory Scan", &RigTables::Tbl_ComMemoryScan},
    {0x2D08, 3, 1, "RF Power", &RigTables::Tbl_ComRfPower},
    {0x2D08, 5, 1, "RF Attenuator", &RigTables::Tbl_OnOff},
    {0x2D08, 2, 1, "Dial Select", &RigTables::Tbl_ComDialSelect},
    {0x2D08, 0, 1, "Memory Disp", &RigTables::Tbl_ComMemoryDisp},
    {0x2C0A, kWholeByte, 1, "Busy LED", &RigTables::Tbl_OnOff},
    {0x2C0E, kWholeByte, 1, "Dial Speedup", &RigTables::Tbl_OnOff},
    {0x2C14, kWholeByte, 1, "Expand 1", &RigTables::Tbl_OnOff},
    {0x2C15, kWholeByte, 1, "Scan Stop Beep", &RigTables::Tbl_OnOff},
    {0x2C16, kWholeByte, 1, "Scan Stop Light", &RigTables::Tbl_OnOff},
    {0x2C1B, kWholeByte, 1, "Band Edge Beep", &RigTables::Tbl_OnOff},
    {0x2C1E, kWholeByte, 1, "PTT Lock", &RigTables::Tbl_OnOff},
    {0x2C20, kWholeByte, 1, "Opening Message", &RigTables::Tbl_OnOff},
    {0x2C21, kWholeByte, 1, "Expand 2", &RigTables::Tbl_OnOff},
    {0x2C23, kWholeByte, 1, "Busy Lockout", &RigTables::Tbl_OnOff},
    {0x2C26, kWholeByte, 1, "Split", &RigTables::Tbl_OnOff},
    {0x2C27, kWholeByte, 1, "FM Narrow", &RigTables::Tbl_OnOff},
    {0x2A9E, 1, 1, "Skip Scan", &RigTables::Tbl_OnOff},
    {0x2D08, 1, 1, "Memory Name", &RigTables::Tbl_OnOff},
}};

// Opening message and comment: one character per byte (MemoryMap.h).
constexpr std::int32_t kOpeningMessageAddress = MemoryMap::kOpeningMessage;
constexpr std::int32_t kCommentAddress = MemoryMap::kComment;

// The one band-plan version that offers WX Alert, WX Ch and the three-way Auto Repeater, and that
// renames Memory Scan value 10 in DisplayText.
constexpr std::int16_t kBandPlanWithWeather = 5;
// The Memory Scan value whose display text depends on the band-plan version.
constexpr std::int16_t kMemoryScanBand8 = 10;
constexpr char kSpace = ' ';

// Indexes kSettings by the enum's underlying value, so each entry must sit at its Item's position;
// inserting an Item without its entry at the same place shifts every later setting onto another
// setting's address and table.
const Setting& SettingOf(Item item) {
    return kSettings[static_cast<std::size_t>(item)];
}

// Clamps into 0 … maximum on both paths: a stored byte of 200 in Scan Resume (maximum 6) reads as
// 6, and writing -3 stores 0.
std::int16_t Limit(std::int16_t value, std::int16_t maximum) {
    return std::clamp<std::int16_t>(value, 0, maximum);
}

// Characters read back from the image: as the radio shows them, one byte each.
char OpeningMessageChar(char c) {
    // Runs the single byte through the same conversion the setter uses, so a read shows what the
    // radio would show; front() takes the one converted character.
    return RadioText::NameCharacters(std::string_view(&c, 1)).front();
}

char CommentChar(char c) {
    return RadioText::CommentCharacters(std::string_view(&c, 1)).front();
}

// Converts each byte read; if the block yields fewer than length bytes, spaces fill the rest, and
// any extra is cut, so the result always has exactly length characters.
std::string ReadText(const clsZazEeprom& image, std::int32_t address, std::size_t length,
                     char (*convert)(char)) {
    std::string text;
    for (const std::uint8_t byte : image.ReadBlock(address, static_cast<std::int32_t>(length))) {
        text.push_back(convert(static_cast<char>(byte)));
    }
    text.resize(length, kSpace);
    return text;
}

// Stores the first `length` characters of the converted text (one byte each), space-padded.
void WriteText(clsZazEeprom& image, std::int32_t address, std::size_t length,
               const std::string& converted) {
    // resize cuts anything past length and pads a shorter text with spaces, so the whole field is
    // overwritten and no old character survives after a shorter text.
    ByteString bytes(converted.begin(), converted.end());
    bytes.resize(length, static_cast<std::uint8_t>(kSpace));
    // The addresses lie inside the radio's image; a smaller image refuses the write unchanged.
    static_cast<void>(image.WriteBlock(address, bytes));
}

} // namespace

std::int16_t clsRig_Common::Value(Item item) const {
    const Setting& s = SettingOf(item);
    // A bit setting reads only its own bit; a byte setting reads the whole byte, which Limit then
    // pulls into range.
    const std::int16_t stored =
        s.bit == kWholeByte ? image_->ReadByte(s.address) : image_->ReadBit(s.address, s.bit);
    return Limit(stored, s.maximum);
}

void clsRig_Common::setValue(Item item, std::int16_t value) {
    const Setting& s = SettingOf(item);
    // Clamping first means an out-of-range request still stores a valid value: setValue(RFPower,
    // 5) limits to 1 and sets bit 3 of its byte, leaving the byte's other bits alone.
    const std::int16_t limited = Limit(value, s.maximum);
    // The addresses lie inside the radio's image; a smaller image refuses the write unchanged.
    if (s.bit == kWholeByte) {
        static_cast<void>(image_->WriteByte(s.address, static_cast<std::uint8_t>(limited)));
    } else {
        // Any nonzero limited value sets the bit; zero, or a negative request clamped to 0, clears
        // it.
        static_cast<void>(image_->WriteBit(s.address, s.bit, limited != 0));
    }
}

std::int16_t clsRig_Common::Maximum(Item item) {
    return SettingOf(item).maximum;
}

std::string clsRig_Common::Label(Item item) {
    return SettingOf(item).label;
}

std::vector<std::string> clsRig_Common::ValueTexts(Item item) {
    const RigTables::Strings& texts = Rig_Table().*(SettingOf(item).texts);
    // One text per value up to maximum + 1, or the whole table if it is shorter; Beep Audio
    // (maximum 32) yields up to 33 entries.
    const auto count = std::min(texts.size(), static_cast<std::size_t>(Maximum(item)) + 1);
    return {texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::string clsRig_Common::DisplayText(Item item, std::int16_t bandPlanVersion) const {
    const std::int16_t value = Value(item);
    // Only with band-plan version 5 does stored Memory Scan value 10 show as "SEL 440M"; any other
    // version or value takes the table path below.
    if (item == Item::MemoryScan && value == kMemoryScanBand8 &&
        bandPlanVersion == kBandPlanWithWeather) {
        return "SEL 440M";
    }
    const RigTables::Strings& texts = Rig_Table().*(SettingOf(item).texts);
    const auto index = static_cast<std::size_t>(value);
    // Value is already clamped, but a table shorter than maximum + 1 could leave the index past
    // its end; that case yields an empty string.
    return index < texts.size() ? texts[index] : std::string();
}

bool clsRig_Common::IsOffered(Item item, std::int16_t bandPlanVersion) {
    // Version 5 offers WX Alert, WX Ch and the three-way Auto Repeater; versions 0 and 9 offer the
    // on/off Auto Repeater instead, so version 9 hides WX Ch but shows AutoRptJpn. Every other
    // item is offered on every version.
    switch (item) {
    case Item::WxAlert:
    case Item::WxCh:
    case Item::AutoRptUsa:
        return bandPlanVersion == kBandPlanWithWeather;
    case Item::AutoRptJpn:
        return bandPlanVersion == 0 || bandPlanVersion == 9;
    default:
        return true;
    }
}

std::string clsRig_Common::OpeningMessage() const {
    // Read from the image on each call; the record keeps no copy that would need refreshing.
    return ReadText(*image_, kOpeningMessageAddress, kOpeningMessageLength, OpeningMessageChar);
}

void clsRig_Common::setOpeningMessage(const std::string& text) {
    // FirstCharacters cuts the typed text to the field's length before conversion and WriteText
    // pads the result, so a 2-character message is stored as those 2 bytes followed by 4 spaces.
    WriteText(*image_, kOpeningMessageAddress, kOpeningMessageLength,
              RadioText::NameCharacters(RadioText::FirstCharacters(text, kOpeningMessageLength)));
}

std::string clsRig_Common::Comment() const {
    return ReadText(*image_, kCommentAddress, kCommentLength, CommentChar);
}

void clsRig_Common::setComment(const std::string& text) {
    // Same path as the opening message, with the comment's conversion and its 16-character length.
    WriteText(*image_, kCommentAddress, kCommentLength,
              RadioText::CommentCharacters(RadioText::FirstCharacters(text, kCommentLength)));
}
