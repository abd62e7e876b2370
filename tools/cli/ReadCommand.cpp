// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadCommand.h"

#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"
#include "document/TessarnDocument.h"

#include <unistd.h>

#include <ostream>

std::string ReadCommand::Usage() {
    return CloneVerbHelp::Read();
}

// Reads the radio's memory into a fresh document and saves it as a clone data file.
int ReadCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    // Accepts -o and the backup option; help or a parse error ends the command with the status
    // returned.
    if (const auto done = verbArgs.Parse(args, {.output = true, .json = false, .backup = true},
                                         Usage(), out, err);
        done) {
        return *done;
    }
    // The data comes from the radio, so any file argument is refused.
    if (!verbArgs.Options().Positional().empty()) {
        return CliExit::UsageError(err, "read takes no input file", Usage());
    }
    if (!verbArgs.Options().Output()) {
        return CliExit::UsageError(err, "read needs the file to write (-o OUT.kln)", Usage());
    }
    const std::string& path = *verbArgs.Options().Output();
    // Refused now rather than after the half minute the read takes.
    if (!CliSession::CheckOutput(path, err)) {
        return CliExit::kFileError;
    }
    // Called before Port() is read for the clone session below.
    verbArgs.TakeStoredPort();
    CliSession session(verbArgs.Options());
    TessarnDocument& document = session.Document();
    // The progress display is told whether standard error is a terminal.
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    CloneSession clone(document, verbArgs.Port(), progress, err, verbArgs.Options().Backup());
    clone.setVerbose(verbArgs.Verbose());
    // On failure ReportFailure prints the error and gives the exit status; nothing is saved.
    const CloneService::Outcome outcome = clone.service().Read();
    if (!outcome.ok()) {
        return clone.ReportFailure(outcome, CloneSession::Verb::Read);
    }
    // The output path was checked above, but it can still fail here.
    if (!session.SaveOutput(path, out, err)) {
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
