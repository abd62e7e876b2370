// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/clsRig_DTMF.h"

#include "base/Common.h"
#include "base/MemoryMap.h"
#include "base/Rig_Table.h"

#include <algorithm>

namespace {

// Layout in the image:
//   2A95               autodial selection, 0–10
//   2C11               sending speed, 0–3
//   2AA0 + 16 × index  memory index 0–9 (up to 2B3F): one digit per byte in the low four
//                      bits; FF ends the digits and fills the rest of the 16 bytes
constexpr std::int32_t kSelectChAddress = MemoryMap::kDtmfSelectCh;
constexpr std::int32_t kSpeedAddress = MemoryMap::kDtmfSpeed;
constexpr std::int32_t kMemoryAddress = MemoryMap::kDtmfMemories;
constexpr std::int32_t kMemoryStride = MemoryMap::kDtmfMemoryLength;
// A byte of this value ends a memory's digits; StoredDigits prefills the whole slot with it.
constexpr std::uint8_t kEndOfDigits = 0xFF;
// Only the low four bits of a stored byte carry a digit; LoadDigits ignores the high bits.
constexpr std::uint8_t kDigitMask = 0x0F;

// Start of a memory's slot; with the layout above, index 3 starts at 2AA0 + 3 × 16 = 2AD0.
std::int32_t MemoryAddress(std::size_t index) {
    return kMemoryAddress + kMemoryStride * static_cast<std::int32_t>(index);
}

// Guards DTMF_MR and setDTMF_MR: an index outside 0 … kMemoryCount − 1 reads as an empty string
// and a write to it is ignored.
bool IsMemoryIndex(std::int16_t index) {
    return index >= 0 && index < clsRig_DTMF::kMemoryCount;
}

std::int16_t Limit(std::int16_t value, std::int16_t maximum) {
    return std::clamp<std::int16_t>(value, 0, maximum);
}

// The stored value of a digit already filtered to 0–9 and A–F.
std::uint8_t DigitValue(char digit) {
    return static_cast<std::uint8_t>(Common::HexDigitValue(digit));
}

// Reads the slot's kMaxDigits bytes and stops at the first end marker; a slot full of digits has
// no marker and yields all kMaxDigits digits.
std::string LoadDigits(const clsZazEeprom& image, std::size_t index) {
    std::string digits;
    const auto length = static_cast<std::int32_t>(clsRig_DTMF::kMaxDigits);
    for (const std::uint8_t byte : image.ReadBlock(MemoryAddress(index), length)) {
        if (byte == kEndOfDigits) {
            break;
        }
        digits.push_back(Common::HexDigit(byte & kDigitMask));
    }
    return digits;
}

ByteString StoredDigits(const std::string& digits) {
    // Every byte starts as the end marker and the digits overwrite the front, so the byte after
    // the last digit ends them and an empty string stores a slot of markers; digits past
    // kMaxDigits are dropped.
    ByteString bytes(clsRig_DTMF::kMaxDigits, kEndOfDigits);
    for (std::size_t p = 0; p < digits.size() && p < bytes.size(); ++p) {
        bytes[p] = DigitValue(digits[p]);
    }
    return bytes;
}

} // namespace

std::string clsRig_DTMF::DTMF_MR(std::int16_t index) const {
    return IsMemoryIndex(index) ? memories_[static_cast<std::size_t>(index)] : std::string();
}

void clsRig_DTMF::setDTMF_MR(std::int16_t index, const std::string& digits) {
    if (IsMemoryIndex(index)) {
        memories_[static_cast<std::size_t>(index)] = FilterDigits(digits);
    }
}

// Loads the cached selection, speed and memories from the image, clamping both numbers, resets
// writeCh_ to 0 and returns 1 in every case. The accessors read this cache, so they match the
// image only after this call.
std::int16_t clsRig_DTMF::Eeprom_Access() {
    selectCh_ = Limit(image_->ReadByte(kSelectChAddress), kMaxSelectCh);
    speed_ = Limit(image_->ReadByte(kSpeedAddress), kMaxSpeed);
    writeCh_ = 0;
    for (std::size_t i = 0; i < memories_.size(); ++i) {
        memories_[i] = LoadDigits(*image_, i);
    }
    return 1;
}

// Writes the cache back; the argument is unused, both numbers are clamped again, and every memory
// slot is rewritten whether it changed or not.
void clsRig_DTMF::setEeprom_Access(std::int16_t) {
    // The addresses lie inside the radio's image; a smaller image refuses the writes unchanged.
    static_cast<void>(image_->WriteByte(kSelectChAddress,
                                        static_cast<std::uint8_t>(Limit(selectCh_, kMaxSelectCh))));
    static_cast<void>(
        image_->WriteByte(kSpeedAddress, static_cast<std::uint8_t>(Limit(speed_, kMaxSpeed))));
    for (std::size_t i = 0; i < memories_.size(); ++i) {
        static_cast<void>(image_->WriteBlock(MemoryAddress(i), StoredDigits(memories_[i])));
    }
}

// Keeps accepted characters in input order, skipping others without counting them, and stops at
// kMaxDigits. Upper-case hex passes unchanged, lower-case is raised by letter arithmetic, star
// characters become E and hash characters become F; the first table that matches wins.
std::string clsRig_DTMF::FilterDigits(const std::string& typed) {
    const RigTables& tables = Rig_Table();
    std::string digits;
    for (const char c : typed) {
        if (digits.size() == kMaxDigits) {
            break;
        }
        if (tables.Tbl_HexChars.find(c) != std::string::npos) {
            digits.push_back(c);
        } else if (tables.Tbl_HexLower.find(c) != std::string::npos) {
            digits.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (tables.Tbl_DtmfStar.find(c) != std::string::npos) {
            digits.push_back('E');
        } else if (tables.Tbl_DtmfHash.find(c) != std::string::npos) {
            digits.push_back('F');
        }
    }
    return digits;
}

std::string clsRig_DTMF::MemoryLine(std::int16_t index) const {
    // Index 3 holding "12" gives "D3 12"; an out-of-range index gives "D", its number and a space
    // with no digits.
    return "D" + std::to_string(index) + " " + DTMF_MR(index);
}

std::string clsRig_DTMF::SelectCh_String() const {
    // Clamping keeps the table index within 0 … kMaxSelectCh even if selectCh_ holds a value
    // outside that range.
    return Rig_Table().Tbl_DtmfCh[static_cast<std::size_t>(Limit(selectCh_, kMaxSelectCh))];
}

std::string clsRig_DTMF::Speed_String() const {
    return Rig_Table().Tbl_DtmfSpeed[static_cast<std::size_t>(Limit(speed_, kMaxSpeed))];
}
