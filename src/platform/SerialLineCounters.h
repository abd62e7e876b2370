// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

// The error counts a serial driver keeps for its line (Linux TIOCGICOUNT). Comparing two
// readings tells which line events happened in between: a receive buffer overflow (bytes were
// dropped) or a fault of the received signal (framing, parity, break, UART overrun).
class SerialLineCounters {
public:
    struct Events {
        bool overflow = false;  // received bytes were lost for want of buffer room
        bool lineError = false; // a received byte was damaged or dropped by the UART
    };

    SerialLineCounters() = default;
    SerialLineCounters(std::int64_t frame, std::int64_t parity, std::int64_t breaks,
                       std::int64_t overrun, std::int64_t bufferOverrun)
        : frame_(frame), parity_(parity), breaks_(breaks), overrun_(overrun),
          bufferOverrun_(bufferOverrun) {}

    // The counts of the open device, or nothing when its driver keeps none (a pseudo-terminal).
    static std::optional<SerialLineCounters> Read(int fd);

    Events EventsSince(const SerialLineCounters& before) const;

private:
    std::int64_t frame_ = 0;
    std::int64_t parity_ = 0;
    std::int64_t breaks_ = 0;
    std::int64_t overrun_ = 0;
    std::int64_t bufferOverrun_ = 0;
};
