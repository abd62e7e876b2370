// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSerialLink.h"

#include "PseudoTerminalPair.h"
#include "support/QtTestApp.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

class QtSerialLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        QtTestApp();
        ASSERT_TRUE(pty.ok());
    }

    // Runs the event loop until the link has received want bytes, and returns them.
    ByteString ReceiveAtLink(QtSerialLink& link, std::size_t want) {
        ByteString got;
        ProcessEventsUntil([&] {
            const ByteString more = link.ReadAll();
            got.insert(got.end(), more.begin(), more.end());
            return got.size() >= want;
        });
        return got;
    }

    PseudoTerminalPair pty;
};

TEST_F(QtSerialLinkTest, CarriesBytesBothWaysAndKeepsTheTransmitBudget) {
    QtSerialLink link;
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0) << link.openProblem().Text();
    EXPECT_TRUE(link.IsOpen());
    EXPECT_EQ(link.baudRate(), 9600);
    EXPECT_EQ(link.BytesFreeToSend(), ISerialLink::kTransmitBufferSize);

    const ByteString request = {0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x25, 0x07, 0x00, 0x00, 0xFD};
    link.Write(request);
    ByteString atRadio;
    ProcessEventsUntil([&] {
        const ByteString more = pty.Receive();
        atRadio.insert(atRadio.end(), more.begin(), more.end());
        return atRadio.size() >= request.size();
    });
    EXPECT_EQ(atRadio, request);

    // Every byte value passes untouched: no line-end or control-character handling.
    ByteString all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    QSignalSpy arrived(&link, &QtSerialLink::readyRead);
    ASSERT_EQ(pty.Send(all), all.size());
    EXPECT_TRUE(ProcessEventsUntil([&] { return arrived.count() >= 1; }));
    EXPECT_EQ(ReceiveAtLink(link, all.size()), all);
    EXPECT_FALSE(link.errCannotOpen());
    EXPECT_FALSE(link.errOverflow());
}

TEST_F(QtSerialLinkTest, AnOpenPortKeepsItsSettingsUntilClosed) {
    QtSerialLink link;
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0);
    EXPECT_EQ(link.OpenDevice(pty.slavePath(), 38400), 0);
    EXPECT_EQ(link.baudRate(), 9600);

    link.Close();
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.BytesFreeToSend(), 0);
    EXPECT_TRUE(link.ReadAll().empty());
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 38400), 0);
    EXPECT_EQ(link.baudRate(), 38400);
}

TEST_F(QtSerialLinkTest, PortNumberOpensTheMappedDevice) {
    QtSerialLink link;
    TempFolder emptyDev;
    link.portMap().setDeviceFolder(emptyDev.path().string());
    link.portMap().setDevicePath(2, pty.slavePath());
    ASSERT_EQ(link.OpenPort(2, 9600), 0) << link.openProblem().Text();
    EXPECT_EQ(link.devicePath(), pty.slavePath());
    link.Close();

    // No adapter behind port 1 in an empty device folder.
    EXPECT_EQ(link.OpenPort(1, 9600), 1);
    EXPECT_TRUE(link.errCannotOpen());
    EXPECT_EQ(link.openProblem().kind(), SerialOpenProblem::Kind::NoAdapter);
}

TEST_F(QtSerialLinkTest, FailedOpenIsStickyUntilCleared) {
    QtSerialLink link;
    TempFolder folder;
    const std::string missing = folder.file("ttyUSB9");
    EXPECT_EQ(link.OpenDevice(missing, 9600), 1);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(link.errCannotOpen());
    EXPECT_EQ(link.openProblem().kind(), SerialOpenProblem::Kind::NotFound);
    EXPECT_NE(link.openProblem().Text().find(missing), std::string::npos);

    // Survives a close and a later successful open, as the error report comes later.
    link.Close();
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0);
    EXPECT_TRUE(link.errCannotOpen());
    link.ClearErrors();
    EXPECT_FALSE(link.errCannotOpen());
    EXPECT_EQ(link.openProblem().kind(), SerialOpenProblem::Kind::None);
}

TEST_F(QtSerialLinkTest, SomethingThatIsNotASerialPortCannotBeOpened) {
    QtSerialLink link;
    TempFolder folder;
    const std::string plainFile = folder.file("notatty");
    TempFolder::write(plainFile, "");
    EXPECT_EQ(link.OpenDevice(plainFile, 9600), 1);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(link.errCannotOpen());
    EXPECT_FALSE(link.openProblem().Text().empty());
}

// A radio that talks faster than the program reads fills the link's buffer: the rest waits in
// the device, and nothing is lost or reported as an overflow.
TEST_F(QtSerialLinkTest, ABurstLargerThanTheReceiveBufferArrivesWhole) {
    QtSerialLink link;
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0);
    ByteString burst(3 * ISerialLink::kReceiveBufferSize);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        burst[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    std::size_t sent = 0;
    const auto sendMore = [&] {
        sent +=
            pty.Send(ByteString(burst.begin() + static_cast<std::ptrdiff_t>(sent), burst.end()));
    };
    // The program takes nothing for a while: the link's buffer fills, the rest waits.
    ProcessEventsUntil(
        [&] {
            sendMore();
            return false;
        },
        300);
    ByteString got;
    ProcessEventsUntil([&] {
        sendMore();
        const ByteString more = link.ReadAll();
        got.insert(got.end(), more.begin(), more.end());
        return got.size() >= burst.size();
    });
    EXPECT_EQ(got, burst);
    EXPECT_FALSE(link.errOverflow());
    EXPECT_TRUE(link.IsOpen());
}

// While the reader waits for a long frame the link does not watch the device, but bytes are
// never left behind: ReadAll takes them at once, and the wait ends by itself.
TEST_F(QtSerialLinkTest, BytesArrivingWhileTheReaderWaitsAreNotLeftBehind) {
    QtSerialLink link;
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0);
    QSignalSpy arrived(&link, &QtSerialLink::readyRead);

    link.WakeAfter(200); // about 0.2 s of bytes at 9600 baud
    const ByteString first{0xFE, 0xFE, 0xEF};
    ASSERT_EQ(pty.Send(first), first.size());
    EXPECT_EQ(ReceiveAtLink(link, first.size()), first);

    link.WakeAfter(200);
    const ByteString shortFrame{0xEE, 0xE6, 0x00, 0xFD};
    ASSERT_EQ(pty.Send(shortFrame), shortFrame.size());
    EXPECT_TRUE(ProcessEventsUntil([&] { return arrived.count() >= 1; }));
    EXPECT_EQ(link.ReadAll(), shortFrame);
}

// A line that hands over whole frames at once (here a pseudo-terminal) soon stops the link
// from sleeping through the nominal wire time of each frame.
TEST_F(QtSerialLinkTest, ALineFasterThanItsBaudRateIsNotWaitedFor) {
    QtSerialLink link;
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0);
    const ByteString frame(78, 0x30);
    for (int run = 0; run < 16 && (link.WakeAfter(frame.size()), link.IsSleeping()); ++run) {
        ASSERT_EQ(pty.Send(frame), frame.size());
        EXPECT_EQ(ReceiveAtLink(link, frame.size()), frame) << "run " << run;
    }
    EXPECT_FALSE(link.IsSleeping());
}

TEST_F(QtSerialLinkTest, AVanishedDeviceClosesThePortAndReportsALineError) {
    QtSerialLink link;
    ASSERT_EQ(link.OpenDevice(pty.slavePath(), 9600), 0);
    QSignalSpy faults(&link, &QtSerialLink::lineError);
    pty.CloseMaster(); // like a USB adapter pulled out
    EXPECT_TRUE(ProcessEventsUntil([&] { return !link.IsOpen(); }));
    EXPECT_GE(faults.count(), 1);
}

} // namespace
