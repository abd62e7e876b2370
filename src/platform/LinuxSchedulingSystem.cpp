// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinuxSchedulingSystem.h"

#include "platform/KernelSchedAttr.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/resource.h>

namespace {

// What the signal handler needs, set before it is installed and left alone while it is.
std::atomic<bool> watchdogTaken{false};
// This is 0 whenever no watchdog is armed, and the handler then writes nothing.
std::atomic<pid_t> watchedThread{0};
std::atomic<bool> watchdogFired{false};
// This is plain, not atomic: ArmWatchdog writes it before sigaction installs the handler, and the
// handler only reads it.
KernelSchedAttr fallbackAttr;
struct sigaction previousAction {};

// The handler may interrupt any code at any moment, so the atomics it touches must be lock-free to
// be used from it.
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// The handler passes the watched thread's kernel id, not 0, so the fallback lands on that thread
// whichever thread of the process runs the handler.
void OnCpuLimit(int /*signal*/) {
    // The system call may change errno under the code the signal interrupted, so errno is saved
    // here and restored below.
    const int savedErrno = errno;
    const pid_t thread = watchedThread.load();
    if (thread != 0 && WriteSchedAttr(thread, fallbackAttr)) {
        watchdogFired.store(true);
    }
    errno = savedErrno;
}

// deadline and period keep KernelSchedAttr's zero defaults.
KernelSchedAttr ToKernel(const ISchedulingSystem::Attributes& attributes) {
    KernelSchedAttr attr;
    attr.policy = attributes.policy;
    attr.flags = attributes.flags;
    attr.nice = attributes.nice;
    attr.priority = attributes.priority;
    attr.runtime = attributes.runtimeNs;
    return attr;
}

// kUnlimited and RLIM_INFINITY stand for each other in both directions, so an unlimited value that
// is read and written back stays unlimited.
rlim_t ToRlim(std::uint64_t value) {
    return value == ISchedulingSystem::TimeLimit::kUnlimited ? RLIM_INFINITY
                                                             : static_cast<rlim_t>(value);
}

std::uint64_t FromRlim(rlim_t value) {
    return value == RLIM_INFINITY ? ISchedulingSystem::TimeLimit::kUnlimited
                                  : static_cast<std::uint64_t>(value);
}

} // namespace

std::uint64_t LinuxSchedulingSystem::ThreadId() const {
    return static_cast<std::uint64_t>(::gettid());
}

bool LinuxSchedulingSystem::ReadAttributes(Attributes& out) const {
    KernelSchedAttr attr;
    if (!ReadSchedAttr(0, attr)) {
        return false;
    }
    out.policy = attr.policy;
    // Only reset-on-fork is kept, so attributes that are read and written back carry that flag and
    // none of the others the kernel reports.
    out.flags = attr.flags & kSchedFlagResetOnFork;
    out.nice = attr.nice;
    out.priority = attr.priority;
    out.runtimeNs = attr.runtime;
    return true;
}

bool LinuxSchedulingSystem::WriteAttributes(const Attributes& attributes) {
    return WriteSchedAttr(0, ToKernel(attributes));
}

bool LinuxSchedulingSystem::ReadTimeLimit(TimeLimit& out) const {
    rlimit limit{};
    if (::getrlimit(RLIMIT_RTTIME, &limit) != 0) {
        return false;
    }
    out = {FromRlim(limit.rlim_cur), FromRlim(limit.rlim_max)};
    return true;
}

bool LinuxSchedulingSystem::WriteTimeLimit(const TimeLimit& limit) {
    const rlimit value{ToRlim(limit.soft), ToRlim(limit.hard)};
    return ::setrlimit(RLIMIT_RTTIME, &value) == 0;
}

bool LinuxSchedulingSystem::ArmWatchdog(const Attributes& fallback) {
    // exchange both tests and takes the process-wide slot. When another object already holds it,
    // this arm fails without touching that object's state.
    if (armed_ || watchdogTaken.exchange(true)) {
        return false;
    }
    // All the handler's state is set before sigaction installs it, so the handler never finds it
    // half written.
    fallbackAttr = ToKernel(fallback);
    watchdogFired.store(false);
    watchedThread.store(::gettid());
    struct sigaction action {};
    action.sa_handler = OnCpuLimit;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls the signal interrupts are restarted instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGXCPU, &action, &previousAction) != 0) {
        // On failure the slot is given back, so a later arm can try again.
        watchedThread.store(0);
        watchdogTaken.store(false);
        return false;
    }
    armed_ = true;
    return true;
}

void LinuxSchedulingSystem::DisarmWatchdog() {
    // An object that never armed returns here, so it cannot free the slot or the handler of the
    // object that holds them.
    if (!armed_) {
        return;
    }
    ::sigaction(SIGXCPU, &previousAction, nullptr);
    watchedThread.store(0);
    watchdogTaken.store(false);
    armed_ = false;
}

bool LinuxSchedulingSystem::WatchdogFired() const {
    // Each arm clears watchdogFired, so the answer covers only this object's current armed period.
    return armed_ && watchdogFired.load();
}
