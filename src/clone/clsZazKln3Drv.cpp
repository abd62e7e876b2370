// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/clsZazKln3Drv.h"

#include "clone/Kln3Frame.h"

#include <algorithm>

namespace {

// Index 5 of the frame data becomes frame index 7 once the address pair is in front, which is
// where the E8 answer repeats the token.
constexpr std::size_t kServiceCheckPos = 5; // token byte of the E8 request data
// The count travels in one byte.
constexpr std::int16_t kMaxPacketData = 255;

} // namespace

clsZazKln3Drv::clsZazKln3Drv(ISerialLink& link, const ITickSource& clock)
    : link_(link), phaseTimer_(clock) {}

void clsZazKln3Drv::setworkMode(std::int16_t mode) {
    workMode_ = mode;
    // Only these modes wait for a radio frame after sending; in the other modes a transaction ends
    // at the echo, or at once when no echo is awaited.
    waitAnswer_ = mode == kModeInfo || mode == kModeRead || mode == kModeWriteEnd;
    // Each mode change drops the last raw answer and the last image address, so nothing from the
    // previous mode is reported.
    varLastE8Answer_.clear();
    lastEeAdr_ = 0;
    if (mode == kModeInfo) {
        // A refused request must not leave the previous radio's answer to be checked.
        ansInfo_.clear();
    }
}

// Every code, 0 included, ends the transaction. lastError_ keeps the latest nonzero code even
// after later clears.
void clsZazKln3Drv::setnowError(std::int16_t code) {
    nowError_ = code;
    if (code != 0) {
        lastError_ = code;
    }
    EndTransaction();
}

bool clsZazKln3Drv::SendEnable() const {
    // One frame at a time: txFrame_ stays set until its transaction ends, and the port must have
    // kMinFreeToSend bytes of room.
    return txFrame_.empty() && link_.IsOpen() && link_.BytesFreeToSend() >= kMinFreeToSend;
}

std::int16_t clsZazKln3Drv::Send(const ByteString& frameData) {
    const std::int16_t result = RealSend(frameData);
    // The retry budget is taken from retryCount_ as it stands after RealSend.
    retryLeft_ = retryCount_;
    return result;
}

std::int16_t clsZazKln3Drv::RetrySend() {
    // Returns 1 once the retries are used up, which task turns into kErrNoAnswer. Ending the wait
    // first empties txFrame_, so SendEnable can pass for the resend.
    if (retryLeft_ < 1) {
        return 1;
    }
    EndTransaction();
    const std::int16_t result = RealSend(lastSendData_);
    --retryLeft_;
    return result;
}

std::int16_t clsZazKln3Drv::RealSend(const ByteString& frameData) {
    if (!SendEnable()) {
        return 1;
    }
    lastSendData_ = frameData;
    txFrame_ = Kln3Frame::ProgramWireFrame(frameData);
    // In service mode the token byte is kept so that the E8 answer can be checked against it.
    if (workMode_ == kModeService && frameData.size() > kServiceCheckPos) {
        e8Check_ = frameData[kServiceCheckPos];
    }
    // Bytes that came before this frame cannot be its echo.
    echoWindow_.clear();
    link_.Write(txFrame_);
    if (waitEcho()) {
        phase_ = Phase::AwaitEcho;
        phaseTimer_.setcounter(kEchoTimeoutMs);
    } else if (waitAnswer_) {
        phase_ = Phase::AwaitAnswer;
        phaseTimer_.setcounter(answerTimeout_);
    } else {
        EndTransaction();
    }
    // Chosen after the timer above was set, so it governs the answer wait started by OnEcho and
    // later waits, not one started just above.
    answerTimeout_ = workMode_ == kModeWriteEnd ? writeResultTimeout_ : kAnswerTimeoutMs;
    return 0;
}

// A phase change inside the loop, such as an echo found or a frame taken, hands the remaining
// bytes to the new phase. Idle drops them.
void clsZazKln3Drv::read(const ByteString& received) {
    ByteString pending = received;
    while (!pending.empty()) {
        switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::AwaitEcho:
            pending = HuntEcho(pending);
            break;
        case Phase::AwaitAnswer:
            if (const auto frame = assembler_.Take(pending)) {
                OnAnswer(*frame);
            }
            break;
        }
    }
}

std::size_t clsZazKln3Drv::BytesAwaited() const {
    switch (phase_) {
    case Phase::AwaitEcho:
        // The echo may already have begun in the window.
        return txFrame_.size() - std::min(echoWindow_.size(), txFrame_.size() - 1);
    case Phase::AwaitAnswer:
        return AnswerBytesAwaited();
    case Phase::Idle:
        break;
    }
    return 1;
}

std::size_t clsZazKln3Drv::AnswerBytesAwaited() const {
    // A clone read awaits a data packet or the end frame; the end frame is the shorter.
    const std::size_t shortest = workMode_ == kModeRead
                                     ? Kln3Frame::kEndFrameDataLength + Kln3Frame::kWireOverhead
                                     : Kln3Frame::kShortestWireFrame;
    if (!assembler_.InFrame()) {
        return shortest;
    }
    const ByteString& body = assembler_.Body();
    if (const auto length = Kln3Frame::DataFrameLength(body); length && *length > body.size()) {
        // Once the count of an E4 frame is known: length 43 with 20 body bytes awaits 24, the FD
        // included.
        return *length - body.size() + 1; // and the terminator
    }
    const std::size_t seen = body.size() + 2; // at most the preamble and the body
    return seen < shortest ? shortest - seen : 1;
}

void clsZazKln3Drv::task() {
    // A phase timer at 0 means the wait has expired. A missing echo fails at once, while a missing
    // answer is resent for as long as RetrySend allows.
    if (phase_ == Phase::AwaitEcho && phaseTimer_.counter() == 0) {
        setnowError(kErrNoEcho);
    } else if (phase_ == Phase::AwaitAnswer && phaseTimer_.counter() == 0 && RetrySend() != 0) {
        setnowError(kErrNoAnswer);
    }
}

// Clears the receive state, rewinds the write cursor to address 0 and clears the error, which also
// ends any transaction.
void clsZazKln3Drv::Reset() {
    ClearRxBuffer();
    writeCursor_.SetNextAddress(0);
    setnowError(0);
}

void clsZazKln3Drv::ClearRxBuffer() {
    echoWindow_.clear();
    assembler_.Clear();
}

void clsZazKln3Drv::ChkBlock_Clear() {
    // Uses the same size rule as OnEndOfData, so the map and the completeness check cover the same
    // span.
    chkBlock_.Clear(myEep_ != nullptr ? myEep_->eeSize() : clsZazEeprom::kDefaultSize);
}

void clsZazKln3Drv::EndTransaction() {
    phase_ = Phase::Idle;
    txFrame_.clear();
    // With txFrame_ empty, SendEnable can pass again.
    retryCount_ = 0;
}

// Adds the received bytes to the echo window; when the frame just sent shows up there, runs
// the echo event and returns the bytes after it (else nothing).
ByteString clsZazKln3Drv::HuntEcho(const ByteString& received) {
    // At least a whole sent frame of old bytes is kept before new bytes are added, so an echo
    // split across reads is still found.
    const std::size_t keep = std::max(kEchoWindow, txFrame_.size());
    if (echoWindow_.size() > keep) {
        echoWindow_.erase(echoWindow_.begin(),
                          echoWindow_.end() - static_cast<std::ptrdiff_t>(keep));
    }
    echoWindow_.insert(echoWindow_.end(), received.begin(), received.end());
    const auto at = Kln3Frame::FindEcho(echoWindow_, txFrame_);
    if (!at) {
        return {};
    }
    // The bytes after the echo go on to the answer phase. The assembler is cleared so the answer
    // starts from a fresh hunt for FE.
    ByteString rest(echoWindow_.begin() + static_cast<std::ptrdiff_t>(*at + txFrame_.size()),
                    echoWindow_.end());
    echoWindow_.clear();
    assembler_.Clear();
    OnEcho();
    return rest;
}

void clsZazKln3Drv::OnEcho() {
    if (waitAnswer_) {
        phase_ = Phase::AwaitAnswer;
        phaseTimer_.setcounter(answerTimeout_);
        return;
    }
    EndTransaction();
    // In a clone write each echoed packet sends the next one, without waiting for any radio
    // answer.
    if (workMode_ == kModeWritePackets) {
        SendNextWriteFrame();
    }
}

void clsZazKln3Drv::SendNextWriteFrame() {
    ByteString frameData;
    // After the last range the mode becomes write-end and the E5 frame goes out; its awaited
    // answer is the E6 write result.
    if (writeCursor_.Exhausted()) {
        setworkMode(kModeWriteEnd);
        frameData = Kln3Frame::EndFrameData();
    } else if (myEep_ != nullptr) {
        const auto size = std::clamp<std::int16_t>(sizDataOfPacket_, 1, kMaxPacketData);
        const auto range = writeCursor_.Take(size);
        const ByteString data = myEep_->ReadBlock(range.start, range.count);
        // A zero count, a short read from the image or no image leaves frameData empty, which is
        // reported below as kErrCannotSendNext.
        if (range.count > 0 && static_cast<std::int32_t>(data.size()) == range.count) {
            frameData = Kln3Frame::DataPacketFrameData(range.start, data);
            // The last address of the packet: start 0x0100 with 32 bytes gives 0x011F.
            lastEeAdr_ = range.start + range.count - 1;
        }
    }
    if (frameData.empty() || Send(frameData) != 0) {
        setnowError(kErrCannotSendNext);
    }
}

void clsZazKln3Drv::OnAnswer(const ByteString& frame) {
    // Every frame taken is kept raw, even one that is then ignored; a service answer later cuts it
    // down to its payload.
    varLastE8Answer_ = frame;
    if (!Kln3Frame::IsFromRadio(frame)) {
        return;
    }
    const std::uint8_t command = frame[Kln3Frame::kCommandIndex];
    // Only the command the mode waits for is acted on. Any other frame is dropped, and the wait
    // and its timer go on.
    const bool awaited = (command == Kln3Frame::kCmdInfoAnswer && workMode_ == kModeInfo) ||
                         (command == Kln3Frame::kCmdData && workMode_ == kModeRead) ||
                         (command == Kln3Frame::kCmdEnd && workMode_ == kModeRead) ||
                         (command == Kln3Frame::kCmdWriteResult && workMode_ == kModeWriteEnd) ||
                         (command == Kln3Frame::kCmdService && workMode_ == kModeService);
    if (!awaited) {
        return;
    }
    // Validation comes after the awaited test, so a malformed stray frame does not fail the clone.
    if (!Kln3Frame::IsValidAnswer(frame, e8Check_)) {
        setnowError(kErrIllegalData);
        return;
    }
    switch (command) {
    case Kln3Frame::kCmdInfoAnswer:
        ansInfo_ = frame;
        EndTransaction();
        break;
    case Kln3Frame::kCmdData:
        OnDataPacket(frame);
        break;
    case Kln3Frame::kCmdEnd:
        OnEndOfData();
        break;
    case Kln3Frame::kCmdWriteResult:
        OnWriteResult(frame);
        break;
    default: // service answer: keep what follows the command byte
        varLastE8Answer_.assign(frame.begin() + Kln3Frame::kPayloadIndex, frame.end());
        EndTransaction();
        break;
    }
}

void clsZazKln3Drv::OnDataPacket(const ByteString& frame) {
    // Each packet restarts the answer timer, so a long read times out only when packets stop
    // coming.
    phaseTimer_.setcounter(answerTimeout_);
    const auto packet = Kln3Frame::DecodeDataPacket(frame);
    // IsValidAnswer already decoded this frame, so packet holds a value here. No image, or an
    // image refusing the block, is reported as overflow.
    if (myEep_ == nullptr || myEep_->WriteBlock(packet->address, packet->data) != 0) {
        setnowError(kErrDataOverflow);
        return;
    }
    const auto count = static_cast<std::int32_t>(packet->data.size());
    // The phase stays AwaitAnswer for the next packet or the E5.
    chkBlock_.Mark(packet->address, count);
    lastEeAdr_ = packet->address + count - 1;
}

void clsZazKln3Drv::OnEndOfData() {
    const std::int32_t size = myEep_ != nullptr ? myEep_->eeSize() : clsZazEeprom::kDefaultSize;
    // E5 ends the read only when every image address has arrived, in any order.
    if (chkBlock_.IsComplete(size)) {
        EndTransaction();
    } else {
        setnowError(kErrNotEnoughData);
    }
}

void clsZazKln3Drv::OnWriteResult(const ByteString& frame) {
    // The first payload byte 0x00 means the write was accepted; any other byte, or no payload, is
    // a refusal.
    const bool success =
        frame.size() > Kln3Frame::kPayloadIndex && frame[Kln3Frame::kPayloadIndex] == 0x00;
    if (success) {
        EndTransaction();
    } else {
        setnowError(kErrWriteRefused);
    }
}
