// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CliOptions.h"
#include "app/clsZazProfileIO.h"
#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// One run of a verb over the model: started as the window starts (profile from --profile or
// the default location, band-plan options from the command line over those of the profile),
// with one document that the verb loads, changes and saves through the document service, as
// the window's commands do.
class CliSession {
public:
    explicit CliSession(const CliOptions& options);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    TessarnDocument& Document() { return document_; }
    clsRig_Master& Master() { return document_.Master(); }

    // "tessarn-cli: <path>: <message>" on err for a non-zero clone-file result code.
    static void ReportFileError(std::ostream& err, std::int16_t code, const std::string& path,
                                const std::string& reason = "");
    // Loads path ("-": standard input) as the document; on failure reports it on err and
    // returns false.
    [[nodiscard]] bool LoadInput(const std::string& path, std::ostream& err);
    // Saves the document to path, or writes its clone file text to out for "-"; on failure
    // reports it with the save's reason on err and returns false.
    [[nodiscard]] bool SaveOutput(const std::string& path, std::ostream& out, std::ostream& err);
    // Reads path ("-": standard input) into image as the file holds it, without making it the
    // document (a document would encode it again); on failure reports it on err and returns
    // false.
    [[nodiscard]] bool ReadImage(const std::string& path, clsZazEeprom& image, std::ostream& err);
    // Whether the document could be saved to path, judged before anything is done; when not,
    // reports it on err as a failed save would and returns false. "-" (standard output) can.
    [[nodiscard]] static bool CheckOutput(const std::string& path, std::ostream& err);
    // The profile used without --profile: beside the program when that folder is writable and
    // not installed, otherwise in the user's configuration folder. tessarn-cli-clone in the
    // installed helper folder uses the one of the installed tessarn-cli.
    static std::string DefaultProfilePath();

private:
    TessarnDocument document_;
    clsZazProfileIO profile_;
};
