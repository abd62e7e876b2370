#pragma once
#include <cstdint>
#include <string>

// Frequency text as the user reads and types it: megahertz with six decimals.
namespace FreqText {

// " 145.125000": megahertz right-aligned in 4 characters, ".", 5 digits down to 10 Hz and a
// sixth digit that shows the 8.33 kHz raster (last digit 3 → "3", 6 → "7", otherwise "0").
std::string FromFrequency(std::int32_t frequency);

// The frequency (10 Hz units) of a typed megahertz text, before it is snapped to a raster.
// Leading zeros are skipped, the number ends at the first character that is neither a digit
// nor the first "."; more than 4 megahertz digits, or more than 1000 MHz, mean 1000 MHz; the
// hertz digits are rounded to 10 Hz, halves to even. Text without a number gives 0.
std::int32_t ToUnsnappedFrequency(const std::string& text);

} // namespace FreqText
