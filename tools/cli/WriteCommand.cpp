// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteCommand.h"

#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"
#include "compare/PreWriteCheck.h"
#include "document/TessarnDocument.h"

#include <unistd.h>

#include <ostream>

namespace {

// Shared by both refusals: the check made here before sending, and a Held outcome from the radio.
void ReportNothingSent(std::ostream& err) {
    err << CliExit::kProgramName
        << ": nothing was sent. Correct these channels, or give --allow-dropped to write "
           "without them.\n";
}

// Lists what the write would leave out or change. True when the write may go on: nothing was
// found, or --allow-dropped was given.
bool AcceptPreWriteCheck(const PreWriteReport& report, const CliOptions& options,
                         std::ostream& err) {
    // An empty report needs no question and no option.
    if (report.Empty()) {
        return true;
    }
    // Printed before the decision, so the list shows even when --allow-dropped lets the write go
    // on.
    err << CloneSession::WithUnixLineEnds(
               PreWriteCheck::QuestionText(report, PreWriteCheck::KeptIn::File))
        << "\n";
    if (options.AllowDropped()) {
        return true;
    }
    ReportNothingSent(err);
    return false;
}

} // namespace

std::string WriteCommand::Usage() {
    return CloneVerbHelp::Write();
}

int WriteCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    // A value means the run is already over, for instance after help or a bad option, and that
    // value is the exit status.
    if (const auto done = verbArgs.Parse(
            args, {.backup = true, .verify = true, .allowDropped = true}, Usage(), out, err);
        done) {
        return *done;
    }
    if (verbArgs.Options().Positional().size() != 1) {
        return CliExit::UsageError(err, "write needs exactly one file to send", Usage());
    }
    verbArgs.TakeStoredPort();
    const std::string& input = verbArgs.Options().Positional().front();
    CliSession session(verbArgs.Options());
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    // The progress gets a flag saying whether stderr is a terminal.
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    CloneSession clone(session.Document(), verbArgs.Port(), progress, err,
                       verbArgs.Options().Backup());
    clone.setVerbose(verbArgs.Verbose());
    // The check is made once and handed to Write, so the radio's answer is measured against this
    // same report.
    const PreWriteReport check = clone.service().CheckWrite();
    if (!AcceptPreWriteCheck(check, verbArgs.Options(), err)) {
        return CliExit::kRefused;
    }
    // With --allow-dropped anything may be left out; otherwise only what the report showed. More
    // than that makes the outcome Held.
    const CloneService::Outcome outcome =
        clone.service().Write(check,
                              verbArgs.Options().AllowDropped() ? CloneService::Accepted::Anything
                                                                : CloneService::Accepted::Shown,
                              verbArgs.Options().Verify());
    // The radio that answered leaves out or changes more than was listed: nothing was sent.
    if (outcome.result == CloneService::Result::Held) {
        err << CloneSession::WithUnixLineEnds(outcome.text) << "\n";
        ReportNothingSent(err);
        return CliExit::kRefused;
    }
    // Every other failure is reported by the clone session, which picks the exit status for the
    // write verb.
    if (!outcome.ok()) {
        return clone.ReportFailure(outcome, CloneSession::Verb::Write);
    }
    // Success text goes to out; every refusal and failure goes to err.
    out << CloneSession::WithUnixLineEnds(outcome.text) << "\n";
    return CliExit::kOk;
}
