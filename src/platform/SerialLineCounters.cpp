// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialLineCounters.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

std::optional<SerialLineCounters> SerialLineCounters::Read(int fd) {
    serial_icounter_struct counts{};
    // A negative descriptor, or an ioctl that fails (a driver that keeps no counts), gives nothing
    // rather than zeros.
    if (fd < 0 || ::ioctl(fd, TIOCGICOUNT, &counts) != 0) {
        return std::nullopt;
    }
    return SerialLineCounters(counts.frame, counts.parity, counts.brk, counts.overrun,
                              counts.buf_overrun);
}

SerialLineCounters::Events SerialLineCounters::EventsSince(const SerialLineCounters& before) const {
    // The counts only grow while the port is open; any change is an event.
    Events events;
    // Only a buffer overrun counts as lost bytes. A UART overrun is grouped with framing, parity
    // and break faults as a line error.
    events.overflow = bufferOverrun_ != before.bufferOverrun_;
    events.lineError = frame_ != before.frame_ || parity_ != before.parity_ ||
                       breaks_ != before.breaks_ || overrun_ != before.overrun_;
    return events;
}
