// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneSession.h"

#include "CliExit.h"
#include "CliInterrupt.h"
#include "clonefile/CloneBackups.h"
#include "platform/SerialPortMap.h"
#include "document/TessarnDocument.h"

#include <ostream>

// Drops only a CR that an LF follows; a lone CR, or a CR at the very end, stays. For example,
// "a\r\nb\r" becomes "a\nb\r".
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

CloneSession::CloneSession(TessarnDocument& document, const ClonePortOption& port,
                           CloneProgress& progress, std::ostream& err, bool backups,
                           std::optional<std::int32_t> writeResultWaitMs)
    : progress_(progress), err_(err), door_(document), service_(door_.service()) {
    // Without a value the door keeps its own wait after the last packet.
    if (writeResultWaitMs) {
        door_.setWriteResultWait(*writeResultWaitMs);
    }
    // An empty mapped path is passed as it is and keeps the default rule for that port number; a
    // device path given on the command line goes to setPort below.
    door_.portMap().setDevicePath(port.Number(), port.MappedDevicePath());
    // Makes this object the observer, so the progress, stop polls and backup problems of clones
    // run through service_ come back here.
    service_.setObserver(this);
    service_.setPort(port.Number(), port.DevicePath());
    // An empty folder is what turns backups off.
    service_.setBackupFolder(backups ? CloneBackups::DefaultFolder() : "");
    service_.setDifferenceIndent("  ");
}

void CloneSession::CloneBegun(const std::string& caption) {
    if (verbose_) {
        err_ << CliExit::kProgramName << ": " << door_.PortSetupText() << "\n"
             << CliExit::kProgramName << ": clone thread scheduling: " << door_.SchedulingText()
             << "\n";
    }
    progress_.Begin(caption);
}

void CloneSession::CloneProgressed(const CloneProgressStep& step) {
    progress_.Update(step);
}

void CloneSession::CloneEnded() {
    progress_.Finish();
}

// Polled by the service during a clone; ConfirmStop then always agrees, so a requested stop is
// never asked about again.
bool CloneSession::StopWanted() {
    return CliInterrupt::Requested();
}

void CloneSession::BackupNotSaved(const std::string& problem) {
    err_ << CliExit::kProgramName << ": no backup: " << problem << "\n";
}

void CloneSession::FailedOutsideOperation(const std::string& text) {
    err_ << CliExit::kProgramName << ": " << WithUnixLineEnds(text) << "\n";
}

// Appended right after "stopped.", hence each text's leading space; a stopped info has nothing to
// add.
std::string CloneSession::StopConsequence(Verb verb) const {
    switch (verb) {
    case Verb::Info:
        return "";
    case Verb::Read:
        return " Nothing was saved.";
    case Verb::Write:
        return " " + service_.WriteLeftText();
    }
    return "";
}

int CloneSession::ReportFailure(const CloneService::Outcome& outcome, Verb verb) const {
    using Result = CloneService::Result;
    // Done, Refused, Failed and Held all fall through to the generic message below and return
    // kExitCloneFailed.
    switch (outcome.result) {
    case Result::Stopped:
        err_ << CliExit::kProgramName << ": stopped." << StopConsequence(verb) << "\n";
        return CliInterrupt::ExitStatus();
    case Result::VerifyFailed:
        // The verify text is printed without the program name prefix that the other cases add.
        err_ << WithUnixLineEnds(outcome.text) << "\n";
        return kExitVerifyFailed;
    case Result::NotVerified:
    case Result::NotVerifiedStopped:
        err_ << CliExit::kProgramName << ": " << WithUnixLineEnds(outcome.text) << "\n";
        // A read back that was stopped after a write takes the signal's exit status rather than
        // kExitNotVerified.
        return outcome.result == Result::NotVerified ? kExitNotVerified
                                                     : CliInterrupt::ExitStatus();
    case Result::Done:
    case Result::Refused:
    case Result::Failed:
    case Result::Held:
        break;
    }
    err_ << CliExit::kProgramName << ": " << WithUnixLineEnds(outcome.text) << "\n";
    return kExitCloneFailed;
}
