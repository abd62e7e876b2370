// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a serial port's driver tells and takes beyond the terminal settings: whether the port is
// a USB serial adapter, and its serial flags (Linux TIOCGSERIAL / TIOCSSERIAL), among them the
// request for low latency. LinuxSerialDriverControl asks the kernel; tests use a fake.
class ISerialDriverControl {
public:
    // The flag asking the driver to hand received bytes on at once (ASYNC_LOW_LATENCY).
    static constexpr int kLowLatency = 1 << 13;

    virtual ~ISerialDriverControl() = default;

    virtual bool IsUsbAdapter(int fd) const = 0;
    // False when the driver keeps no serial flags (a pseudo-terminal).
    [[nodiscard]] virtual bool ReadFlags(int fd, int& flags) const = 0;
    // Replaces the flags, everything else the driver keeps as it is; false when refused.
    [[nodiscard]] virtual bool WriteFlags(int fd, int flags) = 0;
};
