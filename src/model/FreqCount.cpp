// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FreqCount.h"

namespace FreqCount {
namespace {

constexpr std::int16_t kRef8_33k = 3;
constexpr std::int16_t kMaxRef = 4;
constexpr std::int64_t kGrid8_33k = 2500; // three 8.33 kHz steps per 25 kHz
constexpr std::int64_t kStep8_33k = 833;  // one step, truncated to 10 Hz

std::int16_t Clamped(std::int16_t reference) {
    return reference < 0 ? 0 : (reference > kMaxRef ? kMaxRef : reference);
}

std::int64_t UnitOf(std::int16_t reference) {
    static constexpr std::int64_t units[] = {500, 625, 750, 0, 900};
    return units[Clamped(reference)];
}

} // namespace

std::int64_t ToFrequency(std::int64_t count, std::int16_t reference) {
    if (Clamped(reference) == kRef8_33k) {
        // count × 2500 / 3 to the nearest integer (a remainder of 2 thirds rounds up).
        return (count * kGrid8_33k + 1) / 3;
    }
    return count * UnitOf(reference);
}

std::int32_t ToCount(std::int32_t frequency, std::int16_t reference) {
    if (frequency <= 0) {
        return 0;
    }
    if (Clamped(reference) == kRef8_33k) {
        return static_cast<std::int32_t>(3 * (frequency / kGrid8_33k) +
                                         (frequency % kGrid8_33k) / kStep8_33k);
    }
    return static_cast<std::int32_t>(frequency / UnitOf(reference));
}

} // namespace FreqCount
