// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Plain decimal numbers as spreadsheets write them ("145.5", "0.600000", " 88.5 ").
namespace CsvNumber {

// The number times 10^decimals, rounded half up on the digits beyond; surrounding spaces and
// tabs are allowed. Nothing for text that is not digits with at most one ".", for a sign, or for a
// value too large to be a frequency (more than 9 digits before the point).
std::optional<std::int64_t> Parse(const std::string& text, int decimals);

// value / 10^decimals with exactly that many decimals ("145.125000" for 145125000, 6).
std::string Format(std::int64_t value, int decimals);

} // namespace CsvNumber
