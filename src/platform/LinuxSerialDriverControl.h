// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ISerialDriverControl.h"

// The serial driver of an open device, asked through the kernel: its bus in sysfs (a USB
// serial adapter sits on "usb-serial", or on "usb" as a modem-class device) and its
// TIOCGSERIAL / TIOCSSERIAL flags.
class LinuxSerialDriverControl : public ISerialDriverControl {
public:
    // The one every device uses unless it is given another.
    static LinuxSerialDriverControl& Instance();

    bool IsUsbAdapter(int fd) const override;
    bool ReadFlags(int fd, int& flags) const override;
    bool WriteFlags(int fd, int flags) override;
};
