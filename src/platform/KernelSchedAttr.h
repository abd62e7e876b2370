// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

// The kernel's scheduling attributes of a thread (sched_setattr(2)), which the C library does
// not declare, with the two calls that read and write them. Thread 0 is the calling thread.
struct KernelSchedAttr {
    std::uint32_t size = sizeof(KernelSchedAttr);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtime = 0; // for the fair scheduler: the slice asked for, in nanoseconds
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};

// The one flag of sched_getattr's answer that a write must carry over: once set, only a
// privileged thread may clear it.
inline constexpr std::uint64_t kSchedFlagResetOnFork = 0x01;

inline bool ReadSchedAttr(pid_t thread, KernelSchedAttr& attr) {
    attr = KernelSchedAttr{};
    return syscall(SYS_sched_getattr, thread, &attr, sizeof attr, 0) == 0;
}

// Async-signal-safe: a plain system call.
inline bool WriteSchedAttr(pid_t thread, const KernelSchedAttr& attr) {
    return syscall(SYS_sched_setattr, thread, &attr, 0) == 0;
}
