// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/Kln3Frame.h"
#include "image/clsZazEeprom.h"

#include <string>

// Frames a radio sends, for scripting the far end of the cable in tests.
namespace RadioFrames {

inline ByteString Text(const std::string& text) {
    return ByteString(text.begin(), text.end());
}

inline ByteString Concat(ByteString a, const ByteString& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The frame between preamble and terminator of a wire frame.
inline ByteString Body(const ByteString& wire) {
    return ByteString(wire.begin() + 2, wire.end() - 1);
}

// The 26-byte model-information answer (from the address pair on).
inline ByteString InfoAnswerFrame() {
    ByteString frame{0xEF, 0xEE, 0xE1, 0x25, 0x07, 0x00, 0x01};
    const ByteString comment = Text("HANDHELD TRI-BND");
    frame.insert(frame.end(), comment.begin(), comment.end());
    frame.insert(frame.end(), {0x01, 0x10, 0x01});
    return frame;
}

inline ByteString Wire(const ByteString& frame) {
    return Concat(Concat({0xFE, 0xFE}, frame), {0xFD});
}

inline ByteString PacketWire(std::int32_t address, const ByteString& data) {
    return Kln3Frame::RadioWireFrame(Kln3Frame::DataPacketFrameData(address, data));
}

inline ByteString EndWire() {
    return Kln3Frame::RadioWireFrame(Kln3Frame::EndFrameData());
}

// What a radio streams after a read request: the image in packets, then E5.
inline ByteString ReadStream(const clsZazEeprom& image, std::int32_t packetSize = 32) {
    ByteString stream;
    for (std::int32_t at = 0; at < image.eeSize(); at += packetSize) {
        stream = Concat(stream, PacketWire(at, image.ReadBlock(at, packetSize)));
    }
    return Concat(stream, EndWire());
}

// An image whose bytes all differ from a fresh (all-zero) one in a recognisable pattern.
inline clsZazEeprom PatternImage() {
    clsZazEeprom image;
    for (std::int32_t a = 0; a < image.eeSize(); ++a) {
        (void)image.WriteByte(a, static_cast<std::uint8_t>((a * 7 + a / 256) % 251 + 1));
    }
    return image;
}

} // namespace RadioFrames
