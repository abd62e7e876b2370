// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShortTimeSlice.h"

#if defined(__linux__)
#include "platform/KernelSchedAttr.h"

#include <sched.h>

namespace {

// Changes only the calling thread's runtime field, and only under the normal fair policy; any
// other policy, or a failed read, leaves the thread untouched and gives false.
bool SetSlice(std::uint64_t sliceNs) {
    KernelSchedAttr attr;
    if (!ReadSchedAttr(0, attr) || attr.policy != SCHED_OTHER) {
        return false;
    }
    attr.size = sizeof attr;
    // Keeps the reset-on-fork bit if it was set and clears every other flag before the write.
    attr.flags &= kSchedFlagResetOnFork;
    attr.runtime = sliceNs;
    return WriteSchedAttr(0, attr);
}

} // namespace

std::uint64_t ShortTimeSlice::CurrentNs() {
    KernelSchedAttr attr;
    return ReadSchedAttr(0, attr) ? attr.runtime : 0;
}

bool ShortTimeSlice::Apply() {
    // A second Apply returns at once, so the slice saved by the first call is not replaced by the
    // short one.
    if (applied_) {
        return true;
    }
    KernelSchedAttr attr;
    if (!ReadSchedAttr(0, attr)) {
        return false;
    }
    // Saved before the write so Restore can put it back; if SetSlice fails, applied_ stays false
    // and Restore does nothing.
    previousNs_ = attr.runtime;
    applied_ = SetSlice(kSliceNs);
    return applied_;
}

void ShortTimeSlice::Restore() {
    if (applied_) {
        // A failed restore is ignored; the flag is cleared anyway so a later Apply starts afresh.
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
