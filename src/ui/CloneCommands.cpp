// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CloneCommands.h"

#include "app/PortChoiceProfile.h"
#include "app/clsZazProfileIO.h"
#include "clone/CloneErrorText.h"
#include "clone/CloneOutcomeText.h"
#include "clone/CloneStopText.h"
#include "clonefile/CloneBackups.h"
#include "compare/ImageComparison.h"
#include "compare/PreWriteCheck.h"
#include "document/TessarnDocument.h"
#include "model/SpokenText.h"
#include "model/clsRig_Master.h"
#include "ui/ICloneWindow.h"
#include "ui/IUserDialogs.h"
#include "ui/frmCloneProgress.h"
#include "ui/frmCom.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

// The comment of the model-information answer: bytes 8–23 counted from 1.
constexpr std::size_t kCommentFirst = 7;
constexpr std::size_t kCommentLength = 16;
constexpr unsigned char kFirstShown = 0x20;
constexpr unsigned char kLastShown = 0x7E;

constexpr const char* kNewLine = "\r\n";

// Sets the window's busy flag for the life of a command.
class BusyScope {
public:
    explicit BusyScope(ICloneWindow& window) : window_(window) { window_.setBusy(true); }
    ~BusyScope() { window_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ICloneWindow& window_;
};

} // namespace

CloneCommands::CloneCommands(TessarnDocument& document, frmCom& com, IUserDialogs& dialogs,
                             ICloneWindow& window, QObject* parent)
    : QObject(parent), document_(document), com_(com), dialogs_(dialogs), window_(window),
      progress_(std::make_unique<frmCloneProgress>(window.widget())),
      backupFolder_(CloneBackups::DefaultFolder()) {
    setObjectName(QStringLiteral("CloneCommands"));
    com_.sequence().setErrorReport(this);
    com_.pump().setErrorReport(this);
    connect(progress_.get(), &frmCloneProgress::cancelRequested, this,
            &CloneCommands::OnCancelRequested);
}

CloneCommands::~CloneCommands() {
    com_.sequence().setErrorReport(nullptr);
    com_.pump().setErrorReport(nullptr);
}

std::string CloneCommands::ReadConfirmText() {
    return std::string("Read from ") + kNoun + ", Data has been edited.";
}

std::string CloneCommands::WriteConfirmText() {
    return std::string("Write to ") + kNoun + ".";
}

std::string CloneCommands::InformationText(const ByteString& ansInfo) {
    std::string comment;
    for (std::size_t i = kCommentFirst; i < kCommentFirst + kCommentLength; ++i) {
        const unsigned char c = i < ansInfo.size() ? static_cast<unsigned char>(ansInfo[i]) : ' ';
        comment += (c >= kFirstShown && c <= kLastShown) ? static_cast<char>(c) : ' ';
    }
    return std::string("Model : ") + kModelName + kNewLine + kNewLine + "Comment : " + comment;
}

void CloneCommands::Read() {
    if (running_) {
        return;
    }
    BusyScope busy(window_);
    if (document_.Edited() && !dialogs_.confirm(ReadConfirmText())) {
        return;
    }
    document_.BeginRead();
    const bool succeeded =
        RunOperation(&clsZazKln3Sequence::easyCloneRead, window_.ComPortNo(), window_.widget());
    if (succeeded) { // the image as the radio sent it, before the document re-encodes it
        SaveBackup(document_.Master().Radio().eepImage, CloneBackups::kRead);
    }
    document_.ApplyRead(succeeded);
    if (succeeded) {
        window_.NoFileName();
        Announce(CloneOutcomeText::ReadSucceeded());
    }
    window_.DispChList();
}

void CloneCommands::Write() {
    RunWrite(false);
}

void CloneCommands::WriteAndVerify() {
    RunWrite(true);
}

void CloneCommands::Verify(const clsZazEeprom& sent, std::size_t notWritten) {
    // The read replaces the working image; EndWrite puts the document's back afterwards.
    std::string readFailure;
    if (!RunOperation(&clsZazKln3Sequence::easyCloneRead, window_.ComPortNo(), window_.widget(),
                      Writes::No, &readFailure)) {
        SaveBackup(sent, CloneBackups::kWriteUnverified);
        const std::string outcome = cancelled_
                                        ? CloneOutcomeText::NotVerifiedStopped()
                                        : CloneOutcomeText::NotVerifiedReadFailed(readFailure);
        Announce(outcome);
        dialogs_.warning(outcome);
        return;
    }
    const clsZazEeprom& readBack = document_.Master().Radio().eepImage;
    const std::vector<ImageDifference> differences =
        ImageComparison::CompareImages(document_.Master(), sent, readBack);
    if (differences.empty()) {
        SaveBackup(sent, CloneBackups::kWriteVerified);
        Announce(CloneOutcomeText::Verified(notWritten));
        dialogs_.showInformation(kTitle, CloneOutcomeText::Verified(notWritten));
        return;
    }
    SaveBackup(sent, CloneBackups::kWrite);
    SaveBackup(readBack, CloneBackups::kVerify);
    std::vector<std::string> lines;
    for (const ImageDifference& difference : differences) {
        lines.push_back(difference.Text());
    }
    Announce(CloneOutcomeText::VerifyFailed(lines));
    dialogs_.showMessage(IUserDialogs::MsgKind::Warning, CloneOutcomeText::VerifyFailed(lines));
}

// What the write would leave out or change is asked about first; nothing found, nothing asked.
bool CloneCommands::AcceptPreWriteCheck(const PreWriteReport& report) {
    return report.Empty() ||
           dialogs_.askProceed(PreWriteCheck::QuestionText(report), kWriteAnyway, kCancel);
}

void CloneCommands::RunWrite(bool verify) {
    if (running_) {
        return;
    }
    BusyScope busy(window_);
    const PreWriteReport check = PreWriteCheck::Run(document_.Master());
    if (!AcceptPreWriteCheck(check) || !dialogs_.confirm(WriteConfirmText())) {
        return;
    }
    document_.BeginWrite();
    if (RunOperation(&clsZazKln3Sequence::easyCloneWrite, window_.ComPortNo(), window_.widget(),
                     Writes::Yes)) {
        clsZazEeprom sent;
        sent.CopyFrom(com_.sequence().SentImage());
        if (verify) {
            Verify(sent, check.dropped.size());
        } else {
            SaveBackup(sent, CloneBackups::kWrite);
            Announce(CloneOutcomeText::WriteSucceeded(check.dropped.size()));
            dialogs_.showInformation(kTitle,
                                     CloneOutcomeText::WriteSucceeded(check.dropped.size()));
        }
    }
    // The image goes back to what the user had: the write preparation stays on the radio.
    document_.EndWrite();
    window_.DispChList();
}

void CloneCommands::SaveBackup(const clsZazEeprom& image, const char* kind) {
    if (backupFolder_.empty()) {
        return;
    }
    const CloneBackups::Result result =
        CloneBackups(backupFolder_)
            .SaveImage(document_.Master().Radio(), image, kind, std::time(nullptr));
    if (!result.saved) {
        window_.showStatus("No backup: " + result.problem);
    }
}

void CloneCommands::Information() {
    if (running_) {
        return;
    }
    BusyScope busy(window_);
    if (RunOperation(&clsZazKln3Sequence::easyCloneInfo, window_.ComPortNo(), window_.widget())) {
        dialogs_.showInformation(kInformationTitle, InformationText(com_.sequence().ansInfo()));
    }
    window_.DispChList();
}

bool CloneCommands::InitInfo(std::int16_t port, QWidget* over) {
    if (running_) {
        return false;
    }
    if (!RunOperation(&clsZazKln3Sequence::easyCloneInitInfo, port, over)) {
        return false;
    }
    // The radio's version brought its factory image into the working image: a new document.
    document_.New();
    return true;
}

void CloneCommands::GoAdjustMode() {
    if (running_ || !document_.Master().AdjustOn()) {
        return;
    }
    BusyScope busy(window_);
    // The service command sends the image as a write does, and the document comes back after.
    document_.BeginWrite();
    // The service path stays locked except for the length of this one command.
    RunOperation(
        [](clsZazKln3Sequence& sequence) {
            sequence.setServiceModeEnabled(true);
            static_cast<void>(sequence.easySendE8());
        },
        window_.ComPortNo(), window_.widget(), Writes::Yes);
    com_.sequence().setServiceModeEnabled(false);
    document_.EndWrite();
    window_.DispChList();
}

bool CloneCommands::RunOperation(const std::function<void(clsZazKln3Sequence&)>& start,
                                 std::int16_t port, QWidget* over, Writes writes,
                                 std::string* failure) {
    clsZazKln3Sequence& sequence = com_.sequence();
    running_ = true;
    writes_ = writes;
    cancelled_ = false;
    activePort_ = port;
    pendingError_.reset();
    failureReported_ = false;
    // The poll drives the whole clone; without it the progress dialog would never close.
    if (!com_.pump().isActive()) {
        com_.pump().start();
    }

    sequence.easyReset(port);
    start(sequence);
    progress_->CentreOver(over);
    progress_->ShowModal(sequence.OpRunning());

    // A clone cut short without a report (stopped by the user, or the dialog closed under it)
    // is no success either.
    const bool succeeded = !failureReported_ && !cancelled_ && !sequence.OpRunning();
    sequence.easyReset(port);
    running_ = false;
    if (cancelled_ && writes_ == Writes::Yes) {
        Announce(CloneStopText::WriteStoppedText());
        dialogs_.warning(CloneStopText::WriteStoppedText());
    }
    if (failure != nullptr && pendingError_) {
        *failure = *pendingError_;
        pendingError_.reset();
    }
    ShowPendingError();
    return succeeded;
}

void CloneCommands::OnCancelRequested() {
    clsZazKln3Sequence& sequence = com_.sequence();
    if (!running_ || cancelled_ || !sequence.OpRunning()) {
        return;
    }
    if (writes_ == Writes::Yes && !dialogs_.question(CloneStopText::StopWriteQuestion())) {
        return;
    }
    // The clone may have ended, or failed, while the question was open.
    if (!running_ || failureReported_ || !sequence.OpRunning()) {
        return;
    }
    cancelled_ = true;
    sequence.easyReset(activePort_); // closes the port; no failure is reported
    progress_->Terminate();
}

void CloneCommands::task() {
    const clsZazKln3Sequence& sequence = com_.sequence();
    const clsZazKln3Drv& driver = com_.port().driver();
    progress_->Update(sequence.OpRunning(), driver.workMode(), driver.lastEeAdr());
}

void CloneCommands::MsgBoxCloneErr(clsZazKln3Sequence& sequence) {
    const CloneFailure failure = sequence.Failure();
    std::string text = CloneErrorText(failure);
    const std::string why = com_.link().openProblem().Text();
    if (failure.errCannotOpen && !why.empty()) {
        text += std::string(kNewLine) + kNewLine + why;
    }

    failureReported_ = true;
    progress_->Terminate();
    sequence.easyReset(running_ ? activePort_ : window_.ComPortNo());
    // The port is closed and its error flags are cleared, so the same failure is not reported
    // again. During a command the message waits until the progress dialog has closed.
    if (!pendingError_) {
        pendingError_ = text;
    }
    if (!running_) {
        ShowPendingError();
    }
}

void CloneCommands::ShowPendingError() {
    if (!pendingError_) {
        return;
    }
    const std::string text = *pendingError_;
    pendingError_.reset();
    Announce(text);
    dialogs_.error(text);
}

void CloneCommands::Announce(const std::string& outcome) {
    window_.showStatus(SpokenText::FirstLine(outcome));
}

bool CloneCommands::saveData(clsZazProfileIO& profile) const {
    return PortChoiceProfile::SaveDevices(profile, com_.link().portMap().choice());
}

void CloneCommands::loadData(clsZazProfileIO& profile) {
    PortChoiceProfile::Load(profile, com_.link().portMap().choice());
}
