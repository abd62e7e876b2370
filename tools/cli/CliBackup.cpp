// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliBackup.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "clonefile/CloneBackups.h"

#include <ctime>
#include <ostream>

// With --no-backup nothing is saved or printed. Otherwise the image is saved to the default backup
// folder, stamped with the current time. A failed save is only written to err and is never
// returned to the caller.
void CliBackup::Save(const CliOptions& options, const clsZazRadio& radio, const clsZazEeprom& image,
                     const char* kind, std::ostream& err) {
    if (!options.Backup()) {
        return;
    }
    const CloneBackups backups(CloneBackups::DefaultFolder());
    const CloneBackups::Result result = backups.SaveImage(radio, image, kind, std::time(nullptr));
    if (!result.saved) {
        err << CliExit::kProgramName << ": no backup: " << result.problem << "\n";
    }
}
