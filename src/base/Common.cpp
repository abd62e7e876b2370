// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Common.h"

#include <optional>

namespace Common {
namespace {

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

// Wraps HexDigitValue so callers test for a digit with the optional instead of comparing with -1;
// a byte of 0x80 or above falls outside all three ranges and gives nullopt.
std::optional<int> hexDigitValue(unsigned char c) {
    const int value = HexDigitValue(static_cast<char>(c));
    return value < 0 ? std::nullopt : std::optional<int>(value);
}

} // namespace

char HexDigit(std::uint32_t value) {
    // Masking with 0xF keeps the index inside the 16 digits, so any value is accepted and only its
    // low nibble counts.
    return kUpperHexDigits[value & 0xFu];
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

void AppendHexDigits(std::string& out, std::uint32_t value, std::size_t width) {
    // Writes the most significant of the width digits first: for (0xAB, 4) the shifts are 12, 8, 4
    // and 0, giving "00AB"; a width of 0 appends nothing.
    for (std::size_t i = width; i > 0; --i) {
        out += HexDigit(value >> (4 * (i - 1)));
    }
}

std::string HexDigits(std::uint32_t value, std::size_t width) {
    std::string digits;
    digits.reserve(width);
    AppendHexDigits(digits, value, width);
    return digits;
}

std::int16_t LimitInt16(std::int16_t minimum, std::int16_t maximum, std::int16_t value) {
    if (value < minimum) {
        return minimum;
    }
    if (value > maximum) {
        return maximum;
    }
    return value;
}

std::int32_t LimitInt32(std::int32_t minimum, std::int32_t maximum, std::int32_t value) {
    if (value < minimum) {
        return minimum;
    }
    if (value > maximum) {
        return maximum;
    }
    return value;
}

// Unlike LimitInt32, an out-of-range value is replaced, not clamped: (0, 9, 12, 3) gives 3, while
// LimitInt32(0, 9, 12) gives 9.
std::int32_t RangeOrDefault(std::int32_t minimum, std::int32_t maximum, std::int32_t value,
                            std::int32_t fallback) {
    return (minimum <= value && value <= maximum) ? value : fallback;
}

std::string MessageText(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The i + 1 bound keeps a backslash at the very end as it is; the ++i then skips the 'n'
        // so it is not copied as well.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += "\r\n";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// -1 becomes 0xFFFFFFFF and shows as "FF"; 300 (0x12C) shows as "2C".
std::string TwoHexDigits(std::int32_t value) {
    // Negative values show their two's complement, as a 32-bit hexadecimal form does.
    return HexDigits(static_cast<std::uint32_t>(value), 2);
}

std::string BytesToHex(const ByteString& bytes) {
    return BytesToHex(bytes, 0, bytes.size());
}

std::string BytesToHex(const ByteString& bytes, std::size_t first, std::size_t count) {
    std::string text;
    // The bytes.size() bound is tested first, so a first past the end yields an empty text; with 5
    // bytes, first 3 and count 10, only bytes 3 and 4 are written.
    for (std::size_t i = first; i < bytes.size() && i - first < count; ++i) {
        AppendHexDigits(text, bytes[i], 2);
    }
    return text;
}

ByteString HexToBytes(const std::string& text) {
    ByteString bytes;
    std::size_t pos = 0;
    while (text.size() - pos >= 2) {
        // A space is skipped wherever a pair would start, not only at the front; inside a pair it
        // ends reading, so "A B" yields no byte.
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        const auto high = hexDigitValue(static_cast<unsigned char>(text[pos]));
        const auto low = hexDigitValue(static_cast<unsigned char>(text[pos + 1]));
        if (!high || !low) {
            break; // never invent a byte from a pair that is not hexadecimal
        }
        bytes.push_back(static_cast<std::uint8_t>(*high * 16 + *low));
        pos += 2;
    }
    return bytes;
}

ByteString TextToBytes(const std::string& text) {
    return ByteString(text.begin(), text.end());
}

std::int16_t HexBytesToNumber(const ByteString& digits) {
    std::uint16_t value = 0;
    for (const std::uint8_t digit : digits) {
        const auto nibble = hexDigitValue(digit);
        if (!nibble) {
            break;
        }
        // The 16-bit value shifts older digits out: "1A2B3" keeps 0xA2B3.
        value = static_cast<std::uint16_t>((value << 4) | *nibble);
    }
    return static_cast<std::int16_t>(value);
}

bool IsHexDigits(const ByteString& digits) {
    if (digits.empty()) {
        return false;
    }
    for (const std::uint8_t digit : digits) {
        if (!hexDigitValue(digit)) {
            return false;
        }
    }
    return true;
}

std::int16_t LeadingNumber(const std::string& text) {
    // Only the last three digits count, so the value never exceeds 999.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        // The remainder at every step keeps the value small for long digit runs: "12345" gives
        // 345.
        value = (value * 10 + (c - '0')) % 1000;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace Common
