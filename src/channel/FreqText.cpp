#include "channel/FreqText.h"

#include "channel/FreqRaster.h"

#include <cstdlib>

namespace FreqText {
namespace {

constexpr std::int64_t kPerMegahertz = 100000; // 10 Hz units in 1 MHz
constexpr std::size_t kMegahertzWidth = 4;
constexpr std::size_t kMaxTextLength = 16;
constexpr std::size_t kMaxMegahertzDigits = 4;
constexpr std::int64_t kMaxMegahertz = 1000;
constexpr std::size_t kHertzDigits = 6;

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

char SixthDigit(std::int64_t magnitude) {
    switch (magnitude % 10) {
    case 3:
        return '3';
    case 6:
        return '7';
    default:
        return '0';
    }
}

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading run of digits with at most one ".", leading zeros dropped.
std::string NumberPart(const std::string& text) {
    std::string rest = TrimSpaces(text).substr(0, kMaxTextLength);
    const auto firstNonZero = rest.find_first_not_of('0');
    rest.erase(0, firstNonZero == std::string::npos ? rest.size() : firstNonZero);
    bool seenPoint = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else if (!IsDigit(rest[i])) {
            return rest.substr(0, i);
        }
    }
    return rest;
}

std::int64_t DigitsValue(const std::string& digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

std::int64_t Megahertz(const std::string& digits) {
    if (digits.size() > kMaxMegahertzDigits) {
        return kMaxMegahertz;
    }
    const std::int64_t value = DigitsValue(digits);
    return value > kMaxMegahertz ? kMaxMegahertz : value;
}

std::int64_t Hertz(const std::string& digits) {
    return DigitsValue((digits + "00000").substr(0, kHertzDigits));
}

} // namespace

std::string FromFrequency(std::int32_t frequency) {
    const bool negative = frequency < 0;
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(frequency));
    const std::string megahertz = (negative ? "-" : "") + std::to_string(magnitude / kPerMegahertz);
    const std::string below = std::to_string(magnitude % kPerMegahertz);
    return PadLeft(megahertz, kMegahertzWidth) + "." + std::string(5 - below.size(), '0') + below +
           SixthDigit(magnitude);
}

std::int32_t ToUnsnappedFrequency(const std::string& text) {
    const std::string number = NumberPart(text);
    const auto point = number.find('.');
    const std::string whole = number.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
    const std::int64_t frequency =
        Megahertz(whole) * kPerMegahertz + FreqRaster::RoundHalfEven(Hertz(fraction), 10);
    return static_cast<std::int32_t>(frequency);
}

} // namespace FreqText
