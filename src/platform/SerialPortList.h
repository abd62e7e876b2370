// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// A serial port present on this computer, as the port choice shows it.
struct SerialPortEntry {
    std::string devicePath;  // e.g. /dev/ttyUSB0
    std::string description; // e.g. "FT232R USB UART (FTDI)"; may be empty
};

// The serial ports actually present, ordered by device path.
std::vector<SerialPortEntry> ListSerialPorts();
