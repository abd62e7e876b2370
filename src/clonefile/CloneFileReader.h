// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazEeprom.h"
#include "image/clsZazRadio.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads a clone data file held in memory into image. Lines end at LF (one CR before the LF is
// dropped). The header must be exactly 8 decimal digits: the model code (compared by value
// with modelCode) and the sub code "0001". Every later line is a comment ("#…") or a data
// line; every byte of the image must be given, and the format marker (2D30–2D3F) must equal
// that of initial. Texts above 4 MiB and lines above 4096 characters are refused.
//
// The image is written while reading: after a failure it holds a partly loaded image, so the
// caller backs it up before and restores it on a non-zero result.
// Returns 0, 4 (empty text), 5 (illegal data) or 6 (some byte not given).
[[nodiscard]] std::int16_t ParseCloneFile(std::string_view text, clsZazEeprom& image,
                                          const std::string& modelCode,
                                          const clsZazEeprom& initial);

// Reads the file at path and parses it as above, with the model code of radio. Files above
// 4 MiB are refused (5) without being read. Writes into image as it reads (see above).
// Returns 0, 3 (cannot open), 4 (read error or empty file), 5 or 6.
[[nodiscard]] std::int16_t LoadCloneFile(const std::string& path, clsZazEeprom& image,
                                         const clsZazRadio& radio, const clsZazEeprom& initial);
