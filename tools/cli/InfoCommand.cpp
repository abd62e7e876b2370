// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoCommand.h"

#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"

#include <unistd.h>

#include <ostream>

std::string InfoCommand::Usage() {
    return CloneVerbHelp::Info();
}

int InfoCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    // No verb-specific option spec is passed. Help or a parse error ends the run with the status
    // the parser returns.
    if (const auto done = verbArgs.Parse(args, {}, Usage(), out, err); done) {
        return *done;
    }
    // Info talks to the radio only, so any positional is a usage error.
    if (!verbArgs.Options().Positional().empty()) {
        return CliExit::UsageError(err, "info takes no file", Usage());
    }
    verbArgs.TakeStoredPort();
    CliSession session(verbArgs.Options());
    // The second argument is true only when stderr is a terminal.
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    CloneSession clone(session.Document(), verbArgs.Port(), progress, err, false);
    clone.setVerbose(verbArgs.Verbose());
    const CloneService::Outcome outcome = clone.service().Information();
    // ReportFailure writes the reason and returns the exit status for an Info failure.
    if (!outcome.ok()) {
        return clone.ReportFailure(outcome, CloneSession::Verb::Info);
    }
    // The radio's text has its line ends turned into "\n", and one newline is added at the end.
    out << CloneSession::WithUnixLineEnds(outcome.text) << "\n";
    return CliExit::kOk;
}
