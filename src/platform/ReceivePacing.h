// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

// How long the serial link may stop watching the device while its reader awaits a run of bytes:
// the run's wire time at the line's rate, less its last bytes, which are watched one by one so
// that a late timer never delays the reader.
//
// A line that delivers faster than its nominal rate (a pseudo-terminal, an adapter that buffers)
// shows itself by the whole run having come before the sleep ended. Each such sleep halves the
// following ones, down to none; each sleep that ends before the run is complete lengthens them
// by a quarter, up to the wire time. So a fast line is not slowed to the nominal rate, and the
// sleeps settle just below its real rate rather than swinging around it.
class ReceivePacing {
public:
    // Bytes watched one by one at the end of a run (4 ms at 9600 baud). Each costs a wake-up.
    static constexpr std::size_t kWatchedTail = 4;

    explicit ReceivePacing(std::int32_t baud = 9600) : baud_(baud > 0 ? baud : 1) {}

    // Starts a sleep while a run of awaited bytes comes; returns its length in milliseconds,
    // 0 when the device should be watched at once.
    int Begin(std::size_t awaited);
    // Bytes taken from the device during the sleep; true when the whole run has come, so the
    // sleep should end now.
    [[nodiscard]] bool Took(std::size_t count);
    // The sleep ran its full length; count bytes were taken at its end.
    void Expired(std::size_t count);

private:
    void Overslept();

    std::int32_t baud_;
    double scale_ = 1.0; // of the wire time at the nominal rate
    std::size_t awaited_ = 0;
    std::size_t taken_ = 0;
};
