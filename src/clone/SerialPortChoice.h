// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ClonePort.h"

#include <array>
#include <cstdint>
#include <string>

// The user's choice of serial port, one for the window, its setup dialog and the command line:
// the current port number, and the device path given to any port number ("" lets the number
// follow the default rule of the platform's port map). The serial line and the command line
// take any number kFirstPort … kLastPort; the window offers 1 … kWindowPorts (COM 1 … COM 4)
// and reads the number clamped to that range.
// In the profile, section "OPTION": "ComPort" holds the number, "ComDevice(n)" the device path
// of port n (PortChoiceProfile reads and writes them).
class SerialPortChoice {
public:
    static constexpr std::int16_t kFirstPort = ClonePort::imdMinComPortNum;
    static constexpr std::int16_t kLastPort = ClonePort::imdMaxComPortNum;
    static constexpr std::int16_t kWindowPorts = 4;

    static constexpr const char* kSection = "OPTION";
    static constexpr const char* kNumberKey = "ComPort";
    // "ComDevice(" + n + ")".
    static std::string DeviceKey(std::int16_t port);

    static bool IsPortNumber(long number) { return number >= kFirstPort && number <= kLastPort; }
    // "a port number from 1 to 10": the range in words, for messages and help texts.
    static std::string RangeText();

    // The number as stored or chosen, kept as it is.
    void setNumber(std::int16_t number) { number_ = number; }
    // The port the serial line uses: the number, or kFirstPort when it is no port.
    std::int16_t Number() const { return IsPortNumber(number_) ? number_ : kFirstPort; }
    // The window's current port: the number clamped to 1 … kWindowPorts.
    std::int16_t WindowNumber() const;

    // The device path given to the port number; "" when none is (or the number is no port).
    const std::string& DevicePath(std::int16_t port) const;
    // An empty path returns the port to the default rule; numbers that are no port are ignored.
    void setDevicePath(std::int16_t port, const std::string& path);

private:
    std::int16_t number_ = kFirstPort;
    std::array<std::string, kLastPort + 1> devices_{};
};
