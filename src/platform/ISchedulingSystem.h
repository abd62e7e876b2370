// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The calls that lift the calling thread above other busy programs and put it back: its
// scheduling attributes, the process's limit on the CPU time a real-time thread may take
// without blocking (RLIMIT_RTTIME), and the watchdog that the limit's warning signal sets off.
// LinuxSchedulingSystem makes them; tests use a fake that keeps the kernel's rules.
class ISchedulingSystem {
public:
    // Linux's numbers for the policies and the flag used here.
    static constexpr std::uint32_t kNormalPolicy = 0;     // SCHED_OTHER
    static constexpr std::uint32_t kRoundRobinPolicy = 2; // SCHED_RR
    // Children of the thread start with normal scheduling. Once set, only a privileged thread
    // may clear it.
    static constexpr std::uint64_t kResetOnFork = 0x01;

    struct Attributes {
        std::uint32_t policy = kNormalPolicy;
        std::uint64_t flags = 0;
        std::int32_t nice = 0;
        std::uint32_t priority = 0;  // of a real-time policy, 1 the lowest
        std::uint64_t runtimeNs = 0; // of the normal policy: the time slice asked for
        bool operator==(const Attributes&) const = default;
    };

    // Microseconds of CPU a real-time thread may take without blocking: past the soft limit
    // the process gets SIGXCPU, past the hard one it is killed. Only a privileged process may
    // raise the hard limit.
    struct TimeLimit {
        static constexpr std::uint64_t kUnlimited = ~std::uint64_t{0};
        std::uint64_t soft = kUnlimited;
        std::uint64_t hard = kUnlimited;
        bool operator==(const TimeLimit&) const = default;
    };

    virtual ~ISchedulingSystem() = default;

    // The kernel's id of the calling thread.
    virtual std::uint64_t ThreadId() const = 0;
    [[nodiscard]] virtual bool ReadAttributes(Attributes& out) const = 0;
    // False when the system refuses them (a real-time policy without the privilege).
    [[nodiscard]] virtual bool WriteAttributes(const Attributes& attributes) = 0;
    [[nodiscard]] virtual bool ReadTimeLimit(TimeLimit& out) const = 0;
    [[nodiscard]] virtual bool WriteTimeLimit(const TimeLimit& limit) = 0;
    // From now on the soft limit's signal puts the calling thread back to fallback at once.
    // False when no watchdog can be set (another one is armed).
    [[nodiscard]] virtual bool ArmWatchdog(const Attributes& fallback) = 0;
    virtual void DisarmWatchdog() = 0;
    // Whether the watchdog has put the thread back since it was armed.
    virtual bool WatchdogFired() const = 0;
};
