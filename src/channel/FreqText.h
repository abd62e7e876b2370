// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Frequency text as the user reads and types it: megahertz with six decimals.
namespace FreqText {

// " 145.125000": megahertz right-aligned in 4 characters, ".", 5 digits down to 10 Hz and a
// sixth digit that shows the 8.33 kHz raster (last digit 3 → "3", 6 → "7", otherwise "0").
std::string FromFrequency(std::int32_t frequency);

// The frequency in 10 Hz units that a text of FromFrequency stands for, given in whole hertz:
// its own texts read back exactly (…333 and …667 Hz are the 8.33 kHz raster's …33 and …66),
// any other value is rounded to the nearest 10 Hz, halves up.
std::int64_t FromShownHertz(std::int64_t hertz);

// The highest frequencies the radio holds, in 10 Hz units.
constexpr std::int32_t kMaxOperating = 99999000; // 999.990 MHz
constexpr std::int32_t kMaxOffset = 15999500;    // 159.995 MHz

enum class Kind { Operating, Offset };

// What a typed frequency text reads as.
struct Reading {
    std::optional<std::int32_t> frequency; // 10 Hz units; empty when the text is refused
    std::string refusal;                   // why it is refused, as the user is told
};

// The typed megahertz text (spaces around it ignored) as a frequency, before it is snapped to
// a raster: digits with at most one decimal separator ("." or ","), at least one digit; the
// hertz digits beyond the sixth decimal are dropped and the rest rounded to 10 Hz, halves to
// even. Anything else, a sign or an exponent included, is refused, and so is a value above the
// kind's maximum.
Reading ReadTyped(const std::string& text, Kind kind);

} // namespace FreqText
