// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// What went wrong in a clone operation, as the port, the frame driver and the clone sequence
// report it.
struct CloneFailure {
    bool errCannotOpen = false;
    bool errOverflow = false;
    std::string portName = "COM1"; // "COM" and the number, or a device path
    std::int16_t driverLastError = 0;
    std::int16_t sequenceError = 0;
    // The write (or the service command) had begun to send the image: the radio is left
    // partly written.
    bool partlyWritten = false;
};

// The clone error message for the user: a headline naming the first cause found (port, then
// driver, then sequence), an empty line, "Check the following:", an empty line and the items
// to check, one per line. Lines are separated by CR LF; there is no line break at the end.
// A failure that left the radio partly written ends with PartlyWrittenText after an empty line.
std::string CloneErrorText(const CloneFailure& failure);

// Said of every write that ended after it had begun to send the image.
std::string PartlyWrittenText();
