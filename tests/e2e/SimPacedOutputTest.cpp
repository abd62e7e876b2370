// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/PacedOutput.h"

#include <gtest/gtest.h>

namespace {

using Nanos = PacedOutput::Nanos;

constexpr Nanos kSecond = 1'000'000'000;
constexpr Nanos kStart = 5 * kSecond;

ByteString Bytes(std::size_t count) {
    ByteString bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

// Hands out everything due at each of the times and returns how many bytes went in total.
std::size_t DrainAt(PacedOutput& out, Nanos now) {
    const std::size_t due = out.Due(now).size();
    out.Consume(due);
    return due;
}

TEST(PacedOutputTest, UnpacedHandsOutEverythingAtOnceInOrder) {
    PacedOutput out(0);
    out.Add(kStart, Bytes(3));
    out.Add(kStart, {0xAA});
    const auto due = out.Due(kStart);
    EXPECT_EQ(ByteString(due.begin(), due.end()), (ByteString{0, 1, 2, 0xAA}));
    EXPECT_EQ(out.UntilNext(kStart), Nanos{0});
    out.Consume(due.size());
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(out.UntilNext(kStart).has_value());
}

TEST(PacedOutputTest, At9600BaudAByteIsDueEachTenBitTimes) {
    PacedOutput out(9600);
    out.Add(kStart, Bytes(960 * 2));
    // Byte k ends at start + k × 10/9600 s, rounded up to the nanosecond.
    const struct {
        Nanos at;
        std::size_t due;
    } points[] = {
        {kStart, 0},
        {kStart + 1'041'666, 0},
        {kStart + 1'041'667, 1},
        {kStart + 2'083'334, 2},
        {kStart + kSecond / 2, 480},
        {kStart + kSecond, 960},
        {kStart + 2 * kSecond, 1920},
        {kStart + 9 * kSecond, 1920},
    };
    for (const auto& p : points) {
        EXPECT_EQ(out.Due(p.at).size(), p.due) << "at +" << (p.at - kStart) << " ns";
    }
    EXPECT_EQ(out.UntilNext(kStart), Nanos{1'041'667});
}

TEST(PacedOutputTest, HandingOutInSmallStepsKeepsTheRateWithoutDrift) {
    PacedOutput out(9600);
    out.Add(kStart, Bytes(960));
    std::size_t sent = 0;
    for (Nanos t = kStart; t <= kStart + kSecond; t += 3'000'000) { // a 3 ms poll loop
        sent += DrainAt(out, t);
        EXPECT_LE(sent, static_cast<std::size_t>((t - kStart) * 960 / kSecond));
    }
    sent += DrainAt(out, kStart + kSecond);
    EXPECT_EQ(sent, 960u);
}

TEST(PacedOutputTest, IdleLineGivesNoBurstLater) {
    PacedOutput out(9600);
    out.Add(kStart, Bytes(2));
    EXPECT_EQ(DrainAt(out, kStart + kSecond), 2u);
    // Ten seconds of silence earn no credit: the next bytes start when they are queued.
    const Nanos later = kStart + 11 * kSecond;
    out.Add(later, Bytes(100));
    EXPECT_EQ(out.Due(later).size(), 0u);
    EXPECT_EQ(out.Due(later + 10'500'000).size(), 10u); // 10.5 ms: 100.8 bit times
}

TEST(PacedOutputTest, BytesQueuedWhileSendingFollowBackToBack) {
    PacedOutput out(9600);
    out.Add(kStart, Bytes(10));
    EXPECT_EQ(DrainAt(out, kStart + 5'000'000), 4u); // 5 ms: 4.8 bytes
    out.Add(kStart + 5'000'000, Bytes(10));
    EXPECT_EQ(DrainAt(out, kStart + 21'000'000), 16u); // 21 ms: all 20
}

TEST(PacedOutputTest, NewRateAppliesToBytesNotYetSent) {
    PacedOutput out(9600);
    out.Add(kStart, Bytes(200));
    const Nanos switchAt = kStart + 10'500'000;
    EXPECT_EQ(DrainAt(out, switchAt), 10u); // 10 bytes at 9600
    out.setBaud(switchAt, 38400);
    EXPECT_EQ(DrainAt(out, switchAt + 10'500'000), 40u); // 40 more at 38400
    EXPECT_EQ(out.baud(), 38400);
}

TEST(PacedOutputTest, ConsumingLessThanDueKeepsTheRest) {
    PacedOutput out(0);
    out.Add(kStart, {1, 2, 3});
    out.Consume(1);
    const auto due = out.Due(kStart);
    EXPECT_EQ(ByteString(due.begin(), due.end()), (ByteString{2, 3}));
    out.Consume(99);
    EXPECT_TRUE(out.empty());
}

// How late a run's last byte goes out is what the simulator's own slow wake-up adds to the
// line: measured from the byte's due time, never negative, nothing when unpaced.
TEST(PacedOutputTest, LateByTellsHowFarPastItsTimeTheLastByteWentOut) {
    const Nanos twoBytes = 2'083'334; // the end of byte 2 at 9600 baud, rounded up
    const struct {
        std::int32_t baud;
        Nanos handedOutAt;
        Nanos late;
    } cases[] = {
        {9600, kStart + twoBytes, 0},
        {9600, kStart + twoBytes + 5'000'000, 5'000'000},
        {0, kStart + 7'000'000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baud);
        PacedOutput out(c.baud);
        out.Add(kStart, Bytes(2));
        EXPECT_EQ(DrainAt(out, c.handedOutAt), 2u);
        EXPECT_EQ(out.LateBy(c.handedOutAt), c.late);
    }
}

TEST(PacedOutputTest, LongRunsDoNotOverflow) {
    PacedOutput out(38400);
    out.Add(kStart, Bytes(10));
    const Nanos tenYears = 10LL * 365 * 24 * 3600 * kSecond;
    EXPECT_EQ(out.Due(kStart + tenYears).size(), 10u);
}

} // namespace
