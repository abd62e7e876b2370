// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/FreqRaster.h"

#include <cstdlib>
#include <limits>

namespace FreqRaster {
namespace {

constexpr std::int16_t kMediumWaveBand = 0;
constexpr std::int16_t kAirBand = 4;
constexpr std::int16_t kTopBand = 9;

constexpr std::int32_t kRaster9k = 900;
constexpr std::int32_t kRaster15k = 1500;
constexpr std::int32_t kGrid = 2500;        // 25 kHz
constexpr std::int32_t kGridTopBand = 5000; // 50 kHz
// Above any distance the search can meet, so the first allowed divisor always sets the best.
constexpr std::int64_t kNoDistance = 99999999;
constexpr std::int16_t kNumStepBases = 5;

// Divisors k of the grid tried in order: step = grid / k (8.33 kHz only in the air band).
constexpr int kDivisors[] = {3, 4, 5};
// With the 25 kHz grid, divisors 3, 4 and 5 give 8.33, 6.25 and 5 kHz steps.
constexpr int kAirOnlyDivisor = 3;

bool OnFixedRaster(std::int32_t frequency, std::int16_t band) {
    return (band == kMediumWaveBand && frequency % kRaster9k == 0) ||
           (band == kTopBand && frequency % kRaster15k == 0);
}

// Integer part of (q × grid / k + 0.05), with q = remainder / (grid / k) rounded half to even.
std::int64_t Candidate(std::int64_t remainder, std::int64_t grid, std::int64_t divisor) {
    // Number of grid/k steps closest to the remainder; air band, remainder 840, k 3: 2520 / 2500
    // rounds to 1.
    const std::int64_t stepsInto = RoundHalfEven(remainder * divisor, grid);
    // Integer form of floor(q × grid / k + 0.05): (50000 + 3) / 60 = 833, the 8.33 kHz point
    // stored as 833.
    return FloorDiv(20 * stepsInto * grid + divisor, 20 * divisor);
}

std::int64_t NearestCandidate(std::int64_t remainder, std::int64_t grid, std::int16_t band) {
    std::int64_t bestDistance = kNoDistance;
    std::int64_t best = remainder;
    // Ties keep the earlier divisor; an exact hit ends the search early.
    for (const int divisor : kDivisors) {
        if (divisor == kAirOnlyDivisor && band != kAirBand) {
            continue;
        }
        const std::int64_t candidate = Candidate(remainder, grid, divisor);
        const std::int64_t distance = std::llabs(candidate - remainder);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
        if (bestDistance == 0) {
            break;
        }
    }
    return best;
}

// Snap's sum can pass the int32 range when a candidate reaches the full grid, so the result is
// clamped.
std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

} // namespace

// Division truncates toward zero; one is taken off for a negative numerator with a remainder, so
// -7 / 2 gives -4.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0) {
        --quotient;
    }
    return quotient;
}

std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = FloorDiv(numerator, denominator);
    // Twice the non-negative rest, compared with the denominator: 25 / 10 stays 2 (even), 35 / 10
    // becomes 4.
    const std::int64_t twiceRest = 2 * (numerator - quotient * denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) {
        return quotient + 1;
    }
    return quotient;
}

std::int32_t Snap(std::int32_t frequency, std::int16_t band) {
    // Points already on the band's 9 kHz or 15 kHz raster are returned untouched.
    if (OnFixedRaster(frequency, band)) {
        return frequency;
    }
    const std::int64_t grid = band == kTopBand ? kGridTopBand : kGrid;
    // Remainder and quotient truncate alike, so their sum rebuilds the frequency; 14512600 in band
    // 2 has remainder 100, which snaps to 0, giving 14512500.
    const std::int64_t remainder = frequency % grid;
    return Saturate(frequency / grid * grid + NearestCandidate(remainder, grid, band));
}

std::int16_t StepBaseMask(std::int32_t frequency, std::int16_t band) {
    // Band 9 doubles the 5, 6.25 and 7.5 kHz bases; the 8.33 and 9 kHz tests are unscaled.
    const std::int32_t scale = band == kTopBand ? 2 : 1;
    const std::int32_t lastDigit = std::abs(frequency % 10);
    std::int16_t mask = 0;
    if (frequency % (500 * scale) == 0) {
        mask |= kBase5k;
    }
    if (frequency % (625 * scale) == 0) {
        mask |= kBase6_25k;
    }
    if (frequency % (750 * scale) == 0) {
        mask |= kBase7_5k;
    }
    // 8.33 kHz raster points end in 33 or 66 (see Candidate), besides the grid points themselves.
    if (frequency % kGrid == 0 || lastDigit == 3 || lastDigit == 6) {
        mask |= kBase8_33k;
    }
    if (frequency % kRaster9k == 0) {
        mask |= kBase9k;
    }
    return mask;
}

// Base index equals bit position; 14501250 outside band 9 has mask 6, so base 1 (6.25 kHz).
std::int16_t LowestStepBase(std::int16_t mask) {
    for (std::int16_t base = 0; base < kNumStepBases; ++base) {
        if ((mask & (1 << base)) != 0) {
            return base;
        }
    }
    return -1;
}

} // namespace FreqRaster
