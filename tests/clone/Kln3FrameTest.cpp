// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3Frame.h"
#include "support/RadioFrames.h"

#include <gtest/gtest.h>

namespace {

using RadioFrames::Concat;
using RadioFrames::Text;

TEST(Kln3Frame, WrapsFrameDataWithPreambleAddressesAndTerminator) {
    // The program side sends with the address bytes EE EF and the radio side with EF EE; both put
    // FE FE before the frame data and FD after it, and leave the data unchanged.
    EXPECT_EQ(Kln3Frame::ProgramWireFrame({0xE0, 0x25, 0x07, 0x00, 0x00}),
              (ByteString{0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x25, 0x07, 0x00, 0x00, 0xFD}));
    EXPECT_EQ(Kln3Frame::RadioWireFrame({0xE6, 0x00}),
              (ByteString{0xFE, 0xFE, 0xEF, 0xEE, 0xE6, 0x00, 0xFD}));
    EXPECT_EQ(Kln3Frame::EndFrameData(), Concat({0xE5}, Text("Velk Inc.")));
}

TEST(Kln3Frame, FindsTheEchoAmongNoise) {
    const ByteString frame = Kln3Frame::ProgramWireFrame({0xE2, 0x25, 0x07, 0x00, 0x01});
    const ByteString partial(frame.begin(), frame.end() - 1);
    // FindEcho gives the offset of the first full copy of the frame in the received bytes; stray
    // FE and FD before it only move the offset.
    EXPECT_EQ(Kln3Frame::FindEcho(frame, frame), 0u);
    EXPECT_EQ(Kln3Frame::FindEcho(Concat(Concat({0x00, 0xFE, 0xFD}, frame), {0x11}), frame), 3u);
    // A copy cut short by its last byte is passed over, so the match is the full copy that follows
    // it.
    EXPECT_EQ(Kln3Frame::FindEcho(Concat(partial, frame), frame), partial.size());
    EXPECT_FALSE(Kln3Frame::FindEcho(partial, frame));
    EXPECT_FALSE(Kln3Frame::FindEcho({}, frame));
}

// Data bytes go out as upper-case hex text, so no data byte can appear on the wire as FE or FD.
TEST(Kln3Frame, EncodesPacketsAsUpperCaseHexWithZeroSumChecksum) {
    // 0x12 + 0x34 + 0x02 + 0xAB + 0xFF = 0x1F2; checksum 0x0E brings it to 0x200.
    EXPECT_EQ(Kln3Frame::DataPacketFrameData(0x1234, {0xAB, 0xFF}),
              Concat({0xE4}, Text("123402ABFF0E")));
    // The checksum makes the bytes sum to zero modulo 256: an empty list needs 0, and 0x01 needs
    // 0xFF.
    EXPECT_EQ(Kln3Frame::PacketChecksum({}), 0);
    EXPECT_EQ(Kln3Frame::PacketChecksum({0x01}), 0xFF);
}

TEST(Kln3Frame, PacketsDecodeBackFromEitherEnd) {
    const ByteString data{0x00, 0xFE, 0xFD, 0x7F, 0x80, 0xFF};
    // The addresses reach both ends of the 16-bit range, and the data holds FE and FD, so a hex
    // round trip is checked on bytes that would otherwise look like frame marks.
    for (const std::int32_t address : {0x0000, 0x0020, 0x2D20, 0xFFFF}) {
        const ByteString frameData = Kln3Frame::DataPacketFrameData(address, data);
        for (const ByteString& wire :
             {Kln3Frame::RadioWireFrame(frameData), Kln3Frame::ProgramWireFrame(frameData)}) {
            // Decoding must work on the body whichever address order leads it.
            const auto packet = Kln3Frame::DecodeDataPacket(RadioFrames::Body(wire));
            ASSERT_TRUE(packet) << address;
            EXPECT_EQ(packet->address, address);
            EXPECT_EQ(packet->data, data);
        }
    }
}

TEST(Kln3Frame, DataPacketRulesOfLengthHexCountAndChecksum) {
    const ByteString head{0xEF, 0xEE, 0xE4};
    struct Case {
        const char* name;
        std::string payload;
        bool valid;
    };
    // "001001559A" is address 0x0010, count 01, data 0x55 and checksum 0x9A, since 0x00 + 0x10 +
    // 0x01 + 0x55 + 0x9A = 0x100; any change to the length, count, digits or sum must be refused.
    const Case cases[] = {
        {"one byte, 13 long", "001001559A", true},
        {"lower-case hex", "001001559a", true},
        {"two bytes", "123402ABFF0E", true},
        {"12 long (no data byte)", "001000F0", false},
        {"even length", "001001559A0", false},
        {"checksum off by one", "001001559B", false},
        {"count says 2, one byte sent", "0010025599", false},
        {"count says 1, two bytes sent", "001001555545", false},
        {"not hex", "0010015G9A", false},
        {"spaces", "0010 1559A", false},
    };
    for (const auto& c : cases) {
        const ByteString frame = Concat(head, Text(c.payload));
        // For an E4 frame, IsValidAnswer must agree with the decoder in every case.
        EXPECT_EQ(Kln3Frame::DecodeDataPacket(frame).has_value(), c.valid) << c.name;
        EXPECT_EQ(Kln3Frame::IsValidAnswer(frame, 0), c.valid) << c.name;
    }
    // A well-formed packet text under any command other than E4 is not a data packet.
    EXPECT_FALSE(Kln3Frame::DecodeDataPacket(Concat({0xEF, 0xEE, 0xE5}, Text("001001559A"))))
        << "other command";
}

TEST(Kln3Frame, AnswerValidationByCommand) {
    const ByteString info = RadioFrames::InfoAnswerFrame();
    const ByteString info7(info.begin(), info.begin() + 7);
    const ByteString end = Concat({0xEF, 0xEE}, Kln3Frame::EndFrameData());
    struct Case {
        const char* name;
        ByteString frame;
        std::uint8_t e8Check;
        bool valid;
    };
    // An E1 answer needs its four code bytes after the command as decimal digit pairs (0x2A fails)
    // and must come from the radio; E5 must carry exactly the end text; E8 must repeat the check
    // byte at index 7; E6 is not checked; fewer than three bytes always fail.
    const Case cases[] = {
        {"E1 of 26 bytes", info, 0, true},
        {"E1 cut to the codes", info7, 0, true},
        {"E1 cut inside the codes", ByteString(info.begin(), info.begin() + 6), 0, false},
        {"E1 with hex letter in codes", {0xEF, 0xEE, 0xE1, 0x2A, 0x07, 0x00, 0x01}, 0, false},
        {"E1 from the program", {0xEE, 0xEF, 0xE1, 0x25, 0x07, 0x00, 0x01}, 0, false},
        {"E5 with the end text", end, 0, true},
        {"E5 with other text", Concat({0xEF, 0xEE, 0xE5}, Text("Velk Inc!")), 0, false},
        {"E5 with extra byte", Concat(end, {0x00}), 0, false},
        {"E5 without text", {0xEF, 0xEE, 0xE5}, 0, false},
        {"E8 repeating the token byte",
         {0xEF, 0xEE, 0xE8, 0x25, 0x07, 0x00, 0x01, 0x44},
         0x44,
         true},
        {"E8 with another token byte",
         {0xEF, 0xEE, 0xE8, 0x25, 0x07, 0x00, 0x01, 0x45},
         0x44,
         false},
        {"E8 too short", {0xEF, 0xEE, 0xE8, 0x25, 0x07, 0x00, 0x01}, 0x44, false},
        {"E6 (no rules)", {0xEF, 0xEE, 0xE6}, 0, true},
        {"two bytes only", {0xEF, 0xEE}, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kln3Frame::IsValidAnswer(c.frame, c.e8Check), c.valid) << c.name;
    }
}

} // namespace
