// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/IRealtimeKit.h"
#include "platform/ISchedulingSystem.h"

#include <optional>
#include <utility>
#include <vector>

// A thread's scheduling as the kernel keeps it, with the kernel's rules for a process with or
// without the privilege: a real-time policy, clearing reset-on-fork and raising the hard
// limit need it, and the soft limit never exceeds the hard one.
class FakeSchedulingSystem : public ISchedulingSystem {
public:
    static constexpr std::uint64_t kThreadId = 4242;

    bool privileged = false;
    bool readable = true;
    bool watchdogTakenElsewhere = false;
    Attributes attributes{kNormalPolicy, 0, 0, 0, 100000};
    TimeLimit limit;
    bool armed = false;
    Attributes fallback;
    bool fired = false;

    std::uint64_t ThreadId() const override { return kThreadId; }
    bool ReadAttributes(Attributes& out) const override {
        out = attributes;
        return readable;
    }
    bool WriteAttributes(const Attributes& wanted) override {
        const bool clearsResetOnFork =
            (attributes.flags & kResetOnFork) != 0 && (wanted.flags & kResetOnFork) == 0;
        if (!privileged && (wanted.policy != kNormalPolicy || clearsResetOnFork)) {
            return false;
        }
        attributes = wanted;
        return true;
    }
    bool ReadTimeLimit(TimeLimit& out) const override {
        out = limit;
        return readable;
    }
    bool WriteTimeLimit(const TimeLimit& wanted) override {
        if (wanted.soft > wanted.hard || (!privileged && wanted.hard > limit.hard)) {
            return false;
        }
        limit = wanted;
        return true;
    }
    bool ArmWatchdog(const Attributes& wanted) override {
        if (armed || watchdogTakenElsewhere) {
            return false;
        }
        armed = true;
        fired = false;
        fallback = wanted;
        return true;
    }
    void DisarmWatchdog() override { armed = false; }
    bool WatchdogFired() const override { return armed && fired; }

    // The soft limit ran out: the signal reaches the watchdog.
    void SpinPastTheLimit() {
        if (armed) {
            attributes = fallback;
            fired = true;
        }
    }
    bool RealTime() const { return attributes.policy != kNormalPolicy; }
};

// RealtimeKit as the service behaves: it serves only a process whose hard limit is at most
// its maximum, and then makes the thread round-robin with reset-on-fork.
class FakeRealtimeKit : public IRealtimeKit {
public:
    explicit FakeRealtimeKit(FakeSchedulingSystem& system) : system_(system) {}

    std::optional<std::int32_t> maxPriority = 20;
    std::optional<std::int64_t> maxUs = 200000;
    bool grants = true;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> requests;

    std::optional<std::int32_t> MaxRealtimePriority() override { return maxPriority; }
    std::optional<std::int64_t> RTTimeUSecMax() override { return maxUs; }
    bool MakeThreadRealtime(std::uint64_t threadId, std::uint32_t priority) override {
        requests.emplace_back(threadId, priority);
        if (!grants || !maxUs || system_.limit.hard > static_cast<std::uint64_t>(*maxUs)) {
            return false;
        }
        system_.attributes = {ISchedulingSystem::kRoundRobinPolicy, ISchedulingSystem::kResetOnFork,
                              0, priority, 0};
        return true;
    }

private:
    FakeSchedulingSystem& system_;
};
