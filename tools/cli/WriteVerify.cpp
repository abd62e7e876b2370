// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteVerify.h"

#include "CliBackup.h"
#include "CliExit.h"
#include "CliInterrupt.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "clone/CloneOutcomeText.h"
#include "clonefile/CloneBackups.h"
#include "compare/ImageComparison.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

void Tell(std::ostream& stream, const std::string& text) {
    stream << CloneSession::WithUnixLineEnds(text) << "\n";
}

} // namespace

int WriteVerify::Run(const CliOptions& options, const ClonePortOption& port,
                     CloneProgress& progress, const clsZazEeprom& sent, std::size_t notWritten,
                     std::ostream& out, std::ostream& err) {
    // A fresh session, so the read-back fills its own master and the image that was sent stays
    // untouched.
    CliSession readSession(options);
    clsRig_Master& readMaster = readSession.Master();
    CloneSession readBack(readMaster, port, progress);
    // After a failed read the image sent is still kept, marked as an unverified write. The exit
    // status tells a stop by signal apart from a failed read.
    if (!readBack.Run(CloneSession::Operation::Read)) {
        const bool stopped = readBack.Interrupted();
        err << CliExit::kProgramName << ": ";
        Tell(err, stopped ? CloneOutcomeText::NotVerifiedStopped()
                          : CloneOutcomeText::NotVerifiedReadFailed(readBack.FailureText()));
        CliBackup::Save(options, readMaster.Radio(), sent, CloneBackups::kWriteUnverified, err);
        return stopped ? CliInterrupt::ExitStatus() : kExitNotVerified;
    }
    // Both images as they are, decoded for naming channels and settings but not re-encoded.
    const std::vector<ImageDifference> differences =
        ImageComparison::CompareImages(readMaster, sent, readMaster.Radio().eepImage);
    if (differences.empty()) {
        CliBackup::Save(options, readMaster.Radio(), sent, CloneBackups::kWriteVerified, err);
        Tell(out, CloneOutcomeText::Verified(notWritten));
        return CliExit::kOk;
    }
    std::vector<std::string> lines;
    for (const ImageDifference& difference : differences) {
        lines.push_back("  " + difference.Text());
    }
    Tell(err, CloneOutcomeText::VerifyFailed(lines));
    // On a mismatch both images are kept, the one sent and the one read back, under separate
    // backup kinds so that they can be compared later.
    CliBackup::Save(options, readMaster.Radio(), sent, CloneBackups::kWrite, err);
    CliBackup::Save(options, readMaster.Radio(), readMaster.Radio().eepImage, CloneBackups::kVerify,
                    err);
    return kExitVerifyFailed;
}
