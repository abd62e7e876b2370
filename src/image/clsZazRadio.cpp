// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/clsZazRadio.h"

#include "base/Common.h"

namespace {

// The low four upper-case hexadecimal digits of the address.
std::string FourHexDigits(std::int32_t address) {
    return Common::HexDigits(static_cast<std::uint32_t>(address), 4);
}

} // namespace

void clsZazRadio::cloneWriteAdrList_Clear() {
    cloneWriteAdrList_.clear();
}

void clsZazRadio::cloneWriteAdrList_Add(std::int32_t start, std::int32_t end) {
    cloneWriteAdrList_ += FourHexDigits(start) + "-" + FourHexDigits(end) + ",";
}

bool clsZazRadio::EditOn() {
    if (!editOn_) {
        editOn_ = !eepImage.IsSameAs(eepCompare);
    }
    return editOn_;
}

void clsZazRadio::setEditOn(bool on) {
    if (!on) {
        eepCompare.CopyFrom(eepImage);
    }
    editOn_ = on;
}

void clsZazRadio::CheckEditOn() {
    static_cast<void>(EditOn());
}

void clsZazRadio::Eep_Backup() {
    eepBackup.CopyFrom(eepImage);
}

void clsZazRadio::Eep_Restore() {
    eepImage.CopyFrom(eepBackup);
}

void clsZazRadio::Eep_InitAll() {
    eepImage.CopyFrom(eepInitial);
}

void clsZazRadio::Eep_InitBlock(std::int32_t start, std::int32_t length) {
    // A range reaching outside the factory image is refused as a whole, like any block write.
    const ByteString block = eepInitial.ReadBlock(start, length);
    if (length < 0 || block.size() != static_cast<std::size_t>(length)) {
        return;
    }
    static_cast<void>(eepImage.WriteBlock(start, block));
}

void clsZazRadio::Eep_InitByte(std::int32_t address) {
    static_cast<void>(
        eepImage.WriteByte(address, static_cast<std::uint8_t>(eepInitial.ReadByte(address))));
}

void clsZazRadio::Eep_InitBit(std::int32_t address, std::int16_t bit) {
    static_cast<void>(eepImage.WriteBit(address, bit, eepInitial.ReadBit(address, bit) != 0));
}

bool clsZazRadio::Eep_SameAsInitBlock(std::int32_t start, std::int32_t length) const {
    if (length <= 0) {
        return true;
    }
    // Bytes that do not exist in either image count as different.
    const ByteString working = eepImage.ReadBlock(start, length);
    return working.size() == static_cast<std::size_t>(length) &&
           working == eepInitial.ReadBlock(start, length);
}
