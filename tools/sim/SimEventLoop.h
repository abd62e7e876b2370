// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/PacedOutput.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimRadio.h"
#include "sim/UsbAdapterDelivery.h"

#include <cstdint>
#include <optional>
#include <string>

// The simulator's main loop: bytes from the pseudo-terminal go to the radio, its output goes
// back (paced or not, and through a USB serial adapter if one is played), until a stop signal
// arrives, the watched parent process ends or the line has been idle too long. Waits in
// poll(); never spins.
class SimEventLoop {
public:
    static constexpr std::int16_t kStopped = 0;
    static constexpr std::int16_t kFailed = 1;

    static constexpr std::int32_t kWireBaud = 9600;
    static constexpr std::int32_t kServiceBaud = 38400;

    struct Settings {
        bool realtime = false;
        std::int32_t parentPid = 0;     // 0: not watched
        std::int32_t idleTimeoutMs = 0; // 0: never
        std::int32_t paceBaud = 0;      // without realtime: pace at this rate; 0: unpaced
        // The program receives through a USB serial adapter with this latency timer
        // (UsbAdapterDelivery); 0: straight from the line.
        std::int32_t adapterLatencyMs = 0;
        std::int32_t adapterBufferBytes =
            static_cast<std::int32_t>(UsbAdapterDelivery::kDefaultBufferSize);
    };

    // signalFd: a signalfd for the stop signals (blocked by the caller).
    SimEventLoop(PseudoTerminal& pty, SimRadio& radio, int signalFd, const Settings& settings);

    // kStopped (stopReason says why) or kFailed (errorText says what failed).
    [[nodiscard]] std::int16_t Run();
    const std::string& stopReason() const { return stopReason_; }
    const std::string& errorText() const { return errorText_; }
    // Paced output: the runs of bytes (each ends when the queue empties) and how late, in
    // total, their last bytes went out (after the line, or the adapter, had them ready). A
    // reader waiting for a run's end waited that long for the simulator, not for the line.
    std::int64_t pacedRuns() const { return pacedRuns_; }
    std::int64_t lateNanos() const { return lateNanos_; }
    // The runs the program answered (sent bytes after their last byte went out) and the time
    // those answers took in total, the simulator's own reading of them included.
    std::int64_t answeredRuns() const { return answeredRuns_; }
    std::int64_t answerNanos() const { return answerNanos_; }
    // When the first byte came from the program and the last went to it, in nanoseconds of
    // the steady clock (CLOCK_MONOTONIC, which other processes read too); 0 when none did.
    std::int64_t firstInAt() const { return firstInAt_; }
    std::int64_t lastOutAt() const { return lastOutAt_; }

private:
    using Nanos = PacedOutput::Nanos;

    static Nanos Now();
    // How long the loop may wait for input; nothing = until input comes.
    std::optional<Nanos> PollTimeout(Nanos now) const;
    bool ShouldStop(Nanos now);
    [[nodiscard]] std::int16_t TakeInput(Nanos now);
    [[nodiscard]] std::int16_t FlushDue(Nanos now);
    // The bytes the program may have by now: off the line, or handed out by the adapter.
    std::span<const std::uint8_t> DueToProgram(Nanos now);
    void ConsumeDue(std::size_t count);
    bool RunEnded() const;
    void FollowBaud(Nanos now);

    PseudoTerminal& pty_;
    SimRadio& radio_;
    int signalFd_;
    Settings settings_;
    PacedOutput output_;
    std::optional<UsbAdapterDelivery> adapter_;
    Nanos lastTraffic_ = 0;
    bool lineFull_ = false;
    std::int64_t pacedRuns_ = 0;
    std::int64_t lateNanos_ = 0;
    std::int64_t answeredRuns_ = 0;
    std::int64_t answerNanos_ = 0;
    Nanos firstInAt_ = 0;
    Nanos lastOutAt_ = 0;
    std::optional<Nanos> runEndedAt_; // the last paced run, until the program answers it
    std::string stopReason_;
    std::string errorText_;
};
