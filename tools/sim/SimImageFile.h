// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazEeprom.h"
#include "sim/SimOptions.h"

#include <cstdint>
#include <string>

// Where the simulated radio's memory comes from and where a received image goes: the factory
// image of a version, or a clone data file (always a Dravian file: model 2507, sub code 0001).
namespace SimImageFile {

// The factory image for the options' version and band switches; a switch that is not given
// follows the band plan of that version and the TX-inhibit bits of option flags A.
clsZazEeprom FactoryImage(const SimOptions& options);

// Clone data file result codes (0 = done); error then says what went wrong.
[[nodiscard]] std::int16_t Load(const std::string& path, clsZazEeprom& image, std::string& error);
[[nodiscard]] std::int16_t Save(const std::string& path, const clsZazEeprom& image,
                                std::string& error);

} // namespace SimImageFile
