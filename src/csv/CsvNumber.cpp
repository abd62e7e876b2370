// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/CsvNumber.h"

#include "base/TextTrim.h"

namespace {

// Nine whole digits keep the whole part below 10^9; with 6 decimals the value therefore stays
// below 10^15, well inside int64_t.
constexpr std::size_t kMaxWholeDigits = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int64_t> CsvNumber::Parse(const std::string& text, int decimals) {
    const std::string number = TextTrim::Blanks(text);
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
    // Text that is empty or only "." fails, while ".5" and "5." are accepted as 0.5 and 5.
    if ((whole.empty() && fraction.empty()) || whole.size() > kMaxWholeDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : whole) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    bool roundUp = false;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        // Only the first digit beyond decimals rounds: "88.55" with 1 decimal gives 885, then its
        // '5' rounds it to 886; "0.149" gives 1.
        if (static_cast<int>(i) < decimals) {
            value = value * 10 + (c - '0');
        } else if (static_cast<int>(i) == decimals) {
            roundUp = c >= '5';
        }
    }
    // Short fractions are padded: "145.5" with 6 decimals gives 1455 after the loops above, then
    // five more tens, 145500000.
    for (int i = static_cast<int>(fraction.size()); i < decimals; ++i) {
        value *= 10;
    }
    return roundUp ? value + 1 : value;
}

std::string CsvNumber::Format(std::int64_t value, int decimals) {
    const auto width = static_cast<std::size_t>(decimals);
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Short digit strings are zero-padded to width+1 so that one whole digit remains: 5 with 6
    // decimals becomes "0000005", shown as "0.000005".
    if (digits.size() <= width) {
        digits = std::string(width + 1 - digits.size(), '0') + digits;
    }
    const std::size_t whole = digits.size() - width;
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, whole);
    if (width > 0) {
        text += '.';
        text += digits.substr(whole);
    }
    return text;
}
