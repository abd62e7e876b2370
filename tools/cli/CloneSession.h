// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ClonePortOption.h"
#include "CloneProgress.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "model/RigModelChecks.h"
#include "platform/ClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"

#include <iosfwd>
#include <string>

class clsRig_Master;

// One clone operation of a clone verb, run the way the window runs it: the sequence is reset
// onto the chosen port and started, and the clone pump (50 ms timer plus the port's arrivals)
// drives it inside Qt's event loop until it has ended; then the port is closed. A failure is
// reported once, by the sequence or the pump, and kept as the clone error message. Ctrl+C
// (CliInterrupt) stops the operation on the next poll tick.
//
// Needs a QCoreApplication.
class CloneSession : private ICloneErrorReport {
public:
    enum class Operation { InitInfo, Info, Read, Write };

    // Exit status of a clone verb whose clone failed (the radio, cable or port).
    static constexpr int kExitCloneFailed = 3;

    // writeResultWaitMs: how long a write waits for the radio's result after the last packet.
    CloneSession(clsRig_Master& master, const ClonePortOption& port, CloneProgress& progress,
                 std::int32_t writeResultWaitMs = clsZazKln3Drv::kWriteResultTimeoutMs);
    CloneSession(const CloneSession&) = delete;
    CloneSession& operator=(const CloneSession&) = delete;

    // Runs the operation to its end; true when it ended without a reported failure and was not
    // interrupted.
    [[nodiscard]] bool Run(Operation operation);

    // The clone error message of the failure (LF line ends), with the reason a port could not
    // be opened added when there is one; "" after success.
    const std::string& FailureText() const { return failureText_; }
    // True when Ctrl+C stopped the last operation.
    bool Interrupted() const { return interrupted_; }
    // "tessarn-cli: " and the failure text on err; returns kExitCloneFailed. After Ctrl+C or
    // SIGTERM, what was stopped instead; returns the signal's exit status.
    int ReportFailure(std::ostream& err) const;
    // Whether the last operation had begun to send the image to the radio.
    bool WriteStarted() const { return sequence_.WriteStarted(); }
    // The clone texts use CR LF; a terminal wants LF.
    static std::string WithUnixLineEnds(const std::string& text);
    // The radio's model-information answer of the last operation.
    const ByteString& ansInfo() const { return sequence_.ansInfo(); }
    // What the last write sent.
    const clsZazEeprom& SentImage() const { return sequence_.SentImage(); }

private:
    void MsgBoxCloneErr(clsZazKln3Sequence& sequence) override;
    void ResetOntoPort();
    void Start(Operation operation);

    const ClonePortOption& portChoice_;
    CloneProgress& progress_;
    RigModelChecks checks_;
    SteadyTickSource clock_;
    QtSerialLink link_;
    ClonePort port_;
    clsZazKln3Sequence sequence_;
    ClonePump pump_;
    std::string failureText_;
    Operation operation_ = Operation::Info;
    bool interrupted_ = false;
};
