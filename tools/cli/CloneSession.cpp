// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneSession.h"

#include "CliExit.h"
#include "CliInterrupt.h"
#include "clone/CloneErrorText.h"
#include "model/clsRig_Master.h"

#include <QEventLoop>

#include <ostream>

namespace {

const char* CaptionOf(CloneSession::Operation operation) {
    switch (operation) {
    case CloneSession::Operation::InitInfo:
    case CloneSession::Operation::Info:
        return "Information";
    case CloneSession::Operation::Read:
        return "Reading";
    case CloneSession::Operation::Write:
        return "Writing";
    }
    return "Cloning";
}

} // namespace

std::string CloneSession::WithUnixLineEnds(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        result += text[i];
    }
    return result;
}

CloneSession::CloneSession(clsRig_Master& master, const ClonePortOption& port,
                           CloneProgress& progress, std::int32_t writeResultWaitMs)
    : portChoice_(port), progress_(progress), checks_(master), port_(link_, clock_),
      sequence_(port_, master.Radio(), checks_, clock_), pump_(link_, port_, sequence_) {
    sequence_.setErrorReport(this);
    sequence_.setWriteResultWait(writeResultWaitMs);
    pump_.setErrorReport(this);
    link_.portMap().setDevicePath(port.Number(), port.MappedDevicePath());
}

bool CloneSession::Run(Operation operation) {
    failureText_.clear();
    operation_ = operation;
    interrupted_ = false;
    progress_.Begin(CaptionOf(operation));
    QEventLoop loop;
    const QMetaObject::Connection followed = QObject::connect(&pump_, &ClonePump::ticked, [&] {
        if (CliInterrupt::Requested()) {
            interrupted_ = true;
            loop.quit();
            return;
        }
        if (!failureText_.empty()) {
            loop.quit(); // reported; the bar is not drawn again under the message
            return;
        }
        const clsZazKln3Drv& driver = port_.driver();
        progress_.Update(driver.workMode(), driver.lastEeAdr());
        if (!sequence_.OpRunning()) {
            loop.quit();
        }
    });
    ResetOntoPort();
    Start(operation);
    pump_.start();
    if (sequence_.OpRunning() && !CliInterrupt::Requested()) {
        loop.exec();
    }
    interrupted_ = interrupted_ || (CliInterrupt::Requested() && failureText_.empty());
    pump_.stop();
    QObject::disconnect(followed);
    progress_.Finish();
    ResetOntoPort(); // closes the port
    return failureText_.empty() && !interrupted_;
}

void CloneSession::ResetOntoPort() {
    sequence_.easyReset(portChoice_.Number());
    port_.setcomDevicePath(portChoice_.DevicePath());
}

void CloneSession::Start(Operation operation) {
    switch (operation) {
    case Operation::InitInfo:
        sequence_.easyCloneInitInfo();
        break;
    case Operation::Info:
        sequence_.easyCloneInfo();
        break;
    case Operation::Read:
        sequence_.easyCloneRead();
        break;
    case Operation::Write:
        sequence_.easyCloneWrite();
        break;
    }
}

// Keeps the message, then resets the sequence (closing the port and clearing the port's
// error flags) so that the same failure is not reported again.
void CloneSession::MsgBoxCloneErr(clsZazKln3Sequence& sequence) {
    failureText_ = WithUnixLineEnds(CloneErrorText(sequence.Failure()));
    const std::string reason = link_.openProblem().Text();
    if (sequence.Failure().errCannotOpen && !reason.empty()) {
        failureText_ += "\n\n" + reason;
    }
    progress_.Finish();
    ResetOntoPort();
}

int CloneSession::ReportFailure(std::ostream& err) const {
    if (interrupted_) {
        std::string consequence;
        if (operation_ == Operation::Write) {
            consequence =
                WriteStarted() ? " " + PartlyWrittenText() : " Nothing was sent to the radio.";
        } else if (operation_ == Operation::Read) {
            consequence = " Nothing was saved.";
        }
        err << CliExit::kProgramName << ": stopped." << consequence << "\n";
        return CliInterrupt::ExitStatus();
    }
    err << CliExit::kProgramName << ": " << failureText_ << "\n";
    return kExitCloneFailed;
}
