#include "ReadCommand.h"

#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"
#include "model/clsRig_Master.h"

#include <unistd.h>

#include <ostream>

std::string ReadCommand::Usage() {
    return CloneVerbHelp::Read();
}

int ReadCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    if (const auto done = verbArgs.Parse(args, {.output = true, .json = false}, Usage(), out, err);
        done) {
        return *done;
    }
    if (!verbArgs.Options().Positional().empty()) {
        return CliExit::UsageError(err, "read takes no input file", Usage());
    }
    if (!verbArgs.Options().Output()) {
        return CliExit::UsageError(err, "read needs the file to write (-o OUT.kln)", Usage());
    }
    verbArgs.TakeStoredPort();
    CliSession session(verbArgs.Options());
    clsRig_Master& master = session.Master();
    master.WriteToEep();
    master.Radio().Eep_Backup();
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    CloneSession clone(master, verbArgs.Port(), progress);
    if (!clone.Run(CloneSession::Operation::Read)) {
        master.Radio().Eep_Restore();
        return clone.ReportFailure(err);
    }
    // The image read is decoded into the records and encoded back, as the window shows it.
    master.ReadFromEep();
    master.WriteToEep();
    const std::string& path = *verbArgs.Options().Output();
    if (const std::int16_t code = session.SaveDocument(path); code != 0) {
        session.ReportSaveError(err, code, path);
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
