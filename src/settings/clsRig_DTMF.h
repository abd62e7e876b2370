// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/MemoryMap.h"
#include "image/clsZazEeprom.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The ten DTMF autodial memories D0–D9, the autodial selection and the sending speed, held
// between the memory image and the editor. Reading Eeprom_Access loads the record from the
// image; assigning it stores the record back.
class clsRig_DTMF {
public:
    static constexpr std::int16_t kMemoryCount = MemoryMap::kDtmfMemoryCount;
    static constexpr std::size_t kMaxDigits = 16;
    static constexpr std::int16_t kMaxSelectCh = 10; // 0 tone call, 1–10 D0–D9
    static constexpr std::int16_t kMaxSpeed = 3;

    // The image must outlive the record (the working image of the radio identity does).
    explicit clsRig_DTMF(clsZazEeprom& image) : image_(&image) {}

    std::int16_t SelectCh() const { return selectCh_; }
    void setSelectCh(std::int16_t v) { selectCh_ = v; }
    std::int16_t Speed() const { return speed_; }
    void setSpeed(std::int16_t v) { speed_ = v; }
    // The memory shown in the editor; not stored in the image.
    std::int16_t WriteCh() const { return writeCh_; }
    void setWriteCh(std::int16_t v) { writeCh_ = v; }

    // Digits "0"–"9", "A"–"D", "E" (star) and "F" (hash) of memory index 0–9; empty for
    // another index.
    std::string DTMF_MR(std::int16_t index) const;
    // Keeps the text as FilterDigits leaves it; another index is ignored.
    void setDTMF_MR(std::int16_t index, const std::string& digits);

    // Loads every value from the image (WriteCh back to 0) and answers 1.
    std::int16_t Eeprom_Access();
    // Stores every value into the image; the argument is not used.
    void setEeprom_Access(std::int16_t);

    // Typed text as memory digits: hex digits stay (lower case raised), "*" becomes "E", "#"
    // becomes "F", everything else is dropped; at most 16 digits are kept.
    static std::string FilterDigits(const std::string& typed);
    // The editor's line of a memory: "D", the index, a space and the digits.
    std::string MemoryLine(std::int16_t index) const;
    // "Tone Call", "D0" … "D9" and "100msec" … "500msec" of the (limited) values.
    std::string SelectCh_String() const;
    std::string Speed_String() const;

private:
    clsZazEeprom* image_;
    std::int16_t selectCh_ = 0;
    std::int16_t speed_ = 0;
    std::int16_t writeCh_ = 0;
    std::array<std::string, kMemoryCount> memories_;
};
