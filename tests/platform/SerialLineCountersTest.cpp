// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialLineCounters.h"

#include "PseudoTerminalPair.h"

#include <gtest/gtest.h>

namespace {

TEST(SerialLineCountersTest, ALostByteIsAnOverflowAndADamagedOneALineError) {
    // The counters are framing, parity, break, UART overrun and buffer overrun, going by the case
    // names; each case raises one or more of them above this baseline.
    const SerialLineCounters before(3, 1, 0, 2, 5);
    struct Case {
        const char* what;
        SerialLineCounters now;
        bool overflow;
        bool lineError;
    };
    const Case cases[] = {
        {"nothing new", SerialLineCounters(3, 1, 0, 2, 5), false, false},
        {"framing error", SerialLineCounters(4, 1, 0, 2, 5), false, true},
        {"parity error", SerialLineCounters(3, 2, 0, 2, 5), false, true},
        {"break", SerialLineCounters(3, 1, 1, 2, 5), false, true},
        {"UART overrun", SerialLineCounters(3, 1, 0, 3, 5), false, true},
        {"buffer overrun", SerialLineCounters(3, 1, 0, 2, 6), true, false},
        {"both", SerialLineCounters(4, 1, 0, 2, 9), true, true},
    };
    for (const Case& c : cases) {
        // Only growth since before counts. "both" raises framing by 1 and buffer overrun by 4, so
        // it sets both flags, while the first four counters alone give only a line error.
        const SerialLineCounters::Events events = c.now.EventsSince(before);
        EXPECT_EQ(events.overflow, c.overflow) << c.what;
        EXPECT_EQ(events.lineError, c.lineError) << c.what;
    }
}

TEST(SerialLineCountersTest, APseudoTerminalKeepsNoCounters) {
    PseudoTerminalPair pty;
    ASSERT_TRUE(pty.ok());
    // A pseudo-terminal keeps no such counters, so Read gives no value rather than zeros, and an
    // invalid descriptor gives none either.
    EXPECT_FALSE(SerialLineCounters::Read(pty.masterFd()).has_value());
    EXPECT_FALSE(SerialLineCounters::Read(-1).has_value());
}

} // namespace
