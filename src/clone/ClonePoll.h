// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

class ClonePort;
class ICloneErrorReport;
class clsZazKln3Sequence;

// One tick of the clone poll, the beat every clone moves on: the received bytes go to the frame
// driver, the driver runs its time-outs and the clone sequence takes one step. A port failure
// that no step has reported (bytes lost, the line gone) is then reported once through the error
// report, and the port is closed.
class ClonePoll {
public:
    // The beat when no bytes arrive.
    static constexpr int kIntervalMs = 50;

    ClonePoll(ClonePort& port, clsZazKln3Sequence& sequence) : port_(port), sequence_(sequence) {}
    ClonePoll(const ClonePoll&) = delete;
    ClonePoll& operator=(const ClonePoll&) = delete;

    // Not owned; nullptr reports nothing.
    void setErrorReport(ICloneErrorReport* report) { report_ = report; }

    void Tick();
    // How many more bytes the frame driver needs before it can act: a link need not wake its
    // reader for fewer.
    std::size_t BytesAwaited() const;
    // The line reported a receive or transmit fault: the frame under assembly cannot be trusted.
    void LineFault();

private:
    ClonePort& port_;
    clsZazKln3Sequence& sequence_;
    ICloneErrorReport* report_ = nullptr;
};
