#include "WriteVerify.h"

#include "CliBackup.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "clonefile/CloneBackups.h"
#include "compare/ImageComparison.h"

#include <ostream>
#include <vector>

int WriteVerify::Run(const CliOptions& options, const ClonePortOption& port,
                     CloneProgress& progress, const clsZazEeprom& sent, std::ostream& out,
                     std::ostream& err) {
    CliSession readSession(options);
    clsRig_Master& readMaster = readSession.Master();
    CloneSession readBack(readMaster, port, progress);
    if (!readBack.Run(CloneSession::Operation::Read)) {
        err << "The write succeeded, but the radio could not be read back to verify it.\n";
        return readBack.ReportFailure(err);
    }
    // Both images as they are, decoded for naming channels and settings but not re-encoded.
    const std::vector<ImageDifference> differences =
        ImageComparison::CompareImages(readMaster, sent, readMaster.Radio().eepImage);
    if (differences.empty()) {
        out << "Verified: the radio holds what was written.\n";
        return 0;
    }
    err << "Verify failed: the radio holds something other than what was written "
           "(written -> read back):\n";
    for (const ImageDifference& difference : differences) {
        err << "  " << difference.Text() << "\n";
    }
    CliBackup::Save(options, readMaster.Radio(), readMaster.Radio().eepImage, CloneBackups::kVerify,
                    err);
    return kExitVerifyFailed;
}
