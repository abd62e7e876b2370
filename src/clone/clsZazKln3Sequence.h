// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "clone/CloneErrorText.h"
#include "clone/ClonePort.h"
#include "clone/ICloneChecks.h"
#include "clone/ITickSource.h"
#include "clone/clsZazTick.h"
#include "image/clsZazEeprom.h"
#include "image/clsZazRadio.h"

#include <cstdint>
#include <string>

class clsZazKln3Sequence;

// Whoever tells the user about a failed clone operation (the main window's clone error
// message). Called once per failure, from inside the sequence's task, with the port already
// closed. It may reset the sequence, but must take Failure() first: a reset clears the port's
// error flags.
class ICloneErrorReport {
public:
    virtual ~ICloneErrorReport() = default;
    virtual void MsgBoxCloneErr(clsZazKln3Sequence& sequence) = 0;
};

// Whoever decides whether a write may send the image its check has prepared for the radio that
// answered (the clone service: by what the user has accepted). Asked once per write, after the
// radio's model information has passed the check (its band plan taken over) and before the
// write request goes out. False holds the write: it ends there, nothing sent and no failure
// reported, so that the question can be asked with the port closed.
class IWriteGate {
public:
    virtual ~IWriteGate() = default;
    virtual bool WriteMayStart(const clsZazEeprom& prepared) = 0;
};

// Runs the user-level clone operations as chains of frame-driver transactions: ask the radio
// for its model information and have it checked before any data moves, then read, write or
// send the service command, check the outcome, and on failure close the port and report.
//
// It never blocks: task advances it by one step whenever the driver has finished its
// transaction, and is called on every poll tick after the port has been polled.
//
// Safety rules kept here, whatever the caller does around an operation:
// - a read fills an image of the sequence's own (ReadImage), never the working image; it
//   succeeds only when every address has arrived, the transfer ended without error and the
//   data carries the format marker, and its caller then hands that image to the document;
// - a write sends a snapshot of the working image taken after the write check has passed and
//   prepared it; the working image itself is left as it was, and nothing is sent unless the
//   check passed, the snapshot carries the format marker and the write gate (if any) let it;
// - a request the driver refused to send is a communication failure (error 6), never success;
// - the service command, which leaves a radio in its service adjust mode, runs only after
//   setServiceModeEnabled(true).
class clsZazKln3Sequence {
public:
    // Operation values.
    static constexpr std::int16_t kOpNone = 0;
    static constexpr std::int16_t kOpInitInfo = 1;
    static constexpr std::int16_t kOpInfo = 2;
    static constexpr std::int16_t kOpRead = 3;
    static constexpr std::int16_t kOpWrite = 4;
    static constexpr std::int16_t kOpService = 5;

    // error values beyond the check codes of ICloneChecks (1–5).
    static constexpr std::int16_t kErrCommunication = 6;

    static constexpr std::int16_t kPacketSize = 32;
    static constexpr std::int32_t kServiceBaud = 38400;
    static constexpr std::int16_t kServiceInfoRetries = 5;
    // The service token the radio answers by entering its adjust mode at 38400 baud.
    static constexpr char kServiceToken[] = "44618300850A068522169995888B009920";

    clsZazKln3Sequence(ClonePort& port, clsZazRadio& radio, ICloneChecks& checks,
                       const ITickSource& clock);
    clsZazKln3Sequence(const clsZazKln3Sequence&) = delete;
    clsZazKln3Sequence& operator=(const clsZazKln3Sequence&) = delete;

    // Not owned; nullptr reports nothing.
    void setErrorReport(ICloneErrorReport* report) { report_ = report; }
    // Not owned; nullptr lets every write that passed its checks go out.
    void setWriteGate(IWriteGate* gate) { writeGate_ = gate; }

    // Resets the driver and the port (closing it) and returns to idle.
    void Reset();
    void Standby();
    void easyReset(std::int16_t portNumber);

    void easyCloneInitInfo();
    void easyCloneInfo();
    void easyCloneRead();
    void easyCloneWrite();
    // Service function: sends the service command, reopens the port at 38400 baud, checks the
    // radio and writes the working image. 0 = started; 1 = refused, because the service mode
    // has not been enabled (nothing is sent then).
    [[nodiscard]] std::int16_t easySendE8();
    // Locked from the start; the clone service unlocks it for the length of its service
    // command, and nothing else does.
    bool ServiceModeEnabled() const { return serviceModeEnabled_; }
    void setServiceModeEnabled(bool enabled) { serviceModeEnabled_ = enabled; }

    // How long a write waits for the radio's result after the last packet (20 s unless set).
    void setWriteResultWait(std::int32_t ms) { driver_.setwriteResultTimeout(ms); }

    // Keeps the port open this long after an operation before closing it; 0 = until Reset.
    void comHoldReload(std::int32_t ms);

    std::int16_t ComPortNo() const { return comPortNo_; }
    void setComPortNo(std::int16_t number) { comPortNo_ = number; }
    std::int16_t Operation() const { return operation_; }
    void setOperation(std::int16_t operation) { operation_ = operation; }
    const std::string& e8HexStrToSend() const { return e8HexStrToSend_; }
    void sete8HexStrToSend(const std::string& text) { e8HexStrToSend_ = text; }

    void start();
    bool OpRunning() const { return step_ != 0; }
    // 0 none, 1–5 the check codes of ICloneChecks, 6 a communication failure.
    std::int16_t error() const { return error_; }
    const ByteString& ansInfo() const;
    // The image a read brought, complete and marked once the read has succeeded; until then
    // what has arrived so far.
    const clsZazEeprom& ReadImage() const { return readImage_; }
    // The image a write sends: the working image as the write check prepared it.
    const clsZazEeprom& SentImage() const { return sendImage_; }
    // The radio's model and sub code from the information answer, as 4 upper-case hex digits.
    std::string ansNameM() const;
    std::string ansNameS() const;

    // The operation under way (or the last one) has begun to send the image to the radio: from
    // the write request on, a write that ends early leaves the radio partly written.
    bool WriteStarted() const { return writeStarted_; }
    // The last write was held by the write gate before anything was sent.
    bool WriteHeld() const { return writeHeld_; }

    // What the clone error message needs to know about the last failure.
    CloneFailure Failure() const;

    void task();

private:
    // Sub-operations: transactions started and the end of a chain.
    enum class SubOp { Info, Read, Write, Service, ServiceInfo, End };

    SubOp ChooseNext();
    SubOp NextForInfo(std::int16_t (clsZazKln3Sequence::*check)());
    SubOp NextAfterRead();
    SubOp NextAfterTransfer();
    SubOp Abort(std::int16_t code);
    SubOp StartWriteUnlessHeld();
    bool CommunicationFailed() const;
    void Run(SubOp subOp);
    void Prepare();
    void Send(const std::string& requestHex);
    void HoldPort();

    std::int16_t CheckInitInfo();
    std::int16_t CheckReadOrInfo();
    std::int16_t CheckWrite();

    ClonePort& port_;
    clsZazKln3Drv& driver_;
    clsZazRadio& radio_;
    ICloneChecks& checks_;
    ICloneErrorReport* report_ = nullptr;
    IWriteGate* writeGate_ = nullptr;

    std::int16_t comPortNo_ = 1;
    std::int16_t operation_ = kOpNone;
    std::int16_t step_ = 0;
    std::string e8HexStrToSend_;
    std::int16_t error_ = 0;
    bool sendRefused_ = false;
    bool writeStarted_ = false;
    bool writeHeld_ = false;
    bool serviceModeEnabled_ = false;
    std::int32_t holdTime_ = 0;
    clsZazTick holdTimer_;

    clsZazEeprom readImage_; // what a clone read brings
    clsZazEeprom sendImage_; // what a clone write sends
};
