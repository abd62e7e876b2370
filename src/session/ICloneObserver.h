// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "session/CloneProgressStep.h"

#include <string>

// What a front end sees of a clone the clone service runs: the progress while it runs, the
// user's wish to stop it, the question before a write is stopped half-way, and the notes that
// do not change the outcome. The outcome itself is what the service's commands return.
class ICloneObserver {
public:
    virtual ~ICloneObserver() = default;

    // An operation has started and runs on ("Information", "Reading" or "Writing").
    virtual void CloneBegun(const std::string& caption) = 0;
    // After every poll tick while it runs: how far it has come.
    virtual void CloneProgressed(const CloneProgressStep& step) = 0;
    // The operation that began has ended, one way or another; its outcome follows.
    virtual void CloneEnded() = 0;
    // Asked before the start and on every tick: true stops the operation at once.
    virtual bool StopWanted() = 0;
    // Asked when the user asks to stop an operation that changes the radio's memory: true
    // stops it, leaving the radio partly written.
    virtual bool ConfirmStop(const std::string& question) = 0;
    // An automatic backup could not be saved (why, one sentence); the outcome stands.
    virtual void BackupNotSaved(const std::string& problem) = 0;
    // The port failed while no operation ran: the clone error message.
    virtual void FailedOutsideOperation(const std::string& text) = 0;
};
