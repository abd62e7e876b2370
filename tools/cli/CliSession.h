#pragma once
#include "CliOptions.h"
#include "app/clsZazProfileIO.h"
#include "model/clsRig_Master.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// One run of a verb over the model: started as the window starts (profile from --profile or
// the default location, band-plan options from the command line over those of the profile),
// then loading and saving documents the way the window's File commands do.
class CliSession {
public:
    explicit CliSession(const CliOptions& options);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    clsRig_Master& Master() { return master_; }

    // WriteToEep, backup, FileLoad; on success the new image is decoded and stored back
    // (ReadFromEep, WriteToEep) and marked unedited; on failure the previous image comes back.
    [[nodiscard]] std::int16_t LoadDocument(const std::string& path);
    // WriteToEep, then FileSave (which replaces the file only when completely written); the
    // document is marked unedited on success.
    [[nodiscard]] std::int16_t SaveDocument(const std::string& path);

    // "tessarn-cli: <path>: <message>" on err for a non-zero clone-file result code.
    static void ReportFileError(std::ostream& err, std::int16_t code, const std::string& path,
                                const std::string& reason = "");
    // The same for a failed SaveDocument, followed by the reason the save gave.
    void ReportSaveError(std::ostream& err, std::int16_t code, const std::string& path) const;
    // The profile used without --profile: beside the program when that folder is writable and
    // not installed, otherwise in the user's configuration folder. tessarn-cli-clone in the
    // installed helper folder uses the one of the installed tessarn-cli.
    static std::string DefaultProfilePath();

private:
    clsRig_Master master_;
    clsZazProfileIO profile_;
};
