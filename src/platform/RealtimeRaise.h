// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ISchedulingSystem.h"

#include <cstdint>
#include <string>

class IRealtimeKit;

// Makes the calling thread real-time while it must keep pace with a line, so that a busy
// desktop does not delay its wake-ups, and puts it back afterwards. In order of preference:
// - real-time scheduling of its own (round-robin at the lowest priority, children reset to
//   normal), where the process may (root, CAP_SYS_NICE or RLIMIT_RTPRIO);
// - the same through the desktop's RealtimeKit service, as audio programs ask for it;
// - otherwise nothing changes.
// A watchdog guards the raised thread: after kWatchdogUs of CPU without a pause (a thread
// that spins) the system's warning signal puts it back to normal at once, so it can never
// hold a processor. Nothing here waits; a refusal leaves the thread as it was.
//
// Restore puts back the thread's attributes, the limit and the watchdog. One thing cannot go
// back: RealtimeKit asks for a hard limit that an ordinary process cannot raise again. It
// matters only to real-time threads, and the process has none once the thread is back.
class RealtimeRaise {
public:
    enum class Choice { AsBefore, Realtime, RealtimeKit };

    static constexpr std::uint32_t kPriority = 1;
    static constexpr std::uint64_t kWatchdogUs = 100000;

    // kit may be nullptr: no RealtimeKit is asked.
    RealtimeRaise(ISchedulingSystem& system, IRealtimeKit* kit);
    ~RealtimeRaise() { Restore(); }
    RealtimeRaise(const RealtimeRaise&) = delete;
    RealtimeRaise& operator=(const RealtimeRaise&) = delete;

    // Raises the calling thread if it can; a thread already raised stays as it is.
    Choice Raise();
    // Puts back what Raise changed; nothing when it changed nothing.
    void Restore();
    bool Raised() const { return choice_ != Choice::AsBefore && !restored_; }
    // Of the last Raise.
    Choice choice() const { return choice_; }
    // Whether the watchdog put the thread back during the last raise.
    bool DroppedBack() const { return droppedBack_; }
    // What the last Raise gave, in words: "real-time, round-robin at priority 1 (…)",
    // "real-time through RealtimeKit, …", or "normal, as before (why)".
    std::string Describe() const;

private:
    bool RaiseOnItsOwn();
    bool RaiseThroughKit();
    // Arms the watchdog and sets the limit; false, with nothing changed, when it cannot.
    bool Guard(const ISchedulingSystem::TimeLimit& limit);
    void Unguard();
    // The soft limit that warns before the hard one kills.
    static std::uint64_t WatchdogLimit(std::uint64_t hard);

    ISchedulingSystem& system_;
    IRealtimeKit* kit_;
    Choice choice_ = Choice::AsBefore;
    bool restored_ = true;
    bool droppedBack_ = false;
    std::uint32_t priority_ = kPriority;
    ISchedulingSystem::Attributes saved_;
    ISchedulingSystem::TimeLimit savedLimit_;
    ISchedulingSystem::TimeLimit guardLimit_;
    std::string refusal_; // why the thread stays as before
};
