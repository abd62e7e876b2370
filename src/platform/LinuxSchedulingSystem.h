// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ISchedulingSystem.h"

// The scheduling calls of Linux for the calling thread: sched_getattr/sched_setattr,
// RLIMIT_RTTIME, and a SIGXCPU handler as the watchdog. The handler is the process's, so one
// watchdog is armed at a time; while it is armed it takes SIGXCPU for itself and puts the
// thread back with one system call, and disarming gives the signal its previous handler.
class LinuxSchedulingSystem : public ISchedulingSystem {
public:
    LinuxSchedulingSystem() = default;
    ~LinuxSchedulingSystem() override { DisarmWatchdog(); }
    LinuxSchedulingSystem(const LinuxSchedulingSystem&) = delete;
    LinuxSchedulingSystem& operator=(const LinuxSchedulingSystem&) = delete;

    std::uint64_t ThreadId() const override;
    bool ReadAttributes(Attributes& out) const override;
    bool WriteAttributes(const Attributes& attributes) override;
    bool ReadTimeLimit(TimeLimit& out) const override;
    bool WriteTimeLimit(const TimeLimit& limit) override;
    bool ArmWatchdog(const Attributes& fallback) override;
    void DisarmWatchdog() override;
    bool WatchdogFired() const override;

private:
    bool armed_ = false;
};
