// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/clsZazProfileIO.h"
#include "clone/SerialPortChoice.h"

// Where the serial port choice is kept: section "OPTION" of the profile, "ComPort" for the
// number and "ComDevice(1)" … "ComDevice(10)" for the device paths. The profile's current
// section is put back afterwards.
namespace PortChoiceProfile {

// Takes the number (default 1) and the device paths; a port that already has a device path
// (given on the command line) keeps it.
void Load(clsZazProfileIO& profile, SerialPortChoice& choice);

// Stores the number: the window's (first in the section, before "ToolBar", as the window has
// always written it) or the port the command line's setup found the radio on.
[[nodiscard]] bool SaveNumber(clsZazProfileIO& profile, std::int16_t number);

// Stores the device paths of the ports the window offers (1 … 4).
[[nodiscard]] bool SaveDevices(clsZazProfileIO& profile, const SerialPortChoice& choice);

} // namespace PortChoiceProfile
