// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LowLatencyRequest.h"

#include "platform/ISerialDriverControl.h"
#include "platform/PosixSerialDevice.h"

#include "PseudoTerminalPair.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Outcome = LowLatencyRequest::Outcome;

// The bit the request sets and clears; the cases build each expected write by OR-ing it onto
// kOtherFlags, so a put-back can be checked to restore exactly the other bits.
constexpr int kLowLatency = ISerialDriverControl::kLowLatency;
constexpr int kOtherFlags = 0x0040 | 0x1000; // flags of the driver that must stay as they are

// A driver's serial flags, with every write recorded.
class FakeDriverControl : public ISerialDriverControl {
public:
    // Each switch lets a case make the fake act as a different port or driver: not an adapter,
    // flags unreadable, or writes refused.
    bool usbAdapter = true;
    bool keepsFlags = true;
    bool takesWrites = true;
    int flags = kOtherFlags;
    // Every requested value in call order, refused ones included, so a case can see that the
    // put-back follows the ask and happens only once.
    std::vector<int> writes;

    bool IsUsbAdapter(int) const override { return usbAdapter; }
    bool ReadFlags(int, int& out) const override {
        out = flags;
        // out is filled even when false is returned, so the "driver keeps no flags" case shows the
        // request writes nothing on flags it could not read.
        return keepsFlags;
    }
    bool WriteFlags(int, int wanted) override {
        writes.push_back(wanted);
        // A refused write is still recorded but leaves flags unchanged, which is why "driver
        // refuses" expects one write and no put-back.
        if (takesWrites) {
            flags = wanted;
        }
        return takesWrites;
    }
};

// Traced for "adapter": flags start at 0x1040, Ask writes 0x1040 with kLowLatency added, the first
// PutBack writes 0x1040 back, and the second PutBack adds nothing.
TEST(LowLatencyRequestTest, AnAdapterIsAskedAndPutBackOtherPortsAreLeftAlone) {
    const struct {
        const char* what;
        bool usbAdapter;
        bool keepsFlags;
        bool takesWrites;
        int flags;
        Outcome outcome;
        std::vector<int> writes; // asking, then putting back
    } cases[] = {
        {"adapter",
         true,
         true,
         true,
         kOtherFlags,
         Outcome::Granted,
         {kOtherFlags | kLowLatency, kOtherFlags}},
        {"already low latency",
         true,
         true,
         true,
         kOtherFlags | kLowLatency,
         Outcome::AlreadyOn,
         {}},
        {"driver refuses",
         true,
         true,
         false,
         kOtherFlags,
         Outcome::Refused,
         {kOtherFlags | kLowLatency}},
        {"driver keeps no flags", true, false, true, kOtherFlags, Outcome::Refused, {}},
        {"pseudo-terminal", false, false, false, kOtherFlags, Outcome::NotUsbAdapter, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDriverControl control;
        control.usbAdapter = c.usbAdapter;
        control.keepsFlags = c.keepsFlags;
        control.takesWrites = c.takesWrites;
        control.flags = c.flags;
        LowLatencyRequest request(control);
        EXPECT_EQ(request.Ask(3), c.outcome);
        request.PutBack(3);
        request.PutBack(3); // once only
        EXPECT_EQ(control.writes, c.writes);
        // Whatever the outcome, the flags end where they began, either because nothing was written
        // or because the ask was undone.
        EXPECT_EQ(control.flags, c.flags);
        EXPECT_EQ(request.outcome(), c.outcome); // still told after the port closed
    }
}

// The real device with the fake control: Open asks once and Close puts back once, so exactly two
// writes reach the driver.
TEST(LowLatencyRequestTest, TheDeviceAsksAtOpenAndPutsBackBeforeItCloses) {
    PseudoTerminalPair pty;
    ASSERT_TRUE(pty.ok());
    FakeDriverControl control;
    PosixSerialDevice device(control);
    ASSERT_EQ(device.Open(pty.slavePath(), 9600).kind(), SerialOpenProblem::Kind::None);
    EXPECT_EQ(device.lowLatency().outcome(), Outcome::Granted);
    EXPECT_EQ(control.flags, kOtherFlags | kLowLatency);
    device.Close();
    EXPECT_EQ(control.flags, kOtherFlags);
    EXPECT_EQ(control.writes.size(), 2u);

    // The kernel's own answer for a pseudo-terminal: no adapter, nothing asked, the port works.
    PosixSerialDevice plain;
    ASSERT_EQ(plain.Open(pty.slavePath(), 9600).kind(), SerialOpenProblem::Kind::None);
    EXPECT_EQ(plain.lowLatency().outcome(), Outcome::NotUsbAdapter);
    std::size_t written = 0;
    // One byte written to the slave must appear at the master within 1000 ms, which shows the port
    // works even though no low latency was asked for.
    EXPECT_EQ(plain.Write({0x55}, written), PosixSerialDevice::Result::Done);
    EXPECT_EQ(pty.Receive(1000), ByteString{0x55});
}

} // namespace
