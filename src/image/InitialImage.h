// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazEeprom.h"

#include <cstdint>

// Writes into the image what a factory-reset radio of that version holds: one memory and one
// call channel per present band (bands 2, 5, 6 and 8, in that order), the program scan edges,
// the VFO A and VFO B band records, the set-mode defaults, the opening message, an empty comment
// and the format marker. Every other byte is FF (the TV channels are all hidden).
// Version 15 (not known yet) and any version outside 0–15 use the data of version 5. An image of
// another size is first resized to the radio's 11584 bytes.
void Let_Initial_Eep(clsZazEeprom& image, std::int16_t version, bool band2, bool band5, bool band6,
                     bool band8);
