// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SimPtyPort.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Opens the simulator's pseudo-terminal raw at 9600 baud, non-blocking, and runs one exchange per
// Exchange call. That call keeps calling Pump until every byte is written and the Done test
// accepts received_, or until the deadline passes. Each Pump waits for input, and for room to
// write while bytes remain, then reads up to 4096 bytes into received_ and writes what fits,
// moving written forward. A hang-up or bad descriptor makes Pump return false and ends the
// exchange early.
int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

SimPtyPort::~SimPtyPort() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool SimPtyPort::Open(const std::string& path) {
    // O_NOCTTY keeps the pty from becoming this process's controlling terminal, and O_NONBLOCK
    // lets read and write return at once after poll.
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        return false;
    }
    termios mode{};
    if (tcgetattr(fd_, &mode) != 0) {
        return false;
    }
    cfmakeraw(&mode);
    cfsetspeed(&mode, B9600);
    return tcsetattr(fd_, TCSANOW, &mode) == 0;
}

bool SimPtyPort::Pump(const ByteString& bytes, std::size_t& written, int waitMs) {
    // POLLOUT is asked for only while bytes remain; a pty that can always be written would
    // otherwise wake poll at once and make the loop spin.
    pollfd fd{fd_, static_cast<short>(POLLIN | (written < bytes.size() ? POLLOUT : 0)), 0};
    const int ready = poll(&fd, 1, waitMs);
    if (ready <= 0) {
        // A timeout or an interrupted poll keeps the exchange going, but any other poll error ends
        // it.
        return ready == 0 || errno == EINTR;
    }
    if ((fd.revents & POLLIN) != 0) {
        std::array<std::uint8_t, 4096> chunk{};
        const ssize_t count = read(fd_, chunk.data(), chunk.size());
        if (count > 0) {
            received_.insert(received_.end(), chunk.begin(), chunk.begin() + count);
        }
    }
    if ((fd.revents & POLLOUT) != 0 && written < bytes.size()) {
        const ssize_t count = write(fd_, bytes.data() + written, bytes.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        }
    }
    // The simulator has gone (hang-up) or the descriptor is bad.
    return (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0;
}

ByteString SimPtyPort::Exchange(const ByteString& bytes, const Done& done, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    std::size_t written = 0;
    while (Clock::now() < deadline) {
        // Done is consulted only after every byte has gone out.
        if (written == bytes.size() && done(received_)) {
            break;
        }
        if (!Pump(bytes, written, RemainingMs(deadline))) {
            break;
        }
    }
    // Swapping received_ out means the next Exchange starts empty.
    ByteString taken;
    taken.swap(received_);
    return taken;
}
