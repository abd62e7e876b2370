// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "session/CloneProgressStep.h"

#include <iosfwd>
#include <string>

// The progress of a clone on the terminal: one line, redrawn in place, with a bar and the
// percentage that follows the highest image address read or written. Silent when the stream
// is not a terminal, so logs and pipes get no carriage returns.
class CloneProgress {
public:
    static constexpr int kMaximum = 100;
    static constexpr int kBarWidth = 30;

    CloneProgress(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}

    // Starts a new line with this caption ("Reading", "Writing", ...).
    void Begin(const std::string& caption);
    // Redraws when the value has changed.
    void Update(const CloneProgressStep& step);
    // Ends the line, if one was drawn.
    void Finish();

    // The line for a value, without the leading carriage return.
    static std::string Line(const std::string& caption, int value);

private:
    std::ostream& out_;
    bool enabled_;
    std::string caption_;
    int shown_ = -1;
};
