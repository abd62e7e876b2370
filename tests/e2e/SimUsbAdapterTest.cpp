// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/UsbAdapterDelivery.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Nanos = UsbAdapterDelivery::Nanos;

// Every time in this file is in nanoseconds, so cases write their times as multiples of this
// millisecond.
constexpr Nanos kMs = 1'000'000;
// Arrivals and probes are offsets from this plugging-in time; the latency timer counts its 16 ms
// periods from here.
constexpr Nanos kPlugged = 1000 * kMs;
constexpr Nanos kLatency = 16 * kMs;

struct Arrival {
    Nanos at; // after plugging in
    std::size_t count;
};
// Due does not remove bytes, so handedOut counts every byte due so far, not only the new ones;
// probes must therefore rise in time.
struct Probe {
    Nanos at;
    std::size_t handedOut; // in all, by then
};

TEST(UsbAdapterDeliveryTest, HoldsBytesUntilTheBufferIsFullOrTheTimerRunsOut) {
    const struct {
        const char* what;
        std::size_t buffer;
        std::vector<Arrival> arrivals;
        std::vector<Probe> probes;
    } cases[] = {
        {"a short frame waits for the timer",
         62,
         {{1 * kMs, 5}, {10 * kMs, 5}},
         {{10 * kMs, 0}, {16 * kMs - 1, 0}, {16 * kMs, 10}}},
        // The timer runs from the plugging in: a byte just before it runs out waits little.
        {"the timer does not start with the byte", 62, {{15 * kMs, 1}}, {{16 * kMs, 1}}},
        {"bytes after a time-out wait for the next one",
         62,
         {{10 * kMs, 1}, {20 * kMs, 1}},
         {{16 * kMs, 1}, {31 * kMs, 1}, {32 * kMs, 2}}},
        {"a full buffer goes at once", 4, {{5 * kMs, 9}}, {{5 * kMs, 8}, {16 * kMs, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UsbAdapterDelivery adapter(kPlugged, c.buffer, kLatency);
        std::uint8_t next = 0;
        // Bytes are numbered 0, 1, 2… as they arrive, so the final check can see that the order
        // was kept.
        for (const Arrival& a : c.arrivals) {
            for (std::size_t i = 0; i < a.count; ++i) {
                adapter.Add(kPlugged + a.at, next++);
            }
        }
        for (const Probe& p : c.probes) {
            EXPECT_EQ(adapter.Due(kPlugged + p.at).size(), p.handedOut)
                << "at " << p.at / kMs << " ms";
        }
        // Handed out in the order they came off the wire.
        const auto all = adapter.Due(kPlugged + 1000 * kMs);
        ASSERT_EQ(all.size(), next);
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i], i);
        }
    }
}

TEST(UsbAdapterDeliveryTest, TellsWhenToLookAgainAndHowLateBytesWereTaken) {
    UsbAdapterDelivery adapter(kPlugged, 62, kLatency);
    EXPECT_FALSE(adapter.UntilNext(kPlugged).has_value());
    EXPECT_TRUE(adapter.empty());
    adapter.Add(kPlugged + 20 * kMs, 0xA1);
    adapter.Add(kPlugged + 21 * kMs, 0xA2);
    // The two bytes came after the 16 ms time-out, so they wait for the next one at 32 ms: 32 − 21
    // = 11 ms.
    EXPECT_EQ(adapter.UntilNext(kPlugged + 21 * kMs), 11 * kMs);
    EXPECT_FALSE(adapter.empty());

    // Taken 3 ms after the adapter handed them out at 32 ms, one at a time.
    const Nanos taken = kPlugged + 35 * kMs;
    ASSERT_EQ(adapter.Due(taken).size(), 2u);
    // Once bytes are due, UntilNext reports zero rather than a future time.
    EXPECT_EQ(adapter.UntilNext(taken), Nanos{0});
    // Consume removes bytes from the front, so the next Due starts at the second byte, 0xA2.
    adapter.Consume(1);
    EXPECT_EQ(adapter.Due(taken).size(), 1u);
    EXPECT_EQ(adapter.Due(taken)[0], 0xA2);
    adapter.Consume(1);
    EXPECT_TRUE(adapter.empty());
    // LateBy measures from the moment the bytes were handed out (32 ms) to the time they were
    // taken (35 ms), which gives 3 ms.
    EXPECT_EQ(adapter.LateBy(taken), 3 * kMs);
}

} // namespace
