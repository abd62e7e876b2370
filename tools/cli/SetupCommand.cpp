// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupCommand.h"

#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"
#include "app/AppStartup.h"
#include "app/PortChoiceProfile.h"
#include "app/clsZazProfileIO.h"
#include "channel/clsRig_Matrix.h"

#include <unistd.h>

#include <ostream>

namespace {

// What the setup dialog keeps after a good read: the band plan the radio reported and the
// port it was found on (a numbered one; a device path is not a port number).
bool StoreSetup(const clsRig_Master& master, const CloneVerbArgs& verbArgs) {
    // The profile at the given path is prepared and written in one batch.
    clsZazProfileIO profile;
    AppStartup::PrepareProfile(profile, verbArgs.ProfilePath());
    profile.BeginBatch();
    // Stores the master's data, which holds the band plan the radio just reported.
    bool stored = master.saveData(profile);
    // Only a port given by number is stored. SaveNumber runs even when saveData failed, because it
    // is evaluated before stored.
    if (const auto& number = verbArgs.Port().GivenNumber(); number) {
        stored = PortChoiceProfile::SaveNumber(profile, *number) && stored;
    }
    // EndBatch is always called first, so the batch is closed whatever failed, and the result is
    // true only if every step succeeded.
    return profile.EndBatch() && stored;
}

} // namespace

std::string SetupCommand::Usage() {
    return CloneVerbHelp::Setup();
}

int SetupCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    // Takes no verb-specific options.
    if (const auto done = verbArgs.Parse(args, {}, Usage(), out, err); done) {
        return *done;
    }
    // The setup only talks to the radio, so any file argument is refused.
    if (!verbArgs.Options().Positional().empty()) {
        return CliExit::UsageError(err, "setup takes no file", Usage());
    }
    verbArgs.TakeStoredPort();
    CliSession session(verbArgs.Options());
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    // No backup is made for the setup read.
    CloneSession clone(session.Document(), verbArgs.Port(), progress, err, false);
    clone.setVerbose(verbArgs.Verbose());
    // Only the radio's information is read, not its memory; on failure ReportFailure prints the
    // error and gives the exit status.
    const CloneService::Outcome outcome = clone.service().InitInfo();
    if (!outcome.ok()) {
        return clone.ReportFailure(outcome, CloneSession::Verb::Info);
    }
    // The profile is written only after a good read.
    if (!StoreSetup(session.Master(), verbArgs)) {
        err << CliExit::kProgramName << ": " << verbArgs.ProfilePath()
            << ": cannot store the setup in the profile\n";
        return CliExit::kFileError;
    }
    const clsRig_Matrix& plan = session.Master().MatrixObj();
    // Reports the version and options the radio reported, taken from the band plan just filled,
    // and where they were stored.
    out << "Radio version : " << plan.MtxVerNo() << "\n"
        << "Options : exp " << plan.MtxExpOn() << ", cellular-ng " << plan.MtxCellularNg()
        << ", tx-inh50 " << plan.MtxTxInh50() << ", tx-inh220 " << plan.MtxTxInh220() << "\n"
        << "Stored in " << verbArgs.ProfilePath() << "\n";
    return CliExit::kOk;
}
