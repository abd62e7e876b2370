// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/clsZazKln3Sequence.h"

#include "base/Common.h"
#include "clone/InfoAnswer.h"

clsZazKln3Sequence::clsZazKln3Sequence(ClonePort& port, clsZazRadio& radio, ICloneChecks& checks,
                                       const ITickSource& clock)
    : port_(port), driver_(port.driver()), radio_(radio), checks_(checks), holdTimer_(clock) {
    Reset();
    comPortNo_ = 1;
    comHoldReload(0);
}

void clsZazKln3Sequence::Reset() {
    driver_.Reset();
    port_.Reset();
    Standby();
}

void clsZazKln3Sequence::Standby() {
    operation_ = kOpNone;
    step_ = 0;
    e8HexStrToSend_.clear();
}

void clsZazKln3Sequence::easyReset(std::int16_t portNumber) {
    Reset();
    comPortNo_ = portNumber;
}

void clsZazKln3Sequence::easyCloneInitInfo() {
    operation_ = kOpInitInfo;
    start();
}

void clsZazKln3Sequence::easyCloneInfo() {
    operation_ = kOpInfo;
    start();
}

void clsZazKln3Sequence::easyCloneRead() {
    operation_ = kOpRead;
    start();
}

void clsZazKln3Sequence::easyCloneWrite() {
    driver_.setcloneWriteAdrList(radio_.cloneWriteAdrList());
    operation_ = kOpWrite;
    start();
}

std::int16_t clsZazKln3Sequence::easySendE8() {
    if (!serviceModeEnabled_) {
        return 1;
    }
    operation_ = kOpService;
    start();
    return 0;
}

void clsZazKln3Sequence::comHoldReload(std::int32_t ms) {
    holdTime_ = ms;
    holdTimer_.setcounter(ms);
}

void clsZazKln3Sequence::start() {
    step_ = 0;
    writeStarted_ = false;
    writeHeld_ = false;
    task();
}

const ByteString& clsZazKln3Sequence::ansInfo() const {
    return driver_.ansInfo();
}

std::string clsZazKln3Sequence::ansNameM() const {
    return Common::BytesToHex(ansInfo(), InfoAnswer::kModelIndex, InfoAnswer::kCodeLength);
}

std::string clsZazKln3Sequence::ansNameS() const {
    return Common::BytesToHex(ansInfo(), InfoAnswer::kSubIndex, InfoAnswer::kCodeLength);
}

CloneFailure clsZazKln3Sequence::Failure() const {
    return {port_.errCannotOpen(),
            port_.errOverflow(),
            port_.comPortName(),
            driver_.lastError(),
            error_,
            writeStarted_};
}

void clsZazKln3Sequence::task() {
    if (operation_ != kOpNone && !driver_.Running()) {
        const SubOp next = ChooseNext();
        ++step_;
        Run(next);
    }
    HoldPort();
}

// The chain of each operation: which sub-operation follows the transaction that just ended.
clsZazKln3Sequence::SubOp clsZazKln3Sequence::ChooseNext() {
    switch (operation_) {
    case kOpInitInfo:
        return step_ == 0 ? SubOp::Info : NextForInfo(&clsZazKln3Sequence::CheckInitInfo);
    case kOpInfo:
        return step_ == 0 ? SubOp::Info : NextForInfo(&clsZazKln3Sequence::CheckReadOrInfo);
    case kOpRead:
        if (step_ == 0) {
            return SubOp::Info;
        }
        return step_ == 1 ? NextForInfo(&clsZazKln3Sequence::CheckReadOrInfo) : NextAfterRead();
    case kOpWrite:
        if (step_ == 0) {
            return SubOp::Info;
        }
        return step_ == 1 ? NextForInfo(&clsZazKln3Sequence::CheckWrite) : NextAfterTransfer();
    case kOpService:
        if (!serviceModeEnabled_) {
            return SubOp::End;
        }
        switch (step_) {
        case 0:
            return SubOp::Service;
        case 1:
            return CommunicationFailed() ? Abort(kErrCommunication) : SubOp::ServiceInfo;
        case 2:
            return NextForInfo(&clsZazKln3Sequence::CheckReadOrInfo);
        default:
            return NextAfterTransfer();
        }
    default:
        return SubOp::End;
    }
}

// After the information request: a communication failure or a failed check aborts, else the
// chain goes on with its transfer (or ends for the information operations).
clsZazKln3Sequence::SubOp
clsZazKln3Sequence::NextForInfo(std::int16_t (clsZazKln3Sequence::*check)()) {
    if (CommunicationFailed()) {
        return Abort(kErrCommunication);
    }
    error_ = (this->*check)();
    if (error_ != 0) {
        return Abort(error_);
    }
    switch (operation_) {
    case kOpRead:
        return SubOp::Read;
    case kOpWrite:
        return StartWriteUnlessHeld();
    case kOpService: {
        // The service path writes the working image as it is; it still must carry the marker.
        sendImage_.CopyFrom(radio_.eepImage);
        error_ = checks_.RigOpFunc_CheckReadedData(sendImage_);
        return error_ != 0 ? Abort(error_) : SubOp::Write;
    }
    default:
        return SubOp::End;
    }
}

// A read succeeds only when its data is complete and carries the marker; the image stays in
// ReadImage for the caller to take.
clsZazKln3Sequence::SubOp clsZazKln3Sequence::NextAfterRead() {
    if (CommunicationFailed() || !driver_.chkBlock().IsComplete(readImage_.eeSize())) {
        return Abort(kErrCommunication);
    }
    error_ = checks_.RigOpFunc_CheckReadedData(readImage_);
    return error_ != 0 ? Abort(error_) : SubOp::End;
}

// The write gate sees the prepared image before the write request; a held write closes the
// port and ends without a report (the gate knows why).
clsZazKln3Sequence::SubOp clsZazKln3Sequence::StartWriteUnlessHeld() {
    if (writeGate_ != nullptr && !writeGate_->WriteMayStart(sendImage_)) {
        writeHeld_ = true;
        port_.setcomOpen(false);
        return SubOp::End;
    }
    return SubOp::Write;
}

clsZazKln3Sequence::SubOp clsZazKln3Sequence::NextAfterTransfer() {
    return CommunicationFailed() ? Abort(kErrCommunication) : SubOp::End;
}

clsZazKln3Sequence::SubOp clsZazKln3Sequence::Abort(std::int16_t code) {
    error_ = code;
    port_.setcomOpen(false);
    if (report_ != nullptr) {
        report_->MsgBoxCloneErr(*this);
    }
    return SubOp::End;
}

// A port error, a failed driver transaction, or a request the driver did not send.
bool clsZazKln3Sequence::CommunicationFailed() const {
    return port_.totalError() || driver_.lastError() != 0 || sendRefused_;
}

std::int16_t clsZazKln3Sequence::CheckInitInfo() {
    return checks_.RigOpFunc_CheckInfoToInitInfo(ansInfo());
}

std::int16_t clsZazKln3Sequence::CheckReadOrInfo() {
    return checks_.RigOpFunc_CheckInfoToReadOrInfo(ansInfo());
}

// The write check prepares the working image for the radio. What goes out is a snapshot of the
// prepared image; the working image gets its contents back, so the preparation never reaches
// the user's document.
std::int16_t clsZazKln3Sequence::CheckWrite() {
    clsZazEeprom userImage;
    userImage.CopyFrom(radio_.eepImage);
    const std::int16_t code = checks_.RigOpFunc_CheckInfoToWrite(ansInfo());
    sendImage_.CopyFrom(radio_.eepImage);
    radio_.eepImage.CopyFrom(userImage);
    if (code != 0) {
        return code;
    }
    return checks_.RigOpFunc_CheckReadedData(sendImage_);
}

void clsZazKln3Sequence::Run(SubOp subOp) {
    const std::string codes = radio_.RadioNameM() + radio_.RadionameS();
    switch (subOp) {
    case SubOp::Info:
        Prepare();
        port_.setcomOpen(true);
        driver_.setworkMode(clsZazKln3Drv::kModeInfo);
        Send("E0" + radio_.RadioNameM() + "0000");
        break;
    case SubOp::Read:
        Prepare();
        port_.setcomOpen(true);
        driver_.setworkMode(clsZazKln3Drv::kModeRead);
        readImage_.seteeSize(radio_.eepImage.eeSize());
        driver_.setmyEep(readImage_);
        driver_.ChkBlock_Clear();
        Send("E2" + codes);
        break;
    case SubOp::Write:
        Prepare();
        port_.setcomOpen(true);
        driver_.setworkMode(clsZazKln3Drv::kModeWritePackets);
        writeStarted_ = true;
        driver_.setmyEep(sendImage_);
        driver_.setsizDataOfPacket(kPacketSize);
        driver_.setcloneWriteAdrList(radio_.cloneWriteAdrList());
        Send("E3" + codes);
        break;
    case SubOp::Service:
        Prepare();
        port_.setcomOpen(true);
        driver_.setworkMode(clsZazKln3Drv::kModeService);
        writeStarted_ = true;
        Send("E8" + codes + kServiceToken);
        break;
    case SubOp::ServiceInfo:
        port_.setcomOpen(false);
        Prepare();
        port_.setcomBaud(kServiceBaud);
        port_.setcomOpen(true);
        driver_.setworkMode(clsZazKln3Drv::kModeInfo);
        driver_.setretryCount(kServiceInfoRetries);
        Send("E0" + radio_.RadioNameM() + "0000");
        break;
    case SubOp::End:
        step_ = 0;
        Standby();
        break;
    }
}

void clsZazKln3Sequence::Prepare() {
    driver_.setlastError(0);
    error_ = 0;
    sendRefused_ = false;
    port_.setcomPortNum(comPortNo_);
}

void clsZazKln3Sequence::Send(const std::string& requestHex) {
    sendRefused_ = driver_.Send(Common::HexToBytes(requestHex)) != 0;
}

// While an operation runs the hold timer is kept full; once idle, a port held open for a hold
// time is closed when that time has run out.
void clsZazKln3Sequence::HoldPort() {
    if (operation_ != kOpNone) {
        holdTimer_.setcounter(holdTime_);
    } else if (holdTime_ > 0 && holdTimer_.counter() == 0 && port_.comOpen()) {
        Reset();
    }
}
