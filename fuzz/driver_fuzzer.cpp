// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary byte streams to the clone frame driver in every phase and work mode, and to
// the pure frame code (packet decoding, answer validation, echo search, frame assembly), over
// a scripted link and a clock that moves only when the input says so.
//
// Input: a setup block, then operations.
//   byte 0   bits 0-2 work mode 0-5 of the first transaction (0: none), bit 3 the cable
//            echoes every frame written, bit 4 the transmit buffer starts full, bits 5-7 the
//            retries allowed
//   byte 1   data bytes per packet of a write
//   byte 2   image size: 0 the radio's 11584 bytes, else 16 × the value (so a whole read fits
//            into a short input)
//   byte 3   write list: 0-3 one of the lists below; otherwise the next 20 bytes are the list
//   then     operation byte o, kind o >> 5, argument n = o & 31:
//            0-3  deliver n + 1 of the following bytes (after any echo waiting) to read
//            4    let (n + 1) × 50 ms pass, one task per 50 ms
//            5    n % 5: close/open the port, fill/empty the transmit buffer, ClearRxBuffer,
//                 Reset, RetrySend
//            6    start a transaction in work mode n % 6 with that mode's request
//            7    deliver the echo of the last frame written
// Besides the sanitizers' checks it asserts: the assembler never returns a frame holding a
// frame start or end byte, or longer than its bound; a decoded packet encodes back to itself;
// a write never changes the image; lastEeAdr stays inside the image; nothing is written to a
// closed port. The seeds in fuzz/corpus-driver/ come from fuzz/make_driver_corpus.py.
#include "clone/ISerialLink.h"
#include "clone/ITickSource.h"
#include "clone/Kln3Frame.h"
#include "clone/Kln3FrameAssembler.h"
#include "clone/clsZazKln3Drv.h"
#include "image/clsZazEeprom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Clock : public ITickSource {
public:
    std::int32_t TickCount() const override { return now_; }
    void Advance(std::int32_t ms) {
        now_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(now_) +
                                         static_cast<std::uint32_t>(ms));
    }

private:
    std::int32_t now_ = 0x7FFFF000; // the count wraps during a long input
};

class Link : public ISerialLink {
public:
    bool echo = false;
    bool full = false;
    bool open = true;
    ByteString waiting; // echoes not yet delivered
    ByteString lastWritten;

    std::int16_t OpenPort(std::int16_t, std::int32_t) override { return Open(); }
    std::int16_t OpenDevice(const std::string&, std::int32_t) override { return Open(); }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    void Write(const ByteString& bytes) override {
        Require(open);
        lastWritten = bytes;
        if (echo) {
            waiting.insert(waiting.end(), bytes.begin(), bytes.end());
        }
    }
    std::int32_t BytesFreeToSend() const override { return full ? 0 : kTransmitBufferSize; }
    void DiscardOutput() override {}
    ByteString ReadAll() override {
        ByteString taken;
        taken.swap(waiting);
        return taken;
    }
    bool errCannotOpen() const override { return false; }
    bool errOverflow() const override { return false; }
    void ClearErrors() override {}

private:
    std::int16_t Open() {
        open = true;
        return 0;
    }
};

// The input read front to back; past its end everything reads as 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    ByteString Bytes(std::size_t count) {
        const std::size_t n = std::min(count, size_ - std::min(at_, size_));
        ByteString bytes(data_ + at_, data_ + at_ + n);
        at_ += n;
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

const char* const kWriteLists[] = {"0000-2D3F,", "0000-001F,", "2D30-2D3F,0000-000F,",
                                   "2D3F-2D3F,2D40-2D41,"};

// The request that starts a transaction in that mode, as the clone sequences send it.
ByteString RequestFor(std::int16_t mode) {
    switch (mode) {
    case clsZazKln3Drv::kModeInfo:
        return {0xE0, 0x25, 0x07, 0x00, 0x00};
    case clsZazKln3Drv::kModeRead:
        return {0xE2, 0x25, 0x07, 0x00, 0x01};
    case clsZazKln3Drv::kModeWritePackets:
        return {0xE3, 0x25, 0x07, 0x00, 0x01};
    case clsZazKln3Drv::kModeWriteEnd:
        return Kln3Frame::EndFrameData();
    default:
        return {0xE8, 0x25, 0x07, 0x00, 0x01, 0x44, 0x61, 0x83, 0x00, 0x85};
    }
}

// The pure frame code on the raw input.
void FuzzFrameCode(const std::uint8_t* data, std::size_t size) {
    const ByteString bytes(data, data + size);
    if (const auto packet = Kln3Frame::DecodeDataPacket(bytes)) {
        Require(!packet->data.empty() && packet->data.size() <= 255);
        ByteString again{0xEF, 0xEE};
        const ByteString frameData = Kln3Frame::DataPacketFrameData(packet->address, packet->data);
        again.insert(again.end(), frameData.begin(), frameData.end());
        const auto decoded = Kln3Frame::DecodeDataPacket(again);
        Require(decoded && decoded->address == packet->address && decoded->data == packet->data);
    }
    (void)Kln3Frame::IsValidAnswer(bytes, size > 0 ? data[0] : 0);
    if (size > 4) {
        const ByteString needle(bytes.begin() + 1, bytes.begin() + 1 + (size % 4) + 1);
        const auto at = Kln3Frame::FindEcho(bytes, needle);
        Require(at && *at <= 1);
    }

    Kln3FrameAssembler assembler;
    Input pieces(data, size);
    while (!pieces.AtEnd()) {
        ByteString pending = pieces.Bytes(pieces.Byte() % 64 + 1);
        while (const auto frame = assembler.Take(pending)) {
            Require(frame->size() <= Kln3FrameAssembler::kMaxBody);
            Require(std::find(frame->begin(), frame->end(), Kln3Frame::kPreamble) == frame->end());
            Require(std::find(frame->begin(), frame->end(), Kln3Frame::kTerminator) ==
                    frame->end());
        }
    }
}

class DriverRun {
public:
    explicit DriverRun(Input& input) : input_(input) {}

    void Run() {
        const std::uint8_t setup = input_.Byte();
        link_.echo = (setup & 0x08) != 0;
        link_.full = (setup & 0x10) != 0;
        drv_.setsizDataOfPacket(input_.Byte());
        SetUpImage(input_.Byte());
        const std::uint8_t list = input_.Byte();
        writeList_ = list < 4 ? kWriteLists[list] : ToText(input_.Bytes(20));
        drv_.Reset();
        retries_ = static_cast<std::int16_t>(setup >> 5);
        Start(static_cast<std::int16_t>(setup & 0x07) % 6);
        while (!input_.AtEnd()) {
            Operate(input_.Byte());
            Require(drv_.lastEeAdr() >= 0 && drv_.lastEeAdr() < image_.eeSize());
        }
        if (!readStarted_) {
            Require(image_.IsSameAs(original_));
        }
    }

private:
    static std::string ToText(const ByteString& bytes) { return {bytes.begin(), bytes.end()}; }

    void SetUpImage(std::uint8_t size) {
        if (size != 0) {
            image_.seteeSize(16 * size);
        }
        for (std::int32_t a = 0; a < image_.eeSize(); a += 7) {
            (void)image_.WriteByte(a, static_cast<std::uint8_t>(a * 31));
        }
        original_.CopyFrom(image_);
        drv_.setmyEep(image_);
    }

    void Start(std::int16_t mode) {
        if (mode == 0) {
            return;
        }
        drv_.setworkMode(mode);
        readStarted_ = readStarted_ || mode == clsZazKln3Drv::kModeRead;
        if (mode == clsZazKln3Drv::kModeRead) {
            drv_.ChkBlock_Clear();
        }
        if (mode == clsZazKln3Drv::kModeWritePackets) {
            drv_.setcloneWriteAdrList(writeList_);
        }
        drv_.setretryCount(retries_);
        (void)drv_.Send(RequestFor(mode));
    }

    void Deliver(const ByteString& bytes) {
        ByteString all = link_.ReadAll();
        all.insert(all.end(), bytes.begin(), bytes.end());
        drv_.read(all);
    }

    void Operate(std::uint8_t operation) {
        const int n = operation & 31;
        switch (operation >> 5) {
        case 4:
            for (int i = 0; i <= n; ++i) {
                clock_.Advance(50);
                drv_.task();
            }
            break;
        case 5:
            Toggle(n % 5);
            break;
        case 6:
            Start(static_cast<std::int16_t>(n % 6));
            break;
        case 7:
            Deliver(link_.lastWritten);
            break;
        default:
            Deliver(input_.Bytes(static_cast<std::size_t>(n) + 1));
            break;
        }
    }

    void Toggle(int what) {
        switch (what) {
        case 0:
            link_.open = !link_.open;
            drv_.Reset(); // opening or closing the port resets the driver
            break;
        case 1:
            link_.full = !link_.full;
            break;
        case 2:
            drv_.ClearRxBuffer();
            break;
        case 3:
            drv_.Reset();
            break;
        default:
            (void)drv_.RetrySend();
            break;
        }
    }

    Input& input_;
    Link link_;
    Clock clock_;
    clsZazEeprom image_;
    clsZazEeprom original_;
    clsZazKln3Drv drv_{link_, clock_};
    std::string writeList_;
    std::int16_t retries_ = 0;
    bool readStarted_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzFrameCode(data, size);
    Input input(data, size);
    DriverRun(input).Run();
    return 0;
}
