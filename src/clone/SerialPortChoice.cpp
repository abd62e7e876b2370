// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/SerialPortChoice.h"

#include <algorithm>

std::string SerialPortChoice::DeviceKey(std::int16_t port) {
    return "ComDevice(" + std::to_string(port) + ")";
}

std::string SerialPortChoice::RangeText() {
    return "a port number from " + std::to_string(kFirstPort) + " to " + std::to_string(kLastPort);
}

// Clamps both ways, so a stored 7 shows in the window as 4 while Number still gives 7.
std::int16_t SerialPortChoice::WindowNumber() const {
    return std::clamp(number_, kFirstPort, kWindowPorts);
}

const std::string& SerialPortChoice::DevicePath(std::int16_t port) const {
    // A static empty string keeps the returned reference valid when the number is no port.
    static const std::string none;
    // devices_ has kLastPort + 1 entries, so once IsPortNumber passes the port number itself is in
    // range as an index.
    return IsPortNumber(port) ? devices_[static_cast<std::size_t>(port)] : none;
}

void SerialPortChoice::setDevicePath(std::int16_t port, const std::string& path) {
    if (IsPortNumber(port)) {
        devices_[static_cast<std::size_t>(port)] = path;
    }
}
