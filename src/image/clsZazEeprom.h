// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "base/MemoryMap.h"

#include <cstdint>
#include <vector>

// One copy of the transceiver's memory: a flat byte array with checked addresses.
// Write operations return 0 when done and 1 when an address lies outside the image
// (nothing is written then). Reads outside the image give 0.
class clsZazEeprom {
public:
    static constexpr std::int32_t kDefaultSize = MemoryMap::kImageSize;

    clsZazEeprom();

    std::int32_t eeSize() const { return static_cast<std::int32_t>(bytes_.size()); }
    // Reallocates to the new size with every byte 0; the old contents are discarded.
    void seteeSize(std::int32_t newSize);

    std::int16_t ReadByte(std::int32_t address) const;
    [[nodiscard]] std::int16_t WriteByte(std::int32_t address, std::uint8_t value);
    // Bits 0–7; bit n has the mask 2^n. A bit number outside 0–7 reads as 0 and is not written.
    std::int16_t ReadBit(std::int32_t address, std::int16_t bit) const;
    [[nodiscard]] std::int16_t WriteBit(std::int32_t address, std::int16_t bit, bool value);
    // A block is written only when its first and last addresses both lie inside the image
    // (a negative length is refused); the last address of an empty block is start − 1.
    [[nodiscard]] std::int16_t FillBlock(std::int32_t start, std::uint8_t value,
                                         std::int32_t length);
    [[nodiscard]] std::int16_t WriteBlock(std::int32_t start, const ByteString& block);
    // Returns the bytes start … start+length−1 that lie inside the image; addresses outside
    // the image are left out, so a range partly outside yields only its valid part.
    ByteString ReadBlock(std::int32_t start, std::int32_t length) const;

    void CopyFrom(const clsZazEeprom& other);
    bool IsSameAs(const clsZazEeprom& other) const;

private:
    bool IsValidAddress(std::int32_t address) const;
    bool IsValidBlock(std::int32_t start, std::int64_t length) const;

    std::vector<std::uint8_t> bytes_;
};
