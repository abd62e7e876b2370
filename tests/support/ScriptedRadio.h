// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ICloneChecks.h"
#include "clone/Kln3Frame.h"
#include "image/clsZazEeprom.h"
#include "image/clsZazRadio.h"
#include "support/FakeSerialLink.h"
#include "support/RadioFrames.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Test doubles for driving the clone sequences end to end: a link that records how it was
// opened, a radio that answers the program's frames (with faults on request), checks whose
// answers the test sets, and an error report that counts its calls.
namespace SequenceDoubles {

constexpr std::int32_t kMarkerAddress = 0x2D30;

inline ByteString Marker() {
    return RadioFrames::Text("VelkCloneFormat3");
}

// A recognisable image that carries the format marker.
inline clsZazEeprom MarkedImage() {
    clsZazEeprom image = RadioFrames::PatternImage();
    (void)image.WriteBlock(kMarkerAddress, Marker());
    return image;
}

class RecordingLink : public FakeSerialLink {
public:
    struct Opening {
        std::int16_t port;
        std::int32_t baud;
    };
    std::vector<Opening> openings;
    bool overflow = false;

    std::int16_t OpenPort(std::int16_t port, std::int32_t baud) override {
        openings.push_back({port, baud});
        return FakeSerialLink::OpenPort(port, baud);
    }
    bool errOverflow() const override { return overflow; }
    void ClearErrors() override {
        FakeSerialLink::ClearErrors();
        overflow = false;
    }

    // The command bytes of every frame written, in order.
    std::vector<std::uint8_t> Commands() const {
        std::vector<std::uint8_t> commands;
        for (const ByteString& wire : written) {
            commands.push_back(wire.size() > 4 ? wire[4] : 0);
        }
        return commands;
    }
    std::size_t CountOf(std::uint8_t command) const {
        const auto commands = Commands();
        return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), command));
    }
};

// The far end of the cable. The cable's echo comes from the link; this answers after it.
class ScriptedRadio {
public:
    clsZazEeprom image = MarkedImage(); // streamed on a read request
    ByteString info = RadioFrames::InfoAnswerFrame();
    clsZazEeprom received; // what a write delivered
    std::int32_t packetsReceived = 0;
    bool endReceived = false;

    bool silent = false;                                 // never answers
    std::int32_t skipPacketAt = -1;                      // leaves out the packet of this address
    std::int32_t stopAfterPackets = -1;                  // streams this many packets, then nothing
    bool endAfterStream = true;                          // E5 after the packets
    std::uint8_t writeResult = 0x00;                     // E6 result byte
    bool resultAfterEnd = true;                          // E6 after the end of a write
    std::function<void(std::uint8_t command)> onRequest; // runs as each frame arrives

    ScriptedRadio() { (void)received.FillBlock(0, 0xFF, received.eeSize()); }

    void AttachTo(FakeSerialLink& link) {
        link.responder = [this](const ByteString& wire) { return Respond(wire); };
    }

    ByteString Respond(const ByteString& wire) {
        if (silent || wire.size() < 6) {
            return {};
        }
        const ByteString frame = RadioFrames::Body(wire);
        if (onRequest) {
            onRequest(frame[Kln3Frame::kCommandIndex]);
        }
        switch (frame[Kln3Frame::kCommandIndex]) {
        case Kln3Frame::kCmdInfoRequest:
            return RadioFrames::Wire(info);
        case Kln3Frame::kCmdReadRequest:
            return Stream();
        case Kln3Frame::kCmdData:
            Store(frame);
            return {};
        case Kln3Frame::kCmdEnd:
            endReceived = true;
            if (!resultAfterEnd) {
                return {};
            }
            return Kln3Frame::RadioWireFrame({Kln3Frame::kCmdWriteResult, writeResult});
        default:
            return {};
        }
    }

private:
    ByteString Stream() const {
        ByteString stream;
        std::int32_t sent = 0;
        for (std::int32_t at = 0; at < image.eeSize(); at += 32) {
            if (stopAfterPackets >= 0 && sent == stopAfterPackets) {
                return stream;
            }
            if (at != skipPacketAt) {
                stream = RadioFrames::Concat(stream,
                                             RadioFrames::PacketWire(at, image.ReadBlock(at, 32)));
            }
            ++sent;
        }
        return endAfterStream ? RadioFrames::Concat(stream, RadioFrames::EndWire()) : stream;
    }

    void Store(const ByteString& frame) {
        if (const auto packet = Kln3Frame::DecodeDataPacket(frame)) {
            (void)received.WriteBlock(packet->address, packet->data);
            ++packetsReceived;
        }
    }
};

// Checks whose information verdict the test sets. The data check is the real rule: the image
// must carry the format marker. A passed write check runs the preparation the test gives.
class FakeCloneChecks : public ICloneChecks {
public:
    std::int16_t infoResult = 0;
    std::vector<std::string> calls;
    ByteString lastAnsInfo;
    std::function<void()> prepareForWrite;

    std::int16_t RigOpFunc_CheckInfoToInitInfo(const ByteString& ansInfo) override {
        return Info("InitInfo", ansInfo);
    }
    std::int16_t RigOpFunc_CheckInfoToReadOrInfo(const ByteString& ansInfo) override {
        return Info("ReadOrInfo", ansInfo);
    }
    std::int16_t RigOpFunc_CheckInfoToWrite(const ByteString& ansInfo) override {
        const std::int16_t code = Info("Write", ansInfo);
        if (code == 0 && prepareForWrite) {
            prepareForWrite();
        }
        return code;
    }
    std::int16_t RigOpFunc_CheckReadedData(const clsZazEeprom& image) const override {
        return image.ReadBlock(kMarkerAddress, 16) == Marker() ? kPass : kIllegalData;
    }

private:
    std::int16_t Info(const std::string& name, const ByteString& ansInfo) {
        calls.push_back(name);
        lastAnsInfo = ansInfo;
        return infoResult;
    }
};

} // namespace SequenceDoubles
