// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialPortMap.h"
#include "ui/clone/CloneCommands.h"

#include "app/PortChoiceProfile.h"
#include "app/clsZazProfileIO.h"
#include "clonefile/CloneBackups.h"
#include "document/TessarnDocument.h"
#include "ui/access/StatusLine.h"
#include "ui/clone/ICloneWindow.h"
#include "ui/clone/frmCom.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/frmCloneProgress.h"

#include <string>

namespace {

// Sets the window's busy flag for the life of a command.
class BusyScope {
public:
    // The flag is cleared in the destructor, so every early return from a command clears it as
    // well.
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
      service_(com.door().service()),
      progress_(std::make_unique<frmCloneProgress>(window.widget())) {
    setObjectName(QStringLiteral("CloneCommands"));
    // The service reports the begin, progress and end of a clone through this object. It also asks
    // here whether to stop.
    service_.setObserver(this);
    service_.setBackupFolder(CloneBackups::DefaultFolder());
    connect(progress_.get(), &frmCloneProgress::cancelRequested, this,
            &CloneCommands::OnCancelRequested);
    // Closed by anything but the end of the clone: the clone stops on the next tick.
    connect(progress_.get(), &QDialog::finished, this, [this] { dialogClosed_ = shown_; });
}

// The destructor is defaulted here, where frmCloneProgress is a complete type, so the unique_ptr
// can delete it.
CloneCommands::~CloneCommands() = default;

std::string CloneCommands::ReadConfirmText() {
    return std::string("Read from ") + kNoun + ", Data has been edited.";
}

std::string CloneCommands::WriteConfirmText() {
    return std::string("Write to ") + kNoun + ".";
}

void CloneCommands::Read() {
    // A command started while a clone runs is ignored. Commands never queue.
    if (Running()) {
        return;
    }
    // The busy flag is set before any question is asked, so the toolbar ignores clicks while a
    // dialog is open too.
    BusyScope busy(window_);
    // The user is asked only when the document holds edits. An unedited document is read over
    // without a question.
    if (document_.Edited() && !dialogs_.confirm(ReadConfirmText())) {
        return;
    }
    // The port number is taken when the command starts, so a port changed between commands is
    // used.
    Prepare(window_.ComPortNo(), window_.widget());
    Show(service_.Read());
}

void CloneCommands::Write() {
    RunWrite(false);
}

void CloneCommands::WriteAndVerify() {
    RunWrite(true);
}

// What the write would leave out or change is asked about first; nothing found, nothing asked.
bool CloneCommands::AcceptPreWriteCheck(const PreWriteReport& report) {
    // The || stops at an empty report, so the user is asked nothing when the check finds nothing.
    return report.Empty() ||
           dialogs_.askProceed(
               PreWriteCheck::QuestionText(report, PreWriteCheck::KeptInFor(document_.FileName())),
               kWriteAnyway, kCancel);
}

void CloneCommands::RunWrite(bool verify) {
    if (Running()) {
        return;
    }
    BusyScope busy(window_);
    // The report kept here is handed to Write together with Accepted::Shown, so the service knows
    // exactly what the user agreed to.
    PreWriteReport shown = service_.CheckWrite();
    // The pre-write question comes first and the plain confirmation second. Declining either one
    // returns before Prepare, so the port is never touched.
    if (!AcceptPreWriteCheck(shown) || !dialogs_.confirm(WriteConfirmText())) {
        return;
    }
    Prepare(window_.ComPortNo(), window_.widget());
    CloneService::Outcome outcome = service_.Write(shown, CloneService::Accepted::Shown, verify);
    // The radio that answered leaves out or changes more than was asked about: nothing has
    // been sent, and the user is asked again, with what that radio's band plan finds.
    while (outcome.result == CloneService::Result::Held) {
        if (!dialogs_.askProceed(outcome.text, kWriteAnyway, kCancel)) {
            Announce(service_.WriteLeftText()); // nothing was sent
            return;
        }
        // The radio's own findings become what the user was shown, so the next Write accepts these
        // findings and no longer the first report.
        shown = outcome.findings;
        outcome = service_.Write(shown, CloneService::Accepted::Shown, verify);
    }
    Show(outcome);
}

void CloneCommands::Information() {
    if (Running()) {
        return;
    }
    BusyScope busy(window_);
    Prepare(window_.ComPortNo(), window_.widget());
    Show(service_.Information(), kInformationTitle);
}

// No busy scope is opened here. When a clone is already running, this returns false without
// showing anything.
bool CloneCommands::InitInfo(std::int16_t port, QWidget* over) {
    if (Running()) {
        return false;
    }
    Prepare(port, over);
    const CloneService::Outcome outcome = service_.InitInfo();
    Show(outcome);
    return outcome.ok();
}

void CloneCommands::GoAdjustMode() {
    // Without the service permission, the entry does nothing, and no busy flag or dialog is
    // involved.
    if (Running() || !service_.ServiceAllowed()) {
        return;
    }
    BusyScope busy(window_);
    Prepare(window_.ComPortNo(), window_.widget());
    Show(service_.Service());
}

void CloneCommands::Prepare(std::int16_t port, QWidget* over) {
    service_.setPort(port);
    over_ = over;
}

void CloneCommands::Show(const CloneService::Outcome& outcome, const char* title) {
    // The note goes to the status line first. A text that follows replaces it there, so the status
    // line ends on the text.
    if (!outcome.note.empty()) {
        Announce(outcome.note);
    }
    // An outcome without text shows no dialog at all.
    if (outcome.text.empty()) {
        return;
    }
    Announce(outcome.text);
    // Done gets an information box under the title given, Failed an error, VerifyFailed a warning
    // message, and every other result a plain warning.
    switch (outcome.result) {
    case CloneService::Result::Done:
        dialogs_.showInformation(title, outcome.text);
        break;
    case CloneService::Result::Failed:
        dialogs_.error(outcome.text);
        break;
    case CloneService::Result::VerifyFailed:
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, outcome.text);
        break;
    case CloneService::Result::Stopped:
    case CloneService::Result::Refused:
    case CloneService::Result::Held:
    case CloneService::Result::NotVerified:
    case CloneService::Result::NotVerifiedStopped:
        dialogs_.warning(outcome.text);
        break;
    }
}

void CloneCommands::Announce(const std::string& outcome) {
    // StatusLine::Of shortens a multi-line outcome into the one line the status bar can show.
    window_.showStatus(StatusLine::Of(outcome));
}

void CloneCommands::OnCancelRequested() {
    service_.RequestStop();
}

void CloneCommands::CloneBegun(const std::string& /*caption*/) {
    // Clearing the flag before the dialog shows keeps a close from an earlier clone from stopping
    // this one.
    dialogClosed_ = false;
    shown_ = true;
    progress_->CentreOver(over_);
    progress_->show();
    emit runningChanged(true);
}

void CloneCommands::CloneProgressed(const CloneProgressStep& step) {
    progress_->Update(true, step);
}

void CloneCommands::CloneEnded() {
    // shown_ is cleared before Terminate, so a finished signal caused by ending the clone does not
    // count as a close under the clone.
    shown_ = false;
    dialogClosed_ = false;
    progress_->Terminate();
    emit runningChanged(false);
}

bool CloneCommands::ConfirmStop(const std::string& question) {
    // The service asks this question before it stops a write or the service command.
    return dialogs_.question(question);
}

void CloneCommands::BackupNotSaved(const std::string& problem) {
    // A missing backup is only noted on the status line. It never interrupts the clone with a
    // dialog.
    window_.showStatus("No backup: " + problem);
}

void CloneCommands::FailedOutsideOperation(const std::string& text) {
    dialogs_.error(text);
}

bool CloneCommands::saveData(clsZazProfileIO& profile) const {
    // Only the device paths are stored here; the port number is saved with the window's own
    // settings.
    return PortChoiceProfile::SaveDevices(profile, com_.portMap().choice());
}

void CloneCommands::loadData(clsZazProfileIO& profile) {
    PortChoiceProfile::Load(profile, com_.portMap().choice());
}
