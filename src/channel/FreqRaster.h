// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Tuning-raster arithmetic on frequencies in 10 Hz units. Steps such as 8.33 kHz are real
// numbers; they are handled here as exact fractions of the 25 kHz (or 50 kHz) grid.
namespace FreqRaster {

// Bits of the step base mask: which stored step bases can represent a frequency exactly.
enum StepBaseBit : std::int16_t {
    kBase5k = 1,    // 5 kHz (10 kHz in band 9)
    kBase6_25k = 2, // 6.25 kHz (12.5 kHz in band 9)
    kBase7_5k = 4,  // 7.5 kHz (15 kHz in band 9)
    kBase8_33k = 8, // 8.33 kHz
    kBase9k = 16,   // 9 kHz
};

// numerator / denominator (denominator > 0) rounded to the nearest integer, halves to even.
std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator);
// numerator / denominator (denominator > 0) rounded down.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator);

// The frequency moved onto the nearest raster point the VFO band allows.
std::int32_t Snap(std::int32_t frequency, std::int16_t band);
// The step base mask (StepBaseBit) of a frequency in a VFO band.
std::int16_t StepBaseMask(std::int32_t frequency, std::int16_t band);
// The lowest step base 0–4 set in the mask, or -1 when the mask holds none.
std::int16_t LowestStepBase(std::int16_t mask);

} // namespace FreqRaster
