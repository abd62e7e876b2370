// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinuxSchedulingSystem.h"

#include "platform/RealtimeRaise.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sched.h>
#include <sys/resource.h>

namespace {

int Policy() {
    return ::sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
}

// The real calls on this thread: raised where the test runs with the privilege (as root in
// CI), left alone where it does not; either way everything is as before at the end.
TEST(LinuxSchedulingSystemTest, RaisesWhereAllowedAndPutsEverythingBack) {
    LinuxSchedulingSystem system;
    ISchedulingSystem::Attributes before;
    ISchedulingSystem::TimeLimit limitBefore;
    ASSERT_TRUE(system.ReadAttributes(before));
    ASSERT_TRUE(system.ReadTimeLimit(limitBefore));
    struct sigaction handlerBefore {};
    ASSERT_EQ(::sigaction(SIGXCPU, nullptr, &handlerBefore), 0);
    ASSERT_EQ(Policy(), SCHED_OTHER);

    RealtimeRaise realtime(system, nullptr);
    if (realtime.Raise() == RealtimeRaise::Choice::Realtime) {
        EXPECT_EQ(Policy(), SCHED_RR);
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_RTTIME, &limit), 0);
        EXPECT_EQ(limit.rlim_cur, RealtimeRaise::kWatchdogUs);
        // One watchdog at a time: the signal has one handler.
        LinuxSchedulingSystem other;
        EXPECT_FALSE(other.ArmWatchdog(before));
        // The signal the kernel sends when the thread has spun past the soft limit.
        ASSERT_EQ(::raise(SIGXCPU), 0);
        EXPECT_EQ(Policy(), SCHED_OTHER);
        EXPECT_TRUE(system.WatchdogFired());
    } else {
        EXPECT_EQ(Policy(), SCHED_OTHER);
        EXPECT_NE(realtime.Describe().find("real-time not permitted"), std::string::npos);
    }
    realtime.Restore();

    ISchedulingSystem::Attributes after;
    ISchedulingSystem::TimeLimit limitAfter;
    ASSERT_TRUE(system.ReadAttributes(after));
    ASSERT_TRUE(system.ReadTimeLimit(limitAfter));
    EXPECT_EQ(after, before);
    EXPECT_EQ(limitAfter, limitBefore);
    struct sigaction handlerAfter {};
    ASSERT_EQ(::sigaction(SIGXCPU, nullptr, &handlerAfter), 0);
    EXPECT_EQ(handlerAfter.sa_handler, handlerBefore.sa_handler);
}

} // namespace
