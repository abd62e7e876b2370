// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "clone/Kln3CoverageMap.h"
#include "clone/Kln3FrameAssembler.h"
#include "image/clsZazEeprom.h"
#include "sim/SimFaults.h"
#include "sim/SimIdentity.h"

#include <cstdint>
#include <functional>
#include <string>

// The radio's side of the cloning cable as a pure state machine: bytes from the program go in,
// the bytes the program then receives come out (the cable's echo of every byte, and the
// radio's answers), in the order they would appear on the single wire.
//
//   E0           → E1 model information (whatever the codes of the request)
//   E2           → the image as E4 packets of 32 bytes, ascending, then E5
//   E3, E4…, E5  → the packets are collected; E6 00 when every address arrived intact,
//                  E6 01 otherwise. A good write replaces the radio's image.
//   E8 + token   → service mode (the program goes on at 38400 baud); no answer
// E2, E3 and E8 must carry the radio's own model and sub code, or they are ignored.
class SimRadio {
public:
    static constexpr std::int32_t kPacketSize = 32;
    static constexpr std::uint8_t kWriteOk = 0x00;
    static constexpr std::uint8_t kWriteFailed = 0x01;

    // Called with the image of a complete, intact write before it is acknowledged; returning
    // false (it could not be kept) makes the radio report the write as failed.
    using WriteHandler = std::function<bool(const clsZazEeprom&)>;
    using NoteHandler = std::function<void(const std::string&)>;

    SimRadio(const SimIdentity& identity, const SimFaults& faults, const clsZazEeprom& image);

    ByteString Receive(const ByteString& bytes);

    const clsZazEeprom& image() const { return image_; }
    bool serviceMode() const { return serviceMode_; }
    bool hungUp() const { return hungUp_; }
    std::int32_t writesAccepted() const { return writesAccepted_; }

    void setWriteHandler(WriteHandler handler) { writeHandler_ = std::move(handler); }
    // Receives a short line for each request handled (for a log).
    void setNoteHandler(NoteHandler handler) { noteHandler_ = std::move(handler); }

    // The model-information answer as sent, from the address pair on (normally 26 bytes).
    ByteString InfoAnswerFrame() const;

private:
    ByteString Answer(const ByteString& frame);
    ByteString StreamImage();
    ByteString PacketWire(std::int32_t number, std::int32_t address);
    void StartWrite();
    void StoreWritePacket(const ByteString& frame);
    ByteString FinishWrite(const ByteString& frame);
    std::uint8_t WriteResult();
    void EnterServiceMode(const ByteString& frame);
    bool CarriesOwnCodes(const ByteString& frame) const;
    void CountPacket();
    void Note(const std::string& text) const;

    SimIdentity identity_;
    SimFaults faults_;
    clsZazEeprom image_;
    Kln3FrameAssembler assembler_;

    bool writing_ = false;
    bool writeDamaged_ = false;
    clsZazEeprom received_;
    Kln3CoverageMap coverage_;

    bool serviceMode_ = false;
    bool hungUp_ = false;
    std::int32_t packetsOnWire_ = 0;
    std::int32_t writesAccepted_ = 0;

    WriteHandler writeHandler_;
    NoteHandler noteHandler_;
};
