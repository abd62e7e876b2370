// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DtmfForm.h"

#include "base/Rig_Table.h"

#include <algorithm>

namespace {

// Stored digits E and F are shown as "*" and "#" respectively.
constexpr char kStarDigit = 'E';
constexpr char kHashDigit = 'F';

// Clamps into 0 … maximum: -1 becomes 0 and 12 with a maximum of 9 becomes 9.
std::int16_t Limit(int value, int maximum) {
    return static_cast<std::int16_t>(std::clamp(value, 0, maximum));
}

bool IsMemoryIndex(std::int16_t index) {
    return index >= 0 && index < clsRig_DTMF::kMemoryCount;
}

} // namespace

void DtmfForm::Load(clsRig_DTMF& record) {
    // Called for its effect of loading the record from the image before its values are read; its
    // result is not used.
    static_cast<void>(record.Eeprom_Access());
    selectCh_ = record.SelectCh();
    speed_ = record.Speed();
    writeCh_ = record.WriteCh();
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        memories_[static_cast<std::size_t>(i)] = record.DTMF_MR(i);
    }
}

std::vector<std::string> DtmfForm::ChannelOptions() {
    return Rig_Table().Tbl_DtmfCh;
}

std::vector<std::string> DtmfForm::SpeedOptions() {
    return Rig_Table().Tbl_DtmfSpeed;
}

void DtmfForm::setSelectCh(int position) {
    selectCh_ = Limit(position, clsRig_DTMF::kMaxSelectCh);
}

void DtmfForm::setSpeed(int position) {
    speed_ = Limit(position, clsRig_DTMF::kMaxSpeed);
}

std::vector<std::string> DtmfForm::MemoryLines() const {
    std::vector<std::string> lines;
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        lines.push_back("D" + std::to_string(i) + " " + ShownDigits(Digits(i)));
    }
    return lines;
}

void DtmfForm::ChooseMemory(int row) {
    // Rows outside 0 … 9 are clamped, so row 15 shows memory 9.
    writeCh_ = Limit(row, clsRig_DTMF::kMemoryCount - 1);
}

std::string DtmfForm::DigitsText() const {
    return ShownDigits(Digits(writeCh_));
}

void DtmfForm::setDigitsText(const std::string& typed) {
    setDigits(writeCh_, typed);
}

const std::string& DtmfForm::Digits(std::int16_t index) const {
    // An index outside 0 … 9 gets this shared empty string, which lives as long as the program
    // because it is returned by reference.
    static const std::string none;
    return IsMemoryIndex(index) ? memories_[static_cast<std::size_t>(index)] : none;
}

void DtmfForm::setDigits(std::int16_t index, const std::string& typed) {
    if (IsMemoryIndex(index)) {
        // An index outside 0 … 9 is ignored; typed text is filtered by the record before it is
        // kept.
        memories_[static_cast<std::size_t>(index)] = clsRig_DTMF::FilterDigits(typed);
    }
}

std::string DtmfForm::ShownDigits(const std::string& digits) {
    std::string shown = digits;
    std::replace(shown.begin(), shown.end(), kStarDigit, '*');
    std::replace(shown.begin(), shown.end(), kHashDigit, '#');
    return shown;
}

void DtmfForm::Apply(clsRig_DTMF& record) const {
    record.setSelectCh(selectCh_);
    record.setSpeed(speed_);
    record.setWriteCh(writeCh_);
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        record.setDTMF_MR(i, Digits(i));
    }
    // Called after every value is set, so the record stores the complete copy into the image.
    record.setEeprom_Access(0);
}
