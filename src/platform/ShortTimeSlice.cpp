// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShortTimeSlice.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace {

// The kernel's scheduling attributes (sched_setattr(2)); the C library may not declare them.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime; // for the fair scheduler: the slice asked for
    std::uint64_t deadline;
    std::uint64_t period;
};

bool GetAttr(SchedAttr& attr) {
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    return syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) == 0;
}

bool SetSlice(std::uint64_t sliceNs) {
    SchedAttr attr;
    if (!GetAttr(attr) || attr.policy != SCHED_OTHER) {
        return false;
    }
    attr.size = sizeof attr;
    attr.flags = 0;
    attr.runtime = sliceNs;
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}

} // namespace

std::uint64_t ShortTimeSlice::CurrentNs() {
    SchedAttr attr;
    return GetAttr(attr) ? attr.runtime : 0;
}

bool ShortTimeSlice::Apply() {
    if (applied_) {
        return true;
    }
    SchedAttr attr;
    if (!GetAttr(attr)) {
        return false;
    }
    previousNs_ = attr.runtime;
    applied_ = SetSlice(kSliceNs);
    return applied_;
}

void ShortTimeSlice::Restore() {
    if (applied_) {
        static_cast<void>(SetSlice(previousNs_));
        applied_ = false;
    }
}

#else

std::uint64_t ShortTimeSlice::CurrentNs() {
    return 0;
}

bool ShortTimeSlice::Apply() {
    return false;
}

void ShortTimeSlice::Restore() {}

#endif
