// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// While a clone runs, the thread of its poll loop asks the scheduler for short time slices, so
// that its brief wake-ups (the end of an echo, the next packet to send) run at once even when
// other programs keep both processors busy: the fair scheduler lets a waking thread with a
// short slice go before a running one sooner. It needs no privilege; where the system does not
// offer it, nothing changes. Restore puts back the slice the thread had.
class ShortTimeSlice {
public:
    // The slice asked for: 0.1 ms, the shortest the scheduler grants.
    static constexpr std::uint64_t kSliceNs = 100000;

    ShortTimeSlice() = default;
    ~ShortTimeSlice() { Restore(); }
    ShortTimeSlice(const ShortTimeSlice&) = delete;
    ShortTimeSlice& operator=(const ShortTimeSlice&) = delete;

    // True when the calling thread now runs with the short slice.
    bool Apply();
    void Restore();
    bool Applied() const { return applied_; }
    // The slice the calling thread runs with, in nanoseconds; 0 where it cannot be known.
    static std::uint64_t CurrentNs();

private:
    bool applied_ = false;
    std::uint64_t previousNs_ = 0;
};
