// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "clone/Kln3Frame.h"
#include "clone/Kln3FrameAssembler.h"
#include "image/clsZazEeprom.h"

#include <string>
#include <vector>

// Frames the program sends, and a splitter for what comes back, for tests of the simulator.
namespace SimTestFrames {

inline ByteString Concat(ByteString a, const ByteString& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline ByteString Request(const ByteString& frameData) {
    return Kln3Frame::ProgramWireFrame(frameData);
}

inline ByteString InfoRequest() {
    return Request({0xE0, 0x25, 0x07, 0x00, 0x00});
}
inline ByteString ReadRequest() {
    return Request({0xE2, 0x25, 0x07, 0x00, 0x01});
}
inline ByteString WriteRequest() {
    return Request({0xE3, 0x25, 0x07, 0x00, 0x01});
}
inline ByteString EndOfData() {
    return Request(Kln3Frame::EndFrameData());
}

inline ByteString ServiceRequest() {
    return Request({0xE8, 0x25, 0x07, 0x00, 0x01, 0x44, 0x61, 0x83, 0x00, 0x85, 0x0A,
                    0x06, 0x85, 0x22, 0x16, 0x99, 0x95, 0x88, 0x8B, 0x00, 0x99, 0x20});
}

inline ByteString Packet(std::int32_t address, const ByteString& data) {
    return Request(Kln3Frame::DataPacketFrameData(address, data));
}

// A whole write as the program sends it: E3, the image in 32-byte packets, E5.
inline std::vector<ByteString> WriteFrames(const clsZazEeprom& image) {
    std::vector<ByteString> frames{WriteRequest()};
    for (std::int32_t at = 0; at < image.eeSize(); at += 32) {
        frames.push_back(Packet(at, image.ReadBlock(at, 32)));
    }
    frames.push_back(EndOfData());
    return frames;
}

// Every frame in the bytes (without preamble and terminator), in order.
inline std::vector<ByteString> SplitFrames(const ByteString& bytes) {
    std::vector<ByteString> frames;
    Kln3FrameAssembler assembler;
    ByteString pending = bytes;
    while (auto frame = assembler.Take(pending)) {
        frames.push_back(*frame);
    }
    return frames;
}

// The radio's frames only, dropping the echo of the program's own.
inline std::vector<ByteString> RadioFrames(const ByteString& bytes) {
    std::vector<ByteString> frames;
    for (ByteString& frame : SplitFrames(bytes)) {
        if (Kln3Frame::IsFromRadio(frame)) {
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

// An image with a recognisable byte at every address (and the format marker kept intact
// from base, so that a clone data file of it loads).
inline clsZazEeprom PatternImage(const clsZazEeprom& base, int seed) {
    clsZazEeprom image = base;
    for (std::int32_t a = 0; a < 0x2D30; ++a) {
        (void)image.WriteByte(a, static_cast<std::uint8_t>((a * 7 + seed * 31 + a / 256) % 251));
    }
    return image;
}

} // namespace SimTestFrames
