#include "WriteCommand.h"

#include "CliBackup.h"
#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"
#include "WriteVerify.h"
#include "clonefile/CloneBackups.h"
#include "document/TessarnDocument.h"

#include <unistd.h>

#include <ostream>

std::string WriteCommand::Usage() {
    return CloneVerbHelp::Write();
}

int WriteCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    if (const auto done = verbArgs.Parse(args, {.backup = true, .verify = true}, Usage(), out, err);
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
    TessarnDocument& document = session.Document();
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    CloneSession clone(document.Master(), verbArgs.Port(), progress);
    document.BeginWrite();
    const bool written = clone.Run(CloneSession::Operation::Write);
    if (written) {
        // The image as it was sent, with the preparation for the radio.
        CliBackup::Save(verbArgs.Options(), document.Master().Radio(), clone.SentImage(),
                        CloneBackups::kWrite, err);
    }
    // The document comes back without the preparation made for the radio.
    document.EndWrite();
    if (!written) {
        return clone.ReportFailure(err);
    }
    out << "Clone writing succeeded.\n\nTurn the transceiver power off and on to use\n"
           "the transceiver under its new conditions.\n";
    if (verbArgs.Options().Verify()) {
        return WriteVerify::Run(verbArgs.Options(), verbArgs.Port(), progress, clone.SentImage(),
                                out, err);
    }
    return CliExit::kOk;
}
