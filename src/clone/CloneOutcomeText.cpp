// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/CloneOutcomeText.h"

namespace CloneOutcomeText {

namespace {

constexpr const char* kNewLine = "\r\n";

std::string PowerCycleAdvice() {
    return std::string("Turn the transceiver power off and on to use") + kNewLine +
           "the transceiver under its new conditions.";
}

// The headline, the radio's other band plan (when it was), the note on channels left out (when
// any; named when the plan differed) and the power advice, each after an empty line.
std::string WithAdvice(const std::string& headline, const NotWritten& left) {
    // Example: two channels left out and no plan difference give the headline, an empty line, "2
    // channels the radio cannot use were not written.", an empty line and the power advice.
    std::string text = headline + kNewLine + kNewLine;
    if (!left.planDifference.empty()) {
        text += left.planDifference + kNewLine + kNewLine;
    }
    const std::string note = NotWrittenNote(left.channels.size());
    if (!note.empty()) {
        text += note;
        if (!left.planDifference.empty()) {
            // The channels are named only when the band plan differed, because otherwise the user
            // had already been shown the list.
            for (const std::string& channel : left.channels) {
                text += kNewLine + channel;
            }
        }
        text += std::string(kNewLine) + kNewLine;
    }
    return text + PowerCycleAdvice();
}

} // namespace

std::string NotWrittenNote(std::size_t notWritten) {
    // An empty note makes WithAdvice skip the whole block, including its trailing empty line.
    if (notWritten == 0) {
        return "";
    }
    if (notWritten == 1) {
        return "1 channel the radio cannot use was not written.";
    }
    return std::to_string(notWritten) + " channels the radio cannot use were not written.";
}

std::string ReadSucceeded() {
    return "Clone reading succeeded.";
}

std::string WriteSucceeded(const NotWritten& left) {
    return WithAdvice("Clone writing succeeded.", left);
}

std::string Verified(const NotWritten& left) {
    return WithAdvice("Clone writing succeeded. Verified: the radio holds what was written.", left);
}

std::string VerifyFailed(const std::vector<std::string>& differences) {
    std::string text = "Verify failed: the radio holds something other than what was written "
                       "(written -> read back):";
    // With an empty list the result is only the headline, with no line break after it.
    for (const std::string& line : differences) {
        text += kNewLine + line;
    }
    return text;
}

namespace {

std::string NotVerified(const std::string& reason) {
    return std::string("Written, but not verified: ") + reason + kNewLine + kNewLine +
           "Read the radio to check what it holds, or write it again.";
}

} // namespace

std::string NotVerifiedReadFailed(const std::string& failure) {
    // The read's own failure message follows the advice after an empty line, so the user sees both
    // the reason and its cause.
    return NotVerified("the radio could not be read back.") + kNewLine + kNewLine + failure;
}

std::string NotVerifiedStopped() {
    return NotVerified("the read that checks the write was stopped.");
}

} // namespace CloneOutcomeText
