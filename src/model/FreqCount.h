// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Frequencies as the image stores them: a count of steps of a grid chosen by a 3-bit reference.
//   reference 0: 5 kHz (500)   1: 6.25 kHz (625)   2: 7.5 kHz (750)
//             3: 8.33 kHz (2500 / 3, rounded)      4: 9 kHz (900)
// References above 4 count as 4 and below 0 as 0, as the channel record reads them back.
namespace FreqCount {

// Frequency in 10 Hz of a stored count; wide, so a 24-bit count of any grid cannot overflow.
std::int64_t ToFrequency(std::int64_t count, std::int16_t reference);
// Stored count of a frequency, truncated towards zero (0 for a negative frequency).
std::int32_t ToCount(std::int32_t frequency, std::int16_t reference);

} // namespace FreqCount
