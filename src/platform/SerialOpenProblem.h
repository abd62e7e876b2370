// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// Why a serial port could not be opened, in words that tell the user what to do about it.
class SerialOpenProblem {
public:
    enum class Kind {
        None,
        NoAdapter,    // a port number with no device behind it
        NotFound,     // the device path does not exist
        NoPermission, // the user may not open the device
        InUse,        // another program holds the device
        BadSettings,  // the line settings were refused
        Other,
    };

    SerialOpenProblem() = default;
    SerialOpenProblem(Kind kind, std::string device, std::string detail = {})
        : kind_(kind), device_(std::move(device)), detail_(std::move(detail)) {}

    static SerialOpenProblem ForPortNumber(std::int16_t port);

    Kind kind() const { return kind_; }
    // One or two sentences; "" when there is no problem.
    std::string Text() const;

    // The group that owns a device (the group whose members may open it), "dialout" when the
    // device cannot be examined.
    static std::string OwningGroup(const std::string& devicePath);

private:
    Kind kind_ = Kind::None;
    std::string device_; // the path, or the port number for NoAdapter
    std::string detail_;
};
