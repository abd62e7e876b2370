// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimEventLoop.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kNanosPerMilli = 1'000'000;
// How often the watched parent is looked for while nothing else happens.
constexpr std::int64_t kParentCheckNanos = 200 * kNanosPerMilli;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

} // namespace

// The output is paced at kWireBaud in realtime mode, otherwise at paceBaud, where 0 means unpaced.
// The adapter exists only with a positive latency.
SimEventLoop::SimEventLoop(PseudoTerminal& pty, SimRadio& radio, int signalFd,
                           const Settings& settings)
    : pty_(pty), radio_(radio), signalFd_(signalFd), settings_(settings),
      output_(settings.realtime ? kWireBaud : settings.paceBaud) {
    if (settings.adapterLatencyMs > 0) {
        adapter_.emplace(Now(), static_cast<std::size_t>(settings.adapterBufferBytes),
                         settings.adapterLatencyMs * kNanosPerMilli);
    }
}

std::int16_t SimEventLoop::Run() {
    // The idle timer starts with the loop, so a program that never sends also times out.
    lastTraffic_ = Now();
    for (;;) {
        const Nanos now = Now();
        // Checked each turn before waiting, so a parent that ended or an idle timeout is noticed
        // within one poll timeout.
        if (ShouldStop(now)) {
            return kStopped;
        }
        std::array<pollfd, 2> fds{};
        fds[0].fd = pty_.masterFd();
        // POLLOUT is asked for only after a short write; otherwise a writable master would wake
        // poll on every turn.
        fds[0].events = static_cast<short>(POLLIN | (lineFull_ ? POLLOUT : 0));
        fds[1].fd = signalFd_;
        fds[1].events = POLLIN;
        // To the nanosecond: a paced byte handed out a millisecond late would slow every frame.
        const std::optional<Nanos> wait = PollTimeout(now);
        const timespec timeout{static_cast<time_t>(wait.value_or(0) / kNanosPerSecond),
                               static_cast<long>(wait.value_or(0) % kNanosPerSecond)};
        // No timeout means waiting without limit: nothing is queued and no timer is set.
        const int ready = ppoll(fds.data(), fds.size(), wait ? &timeout : nullptr, nullptr);
        // EINTR counts as a turn without events; the loop checks again and waits again.
        if (ready < 0 && errno != EINTR) {
            errorText_ = std::string("poll: ") + std::strerror(errno);
            return kFailed;
        }
        // A signal ends the loop before any input of the same turn is handled.
        if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            const ssize_t got = read(signalFd_, &info, sizeof info);
            stopReason_ = got == static_cast<ssize_t>(sizeof info)
                              ? std::string("signal ") + strsignal(static_cast<int>(info.ssi_signo))
                              : std::string("signal");
            return kStopped;
        }
        // The clock is read again because the wait may have been long; input and output use the
        // wake-up time.
        const Nanos after = Now();
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0 &&
            TakeInput(after) != PseudoTerminal::kOk) {
            return kFailed;
        }
        if (ready > 0 && (fds[0].revents & POLLOUT) != 0) {
            lineFull_ = false;
        }
        // Runs on every turn, with or without events, because the poll timeout is how paced bytes
        // become due.
        if (FlushDue(after) != PseudoTerminal::kOk) {
            return kFailed;
        }
    }
}

SimEventLoop::Nanos SimEventLoop::Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes the smallest of the pending waits, with negative waits clipped to 0, and none when no wait
// applies. While the line is full the output timers are ignored and POLLOUT wakes the loop.
// Example: a byte due in 1 ms with the parent check at 200 ms gives 1 ms.
std::optional<SimEventLoop::Nanos> SimEventLoop::PollTimeout(Nanos now) const {
    std::optional<Nanos> timeout;
    const auto take = [&timeout](Nanos wait) {
        wait = std::max<Nanos>(wait, 0);
        timeout = std::min(timeout.value_or(wait), wait);
    };
    if (!lineFull_) {
        if (const auto next = output_.UntilNext(now)) {
            take(*next);
        }
        if (adapter_) {
            if (const auto next = adapter_->UntilNext(now)) {
                take(*next);
            }
        }
    }
    if (settings_.parentPid > 0) {
        take(kParentCheckNanos);
    }
    if (settings_.idleTimeoutMs > 0) {
        take(lastTraffic_ + settings_.idleTimeoutMs * kNanosPerMilli - now);
    }
    return timeout;
}

bool SimEventLoop::ShouldStop(Nanos now) {
    // Signal 0 only tests whether the process exists. Only ESRCH ends the loop; other errors keep
    // it running.
    if (settings_.parentPid > 0 && kill(settings_.parentPid, 0) != 0 && errno == ESRCH) {
        stopReason_ = "process " + std::to_string(settings_.parentPid) + " has ended";
        return true;
    }
    // Traffic is any byte read or written, so a stream the program no longer takes counts as
    // idle too.
    if (settings_.idleTimeoutMs > 0 &&
        now - lastTraffic_ >= settings_.idleTimeoutMs * kNanosPerMilli) {
        stopReason_ = "idle for " + std::to_string(settings_.idleTimeoutMs) + " ms";
        return true;
    }
    return false;
}

std::int16_t SimEventLoop::TakeInput(Nanos now) {
    ByteString received;
    if (pty_.ReadAvailable(received) != PseudoTerminal::kOk) {
        errorText_ = pty_.errorText();
        return PseudoTerminal::kFailed;
    }
    if (!received.empty()) {
        // The first input after a finished run is the program's answer, and the delay since the
        // run's last byte is added to answerNanos_.
        if (runEndedAt_) {
            ++answeredRuns_;
            answerNanos_ += std::max<Nanos>(now - *runEndedAt_, 0);
            runEndedAt_.reset();
        }
        lastTraffic_ = now;
        if (firstInAt_ == 0) {
            firstInAt_ = now;
        }
        // The rate is followed before the reply is queued, so the switch happens while the output
        // may still be empty.
        FollowBaud(now);
        output_.Add(now, radio_.Receive(received));
    }
    return PseudoTerminal::kOk;
}

std::int16_t SimEventLoop::FlushDue(Nanos now) {
    const auto due = DueToProgram(now);
    if (due.empty() || lineFull_) {
        return PseudoTerminal::kOk;
    }
    std::size_t written = 0;
    if (pty_.WriteSome(due, written) != PseudoTerminal::kOk) {
        errorText_ = pty_.errorText();
        return PseudoTerminal::kFailed;
    }
    // Only what the line took leaves the queue; the rest waits for the next turn.
    ConsumeDue(written);
    // A run ends when everything queued has gone out. The lateness of its last byte, measured
    // where the program takes it, is added up.
    if (RunEnded()) {
        ++pacedRuns_;
        lateNanos_ += adapter_ ? adapter_->LateBy(now) : output_.LateBy(now);
        runEndedAt_ = now;
    }
    // A short write marks the line full, which stops the output timers until POLLOUT.
    lineFull_ = written < due.size();
    lastTraffic_ = now;
    lastOutAt_ = now;
    // Once the last byte sent at the old rate is gone, the rate may switch.
    FollowBaud(now);
    return PseudoTerminal::kOk;
}

// Without an adapter the program gets the paced output directly. With one, bytes due off the wire
// go into the adapter stamped with their wire due time, not now, so a late wake-up does not add to
// its latency. The output is emptied at once, and the program gets what the adapter lets out.
std::span<const std::uint8_t> SimEventLoop::DueToProgram(Nanos now) {
    if (!adapter_) {
        return output_.Due(now);
    }
    // Off the line into the adapter, each byte at the time it came off the line.
    const auto offTheLine = output_.Due(now);
    for (std::size_t i = 0; i < offTheLine.size(); ++i) {
        adapter_->Add(output_.DueAt(i), offTheLine[i]);
    }
    output_.Consume(offTheLine.size());
    return adapter_->Due(now);
}

void SimEventLoop::ConsumeDue(std::size_t count) {
    if (adapter_) {
        adapter_->Consume(count);
    } else {
        output_.Consume(count);
    }
}

// Without an adapter, unpaced output never ends a run, so the run counts cover paced output only.
bool SimEventLoop::RunEnded() const {
    if (adapter_) {
        return output_.empty() && adapter_->empty();
    }
    return output_.empty() && output_.baud() > 0;
}

void SimEventLoop::FollowBaud(Nanos now) {
    // After the service command the program talks at 38400 baud; switch once the bytes that
    // went out at the old rate (the command's echo) are gone.
    if (!settings_.realtime || !output_.empty()) {
        return;
    }
    // In realtime mode the rate follows the radio: kServiceBaud in service mode, kWireBaud
    // otherwise.
    const std::int32_t baud = radio_.serviceMode() ? kServiceBaud : kWireBaud;
    if (baud != output_.baud()) {
        output_.setBaud(now, baud);
    }
}
