// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/SerialPortChoice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The --port option of the clone verbs: a port number (SerialPortChoice's range) or a device
// path. It is taken out of the arguments before the shared option parser sees them.
class ClonePortOption {
public:
    // Removes "--port P" / "--port=P" from args. False, with the reason in error(), when the
    // value is missing or is neither a port number nor a path.
    [[nodiscard]] bool Extract(std::vector<std::string>& args);
    const std::string& error() const { return error_; }

    bool Given() const { return number_.has_value() || !devicePath_.empty(); }
    // The port number given; 1 when a device path was given instead.
    std::int16_t Number() const { return number_.value_or(SerialPortChoice::kFirstPort); }
    const std::optional<std::int16_t>& GivenNumber() const { return number_; }
    // The device path given; "" when a number was given.
    const std::string& DevicePath() const { return devicePath_; }

    // Takes the stored choice's number when none was given on the command line.
    void UseStoredNumber(std::int16_t number);
    // The device the profile assigns to the port number (as the window's port choice keeps
    // it); "" for the default rule. Ignored when a device path was given.
    const std::string& MappedDevicePath() const { return mappedDevicePath_; }
    void setMappedDevicePath(const std::string& path) { mappedDevicePath_ = path; }

private:
    bool Take(const std::string& value);

    std::optional<std::int16_t> number_;
    std::string devicePath_;
    std::string mappedDevicePath_;
    std::string error_;
};
