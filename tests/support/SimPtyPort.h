// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <chrono>
#include <functional>
#include <string>

// The program's end of the simulator's pseudo-terminal: opened raw, non-blocking, and read
// and written only with bounded waits.
class SimPtyPort {
public:
    using Millis = std::chrono::milliseconds;
    using Done = std::function<bool(const ByteString& received)>;

    SimPtyPort() = default;
    ~SimPtyPort();
    SimPtyPort(const SimPtyPort&) = delete;
    SimPtyPort& operator=(const SimPtyPort&) = delete;

    bool Open(const std::string& path);

    // Writes bytes (taking in whatever arrives meanwhile), then reads until done says so or
    // the timeout has passed. Returns everything received since the last call.
    ByteString Exchange(const ByteString& bytes, const Done& done, Millis timeout);

private:
    bool Pump(const ByteString& bytes, std::size_t& written, int waitMs);

    int fd_ = -1;
    ByteString received_;
};
