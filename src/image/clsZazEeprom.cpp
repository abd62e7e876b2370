// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/clsZazEeprom.h"

#include <algorithm>

namespace {

constexpr std::int16_t kDone = 0;
constexpr std::int16_t kOutOfRange = 1;
constexpr std::int16_t kBitsPerByte = 8;

bool IsValidBit(std::int16_t bit) {
    return bit >= 0 && bit < kBitsPerByte;
}

std::uint8_t BitMask(std::int16_t bit) {
    return static_cast<std::uint8_t>(1u << bit);
}

} // namespace

clsZazEeprom::clsZazEeprom() : bytes_(kDefaultSize, 0) {}

void clsZazEeprom::seteeSize(std::int32_t newSize) {
    // A negative size would make no sense as a byte count; it gives an empty image.
    bytes_.assign(static_cast<std::size_t>(newSize > 0 ? newSize : 0), 0);
}

bool clsZazEeprom::IsValidAddress(std::int32_t address) const {
    return address >= 0 && address < eeSize();
}

bool clsZazEeprom::IsValidBlock(std::int32_t start, std::int64_t length) const {
    // Both the first and the last address must lie inside the image. A block of length 0 is
    // tested like any other: its last address is start - 1. 64-bit arithmetic keeps
    // start + length from overflowing.
    if (length < 0) {
        return false;
    }
    const std::int64_t last = static_cast<std::int64_t>(start) + length - 1;
    return IsValidAddress(start) && last >= 0 && last < eeSize();
}

std::int16_t clsZazEeprom::ReadByte(std::int32_t address) const {
    if (!IsValidAddress(address)) {
        return 0;
    }
    return bytes_[static_cast<std::size_t>(address)];
}

std::int16_t clsZazEeprom::WriteByte(std::int32_t address, std::uint8_t value) {
    if (!IsValidAddress(address)) {
        return kOutOfRange;
    }
    bytes_[static_cast<std::size_t>(address)] = value;
    return kDone;
}

std::int16_t clsZazEeprom::ReadBit(std::int32_t address, std::int16_t bit) const {
    if (!IsValidAddress(address) || !IsValidBit(bit)) {
        return 0;
    }
    return (bytes_[static_cast<std::size_t>(address)] & BitMask(bit)) != 0 ? 1 : 0;
}

std::int16_t clsZazEeprom::WriteBit(std::int32_t address, std::int16_t bit, bool value) {
    if (!IsValidAddress(address) || !IsValidBit(bit)) {
        return kOutOfRange;
    }
    std::uint8_t& cell = bytes_[static_cast<std::size_t>(address)];
    if (((cell & BitMask(bit)) != 0) != value) {
        cell ^= BitMask(bit);
    }
    return kDone;
}

std::int16_t clsZazEeprom::FillBlock(std::int32_t start, std::uint8_t value, std::int32_t length) {
    if (!IsValidBlock(start, length)) {
        return kOutOfRange;
    }
    std::fill_n(bytes_.begin() + start, length, value);
    return kDone;
}

std::int16_t clsZazEeprom::WriteBlock(std::int32_t start, const ByteString& block) {
    if (!IsValidBlock(start, static_cast<std::int64_t>(block.size()))) {
        return kOutOfRange;
    }
    std::copy(block.begin(), block.end(), bytes_.begin() + start);
    return kDone;
}

ByteString clsZazEeprom::ReadBlock(std::int32_t start, std::int32_t length) const {
    const std::int64_t first = std::max<std::int64_t>(start, 0);
    const std::int64_t end =
        std::min<std::int64_t>(static_cast<std::int64_t>(start) + length, eeSize());
    if (end <= first) {
        return {};
    }
    return ByteString(bytes_.begin() + first, bytes_.begin() + end);
}

void clsZazEeprom::CopyFrom(const clsZazEeprom& other) {
    // Copying the store as a whole also keeps a copy onto itself intact.
    bytes_ = other.bytes_;
}

bool clsZazEeprom::IsSameAs(const clsZazEeprom& other) const {
    return bytes_ == other.bytes_;
}
