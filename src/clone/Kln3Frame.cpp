// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3Frame.h"

#include "base/Common.h"

#include <algorithm>
#include <iterator>

namespace Kln3Frame {
namespace {

// Address pair, command and the four code bytes that HasDecimalCodes reads: 2 + 1 + 4 = 7.
constexpr std::size_t kInfoMinLength = 7;    // E1: through the sub code
// Long enough to reach index 7, where the echoed token byte is compared.
constexpr std::size_t kServiceMinLength = 8; // E8: through the echoed token byte
constexpr std::size_t kCodesIndex = 3;       // model code and sub code, 4 bytes
constexpr std::size_t kCodesLength = 4;

// Reads the characters at at and at + 1, and the caller must make sure both exist. '4','1' gives
// 0x41, and a character HexDigitValue rejects gives nothing.
std::optional<std::uint8_t> HexPairValue(const ByteString& text, std::size_t at) {
    const int high = Common::HexDigitValue(static_cast<char>(text[at]));
    const int low = Common::HexDigitValue(static_cast<char>(text[at + 1]));
    if (high < 0 || low < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(high * 16 + low);
}

// High nibble first, so 0x3C becomes '3' then 'C'.
void AppendHex(ByteString& out, std::uint8_t value) {
    out.push_back(static_cast<std::uint8_t>(Common::HexDigit(value >> 4u)));
    out.push_back(static_cast<std::uint8_t>(Common::HexDigit(value)));
}

// Model and sub code, read as 8 hexadecimal digits, are decimal digits only.
bool HasDecimalCodes(const ByteString& frame) {
    // The codes are raw bytes whose nibbles must each be 0–9: 0x25 0x07 passes, 0x2A fails.
    // Callers have checked the length first.
    return std::all_of(frame.begin() + kCodesIndex, frame.begin() + kCodesIndex + kCodesLength,
                       [](std::uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; });
}

bool IsValidInfoAnswer(const ByteString& frame) {
    return frame.size() >= kInfoMinLength && HasDecimalCodes(frame);
}

// expected is the command plus the 9 text bytes, so a valid frame is 2 + 10 = 12 bytes. Its
// payload must equal the text; the command was already matched by IsValidAnswer's switch.
bool IsValidEndFrame(const ByteString& frame) {
    const ByteString expected = EndFrameData();
    return frame.size() == expected.size() + kCommandIndex &&
           std::equal(expected.begin() + 1, expected.end(), frame.begin() + kPayloadIndex);
}

// The token byte must be the one RealSend took from the E8 request it sent.
bool IsValidServiceAnswer(const ByteString& frame, std::uint8_t e8Check) {
    return frame.size() >= kServiceMinLength && HasDecimalCodes(frame) &&
           frame[kServiceCheckIndex] == e8Check;
}

} // namespace

// FE FE, the address pair, the frame data, FD. Frame data E0 from the program becomes FE FE EE EF
// E0 FD.
ByteString WrapFrame(std::uint8_t addr1, std::uint8_t addr2, const ByteString& frameData) {
    ByteString wire{kPreamble, kPreamble, addr1, addr2};
    wire.insert(wire.end(), frameData.begin(), frameData.end());
    wire.push_back(kTerminator);
    return wire;
}

ByteString ProgramWireFrame(const ByteString& frameData) {
    return WrapFrame(kProgramAddr1, kProgramAddr2, frameData);
}

ByteString RadioWireFrame(const ByteString& frameData) {
    return WrapFrame(kRadioAddr1, kRadioAddr2, frameData);
}

// An empty wireFrame gives nothing, because std::search would match an empty pattern at position
// 0.
std::optional<std::size_t> FindEcho(const ByteString& window, const ByteString& wireFrame) {
    if (wireFrame.empty()) {
        return std::nullopt;
    }
    const auto found =
        std::search(window.begin(), window.end(), wireFrame.begin(), wireFrame.end());
    if (found == window.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::distance(window.begin(), found));
}

// The negated byte sum mod 256. Bytes 01 00 02 sum to 3, so the checksum is 253, and 3 + 253 =
// 256. Summing a packet together with its checksum therefore gives 0, which DecodeDataPacket
// tests.
std::uint8_t PacketChecksum(const ByteString& packetBytes) {
    unsigned sum = 0;
    for (const std::uint8_t b : packetBytes) {
        sum += b;
    }
    return static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

// The address keeps only 16 bits and the count one byte, hence the 1–255 data limit. The checksum
// covers the raw address, count and data before everything is turned into hex.
ByteString DataPacketFrameData(std::int32_t address, const ByteString& data) {
    ByteString packet{static_cast<std::uint8_t>((address >> 8) & 0xFF),
                      static_cast<std::uint8_t>(address & 0xFF),
                      static_cast<std::uint8_t>(data.size())};
    packet.insert(packet.end(), data.begin(), data.end());
    packet.push_back(PacketChecksum(packet));

    ByteString frameData{kCmdData};
    for (const std::uint8_t b : packet) {
        AppendHex(frameData, b);
    }
    return frameData;
}

std::optional<DataPacket> DecodeDataPacket(const ByteString& frame) {
    const std::size_t length = frame.size();
    // Frame length 3 + 2 × packet bytes is always odd. At least 13 bytes means address, count, one
    // data byte and the checksum, so an empty packet is rejected.
    if (length < kPacketOverhead + 2 || length % 2 == 0 || frame[kCommandIndex] != kCmdData) {
        return std::nullopt;
    }
    ByteString packet;
    for (std::size_t at = kPayloadIndex; at < length; at += 2) {
        const auto value = HexPairValue(frame, at);
        if (!value) {
            return std::nullopt;
        }
        packet.push_back(*value);
    }
    // A 13-byte frame decodes to 5 packet bytes and must carry count 1, matching (13 − 11) / 2. A
    // correct checksum makes the sum of all packet bytes 0.
    const std::size_t count = packet[2];
    if (PacketChecksum(packet) != 0 || count != (length - kPacketOverhead) / 2) {
        return std::nullopt;
    }
    DataPacket decoded;
    // The address is sent high byte first.
    decoded.address = packet[0] * 256 + packet[1];
    decoded.data.assign(packet.begin() + 3,
                        packet.begin() + 3 + static_cast<std::ptrdiff_t>(count));
    return decoded;
}

std::optional<std::size_t> DataFrameLength(const ByteString& partialFrame) {
    // The frame must reach the count characters at indexes 7–8, which takes 9 bytes. Count 0x10
    // then gives 11 + 32 = 43 bytes.
    if (partialFrame.size() < kPacketDataIndex || partialFrame[kCommandIndex] != kCmdData) {
        return std::nullopt;
    }
    const auto count = HexPairValue(partialFrame, kPacketCountIndex);
    if (!count) {
        return std::nullopt;
    }
    return kPacketOverhead + 2 * static_cast<std::size_t>(*count);
}

ByteString EndFrameData() {
    // The command byte, then the text without its terminating NUL. (Filled by copy rather than
    // insert: GCC 12 warns falsely about an insert into a one-byte vector at -O2.)
    ByteString frameData(kEndFrameDataLength, kCmdEnd);
    std::copy(std::begin(kEndText), std::end(kEndText) - 1, frameData.begin() + 1);
    return frameData;
}

bool IsFromRadio(const ByteString& frame) {
    // Three bytes guarantee that callers may read index 2 once this passes.
    return frame.size() >= kPayloadIndex && frame[0] == kRadioAddr1 && frame[1] == kRadioAddr2;
}

bool IsValidAnswer(const ByteString& frame, std::uint8_t e8Check) {
    if (!IsFromRadio(frame)) {
        return false;
    }
    // Commands without rules of their own pass here; OnAnswer filters by the command it awaits
    // before it calls this.
    switch (frame[kCommandIndex]) {
    case kCmdInfoAnswer:
        return IsValidInfoAnswer(frame);
    case kCmdData:
        return DecodeDataPacket(frame).has_value();
    case kCmdEnd:
        return IsValidEndFrame(frame);
    case kCmdService:
        return IsValidServiceAnswer(frame, e8Check);
    default:
        return true;
    }
}

} // namespace Kln3Frame
