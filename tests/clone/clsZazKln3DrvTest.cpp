// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/clsZazKln3Drv.h"
#include "clone/Kln3Frame.h"
#include "support/FakeClock.h"
#include "support/FakeSerialLink.h"
#include "support/RadioFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RadioFrames::Concat;
using RadioFrames::Text;
using Splits = std::vector<std::size_t>;

// Request frame data: the first byte is the command that CommandOf and the responders switch on.
// The byte at index 5 of the service request is the one an awaited E8 answer must repeat.
const ByteString kInfoRequest{0xE0, 0x25, 0x07, 0x00, 0x00};
const ByteString kReadRequest{0xE2, 0x25, 0x07, 0x00, 0x01};
const ByteString kWriteRequest{0xE3, 0x25, 0x07, 0x00, 0x01};
const ByteString kServiceRequest{0xE8, 0x25, 0x07, 0x00, 0x01, 0x44, 0x61, 0x83};

// Index 4 of a wire frame skips the FE FE preamble and the two address bytes.
constexpr std::uint8_t CommandOf(const ByteString& wire) {
    return wire[4];
}

class DriverTest : public ::testing::Test {
protected:
    FakeSerialLink link;
    // 0x7FFFF000 is 4096 ms below 0x7FFFFFFF, so a test that lets more than about four seconds
    // pass runs its timeouts across that point.
    FakeClock clock{0x7FFFF000}; // close to the wrap of the tick count
    clsZazKln3Drv drv{link, clock};
    clsZazEeprom image;

    // Lets time pass in poll ticks of 50 ms.
    void Elapse(std::int32_t ms) {
        // The clock moves before each task call, so a timeout is seen on the first tick at or
        // after it expires. The step rounds up: Elapse(120) runs three ticks, which is 150 ms.
        for (std::int32_t t = 0; t < ms; t += 50) {
            clock.Advance(50);
            drv.task();
        }
    }

    void StartInfo() {
        // The mode has to be set before Send, and Send returns 0 only when the frame went out.
        drv.setworkMode(clsZazKln3Drv::kModeInfo);
        ASSERT_EQ(drv.Send(kInfoRequest), 0);
    }

    void StartRead() {
        drv.setworkMode(clsZazKln3Drv::kModeRead);
        drv.setmyEep(image);
        // The driver is given the image to fill, and ChkBlock_Clear is called, before each read
        // request.
        drv.ChkBlock_Clear();
        ASSERT_EQ(drv.Send(kReadRequest), 0);
    }

    void StartWrite(clsZazEeprom& source, const std::string& list) {
        drv.setworkMode(clsZazKln3Drv::kModeWritePackets);
        drv.setmyEep(source);
        // Packets of 32 data bytes, which the packet counts in the write tests rely on.
        drv.setsizDataOfPacket(32);
        drv.setcloneWriteAdrList(list);
        ASSERT_EQ(drv.Send(kWriteRequest), 0);
    }

    void ExpectSuccess() {
        // Success means the transaction stopped with both the current and the last error at 0. A
        // failure leaves the same code in both.
        EXPECT_FALSE(drv.Running());
        EXPECT_EQ(drv.nowError(), 0);
        EXPECT_EQ(drv.lastError(), 0);
    }

    void ExpectFailure(std::int16_t code) {
        EXPECT_FALSE(drv.Running());
        EXPECT_EQ(drv.nowError(), code);
        EXPECT_EQ(drv.lastError(), code);
    }
};

// Runs each test once for every way of cutting the incoming bytes into pieces, with the piece
// sizes used in turn.
class DriverSplitTest : public DriverTest, public ::testing::WithParamInterface<Splits> {};

// "Whole" for one piece, else the piece sizes in turn: "Sizes_3_1_7".
std::string SplitsName(const ::testing::TestParamInfo<Splits>& info) {
    // A single SIZE_MAX means everything is delivered in one piece.
    if (info.param == Splits{SIZE_MAX}) {
        return "Whole";
    }
    std::string name = "Sizes";
    for (std::size_t size : info.param) {
        name += "_" + std::to_string(size);
    }
    return name;
}

// Pieces of 1 and 2 split every frame, while 3,1,7 and 64,5 move the cuts to varying places inside
// frames.
INSTANTIATE_TEST_SUITE_P(Pieces, DriverSplitTest,
                         ::testing::Values(Splits{SIZE_MAX}, Splits{1}, Splits{2}, Splits{3, 1, 7},
                                           Splits{64, 5}, Splits{250}),
                         SplitsName);

TEST_P(DriverSplitTest, InformationAnswerFoundBehindEchoNoiseAndOwnFrame) {
    // With echo off, the fake link does not hand back what was sent, so the test places the echo
    // itself among the noise.
    link.echo = false;
    StartInfo();
    ASSERT_EQ(link.written.size(), 1u);
    const ByteString echo = link.written[0];
    EXPECT_EQ(echo, Kln3Frame::ProgramWireFrame(kInfoRequest));
    EXPECT_TRUE(drv.Running());

    // Noise (with frame bytes) before the echo; junk, a second copy of our own frame (EE EF,
    // not for us) and junk again before the answer; bytes after it.
    link.Queue(Concat(Concat({0xFD, 0xFE, 0x00, 0xFE, 0xFE, 0xEE}, echo), {0x55, 0xFD, 0x10}));
    // A second copy of the request, led by EE EF, arrives while the answer is awaited and must not
    // be taken as the answer.
    link.Queue(Concat(echo, {0x00, 0x01}));
    link.Queue(Concat(RadioFrames::Wire(RadioFrames::InfoAnswerFrame()), {0x33, 0xFD}));
    link.Deliver(drv, GetParam());

    ExpectSuccess();
    // ansInfo holds the answer as it stood between the preamble and the terminator, with the noise
    // after it ignored.
    EXPECT_EQ(drv.ansInfo(), RadioFrames::InfoAnswerFrame());
}

TEST_P(DriverSplitTest, WholeReadFillsTheImageAndIgnoresFramesNotAwaited) {
    const clsZazEeprom source = RadioFrames::PatternImage();
    // Only the read request gets a reply, and it comes after that request's echo.
    link.responder = [&](const ByteString& wire) {
        if (CommandOf(wire) != 0xE2) {
            return ByteString{};
        }
        // Frames that are not part of a read come first and must be passed over.
        const ByteString stray = Concat(RadioFrames::Wire(RadioFrames::InfoAnswerFrame()),
                                        Kln3Frame::RadioWireFrame({0xE6, 0x01}));
        // The junk bytes 00 7E and two complete radio frames that are not read packets come before
        // the packet stream.
        return Concat(Concat({0x00, 0x7E}, stray), RadioFrames::ReadStream(source));
    };
    StartRead();
    link.Deliver(drv, GetParam());

    ExpectSuccess();
    EXPECT_TRUE(image.IsSameAs(source));
    // The last address filled is 0x2D3F, the top of the 0x2D40-byte image.
    EXPECT_EQ(drv.lastEeAdr(), 0x2D3F);
}

TEST_P(DriverSplitTest, WriteStreamsPacketsThatDecodeBackToTheImage) {
    clsZazEeprom source = RadioFrames::PatternImage();
    link.responder = [](const ByteString& wire) {
        return CommandOf(wire) == 0xE5 ? Kln3Frame::RadioWireFrame({0xE6, 0x00}) : ByteString{};
    };
    StartWrite(source, "0000-2D3F,");
    link.Deliver(drv, GetParam());

    ExpectSuccess();
    // One write request, 362 packets covering 0x0000 to 0x2D3F, and one end frame; any resend
    // would change this count.
    ASSERT_EQ(link.written.size(), 1u + 362u + 1u);
    EXPECT_EQ(link.written.front(), Kln3Frame::ProgramWireFrame(kWriteRequest));
    EXPECT_EQ(link.written.back(), Kln3Frame::ProgramWireFrame(Kln3Frame::EndFrameData()));
    clsZazEeprom received;
    for (std::size_t i = 1; i <= 362; ++i) {
        const auto packet = Kln3Frame::DecodeDataPacket(RadioFrames::Body(link.written[i]));
        ASSERT_TRUE(packet) << i;
        EXPECT_EQ(packet->address, static_cast<std::int32_t>(i - 1) * 32);
        EXPECT_EQ(packet->data.size(), 32u);
        EXPECT_EQ(received.WriteBlock(packet->address, packet->data), 0);
    }
    EXPECT_TRUE(received.IsSameAs(source));
    // After the E6 result the mode stays at kModeWriteEnd instead of going back to sending
    // packets.
    EXPECT_EQ(drv.workMode(), clsZazKln3Drv::kModeWriteEnd);
}

// With no echo the driver fails 1000 ms after the send: it is still running at 950 ms and stops
// with code 1 on the 1000 ms tick.
TEST_F(DriverTest, NoEchoEndsWithCode1AfterOneSecond) {
    link.echo = false;
    StartInfo();
    Elapse(950);
    EXPECT_TRUE(drv.Running());
    Elapse(50);
    ExpectFailure(clsZazKln3Drv::kErrNoEcho);
}

// In each round the echo comes but no answer does. The driver is still running at 1150 ms and
// resends at 1200 ms, so five retries plus the first send make six identical frames. The round
// limit of 10 only keeps the loop finite.
TEST_F(DriverTest, SilentRadioGetsTheFrameSixTimesWithFiveRetriesThenCode2) {
    drv.setworkMode(clsZazKln3Drv::kModeInfo);
    drv.setretryCount(5);
    ASSERT_EQ(drv.Send(kInfoRequest), 0);
    for (int round = 0; round < 10 && drv.Running(); ++round) {
        link.Deliver(drv); // the echo
        Elapse(1150);
        EXPECT_TRUE(drv.Running());
        Elapse(50);
    }
    ExpectFailure(clsZazKln3Drv::kErrNoAnswer);
    ASSERT_EQ(link.written.size(), 6u);
    for (const auto& frame : link.written) {
        EXPECT_EQ(frame, Kln3Frame::ProgramWireFrame(kInfoRequest));
    }
}

// The first send gets no answer; the retry after 1200 ms is the second request and is answered, so
// only two frames go out.
TEST_F(DriverTest, RetryIsAnsweredOrTimesOutOnItsOwnEcho) {
    int requests = 0;
    link.responder = [&](const ByteString&) {
        return ++requests == 2 ? RadioFrames::Wire(RadioFrames::InfoAnswerFrame()) : ByteString{};
    };
    drv.setworkMode(clsZazKln3Drv::kModeInfo);
    drv.setretryCount(1);
    ASSERT_EQ(drv.Send(kInfoRequest), 0);
    link.Deliver(drv);
    Elapse(1200);
    link.Deliver(drv);
    ExpectSuccess();
    EXPECT_EQ(link.written.size(), 2u);
    EXPECT_EQ(drv.ansInfo(), RadioFrames::InfoAnswerFrame());

    // The echo of the first send must not count as the echo of the re-sent frame.
    drv.setworkMode(clsZazKln3Drv::kModeInfo);
    drv.setretryCount(1);
    ASSERT_EQ(drv.Send(kInfoRequest), 0);
    link.Deliver(drv);
    // With the echo stopped, the resend gets no echo of its own. The stray 00 must not count as
    // one, and the 1000 ms echo timeout runs from the resend.
    link.echo = false;
    Elapse(1200);
    link.Queue({0x00});
    link.Deliver(drv);
    Elapse(950);
    EXPECT_TRUE(drv.Running());
    Elapse(50);
    ExpectFailure(clsZazKln3Drv::kErrNoEcho);
}

TEST_F(DriverTest, InvalidInformationAnswerGivesCode3) {
    StartInfo();
    // 0x0A is not a decimal digit pair, so the answer is refused with code 3 and is not kept.
    link.Queue(RadioFrames::Wire({0xEF, 0xEE, 0xE1, 0x25, 0x0A, 0x00, 0x01}));
    link.Deliver(drv);
    ExpectFailure(clsZazKln3Drv::kErrIllegalData);
    EXPECT_TRUE(drv.ansInfo().empty());
}

struct ReadFault {
    const char* name;
    std::int16_t code;
    // Replaces the packet at 0x0100 (nothing when empty) and the end frame of the stream.
    ByteString packetAt0100;
    // Frame used in place of the stream's normal end frame.
    ByteString end;
};

// Overwrites the last byte of the frame data, which for a data packet is a digit of its checksum.
ByteString FrameWithLastByte(ByteString frameData, std::uint8_t last) {
    frameData.back() = last;
    return Kln3Frame::RadioWireFrame(frameData);
}

TEST_F(DriverTest, ReadFaultsEndWithTheirCodes) {
    const clsZazEeprom source = RadioFrames::PatternImage();
    const ByteString data = source.ReadBlock(0x100, 32);
    const ByteString goodPacket = Kln3Frame::DataPacketFrameData(0x100, data);
    const ByteString shortData(data.begin(), data.end() - 1);
    // A malformed packet or end frame gives code 3. The short packet leaves 0x11F unfilled, and a
    // missing packet leaves 0x100 to 0x11F unfilled; both give code 4. A packet at 0x2D30 with 32
    // bytes runs to 0x2D4F, past the top at 0x2D3F, and gives code 5.
    const ReadFault faults[] = {
        {"checksum wrong", 3, FrameWithLastByte(goodPacket, goodPacket.back() ^ 0x01),
         RadioFrames::EndWire()},
        {"even length", 3, Kln3Frame::RadioWireFrame(Concat(goodPacket, {'0'})),
         RadioFrames::EndWire()},
        {"wrong end text", 3, RadioFrames::PacketWire(0x100, data),
         Kln3Frame::RadioWireFrame(Concat({0xE5}, Text("Velk Inc,")))},
        {"one address never sent", 4, RadioFrames::PacketWire(0x100, shortData),
         RadioFrames::EndWire()},
        {"no packet for 0100", 4, {}, RadioFrames::EndWire()},
        {"packet past the image", 5, RadioFrames::PacketWire(0x2D30, data), RadioFrames::EndWire()},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        ByteString stream;
        // Every 32-byte block of the image goes out in order, with the block at 0x100 swapped for
        // the fault, or left out when the fault is empty.
        for (std::int32_t at = 0; at < source.eeSize(); at += 32) {
            const bool replaced = at == 0x100;
            stream =
                Concat(stream, replaced ? fault.packetAt0100
                                        : RadioFrames::PacketWire(at, source.ReadBlock(at, 32)));
        }
        // lastError keeps its value until it is assigned, so it is cleared here along with Reset;
        // otherwise a later round could show the code of an earlier one.
        drv.setlastError(0);
        drv.Reset();
        StartRead();
        link.Queue(Concat(stream, fault.end));
        link.Deliver(drv, {100});
        ExpectFailure(fault.code);
    }
}

// Each packet comes 1150 ms after the one before, just inside the 1200 ms answer timeout. This
// only passes if every packet restarts the timeout, and lastEeAdr moves to the last address of
// each 32-byte packet.
TEST_F(DriverTest, EachPacketRearmsTheAnswerTimeout) {
    StartRead();
    link.Deliver(drv);
    for (std::int32_t at = 0; at < 32 * 5; at += 32) {
        Elapse(1150);
        link.Queue(RadioFrames::PacketWire(at, image.ReadBlock(at, 32)));
        link.Deliver(drv);
        EXPECT_TRUE(drv.Running()) << at;
        EXPECT_EQ(drv.lastEeAdr(), at + 31);
    }
    Elapse(1150);
    EXPECT_TRUE(drv.Running());
    Elapse(50);
    ExpectFailure(clsZazKln3Drv::kErrNoAnswer);
}

TEST_F(DriverTest, WriteResultDecidesTheOutcomeWithinTwentySeconds) {
    struct Case {
        const char* name;
        ByteString answer; // empty: the radio stays silent
        std::int16_t code;
    };
    // E6 00 is success. E6 01, or E6 with no result byte, gives code 7. Silence gives code 2.
    const Case cases[] = {
        {"success", Kln3Frame::RadioWireFrame({0xE6, 0x00}), 0},
        {"refused", Kln3Frame::RadioWireFrame({0xE6, 0x01}), 7},
        {"no result byte", Kln3Frame::RadioWireFrame({0xE6}), 7},
        {"silent", {}, 2},
    };
    clsZazEeprom source = RadioFrames::PatternImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drv.setlastError(0);
        drv.Reset();
        StartWrite(source, "0000-003F,");
        link.Deliver(drv);
        ASSERT_EQ(CommandOf(link.written.back()), 0xE5);
        // After the end frame the driver waits up to 20000 ms: the answer arrives at 19950 ms, and
        // the next tick at 20000 ms decides the outcome.
        Elapse(19950);
        EXPECT_TRUE(drv.Running());
        link.Queue(c.answer);
        link.Deliver(drv);
        Elapse(50);
        if (c.code == 0) {
            ExpectSuccess();
        } else {
            ExpectFailure(c.code);
        }
    }
}

TEST_F(DriverTest, SeveralWriteRangesGoOutInOrder) {
    clsZazEeprom source = RadioFrames::PatternImage();
    drv.setworkMode(clsZazKln3Drv::kModeWritePackets);
    drv.setmyEep(source);
    // At 16 bytes a packet, 0x0000 to 0x0014 is 21 addresses, which gives packets of 16 and 5, and
    // 0x2D30 to 0x2D3F is one packet of 16.
    drv.setsizDataOfPacket(16);
    drv.setcloneWriteAdrList("0000-0014,2D30-2D3F,");
    ASSERT_EQ(drv.Send(kWriteRequest), 0);
    link.Deliver(drv);
    std::vector<std::pair<std::int32_t, std::size_t>> packets;
    for (const auto& wire : link.written) {
        // Only frames that decode as data packets are collected; the request and end frames are
        // skipped.
        if (const auto packet = Kln3Frame::DecodeDataPacket(RadioFrames::Body(wire))) {
            EXPECT_EQ(packet->data, source.ReadBlock(packet->address, static_cast<std::int32_t>(
                                                                          packet->data.size())));
            packets.emplace_back(packet->address, packet->data.size());
        }
    }
    const std::vector<std::pair<std::int32_t, std::size_t>> expected = {
        {0x0000, 16}, {0x0010, 5}, {0x2D30, 16}};
    EXPECT_EQ(packets, expected);
    EXPECT_EQ(CommandOf(link.written.back()), 0xE5);
    EXPECT_TRUE(drv.Running()) << "waiting for the write result";
}

TEST_F(DriverTest, FramesGoOutOnlyWithRoomInTheTransmitBuffer) {
    link.echo = false;
    drv.setworkMode(clsZazKln3Drv::kModeInfo);
    // One byte below kMinFreeToSend blocks sending, and a closed port blocks it even with room; a
    // refused Send returns 1, writes nothing and leaves the driver idle.
    link.bytesFree = clsZazKln3Drv::kMinFreeToSend - 1;
    EXPECT_FALSE(drv.SendEnable());
    EXPECT_EQ(drv.Send(kInfoRequest), 1);
    link.bytesFree = clsZazKln3Drv::kMinFreeToSend;
    link.Close();
    EXPECT_EQ(drv.Send(kInfoRequest), 1);
    EXPECT_TRUE(link.written.empty());
    EXPECT_FALSE(drv.Running());

    ASSERT_EQ(link.OpenPort(1, 9600), 0);
    EXPECT_EQ(drv.Send(kInfoRequest), 0);
    // While a frame is outstanding, a second Send is refused.
    EXPECT_EQ(drv.Send(kInfoRequest), 1) << "a frame is outstanding";
    EXPECT_EQ(link.written.size(), 1u);
}

TEST_F(DriverTest, WriteStopsWithCode8WhenTheNextPacketCannotGoOut) {
    clsZazEeprom source = RadioFrames::PatternImage();
    link.responder = [&](const ByteString&) {
        // The responder runs after each written frame. Once the request and ten packets have gone,
        // the room drops to 100 bytes, so the packet at 9 * 32 = 0x120 is the last one sent.
        if (link.written.size() == 11) { // the request and ten packets
            link.bytesFree = 100;
        }
        return ByteString{};
    };
    StartWrite(source, "0000-2D3F,");
    link.Deliver(drv);
    ExpectFailure(clsZazKln3Drv::kErrCannotSendNext);
    EXPECT_EQ(link.written.size(), 11u);
    const auto lastPacket = Kln3Frame::DecodeDataPacket(RadioFrames::Body(link.written.back()));
    ASSERT_TRUE(lastPacket);
    EXPECT_EQ(lastPacket->address, 9 * 32);
}

// Unless an answer is awaited, a service command ends successfully as soon as its echo comes.
TEST_F(DriverTest, ServiceCommandEndsAtItsEchoUnlessAnAnswerIsAwaited) {
    drv.setworkMode(clsZazKln3Drv::kModeService);
    ASSERT_EQ(drv.Send(kServiceRequest), 0);
    link.Deliver(drv);
    ExpectSuccess();

    const ByteString answer{0xEF, 0xEE, 0xE8, 0x25, 0x07, 0x00, 0x01, 0x44, 0x99};
    for (const std::uint8_t tokenByte : {0x44, 0x45}) {
        drv.setworkMode(clsZazKln3Drv::kModeService);
        drv.setwaitAnswer(true);
        ASSERT_EQ(drv.Send(kServiceRequest), 0);
        ByteString sent = answer;
        // Index 7 is where the answer must repeat byte 0x44 from index 5 of the request; 0x45
        // gives code 3.
        sent[7] = tokenByte;
        link.Queue(RadioFrames::Wire(sent));
        link.Deliver(drv);
        if (tokenByte == 0x44) {
            ExpectSuccess();
            // varLastE8Answer holds the answer from the byte after the E8 command to its end.
            EXPECT_EQ(drv.varLastE8Answer(), ByteString(answer.begin() + 3, answer.end()));
        } else {
            ExpectFailure(clsZazKln3Drv::kErrIllegalData);
        }
    }
}

TEST_F(DriverTest, ErrorCodesResetAndRxClear) {
    StartInfo();
    // Setting the current error also sets the last error, but setting it back to 0 leaves the last
    // error unchanged.
    drv.setnowError(clsZazKln3Drv::kErrNoAnswer);
    ExpectFailure(clsZazKln3Drv::kErrNoAnswer);
    drv.setnowError(0);
    EXPECT_EQ(drv.lastError(), clsZazKln3Drv::kErrNoAnswer) << "lastError stays until assigned";

    StartInfo();
    // Reset stops the transaction and clears only the current error.
    drv.Reset();
    EXPECT_FALSE(drv.Running());
    EXPECT_EQ(drv.nowError(), 0);
    EXPECT_EQ(drv.lastError(), clsZazKln3Drv::kErrNoAnswer);
    drv.setlastError(0);
    // Drops bytes left over from the earlier requests, so the next part starts with nothing
    // queued.
    link.inbox.clear();

    // A partial answer dropped by ClearRxBuffer (a line error) is not completed by its tail.
    StartInfo();
    link.Deliver(drv);
    const ByteString answer = RadioFrames::Wire(RadioFrames::InfoAnswerFrame());
    link.Queue(ByteString(answer.begin(), answer.begin() + 10));
    link.Deliver(drv);
    // Ten bytes of the answer are already in when the buffer is cleared; the tail that follows
    // holds the FD but no start, so it must not complete a frame.
    drv.ClearRxBuffer();
    link.Queue(ByteString(answer.begin() + 10, answer.end()));
    link.Deliver(drv);
    EXPECT_TRUE(drv.Running());
    EXPECT_TRUE(drv.ansInfo().empty());
    link.Queue(answer);
    link.Deliver(drv);
    ExpectSuccess();
    EXPECT_EQ(drv.ansInfo(), RadioFrames::InfoAnswerFrame());

    // A new information request forgets the previous answer, even when it is refused.
    link.Close();
    drv.setworkMode(clsZazKln3Drv::kModeInfo);
    EXPECT_EQ(drv.Send(kInfoRequest), 1);
    EXPECT_TRUE(drv.ansInfo().empty());
}

// The port lets the driver sleep until the bytes it says it awaits have come. Handing it its
// bytes in runs of exactly that size must complete every kind of transaction, and no run may
// reach past the end of the next frame (the driver would then act later than it could).
struct AwaitedRunsCase {
    const char* name;
    bool write;
    bool info;
    friend void PrintTo(const AwaitedRunsCase& c, std::ostream* out) { *out << c.name; }
};

class DriverAwaitedRunsTest : public DriverTest,
                              public ::testing::WithParamInterface<AwaitedRunsCase> {
protected:
    // Returns how many runs it took.
    std::size_t DeliverInAwaitedRuns() {
        // Each run hands over exactly BytesAwaited bytes, or what is left. The count must be at
        // least 1 and must not reach past the next FD, including the FD itself; with no FD queued,
        // the limit is one more than the queue.
        std::size_t runs = 0;
        while (!link.inbox.empty() && drv.Running()) {
            const std::size_t awaited = drv.BytesAwaited();
            const auto frameEnd =
                std::find(link.inbox.begin(), link.inbox.end(), Kln3Frame::kTerminator);
            const auto untilFrameEnd = static_cast<std::size_t>(frameEnd - link.inbox.begin()) + 1;
            EXPECT_GE(awaited, 1u);
            EXPECT_LE(awaited, untilFrameEnd) << "at run " << runs;
            const auto take = static_cast<std::ptrdiff_t>(std::min(awaited, link.inbox.size()));
            const ByteString run(link.inbox.begin(), link.inbox.begin() + take);
            link.inbox.erase(link.inbox.begin(), link.inbox.begin() + take);
            drv.read(run);
            ++runs;
        }
        return runs;
    }
};

INSTANTIATE_TEST_SUITE_P(Transactions, DriverAwaitedRunsTest,
                         ::testing::Values(AwaitedRunsCase{"Information", false, true},
                                           AwaitedRunsCase{"Read", false, false},
                                           AwaitedRunsCase{"Write", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DriverAwaitedRunsTest, BytesAwaitedNeverReachPastTheNextFrameEnd) {
    clsZazEeprom source = RadioFrames::PatternImage();
    std::size_t wireBytes = 0;
    // wireBytes counts every frame sent plus every answer, so it bounds the bytes that the runs
    // could have delivered.
    link.responder = [&](const ByteString& wire) {
        wireBytes += wire.size();
        ByteString answer;
        if (CommandOf(wire) == 0xE0) {
            answer = RadioFrames::Wire(RadioFrames::InfoAnswerFrame());
        } else if (CommandOf(wire) == 0xE2) {
            answer = RadioFrames::ReadStream(source);
        } else if (CommandOf(wire) == 0xE5) {
            answer = Kln3Frame::RadioWireFrame({0xE6, 0x00});
        }
        wireBytes += answer.size();
        return answer;
    };
    if (GetParam().info) {
        StartInfo();
    } else if (GetParam().write) {
        StartWrite(source, "0000-2D3F,");
    } else {
        StartRead();
    }
    const std::size_t runs = DeliverInAwaitedRuns();

    ExpectSuccess();
    if (GetParam().info) {
        EXPECT_EQ(drv.ansInfo(), RadioFrames::InfoAnswerFrame());
    } else {
        // A clone takes a few runs a frame, not one a byte.
        EXPECT_LT(runs * 20, wireBytes);
    }
    if (!GetParam().info && !GetParam().write) {
        EXPECT_TRUE(image.IsSameAs(source));
    }
}

} // namespace
