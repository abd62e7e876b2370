// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "clone/ISerialLink.h"
#include "clone/ITickSource.h"
#include "clone/Kln3CoverageMap.h"
#include "clone/Kln3FrameAssembler.h"
#include "clone/Kln3WriteCursor.h"
#include "clone/clsZazTick.h"
#include "image/clsZazEeprom.h"

#include <cstdint>
#include <string>

// The clone frame driver: turns one request into frames on the wire, finds the echo the
// single-wire cable returns, assembles and validates the radio's answers, stores data packets
// of a clone read into the image and streams the image out during a clone write.
//
// It never blocks. The owner feeds received bytes to read and calls task every timer tick;
// everything else happens inside those calls and Send. One request is one transaction; its
// outcome is nowError (0 = none), and the last failure stays in lastError.
class clsZazKln3Drv {
public:
    // workMode values.
    static constexpr std::int16_t kModeInfo = 1;
    static constexpr std::int16_t kModeRead = 2;
    static constexpr std::int16_t kModeWritePackets = 3;
    static constexpr std::int16_t kModeWriteEnd = 4;
    static constexpr std::int16_t kModeService = 5;

    // Error codes (nowError, lastError).
    static constexpr std::int16_t kErrNoEcho = 1;
    static constexpr std::int16_t kErrNoAnswer = 2;
    static constexpr std::int16_t kErrIllegalData = 3;
    static constexpr std::int16_t kErrNotEnoughData = 4;
    static constexpr std::int16_t kErrDataOverflow = 5;
    static constexpr std::int16_t kErrWriteRefused = 7;
    static constexpr std::int16_t kErrCannotSendNext = 8;

    static constexpr std::int32_t kEchoTimeoutMs = 1000;
    static constexpr std::int32_t kAnswerTimeoutMs = 1200;
    static constexpr std::int32_t kWriteResultTimeoutMs = 20000;
    // A frame is written only with this much room in the transmit buffer.
    static constexpr std::int32_t kMinFreeToSend = 257;
    // Received bytes kept while looking for the echo (more when the frame is longer).
    static constexpr std::size_t kEchoWindow = 256;

    clsZazKln3Drv(ISerialLink& link, const ITickSource& clock);

    std::int16_t workMode() const { return workMode_; }
    // Also sets waitAnswer for the mode, empties varLastE8Answer and sets lastEeAdr to 0;
    // the information mode also forgets the previous ansInfo.
    void setworkMode(std::int16_t mode);
    void setwaitAnswer(bool wait) { waitAnswer_ = wait; }
    bool waitEcho() const { return workMode_ >= kModeInfo && workMode_ <= kModeService; }
    // Re-sends allowed when an answer does not come; taken over by Send.
    void setretryCount(std::int16_t count) { retryCount_ = count; }
    // The image data packets are read from (write) or stored into (read). Not owned.
    void setmyEep(clsZazEeprom& image) { myEep_ = &image; }
    void setsizDataOfPacket(std::int16_t size) { sizDataOfPacket_ = size; }
    void setcloneWriteAdrList(const std::string& list) { writeCursor_.SetList(list); }
    // How long the radio may take to answer the end of a write with its result.
    void setwriteResultTimeout(std::int32_t ms) { writeResultTimeout_ = ms; }

    bool Running() const { return phase_ != Phase::Idle; }
    std::int16_t lastError() const { return lastError_; }
    void setlastError(std::int16_t code) { lastError_ = code; }
    std::int16_t nowError() const { return nowError_; }
    // Ends the current transaction; a non-zero code is also kept in lastError.
    void setnowError(std::int16_t code);
    const ByteString& ansInfo() const { return ansInfo_; }
    std::int32_t lastEeAdr() const { return lastEeAdr_; }
    const ByteString& varLastE8Answer() const { return varLastE8Answer_; }
    bool SendEnable() const;

    // 0 = frame written, 1 = refused (a frame is outstanding, or the port is closed or full).
    [[nodiscard]] std::int16_t Send(const ByteString& frameData);
    [[nodiscard]] std::int16_t RetrySend();
    [[nodiscard]] std::int16_t RealSend(const ByteString& frameData);

    // The fewest further received bytes that can move the transaction on: the rest of the
    // echo, of the data packet under way, or of the shortest answer awaited; 1 when nothing is
    // awaited. The port need not wake the owner before that many have come.
    std::size_t BytesAwaited() const;

    void read(const ByteString& received);
    void task();
    void Reset();
    void ClearRxBuffer();
    void ChkBlock_Clear();
    // The addresses received during the current or last clone read.
    const Kln3CoverageMap& chkBlock() const { return chkBlock_; }

private:
    enum class Phase { Idle, AwaitEcho, AwaitAnswer };

    void EndTransaction();
    std::size_t AnswerBytesAwaited() const;
    ByteString HuntEcho(const ByteString& received);
    void OnEcho();
    void SendNextWriteFrame();
    void OnAnswer(const ByteString& frame);
    void OnDataPacket(const ByteString& frame);
    void OnEndOfData();
    void OnWriteResult(const ByteString& frame);

    ISerialLink& link_;
    clsZazEeprom* myEep_ = nullptr;

    std::int16_t workMode_ = 0;
    bool waitAnswer_ = false;
    std::int16_t retryCount_ = 0;
    std::int16_t retryLeft_ = 0;
    std::int16_t sizDataOfPacket_ = 32;
    std::int16_t lastError_ = 0;
    std::int16_t nowError_ = 0;
    std::int32_t lastEeAdr_ = 0;
    std::int32_t answerTimeout_ = kAnswerTimeoutMs;
    std::int32_t writeResultTimeout_ = kWriteResultTimeoutMs;
    std::uint8_t e8Check_ = 0;

    Phase phase_ = Phase::Idle;
    clsZazTick phaseTimer_;
    ByteString lastSendData_;
    ByteString txFrame_; // the frame on the wire; empty when none is outstanding
    ByteString echoWindow_;
    Kln3FrameAssembler assembler_;
    ByteString ansInfo_;
    ByteString varLastE8Answer_;
    Kln3WriteCursor writeCursor_;
    Kln3CoverageMap chkBlock_;
};
