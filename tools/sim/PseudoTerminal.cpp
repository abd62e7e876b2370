// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/PseudoTerminal.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A read larger than this is taken in several passes by the loop in ReadAvailable.
constexpr std::size_t kReadChunk = 4096;

bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// cfmakeraw turns off echo and translation. CLOCAL ignores modem control lines and CREAD enables
// the receiver. With VMIN 1 and VTIME 0, a blocking read returns as soon as one byte is there.
bool SetRaw(int fd) {
    termios mode{};
    if (tcgetattr(fd, &mode) != 0) {
        return false;
    }
    cfmakeraw(&mode);
    mode.c_cflag |= CLOCAL | CREAD;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return cfsetispeed(&mode, B9600) == 0 && cfsetospeed(&mode, B9600) == 0 &&
           tcsetattr(fd, TCSANOW, &mode) == 0;
}

// EINTR is treated like "nothing there": the call returns kOk and the next poll comes back.
bool IsRetryLater(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

PseudoTerminal::~PseudoTerminal() {
    Close();
}

std::int16_t PseudoTerminal::Open() {
    // Opening again first closes the old pair, so at most one pair is held.
    Close();
    masterFd_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd_ < 0) {
        return Fail("posix_openpt");
    }
    // grantpt and unlockpt must both succeed before the slave path can be opened.
    if (grantpt(masterFd_) != 0) {
        return Fail("grantpt");
    }
    if (unlockpt(masterFd_) != 0) {
        return Fail("unlockpt");
    }
    std::array<char, 128> name{};
    if (ptsname_r(masterFd_, name.data(), name.size()) != 0) {
        return Fail("ptsname_r");
    }
    slavePath_ = name.data();
    slaveFd_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveFd_ < 0) {
        return Fail("open " + slavePath_);
    }
    if (!SetRaw(slaveFd_)) {
        return Fail("raw mode on " + slavePath_);
    }
    // Only the master is made non-blocking; the slave is held open but never read here.
    if (!SetNonBlocking(masterFd_) || fcntl(masterFd_, F_SETFD, FD_CLOEXEC) != 0) {
        return Fail("non-blocking master");
    }
    return kOk;
}

void PseudoTerminal::Close() {
    if (slaveFd_ >= 0) {
        close(slaveFd_);
        slaveFd_ = -1;
    }
    if (masterFd_ >= 0) {
        close(masterFd_);
        masterFd_ = -1;
    }
}

// Reads until the master would block, so one call returns every pending byte. On a failure,
// received keeps the bytes read before it.
std::int16_t PseudoTerminal::ReadAvailable(ByteString& received) {
    received.clear();
    std::array<std::uint8_t, kReadChunk> chunk{};
    for (;;) {
        const ssize_t count = read(masterFd_, chunk.data(), chunk.size());
        if (count > 0) {
            received.insert(received.end(), chunk.begin(), chunk.begin() + count);
            continue;
        }
        if (count < 0 && IsRetryLater(errno)) {
            return kOk;
        }
        // End of file or EIO: no slave is open. The slave is held open here, so this is a
        // real fault.
        if (count == 0) {
            errno = EIO;
        }
        return Fail("read from the pseudo-terminal");
    }
}

// Stops at the first would-block with kOk and written below bytes.size(); the caller keeps the
// rest for later.
std::int16_t PseudoTerminal::WriteSome(std::span<const std::uint8_t> bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(masterFd_, bytes.data() + written, bytes.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && IsRetryLater(errno)) {
            return kOk;
        }
        return Fail("write to the pseudo-terminal");
    }
    return kOk;
}

// Uses errno as it is at the call, so nothing may change errno between the failing call and Fail.
std::int16_t PseudoTerminal::Fail(const std::string& what) {
    errorText_ = what + ": " + std::strerror(errno);
    return kFailed;
}
