// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/SerialPortChoice.h"

#include <cstdint>
#include <string>
#include <vector>

// Port numbers to device paths. Linux has no COM1: a number stands for a configured device
// path when one is set, otherwise for the n-th USB serial adapter present (all /dev/ttyUSB*
// in numeric order, then all /dev/ttyACM*), so that a cable at /dev/ttyUSB0 is port 1 with
// no set-up at all. The configured paths and the current number are the user's port choice,
// which this map owns for the window and the command line.
class SerialPortMap {
public:
    SerialPortChoice& choice() { return choice_; }
    const SerialPortChoice& choice() const { return choice_; }

    // An empty path returns the port to its default. Numbers that are no port are ignored.
    void setDevicePath(std::int16_t port, const std::string& path) {
        choice_.setDevicePath(port, path);
    }
    std::string configuredPath(std::int16_t port) const { return choice_.DevicePath(port); }

    // The device behind the port number, or "" when nothing is configured and fewer USB serial
    // adapters are present than the number asks for.
    std::string DevicePath(std::int16_t port) const;

    // The default rule over the names found in the device folder (order of names irrelevant).
    static std::string DefaultDevicePath(std::int16_t port, const std::vector<std::string>& names,
                                         const std::string& devDir = "/dev");
    // The names in devDir that look like USB serial adapters.
    static std::vector<std::string> UsbSerialNames(const std::string& devDir = "/dev");

    // Where the device listing is taken from; tests point it at a folder of their own.
    void setDeviceFolder(const std::string& devDir) { devDir_ = devDir; }

private:
    SerialPortChoice choice_;
    std::string devDir_ = "/dev";
};
