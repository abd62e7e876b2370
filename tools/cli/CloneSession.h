// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ClonePortOption.h"
#include "CloneProgress.h"
#include "app/CloneDoor.h"
#include "session/CloneService.h"
#include "session/ICloneObserver.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

class TessarnDocument;

// The clone verbs' front end of the clone service: the clone door on the port chosen, run on
// Qt's event loop as the window runs it, the progress line on the terminal, Ctrl+C
// (CliInterrupt) as the wish to stop (taken on the next poll tick), and the outcome told on the
// streams with the exit status it gives.
//
// Needs a QCoreApplication.
class CloneSession : private ICloneObserver {
public:
    // What a verb leaves behind when it is stopped: said after "stopped.".
    enum class Verb { Info, Read, Write };

    // Exit status of a clone verb whose clone failed (the radio, cable or port).
    static constexpr int kExitCloneFailed = 3;
    // Exit status when the radio holds something other than what was written.
    static constexpr int kExitVerifyFailed = 5;
    // Exit status when the write ended well but the radio could not be read back.
    static constexpr int kExitNotVerified = 6;

    // backups: whether the images read and sent are kept among the automatic backups (a
    // backup that cannot be saved is told on err). writeResultWaitMs: how long a write waits
    // for the radio's result after the last packet, when not the frame driver's own wait.
    CloneSession(TessarnDocument& document, const ClonePortOption& port, CloneProgress& progress,
                 std::ostream& err, bool backups,
                 std::optional<std::int32_t> writeResultWaitMs = std::nullopt);
    CloneSession(const CloneSession&) = delete;
    CloneSession& operator=(const CloneSession&) = delete;

    CloneService& service() { return service_; }
    // Says on err, as each clone begins, how the port and the clone's thread were set up.
    void setVerbose(bool verbose) { verbose_ = verbose; }

    // Tells an outcome other than success on err and returns the exit status: the clone error
    // message (kExitCloneFailed); after Ctrl+C or SIGTERM, what was stopped and what that left
    // (the signal's exit status); a failed verify (kExitVerifyFailed); a write not verified
    // (kExitNotVerified, or the signal's exit status when the read back was stopped).
    int ReportFailure(const CloneService::Outcome& outcome, Verb verb) const;
    // The clone texts use CR LF; a terminal wants LF.
    static std::string WithUnixLineEnds(const std::string& text);

private:
    void CloneBegun(const std::string& caption) override;
    void CloneProgressed(const CloneProgressStep& step) override;
    void CloneEnded() override;
    bool StopWanted() override;
    bool ConfirmStop(const std::string& /*question*/) override { return true; }
    void BackupNotSaved(const std::string& problem) override;
    void FailedOutsideOperation(const std::string& text) override;
    std::string StopConsequence(Verb verb) const;

    CloneProgress& progress_;
    std::ostream& err_;
    CloneDoor door_;
    CloneService& service_;
    bool verbose_ = false;
};
