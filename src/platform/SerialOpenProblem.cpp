// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialOpenProblem.h"

#include <grp.h>
#include <sys/stat.h>

#include <vector>

namespace {

// The group named when the device's owner cannot be found.
constexpr const char* kDefaultGroup = "dialout";

} // namespace

SerialOpenProblem SerialOpenProblem::ForPortNumber(std::int16_t port) {
    // The number is kept as text in place of a path, so Text names port 3 "COM3".
    return SerialOpenProblem(Kind::NoAdapter, std::to_string(port));
}

std::string SerialOpenProblem::Text() const {
    switch (kind_) {
    case Kind::None:
        return {};
    case Kind::NoAdapter:
        return "No serial port is known as COM" + device_ +
               ": no USB serial adapter (/dev/ttyUSB*, /dev/ttyACM*) is connected. Connect the "
               "cloning cable, or give the device path of the port.";
    case Kind::NotFound:
        return "The serial port " + device_ + " does not exist.";
    case Kind::NoPermission: {
        // The group is looked up from the device each time the text is made, so it names the group
        // that owns the device now.
        const std::string group = OwningGroup(device_);
        return "You may not open the serial port " + device_ + ". Add your user to the " + group +
               " group (sudo usermod -aG " + group + " $USER), then log out and in again.";
    }
    case Kind::InUse:
        return "The serial port " + device_ + " is in use by another program.";
    case Kind::BadSettings:
        return "The serial port " + device_ + " refused the line settings (" + detail_ + ").";
    case Kind::Other:
        return "The serial port " + device_ + " cannot be opened (" + detail_ + ").";
    }
    // Reached only if kind_ holds a value outside the enumerators.
    return {};
}

std::string SerialOpenProblem::OwningGroup(const std::string& devicePath) {
    struct stat info {};
    if (::stat(devicePath.c_str(), &info) != 0) {
        return kDefaultGroup;
    }
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(4096);
    // The buffer has a fixed 4096 bytes. A lookup that fails for any reason, including a buffer
    // too small for the entry, falls back to the default group.
    if (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->gr_gid == 0) {
        // A root-owned device is opened through sudo or a udev rule, not a group.
        return kDefaultGroup;
    }
    // The name points into the local buffer; it is copied into the returned string before the
    // buffer is freed.
    return found->gr_name;
}
