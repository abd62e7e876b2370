// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinuxSerialDriverControl.h"

#include <linux/serial.h>
#include <linux/tty_flags.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>
#include <system_error>

// This ties the interface's constant to the kernel header, so a mismatch stops the build.
static_assert(ISerialDriverControl::kLowLatency == ASYNC_LOW_LATENCY);

LinuxSerialDriverControl& LinuxSerialDriverControl::Instance() {
    // The function-local static is built on the first call, and the same one is returned after
    // that.
    static LinuxSerialDriverControl control;
    return control;
}

bool LinuxSerialDriverControl::IsUsbAdapter(int fd) const {
    struct stat info {};
    // Only a character device has an entry under /sys/dev/char, keyed by its major and minor
    // numbers.
    if (::fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
        return false;
    }
    // The character device's entry names the bus of the device behind the tty.
    const std::string entry = "/sys/dev/char/" + std::to_string(major(info.st_rdev)) + ":" +
                              std::to_string(minor(info.st_rdev)) + "/device/subsystem";
    std::error_code error;
    // canonical follows the subsystem link to the bus's directory. With an error_code it reports a
    // missing entry instead of throwing.
    const std::filesystem::path bus = std::filesystem::canonical(entry, error);
    if (error) {
        return false; // a pseudo-terminal has no device behind it
    }
    const std::string name = bus.filename().string();
    // The directory's last component names the bus, for example "usb-serial" for an adapter driven
    // by a USB serial driver.
    return name == "usb-serial" || name == "usb";
}

bool LinuxSerialDriverControl::ReadFlags(int fd, int& flags) const {
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) {
        return false;
    }
    flags = serial.flags;
    return true;
}

bool LinuxSerialDriverControl::WriteFlags(int fd, int flags) {
    serial_struct serial{};
    // TIOCSSERIAL sets the whole structure, so the current one is read first and only its flags
    // are replaced.
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) {
        return false;
    }
    serial.flags = flags;
    return ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
}
