// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimRadio.h"

#include "base/Common.h"
#include "clone/Kln3Frame.h"

#include <algorithm>
#include <array>

namespace {

using namespace Kln3Frame;

// A request frame, from the address pair on:
//   index 0-1  EE EF          index 2  command
//   index 3-4  model code, index 5-6 sub code (E2, E3, E8; E0 carries 00 00 there)
//   index 7…   E8 only: the 17-byte service token
constexpr std::size_t kModelIndex = 3;
// A frame needs at least 7 bytes to hold both codes, and the E8 token starts right after them.
constexpr std::size_t kCodesEnd = 7;

// Model-information answer (E1) data, after the address pair EF EE:
//   index 0      E1
//   index 1-2    model code          index 3-4  sub code
//   index 5-20   comment, 16 characters
//   index 21     version (0–14, 15 = none)
//   index 22-23  option flags A, option flags B

constexpr std::array<std::uint8_t, 17> kServiceToken = {0x44, 0x61, 0x83, 0x00, 0x85, 0x0A,
                                                        0x06, 0x85, 0x22, 0x16, 0x99, 0x95,
                                                        0x88, 0x8B, 0x00, 0x99, 0x20};

void Append(ByteString& out, const ByteString& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// High byte first: 0x2507 becomes 25 07, the order CarriesOwnCodes expects in a request.
void AppendCode(ByteString& out, std::uint16_t code) {
    out.push_back(static_cast<std::uint8_t>(code >> 8));
    out.push_back(static_cast<std::uint8_t>(code & 0xFF));
}

// A frame that has no command byte, or that does not start with the program's address pair, is
// echoed but never answered.
bool IsFromProgram(const ByteString& frame) {
    return frame.size() > kCommandIndex && frame[0] == kProgramAddr1 && frame[1] == kProgramAddr2;
}

// Changes the checksum's last hex digit, so the packet no longer sums to 0 but stays hex text.
void CorruptChecksum(ByteString& frameData) {
    // Example: a checksum ending in '7' or 'F' is sent ending in '0', and one ending in '0' ends
    // in '1'.
    std::uint8_t& lastDigit = frameData.back();
    lastDigit = lastDigit == '0' ? '1' : '0';
}

std::string Hex4(std::int32_t value) {
    return Common::HexDigits(static_cast<std::uint32_t>(value), 4);
}

} // namespace

SimRadio::SimRadio(const SimIdentity& identity, const SimFaults& faults, const clsZazEeprom& image)
    : identity_(identity), faults_(faults), image_(image) {}

ByteString SimRadio::Receive(const ByteString& bytes) {
    ByteString out;
    // The drop in pending's size after each Take says how many bytes the assembler used, so echo
    // and answers come out in wire order. Example: bytes holding a whole request and the start of
    // another give the request's echo, its answer, then the echo of the start.
    ByteString pending = bytes;
    std::size_t echoed = 0;
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        const auto frame = assembler_.Take(pending);
        const std::size_t consumed = before - pending.size();
        // noEcho drops only the echo; frames are still assembled and answered.
        if (!faults_.noEcho) {
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(echoed),
                       bytes.begin() + static_cast<std::ptrdiff_t>(echoed + consumed));
        }
        echoed += consumed;
        if (frame) {
            // The radio answers once the frame's terminator has passed on the wire.
            Append(out, Answer(*frame));
        }
    }
    return out;
}

ByteString SimRadio::InfoAnswerFrame() const {
    ByteString frame{kRadioAddr1, kRadioAddr2, kCmdInfoAnswer};
    AppendCode(frame, faults_.ReportedModel(identity_.model));
    AppendCode(frame, faults_.ReportedSubCode(identity_.subCode));
    // The comment is padded or cut to 16 characters so the fields keep their place: 2 address + 1
    // command + 4 code + 16 comment + 3 = 26 bytes.
    std::string comment = identity_.comment;
    comment.resize(SimIdentity::kCommentLength, ' ');
    frame.insert(frame.end(), comment.begin(), comment.end());
    frame.push_back(faults_.ReportedVersion(identity_.version));
    frame.push_back(identity_.optionFlagsA);
    frame.push_back(identity_.optionFlagsB);
    // Dropping the last byte loses option flags B, making 26 bytes into 25.
    if (faults_.shortInfo) {
        frame.pop_back();
    }
    return frame;
}

ByteString SimRadio::Answer(const ByteString& frame) {
    // Frames not from the program, the noAnswer fault and a hung-up radio all give no answer;
    // Receive still echoes the bytes.
    if (!IsFromProgram(frame) || faults_.noAnswer || hungUp_) {
        return {};
    }
    switch (frame[kCommandIndex]) {
    case kCmdInfoRequest: {
        Note("E0: model information sent");
        const ByteString info = InfoAnswerFrame();
        // WrapFrame gets the radio's address pair separately, so the info is passed without its
        // first two bytes.
        return WrapFrame(kRadioAddr1, kRadioAddr2, ByteString(info.begin() + 2, info.end()));
    }
    case kCmdReadRequest:
        // A matching E2 ends any write in progress, and the whole image goes out at once as this
        // answer.
        if (!CarriesOwnCodes(frame)) {
            Note("E2 for another model or sub code ignored");
            return {};
        }
        writing_ = false;
        return StreamImage();
    case kCmdWriteRequest:
        if (!CarriesOwnCodes(frame)) {
            Note("E3 for another model or sub code ignored");
            return {};
        }
        StartWrite();
        return {};
    // Data packets are kept only between an E3 and its end frame; at other times they are dropped
    // without an answer.
    case kCmdData:
        if (writing_) {
            StoreWritePacket(frame);
        }
        return {};
    case kCmdEnd:
        return writing_ ? FinishWrite(frame) : ByteString{};
    case kCmdService:
        EnterServiceMode(frame);
        return {};
    default:
        return {};
    }
}

ByteString SimRadio::StreamImage() {
    // Rounded up, so an image size that is not a multiple of kPacketSize still gets a last,
    // partial packet.
    const std::int32_t packets = (image_.eeSize() + kPacketSize - 1) / kPacketSize;
    Note("E2: sending " + std::to_string(packets) + " packets");
    ByteString stream;
    for (std::int32_t number = 1; number <= packets; ++number) {
        // A skipped packet is neither sent nor counted toward hangUpAfterPackets, and the packets
        // after it keep their numbers.
        if (number == faults_.skipPacket) {
            continue;
        }
        Append(stream, PacketWire(number, (number - 1) * kPacketSize));
        CountPacket();
        // Once hung up, the stream ends after the packet that reached the count, with no end
        // frame.
        if (hungUp_) {
            return stream;
        }
    }
    Append(stream, RadioWireFrame(EndFrameData()));
    return stream;
}

ByteString SimRadio::PacketWire(std::int32_t number, std::int32_t address) {
    ByteString frameData = DataPacketFrameData(address, image_.ReadBlock(address, kPacketSize));
    if (number == faults_.badChecksumPacket) {
        CorruptChecksum(frameData);
    }
    return RadioWireFrame(frameData);
}

void SimRadio::StartWrite() {
    Note("E3: receiving an image");
    writing_ = true;
    writeDamaged_ = false;
    // The write fills a copy of the current image with an empty coverage map; image_ itself
    // changes only in WriteResult after a complete, undamaged write.
    received_ = image_;
    coverage_.Clear(received_.eeSize());
}

void SimRadio::StoreWritePacket(const ByteString& frame) {
    const auto packet = DecodeDataPacket(frame);
    if (!packet) {
        Note("E4: damaged packet");
        writeDamaged_ = true;
    } else if (received_.WriteBlock(packet->address, packet->data) != 0) {
        Note("E4: packet outside the image at " + Hex4(packet->address));
        writeDamaged_ = true;
    } else {
        coverage_.Mark(packet->address, static_cast<std::int32_t>(packet->data.size()));
    }
    // Every data packet counts toward hangUpAfterPackets, damaged or not.
    CountPacket();
}

ByteString SimRadio::FinishWrite(const ByteString& frame) {
    writing_ = false;
    const ByteString endData = EndFrameData();
    // The end frame must match EndFrameData exactly from the command byte on; a mismatch still
    // gets an E6 answer, but a failing one.
    if (!std::equal(frame.begin() + kCommandIndex, frame.end(), endData.begin(), endData.end())) {
        Note("E5: malformed end of data");
        writeDamaged_ = true;
    }
    const std::uint8_t result = WriteResult();
    return RadioWireFrame({kCmdWriteResult, result});
}

std::uint8_t SimRadio::WriteResult() {
    // Checked in order: damage or gaps first, then a requested code, then the handler; so a forced
    // code also replaces kWriteFailed on a damaged write.
    if (writeDamaged_ || !coverage_.IsComplete(received_.eeSize())) {
        Note("E5: write incomplete or damaged; image kept");
        return faults_.writeResult != 0 ? faults_.writeResult : kWriteFailed;
    }
    if (faults_.writeResult != 0) {
        Note("E5: write refused by request; image kept");
        return faults_.writeResult;
    }
    // A handler that refuses the image leaves image_ unchanged and the write is answered as
    // failed.
    if (writeHandler_ && !writeHandler_(received_)) {
        Note("E5: the received image could not be kept");
        return kWriteFailed;
    }
    image_ = received_;
    // The byte is inverted after the copy, so later reads serve it flipped: 0x5A is held as 0xA5.
    if (const std::int32_t address = faults_.corruptStoredByte; address >= 0) {
        const auto stored = static_cast<std::uint8_t>(image_.ReadByte(address));
        static_cast<void>(image_.WriteByte(address, static_cast<std::uint8_t>(~stored)));
        Note("stored byte corrupted by request");
    }
    ++writesAccepted_;
    Note("E5: write complete");
    return kWriteOk;
}

void SimRadio::EnterServiceMode(const ByteString& frame) {
    // The frame must be exactly 7 + 17 = 24 bytes, with the radio's own codes and the token right
    // after them; any other E8 is ignored without an answer.
    const bool tokenMatches =
        CarriesOwnCodes(frame) && frame.size() == kCodesEnd + kServiceToken.size() &&
        std::equal(kServiceToken.begin(), kServiceToken.end(), frame.begin() + kCodesEnd);
    if (!tokenMatches) {
        Note("E8 with another code or token ignored");
        return;
    }
    serviceMode_ = true;
    Note("E8: service mode, 38400 baud");
}

bool SimRadio::CarriesOwnCodes(const ByteString& frame) const {
    // Shorter frames cannot hold both codes, which also keeps the comparison inside the frame.
    if (frame.size() < kCodesEnd) {
        return false;
    }
    ByteString codes;
    AppendCode(codes, identity_.model);
    AppendCode(codes, identity_.subCode);
    return std::equal(codes.begin(), codes.end(), frame.begin() + kModelIndex);
}

void SimRadio::CountPacket() {
    ++packetsOnWire_;
    // The count is never reset here, so it spans reads and writes; hungUp_ is set once, when the
    // count is reached, and later packets add no second note.
    if (faults_.hangUpAfterPackets > 0 && packetsOnWire_ >= faults_.hangUpAfterPackets &&
        !hungUp_) {
        hungUp_ = true;
        Note("hung up after " + std::to_string(packetsOnWire_) + " packets");
    }
}

void SimRadio::Note(const std::string& text) const {
    if (noteHandler_) {
        noteHandler_(text);
    }
}
