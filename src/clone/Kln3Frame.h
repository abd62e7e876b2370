// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Frames of the cloning protocol, free of any driver state so that both ends of the cable
// (the program and the simulated radio) can use them.
//
// On the wire:   FE FE | addr1 addr2 | cmd | payload ... | FD
// Program frames carry the address pair EE EF, radio frames EF EE. Everywhere below, a
// "frame" is the part between preamble and terminator: index 0-1 address pair, index 2 the
// command byte, index 3 on the payload. "Frame data" is the command byte plus payload.
//
// Data packet (E4) payload, all ASCII hexadecimal, two upper-case characters per byte:
//   frame index   3-6     7-8      9 ...          last two
//   packet byte   address count N  N image bytes  checksum (packet bytes sum to 0 mod 256)
namespace Kln3Frame {

constexpr std::uint8_t kPreamble = 0xFE;
constexpr std::uint8_t kTerminator = 0xFD;
constexpr std::uint8_t kProgramAddr1 = 0xEE;
constexpr std::uint8_t kProgramAddr2 = 0xEF;
constexpr std::uint8_t kRadioAddr1 = 0xEF;
constexpr std::uint8_t kRadioAddr2 = 0xEE;

constexpr std::uint8_t kCmdInfoRequest = 0xE0;
constexpr std::uint8_t kCmdInfoAnswer = 0xE1;
constexpr std::uint8_t kCmdReadRequest = 0xE2;
constexpr std::uint8_t kCmdWriteRequest = 0xE3;
constexpr std::uint8_t kCmdData = 0xE4;
constexpr std::uint8_t kCmdEnd = 0xE5;
constexpr std::uint8_t kCmdWriteResult = 0xE6;
constexpr std::uint8_t kCmdService = 0xE8;

constexpr char kEndText[] = "Velk Inc.";
// The command byte and the text (without its NUL).
constexpr std::size_t kEndFrameDataLength = sizeof(kEndText);

// Frame indexes.
constexpr std::size_t kCommandIndex = 2;
constexpr std::size_t kPayloadIndex = 3;
constexpr std::size_t kPacketAddressIndex = 3; // 4 hex characters
constexpr std::size_t kPacketCountIndex = 7;   // 2 hex characters
constexpr std::size_t kPacketDataIndex = 9;
// Address pair, command, address (4), count (2), checksum (2).
constexpr std::size_t kPacketOverhead = 11;
// Preamble (2), address pair and terminator around the frame data on the wire.
constexpr std::size_t kWireOverhead = 5;
// The shortest frame on the wire: preamble, address pair, command, terminator.
constexpr std::size_t kShortestWireFrame = kWireOverhead + 1;
constexpr std::size_t kServiceCheckIndex = 7; // in an E8 answer: the echoed token byte

// A whole frame for the wire: preamble, the address pair, the data, terminator.
ByteString WrapFrame(std::uint8_t addr1, std::uint8_t addr2, const ByteString& frameData);
ByteString ProgramWireFrame(const ByteString& frameData);
ByteString RadioWireFrame(const ByteString& frameData);

// Position of the first occurrence of wireFrame in window.
std::optional<std::size_t> FindEcho(const ByteString& window, const ByteString& wireFrame);

// Checksum that makes the packet bytes sum to 0 mod 256.
std::uint8_t PacketChecksum(const ByteString& packetBytes);

struct DataPacket {
    std::int32_t address = 0;
    ByteString data;
};

// E4 frame data (command byte plus hexadecimal text) for one packet; data holds 1-255 bytes.
ByteString DataPacketFrameData(std::int32_t address, const ByteString& data);
// The packet of an E4 frame from either end; nothing when length, hex text, count or
// checksum is wrong. The address pair is not looked at.
std::optional<DataPacket> DecodeDataPacket(const ByteString& frame);

// The whole length of an E4 frame (as DecodeDataPacket takes it) from its first bytes: known
// once the count has arrived, if those bytes are an E4 frame's with a readable count.
std::optional<std::size_t> DataFrameLength(const ByteString& partialFrame);

// E5 frame data: the command and "Velk Inc.".
ByteString EndFrameData();

// At least the address pair and command, and the address pair is the radio's.
bool IsFromRadio(const ByteString& frame);
// Validation of a radio frame by its command: E1, E4, E5 and E8 have rules of their own
// (e8Check is the token byte the E8 answer must repeat); every other command is valid.
bool IsValidAnswer(const ByteString& frame, std::uint8_t e8Check);

} // namespace Kln3Frame
