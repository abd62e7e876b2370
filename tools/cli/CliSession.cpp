// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliSession.h"

#include "CliExit.h"
#include "CliStdio.h"
#include "app/AppStartup.h"
#include "app/InstallLayout.h"
#include "app/ProfileLocation.h"
#include "base/ShownText.h"
#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileResult.h"
#include "compare/ImageComparison.h"
#include "fileio/SafeFileWriter.h"

#include <filesystem>
#include <ostream>
#include <system_error>

// The profile path falls back to DefaultProfilePath. The profile is prepared before Start, which
// uses it together with the band-plan options on the master.
CliSession::CliSession(const CliOptions& options) {
    AppStartup::PrepareProfile(profile_, options.Profile().value_or(DefaultProfilePath()));
    AppStartup::Start(document_.Master(), profile_, options.BandPlan());
}

void CliSession::ReportFileError(std::ostream& err, std::int16_t code, const std::string& path,
                                 const std::string& reason) {
    // A code with no message prints as "error N", such as "tessarn-cli: <path>: error 5". A
    // reason, when given, follows after a space.
    const std::string message = FileErrorMessage(code);
    err << CliExit::kProgramName << ": " << ShownText::Path(path) << ": "
        << (message.empty() ? "error " + std::to_string(code) : message)
        << (reason.empty() ? "" : " " + reason) << "\n";
}

namespace {

// A clone data file from standard input; false, reported on err, when none came.
bool ReadCloneFileText(std::string& text, std::ostream& err) {
    if (!CliStdio::ReadStandardInput(text, err)) {
        return false;
    }
    // Empty input, such as a redirected empty file, is refused here with a hint instead of being
    // handed to the parser.
    if (text.empty()) {
        err << CliExit::kProgramName << ": " << CliStdio::kStdinName
            << ": nothing was read; give a clone data file there or name the file\n";
        return false;
    }
    return true;
}

} // namespace

bool CliSession::LoadInput(const std::string& path, std::ostream& err) {
    if (CliStdio::IsStdio(path)) {
        std::string text;
        if (!ReadCloneFileText(text, err)) {
            return false;
        }
        // The standard-input name serves as the document's source name and appears in any error
        // report.
        const std::int16_t code = document_.LoadText(text, CliStdio::kStdinName);
        if (code != 0) {
            ReportFileError(err, code, CliStdio::kStdinName);
        }
        return code == 0;
    }
    const std::int16_t code = document_.Load(path);
    if (code != 0) {
        ReportFileError(err, code, path);
    }
    return code == 0;
}

bool CliSession::SaveOutput(const std::string& path, std::ostream& out, std::ostream& err) {
    if (CliStdio::IsStdio(path)) {
        // Standard output gets the clone-file text through CliStdio. Save and its failure reason
        // apply only to named files.
        return CliStdio::WriteOutput(path, document_.CloneFileText(), out, err);
    }
    const std::int16_t code = document_.Save(path);
    if (code != 0) {
        ReportFileError(err, code, path, document_.SaveFailureReason());
    }
    return code == 0;
}

bool CliSession::ReadImage(const std::string& path, clsZazEeprom& image, std::ostream& err) {
    std::int16_t code = 0;
    if (CliStdio::IsStdio(path)) {
        std::string text;
        if (!ReadCloneFileText(text, err)) {
            return false;
        }
        const clsZazRadio& radio = Master().Radio();
        // Text from standard input is parsed against the current master's radio name and initial
        // image.
        code = ParseCloneFile(text, image, radio.RadioNameM(), radio.eepInitial);
    } else {
        code = ImageComparison::LoadFileImage(Master(), path, image);
    }
    if (code != 0) {
        // A failure is reported under the standard-input name for "-", the same as in LoadInput.
        ReportFileError(err, code, CliStdio::IsStdio(path) ? CliStdio::kStdinName : path);
    }
    return code == 0;
}

bool CliSession::CheckOutput(const std::string& path, std::ostream& err) {
    if (CliStdio::IsStdio(path)) {
        // Standard output is not checked in advance.
        return true;
    }
    const FileWriteResult check = SafeFileWriter().CheckCanSave(path);
    if (!check.ok()) {
        // A failed check is reported as kCannotCreate, with the writer's reason.
        ReportFileError(err, CloneFileResult::kCannotCreate, path, check.reason);
    }
    return check.ok();
}

std::string CliSession::DefaultProfilePath() {
    std::error_code error;
    // /proc/self/exe gives the running program's path on Linux. When it cannot be read, the
    // current folder "." is used instead.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string folder = error ? std::string(".") : program.parent_path().string();
    return ProfileLocation::DefaultProfilePath(InstallLayout::ProgramsFolder(folder));
}
