// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

// A pseudo-terminal whose far end (the slave path) is opened by the code under test as its
// serial port, while the test plays the radio on the master side.
class PseudoTerminalPair {
public:
    PseudoTerminalPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            const char* name = ::ptsname(master_);
            slavePath_ = name != nullptr ? name : "";
        }
    }
    ~PseudoTerminalPair() { CloseMaster(); }
    PseudoTerminalPair(const PseudoTerminalPair&) = delete;
    PseudoTerminalPair& operator=(const PseudoTerminalPair&) = delete;

    bool ok() const { return master_ >= 0 && !slavePath_.empty(); }
    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }

    // Writes as much as the terminal takes now; returns the count written.
    std::size_t Send(const ByteString& bytes) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // Everything the code under test has written so far (waits up to waitMs for the first byte).
    ByteString Receive(int waitMs = 0) {
        ByteString got;
        pollfd fd{master_, POLLIN, 0};
        if (::poll(&fd, 1, waitMs) <= 0) {
            return got;
        }
        std::uint8_t buffer[4096];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) {
            got.insert(got.end(), buffer, buffer + n);
        }
        return got;
    }
    void CloseMaster() {
        if (master_ >= 0) {
            ::close(master_);
            master_ = -1;
        }
    }

private:
    int master_ = -1;
    std::string slavePath_;
};
