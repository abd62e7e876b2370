// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RealtimeRaise.h"

#include "platform/IRealtimeKit.h"

#include <algorithm>

namespace {

using Attributes = ISchedulingSystem::Attributes;
using TimeLimit = ISchedulingSystem::TimeLimit;

// Appends a reason once, joined by "; ". A reason already in the text is not added again, so both
// raise attempts can report "no watchdog can be set" and it still appears once. For example,
// "real-time not permitted" then "RealtimeKit not available" gives "real-time not permitted;
// RealtimeKit not available".
void AddReason(std::string& reasons, const std::string& reason) {
    if (reasons.find(reason) == std::string::npos) {
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
}

} // namespace

RealtimeRaise::RealtimeRaise(ISchedulingSystem& system, IRealtimeKit* kit)
    : system_(system), kit_(kit) {}

// A thread already raised keeps its choice and state untouched. Otherwise the result, the
// drop-back flag and the reasons of any earlier Raise are cleared first.
RealtimeRaise::Choice RealtimeRaise::Raise() {
    if (Raised()) {
        return choice_;
    }
    choice_ = Choice::AsBefore;
    droppedBack_ = false;
    refusal_.clear();
    // Both readings are needed before anything changes, because Unguard and Restore write them
    // back; if either fails, the thread stays as it was.
    if (!system_.ReadAttributes(saved_) || !system_.ReadTimeLimit(savedLimit_)) {
        refusal_ = "the thread's scheduling cannot be read";
        return choice_;
    }
    if (saved_.policy != ISchedulingSystem::kNormalPolicy) {
        refusal_ = "the thread has a scheduling policy of its own";
        return choice_;
    }
    // The kit is asked only when raising on its own fails, so the reasons can hold both refusals.
    if (RaiseOnItsOwn()) {
        choice_ = Choice::Realtime;
    } else if (RaiseThroughKit()) {
        choice_ = Choice::RealtimeKit;
    }
    // restored_ is false only when something was raised, which makes Raised() true exactly then.
    restored_ = choice_ == Choice::AsBefore;
    return choice_;
}

bool RealtimeRaise::RaiseOnItsOwn() {
    priority_ = kPriority;
    const std::uint64_t hard = savedLimit_.hard;
    // Only the soft limit is lowered here. For example, with a saved hard limit of 150000 µs,
    // WatchdogLimit gives min(100000, 75000) = 75000, and the soft limit becomes the smaller of
    // that and the saved soft limit.
    if (!Guard({std::min(savedLimit_.soft, WatchdogLimit(hard)), hard})) {
        AddReason(refusal_, "no watchdog can be set");
        return false;
    }
    Attributes raised;
    raised.policy = ISchedulingSystem::kRoundRobinPolicy;
    raised.flags = ISchedulingSystem::kResetOnFork;
    raised.priority = priority_;
    // If the attributes are refused, the watchdog and the limit set by Guard are undone before
    // returning false.
    if (system_.WriteAttributes(raised)) {
        return true;
    }
    Unguard();
    AddReason(refusal_, "real-time not permitted");
    return false;
}

bool RealtimeRaise::RaiseThroughKit() {
    if (kit_ == nullptr) {
        return false;
    }
    const std::optional<std::int32_t> maxPriority = kit_->MaxRealtimePriority();
    const std::optional<std::int64_t> maxUs = kit_->RTTimeUSecMax();
    // Needing at least 2 µs keeps the soft limit below the hard one: a maximum of 2 gives a soft
    // limit of 1 µs.
    if (!maxPriority || !maxUs || *maxPriority < 1 || *maxUs < 2) {
        AddReason(refusal_, "RealtimeKit not available");
        return false;
    }
    // kPriority is 1 and the kit's maximum is at least 1 here, so the priority is 1.
    priority_ = std::min(kPriority, static_cast<std::uint32_t>(*maxPriority));
    // The service serves only a process whose hard limit is at most its own maximum.
    const std::uint64_t hard = std::min(savedLimit_.hard, static_cast<std::uint64_t>(*maxUs));
    // For example, with an unlimited saved hard limit and a kit maximum of 200000 µs, the hard
    // limit becomes 200000 and the soft limit at most 100000.
    if (!Guard({std::min(savedLimit_.soft, WatchdogLimit(hard)), hard})) {
        AddReason(refusal_, "no watchdog can be set");
        return false;
    }
    if (kit_->MakeThreadRealtime(system_.ThreadId(), priority_)) {
        return true;
    }
    Unguard();
    AddReason(refusal_, "RealtimeKit refused");
    return false;
}

bool RealtimeRaise::Guard(const TimeLimit& limit) {
    // What the thread falls back to; children reset to normal stays, as only a privileged
    // thread may clear it.
    Attributes fallback = saved_;
    fallback.flags |= ISchedulingSystem::kResetOnFork;
    // The watchdog is armed first. If the limit cannot then be written, the watchdog is disarmed
    // again, so a false return leaves nothing changed.
    if (!system_.ArmWatchdog(fallback)) {
        return false;
    }
    if (!system_.WriteTimeLimit(limit)) {
        system_.DisarmWatchdog();
        return false;
    }
    // Kept for Unguard's fallback and for the milliseconds that Describe reports.
    guardLimit_ = limit;
    return true;
}

// Called only after a successful Guard, so guardLimit_ holds the limit that Guard wrote.
void RealtimeRaise::Unguard() {
    system_.DisarmWatchdog();
    if (!system_.WriteTimeLimit(savedLimit_)) {
        // A lowered hard limit stays: the soft one goes back as far as it allows.
        static_cast<void>(system_.WriteTimeLimit(
            {std::min(savedLimit_.soft, guardLimit_.hard), guardLimit_.hard}));
    }
}

// Examples: an unlimited hard limit gives 100000 µs; a hard limit of 150000 gives 75000; a hard
// limit of 1 gives 1, because of the floor of 1.
std::uint64_t RealtimeRaise::WatchdogLimit(std::uint64_t hard) {
    if (hard == TimeLimit::kUnlimited) {
        return kWatchdogUs;
    }
    return std::max<std::uint64_t>(std::min(kWatchdogUs, hard / 2), 1);
}

void RealtimeRaise::Restore() {
    if (!Raised()) {
        return;
    }
    // Read before the attributes are written back, so DroppedBack reports this raise even after
    // the thread is restored.
    droppedBack_ = system_.WatchdogFired();
    if (!system_.WriteAttributes(saved_)) {
        Attributes kept = saved_;
        kept.flags |= ISchedulingSystem::kResetOnFork;
        // Keeping the children-reset flag is the fallback when the thread may not clear it.
        if (!system_.WriteAttributes(kept)) {
            // Raised() stays true, so a later Restore, or the destructor, tries again.
            return; // still raised: the watchdog stays on guard
        }
    }
    Unguard();
    restored_ = true;
}

// Describe divides the soft limit by 1000 to give milliseconds: 100000 µs is shown as "100 ms".
// While the thread is still raised, it also asks the system whether the watchdog has fired since.
std::string RealtimeRaise::Describe() const {
    if (choice_ == Choice::AsBefore) {
        return "normal, as before (" + refusal_ + ")";
    }
    std::string text =
        choice_ == Choice::RealtimeKit ? "real-time through RealtimeKit" : "real-time";
    text += ", round-robin at priority " + std::to_string(priority_) + " (back to normal after " +
            std::to_string(guardLimit_.soft / 1000) + " ms of CPU without a pause)";
    if (droppedBack_ || (Raised() && system_.WatchdogFired())) {
        text += "; the watchdog put it back to normal";
    }
    return text;
}
