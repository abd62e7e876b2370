// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloneService.h"

#include "clone/CloneErrorText.h"
#include "clone/CloneOutcomeText.h"
#include "clone/CloneStopText.h"
#include "clone/IClonePump.h"
#include "clone/InfoAnswer.h"
#include "clonefile/CloneBackups.h"
#include "compare/ImageComparison.h"
#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"
#include "session/CloneStack.h"
#include "session/ICloneObserver.h"

#include <ctime>
#include <vector>

namespace {

constexpr unsigned char kFirstShown = 0x20;
constexpr unsigned char kLastShown = 0x7E;

constexpr const char* kNewLine = "\r\n";
constexpr const char* kInformation = "Information";
constexpr const char* kReading = "Reading";
constexpr const char* kWriting = "Writing";

} // namespace

CloneService::CloneService(TessarnDocument& document, CloneStack& stack, IClonePump& pump)
    : document_(document), stack_(stack), pump_(pump) {
    stack_.sequence().setErrorReport(this);
    stack_.poll().setErrorReport(this);
}

CloneService::~CloneService() {
    stack_.sequence().setErrorReport(nullptr);
    stack_.poll().setErrorReport(nullptr);
}

void CloneService::setPort(std::int16_t number, const std::string& devicePath) {
    portNumber_ = number;
    devicePath_ = devicePath;
}

std::string CloneService::InformationText(const ByteString& ansInfo) {
    std::string comment;
    const std::size_t end = InfoAnswer::kCommentIndex + InfoAnswer::kCommentLength;
    for (std::size_t i = InfoAnswer::kCommentIndex; i < end; ++i) {
        const unsigned char c = i < ansInfo.size() ? static_cast<unsigned char>(ansInfo[i]) : ' ';
        comment += (c >= kFirstShown && c <= kLastShown) ? static_cast<char>(c) : ' ';
    }
    return std::string("Model : ") + kModelName + kNewLine + kNewLine + "Comment : " + comment;
}

CloneService::Outcome CloneService::Information() {
    Outcome outcome = Run(kInformation, Writes::No, &clsZazKln3Sequence::easyCloneInfo);
    if (outcome.ok()) {
        outcome.text = InformationText(ansInfo());
    }
    return outcome;
}

CloneService::Outcome CloneService::InitInfo() {
    const Outcome outcome = Run(kInformation, Writes::No, &clsZazKln3Sequence::easyCloneInitInfo);
    if (outcome.ok()) { // the radio's version brought its factory image: a new document
        document_.New();
    }
    return outcome;
}

CloneService::Outcome CloneService::Read() {
    if (running_) {
        return {Result::Refused, ""};
    }
    document_.BeginRead();
    Outcome outcome = Run(kReading, Writes::No, &clsZazKln3Sequence::easyCloneRead);
    if (!outcome.ok()) {
        document_.AbandonRead();
        return outcome;
    }
    // The image as the radio sent it, before the document decodes and re-encodes it.
    const clsZazEeprom& image = stack_.sequence().ReadImage();
    SaveBackup(image, CloneBackups::kRead);
    document_.ApplyRead(image);
    outcome.note = CloneOutcomeText::ReadSucceeded();
    return outcome;
}

PreWriteReport CloneService::CheckWrite() const {
    return PreWriteCheck::Run(document_.Master());
}

CloneService::Outcome CloneService::Write(const PreWriteReport& shown, Accepted accepted,
                                          bool verify) {
    if (running_) {
        return {Result::Refused, ""};
    }
    shown_ = &shown;
    accepted_ = accepted;
    held_.reset();
    document_.BeginWrite();
    stack_.sequence().setWriteGate(this);
    Outcome outcome = Run(kWriting, Writes::Yes, &clsZazKln3Sequence::easyCloneWrite);
    stack_.sequence().setWriteGate(nullptr);
    if (held_) {
        outcome = HeldOutcome(*held_, shown);
    } else if (outcome.ok()) {
        clsZazEeprom sent;
        sent.CopyFrom(stack_.sequence().SentImage());
        const CloneOutcomeText::NotWritten left = LeftOut(sent, shown.plan);
        outcome = verify ? Verify(sent, left) : Written(sent, left);
    }
    // The image goes back to what the user had: the write preparation (and a read back) stays
    // out of the document.
    document_.EndWrite();
    shown_ = nullptr;
    return outcome;
}

// The radio has answered and its band plan is the document's now; the image prepared for it is
// judged by that plan against the document, before anything is sent.
bool CloneService::WriteMayStart(const clsZazEeprom& prepared) {
    if (accepted_ == Accepted::Anything || shown_ == nullptr) {
        return true;
    }
    PreWriteReport found = PreWriteCheck::Of(document_.Master(), prepared);
    if (shown_->Covers(found)) {
        return true;
    }
    held_ = std::move(found);
    return false;
}

CloneService::Outcome CloneService::HeldOutcome(const PreWriteReport& found,
                                                const PreWriteReport& shown) {
    std::string headline = BandPlanFlags::Difference(found.plan, shown.plan);
    if (headline.empty()) {
        headline = "Writing this radio leaves out or changes more than was asked about.";
    }
    Outcome outcome{Result::Held,
                    headline + kNewLine + kNewLine + PreWriteCheck::QuestionText(found)};
    outcome.findings = found;
    return outcome;
}

// The channels the image sent leaves out of the document, judged by the radio's band plan (the
// document's since the write check), and how that plan differs from the one checked for.
CloneOutcomeText::NotWritten CloneService::LeftOut(const clsZazEeprom& sent,
                                                   const BandPlanFlags& checked) const {
    const PreWriteReport facts = PreWriteCheck::Of(document_.Master(), sent);
    CloneOutcomeText::NotWritten left;
    for (const PreWriteReport::Dropped& channel : facts.dropped) {
        left.channels.push_back(channel.Text());
    }
    left.planDifference = BandPlanFlags::Difference(facts.plan, checked);
    return left;
}

CloneService::Outcome CloneService::Written(const clsZazEeprom& sent,
                                            const CloneOutcomeText::NotWritten& left) {
    SaveBackup(sent, CloneBackups::kWrite);
    return {Result::Done, CloneOutcomeText::WriteSucceeded(left)};
}

CloneService::Outcome CloneService::Verify(const clsZazEeprom& sent,
                                           const CloneOutcomeText::NotWritten& left) {
    const Outcome read = Run(kReading, Writes::No, &clsZazKln3Sequence::easyCloneRead);
    if (!read.ok()) {
        SaveBackup(sent, CloneBackups::kWriteUnverified);
        if (read.result == Result::Stopped) {
            return {Result::NotVerifiedStopped, CloneOutcomeText::NotVerifiedStopped()};
        }
        return {Result::NotVerified, CloneOutcomeText::NotVerifiedReadFailed(read.text)};
    }
    const clsZazEeprom& readBack = stack_.sequence().ReadImage();
    const std::vector<ImageDifference> differences =
        ImageComparison::CompareImages(document_.Master(), sent, readBack);
    if (differences.empty()) {
        SaveBackup(sent, CloneBackups::kWriteVerified);
        return {Result::Done, CloneOutcomeText::Verified(left)};
    }
    SaveBackup(sent, CloneBackups::kWrite);
    SaveBackup(readBack, CloneBackups::kVerify);
    std::vector<std::string> lines;
    for (const ImageDifference& difference : differences) {
        lines.push_back(differenceIndent_ + difference.Text());
    }
    return {Result::VerifyFailed, CloneOutcomeText::VerifyFailed(lines)};
}

bool CloneService::ServiceAllowed() const {
    return document_.Master().AdjustOn();
}

CloneService::Outcome CloneService::Service() {
    if (running_ || !ServiceAllowed()) {
        return {Result::Refused, ""};
    }
    // The service command sends the image as a write does, and the document comes back after.
    document_.BeginWrite();
    // The service path stays locked except for the length of this one command.
    const Outcome outcome = Run(kWriting, Writes::Yes, [](clsZazKln3Sequence& sequence) {
        sequence.setServiceModeEnabled(true);
        static_cast<void>(sequence.easySendE8());
    });
    stack_.sequence().setServiceModeEnabled(false);
    document_.EndWrite();
    return outcome;
}

bool CloneService::WriteStarted() const {
    return stack_.sequence().WriteStarted();
}

std::string CloneService::WriteLeftText() const {
    return WriteStarted() ? PartlyWrittenText() : CloneStopText::NothingSentText();
}

const ByteString& CloneService::ansInfo() const {
    return stack_.sequence().ansInfo();
}

void CloneService::ResetOntoPort() {
    stack_.sequence().easyReset(portNumber_);
    stack_.port().setcomDevicePath(devicePath_);
}

CloneService::Outcome CloneService::Run(const std::string& caption, Writes writes,
                                        const std::function<void(clsZazKln3Sequence&)>& start) {
    if (running_) {
        return {Result::Refused, ""};
    }
    clsZazKln3Sequence& sequence = stack_.sequence();
    running_ = true;
    writes_ = writes;
    stopped_ = false;
    failed_ = false;
    failure_.clear();
    ResetOntoPort();
    start(sequence);
    if (sequence.OpRunning() && !failed_ && observer_->StopWanted()) {
        Stop();
    }
    if (sequence.OpRunning() && !failed_ && !stopped_) {
        observer_->CloneBegun(caption);
        pumping_ = true;
        pump_.Run([this] { OnTick(); });
        pumping_ = false;
        observer_->CloneEnded();
    }
    // A stop asked for as the operation ended still counts: the user did not wait for it.
    stopped_ = stopped_ || (!failed_ && observer_->StopWanted());
    // A clone cut short without a report is no success either.
    const bool succeeded = !failed_ && !stopped_ && !sequence.OpRunning();
    ResetOntoPort(); // closes the port
    running_ = false;
    if (failed_) {
        return {Result::Failed, failure_};
    }
    if (!succeeded) {
        return {Result::Stopped, writes_ == Writes::Yes ? CloneStopText::WriteStoppedText() : ""};
    }
    return {Result::Done, ""};
}

// After every tick of the operation's pump: a stop the user wants, the progress, or the end.
// A failure reported during the tick has ended it already.
void CloneService::OnTick() {
    if (!pumping_ || failed_ || stopped_) {
        return;
    }
    if (observer_->StopWanted()) {
        Stop();
        return;
    }
    const clsZazKln3Drv& driver = stack_.port().driver();
    observer_->CloneProgressed(CloneProgressStep::Of(driver.workMode(), driver.lastEeAdr()));
    if (!stack_.sequence().OpRunning()) {
        pump_.Quit();
    }
}

void CloneService::RequestStop() {
    const clsZazKln3Sequence& sequence = stack_.sequence();
    if (!running_ || stopped_ || !sequence.OpRunning()) {
        return;
    }
    if (writes_ == Writes::Yes && !observer_->ConfirmStop(CloneStopText::StopWriteQuestion())) {
        return;
    }
    // The clone may have ended, or failed, while the question was open.
    if (!running_ || failed_ || !sequence.OpRunning()) {
        return;
    }
    Stop();
}

void CloneService::Stop() {
    stopped_ = true;
    ResetOntoPort(); // closes the port; no failure is reported
    if (pumping_) {
        pump_.Quit();
    }
}

void CloneService::SaveBackup(const clsZazEeprom& image, const char* kind) {
    if (backupFolder_.empty()) {
        return;
    }
    const CloneBackups::Result result =
        CloneBackups(backupFolder_)
            .SaveImage(document_.Master().Radio(), image, kind, std::time(nullptr));
    if (!result.saved) {
        observer_->BackupNotSaved(result.problem);
    }
}

// Keeps the first message of the operation, then resets the sequence (closing the port and
// clearing its error flags) so that the same failure is not reported again.
void CloneService::MsgBoxCloneErr(clsZazKln3Sequence& sequence) {
    const CloneFailure failure = sequence.Failure();
    std::string text = CloneErrorText(failure);
    const std::string why = stack_.link().OpenProblemText();
    if (failure.errCannotOpen && !why.empty()) {
        text += std::string(kNewLine) + kNewLine + why;
    }
    ResetOntoPort();
    if (!running_) {
        if (observer_ != nullptr) {
            observer_->FailedOutsideOperation(text);
        }
        return;
    }
    if (!failed_) {
        failure_ = text;
    }
    failed_ = true;
    if (pumping_) {
        pump_.Quit();
    }
}
