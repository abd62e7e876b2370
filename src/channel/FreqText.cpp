// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/FreqText.h"

#include "base/TextTrim.h"
#include "channel/FreqRaster.h"

#include <algorithm>
#include <cstdlib>

namespace FreqText {
namespace {

constexpr std::int64_t kPerMegahertz = 100000; // 10 Hz units in 1 MHz
constexpr std::size_t kMegahertzWidth = 4;
// Four whole digits allow up to 9999 MHz before the range check.
constexpr std::size_t kMaxMegahertzDigits = 4;
// Six decimals reach down to 1 Hz; ReadTyped then rounds them to 10 Hz.
constexpr std::size_t kHertzDigits = 6;

constexpr const char* kOperatingFormat = "Enter the frequency in MHz, for example 145.500.";
constexpr const char* kOperatingAbove = "Enter a frequency of at most 999.990 MHz.";
constexpr const char* kOffsetFormat = "Enter the offset in MHz, for example 0.600.";
constexpr const char* kOffsetAbove = "Enter an offset of at most 159.995 MHz.";

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

// 8.33 kHz points stored as …33 and …66 show as …333 and …667.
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

std::int64_t DigitsValue(const std::string& digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Pads to six digits, then cuts: "5" gives 500000 Hz, "1234567" gives 123456.
std::int64_t Hertz(const std::string& digits) {
    return DigitsValue((digits + "00000").substr(0, kHertzDigits));
}

} // namespace

// 145.125 MHz (14512500) gives " 145.125000"; a negative value puts "-" before the megahertz.
std::string FromFrequency(std::int32_t frequency) {
    const bool negative = frequency < 0;
    // Taken in 64 bits so the most negative int32 still has a magnitude.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(frequency));
    const std::string megahertz = (negative ? "-" : "") + std::to_string(magnitude / kPerMegahertz);
    const std::string below = std::to_string(magnitude % kPerMegahertz);
    return PadLeft(megahertz, kMegahertzWidth) + "." + std::string(5 - below.size(), '0') + below +
           SixthDigit(magnitude);
}

std::int64_t FromShownHertz(std::int64_t hertz) {
    const std::int64_t tens = hertz / 10;
    const std::int64_t sixth = hertz % 10;
    // Its own texts read back unrounded: 145008333 Hz gives 14500833 and 145016667 Hz gives
    // 14501666.
    if ((sixth == 3 && tens % 10 == 3) || (sixth == 7 && tens % 10 == 6)) {
        return tens;
    }
    return (hertz + 5) / 10;
}

Reading ReadTyped(const std::string& text, Kind kind) {
    const bool offset = kind == Kind::Offset;
    const Reading notANumber{std::nullopt, offset ? kOffsetFormat : kOperatingFormat};
    const Reading tooHigh{std::nullopt, offset ? kOffsetAbove : kOperatingAbove};
    const std::string number = TextTrim::WhiteSpace(text);
    // Only the first separator splits; a second one stays in fraction and fails the digit test.
    const auto separator = number.find_first_of(".,");
    std::string whole = number.substr(0, separator);
    const std::string fraction = separator == std::string::npos ? "" : number.substr(separator + 1);
    // A lone separator or an empty text has no digit.
    if (whole.empty() && fraction.empty()) {
        return notANumber;
    }
    if (!AllDigits(whole) || !AllDigits(fraction)) {
        return notANumber;
    }
    // Leading zeros do not count toward the four-digit limit; all zeros leave an empty string
    // worth 0.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > kMaxMegahertzDigits) {
        return tooHigh;
    }
    const std::int64_t frequency =
        DigitsValue(whole) * kPerMegahertz + FreqRaster::RoundHalfEven(Hertz(fraction), 10);
    // "999.995" gives 99999500, above the operating maximum, so it is refused.
    if (frequency > (offset ? kMaxOffset : kMaxOperating)) {
        return tooHigh;
    }
    return {static_cast<std::int32_t>(frequency), {}};
}

} // namespace FreqText
