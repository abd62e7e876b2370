// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RealtimeRaise.h"

#include "FakeSchedulingSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Attributes = ISchedulingSystem::Attributes;
using TimeLimit = ISchedulingSystem::TimeLimit;
using Choice = RealtimeRaise::Choice;

constexpr std::uint64_t kUnlimited = TimeLimit::kUnlimited;

class RealtimeRaiseTest : public ::testing::Test {
protected:
    FakeSchedulingSystem system;
    FakeRealtimeKit kit{system};
    // Declared after system, so it is initialised from the fake's starting attributes and can be
    // compared with the state after Restore.
    const Attributes before = system.attributes;
};

TEST_F(RealtimeRaiseTest, APrivilegedThreadRunsRealTimeUnderTheWatchdogAndComesBackExactly) {
    system.privileged = true;
    RealtimeRaise raise(system, &kit);
    ASSERT_EQ(raise.Raise(), Choice::Realtime);
    // Round-robin with reset-on-fork at RealtimeRaise::kPriority, and the other fields zero.
    EXPECT_EQ(system.attributes,
              (Attributes{ISchedulingSystem::kRoundRobinPolicy, ISchedulingSystem::kResetOnFork, 0,
                          RealtimeRaise::kPriority, 0}));
    // The hard limit is left alone: a thread with CAP_SYS_NICE alone could not raise it again.
    EXPECT_EQ(system.limit, (TimeLimit{RealtimeRaise::kWatchdogUs, kUnlimited}));
    ASSERT_TRUE(system.armed);
    // The watchdog is armed with the starting attributes plus reset-on-fork; these are what it
    // puts back when it fires.
    Attributes fallback = before;
    fallback.flags = ISchedulingSystem::kResetOnFork;
    EXPECT_EQ(system.fallback, fallback);
    // A privileged thread sets its policy itself, so the kit is never asked.
    EXPECT_TRUE(kit.requests.empty());
    EXPECT_EQ(raise.Describe(), "real-time, round-robin at priority 1 (back to normal after "
                                "100 ms of CPU without a pause)");

    EXPECT_EQ(raise.Raise(), Choice::Realtime); // raised already: the first state is kept
    raise.Restore();
    EXPECT_EQ(system.attributes, before);
    // Restore returns the default time limit, not the limit set for the watchdog.
    EXPECT_EQ(system.limit, TimeLimit{});
    EXPECT_FALSE(system.armed);
    EXPECT_FALSE(raise.Raised());
    raise.Restore(); // a second time changes nothing
    EXPECT_EQ(system.attributes, before);
}

TEST_F(RealtimeRaiseTest, AnOrdinaryUserGetsRealTimeFromRealtimeKit) {
    // The fake is unprivileged, and the kit grants priorities up to 20 and at most 200000 µs, so
    // only the kit route can succeed.
    kit.maxPriority = 20;
    kit.maxUs = 200000;
    {
        RealtimeRaise raise(system, &kit);
        ASSERT_EQ(raise.Raise(), Choice::RealtimeKit);
        ASSERT_EQ(kit.requests.size(), 1u);
        EXPECT_EQ(kit.requests[0],
                  std::make_pair(FakeSchedulingSystem::kThreadId, RealtimeRaise::kPriority));
        EXPECT_TRUE(system.RealTime());
        // The service's hard limit, and the watchdog's soft one well before it.
        EXPECT_EQ(system.limit, (TimeLimit{100000, 200000}));
        EXPECT_TRUE(system.armed);
        EXPECT_NE(raise.Describe().find("real-time through RealtimeKit"), std::string::npos);
    } // going, it puts the thread back
    // As far as an ordinary process may: reset-on-fork cannot be cleared, nor the hard limit
    // raised; the soft limit follows the hard one.
    Attributes kept = before;
    kept.flags = ISchedulingSystem::kResetOnFork;
    EXPECT_EQ(system.attributes, kept);
    // Worked through: the hard limit stays at the service's 200000 µs, and the soft limit, 100000
    // while raised, rises to match it.
    EXPECT_EQ(system.limit, (TimeLimit{200000, 200000}));
    EXPECT_FALSE(system.armed);
}

TEST_F(RealtimeRaiseTest, ARefusalLeavesTheThreadAsItWas) {
    const struct {
        const char* what;
        std::function<void(FakeSchedulingSystem&, FakeRealtimeKit&)> setUp;
        bool askKit;
        TimeLimit limitAfter;
        const char* reason;
    } cases[] = {
        {"no service asked", [](auto&, auto&) {}, false, {}, "real-time not permitted"},
        {"no service",
         [](auto&, FakeRealtimeKit& k) { k.maxPriority.reset(); },
         true,
         {},
         "real-time not permitted; RealtimeKit not available"},
        {"service refuses",
         [](auto&, FakeRealtimeKit& k) { k.grants = false; },
         true,
         // the hard limit it asked for cannot be raised again
         {200000, 200000},
         "real-time not permitted; RealtimeKit refused"},
        {"no watchdog",
         [](FakeSchedulingSystem& s, auto&) { s.watchdogTakenElsewhere = true; },
         true,
         {},
         "no watchdog can be set"},
        {"unreadable",
         [](FakeSchedulingSystem& s, auto&) { s.readable = false; },
         true,
         {},
         "the thread's scheduling cannot be read"},
        {"real-time already",
         [](FakeSchedulingSystem& s, auto&) {
             // A policy the thread already has counts as its own choice, and the raise leaves it
             // alone.
             s.attributes.policy = ISchedulingSystem::kRoundRobinPolicy;
         },
         true,
         {},
         "the thread has a scheduling policy of its own"},
    };
    // Each case uses fresh fakes so no setup leaks into the next case; the fixture's members go
    // unused here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSchedulingSystem fresh;
        FakeRealtimeKit freshKit(fresh);
        c.setUp(fresh, freshKit);
        const Attributes start = fresh.attributes;
        // When askKit is false no kit is passed, so privilege is the only route left, and the
        // fresh fake does not have it here.
        RealtimeRaise raise(fresh, c.askKit ? &freshKit : nullptr);
        EXPECT_EQ(raise.Raise(), Choice::AsBefore);
        EXPECT_EQ(fresh.attributes, start);
        EXPECT_EQ(fresh.limit, c.limitAfter);
        EXPECT_FALSE(fresh.armed);
        // The reason is matched exactly inside "normal, as before (...)", so any change to
        // RealtimeRaise's wording must also be made in this table.
        EXPECT_EQ(raise.Describe(), std::string("normal, as before (") + c.reason + ")");
        // Restore after a refused raise must change nothing.
        raise.Restore();
        EXPECT_EQ(fresh.attributes, start);
    }
}

TEST_F(RealtimeRaiseTest, TheWatchdogPutsASpinningThreadBack) {
    system.privileged = true;
    RealtimeRaise raise(system, &kit);
    ASSERT_EQ(raise.Raise(), Choice::Realtime);
    // Stands for the kernel signal at the soft limit; afterwards the thread is no longer
    // real-time, though Restore has not yet run.
    system.SpinPastTheLimit();
    EXPECT_FALSE(system.RealTime());
    EXPECT_NE(raise.Describe().find("the watchdog put it back to normal"), std::string::npos);
    raise.Restore();
    // DroppedBack stays true after Restore, so the drop can still be reported later.
    EXPECT_TRUE(raise.DroppedBack());
    EXPECT_EQ(system.attributes, before);
    EXPECT_EQ(system.limit, TimeLimit{});
    EXPECT_FALSE(system.armed);
}

} // namespace
