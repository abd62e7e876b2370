// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/EditStatus.h"

namespace {

// The first line of a message, its line breaks turned into spaces otherwise.
std::string OneLine(const std::string& text) {
    std::string line;
    // Each carriage return is dropped and each line feed becomes a space, so "Bad row\r\nRow 5"
    // reads "Bad row Row 5"; every line is kept, joined into one.
    for (const char c : text) {
        if (c == '\r') {
            continue;
        }
        line += c == '\n' ? ' ' : c;
    }
    return line;
}

} // namespace

std::string EditStatus::Channels(int count) {
    // Only a count of exactly 1 is singular, so 0 gives "0 channels".
    return std::to_string(count) + (count == 1 ? " channel" : " channels");
}

std::string EditStatus::Generic(const std::string& label, bool changed) {
    return changed ? label + " done." : label + ": nothing changed.";
}

std::string EditStatus::Emptied(const std::string& label, int count) {
    // A zero or negative count gives the nothing-changed sentence instead of "Cleared 0 channels."
    if (count <= 0) {
        return label + ": nothing changed; no selected channel was in use.";
    }
    // Only "Clear" is turned into its past form; any other label stands as it is, so "Cut" gives
    // "Cut 3 channels."
    const std::string verb = label == "Clear" ? "Cleared" : label;
    return verb + " " + Channels(count) + ".";
}

std::string EditStatus::Pasted(int count, const std::string& report) {
    const std::string done = count > 0 ? "Pasted " + Channels(count) + "."
                                       : std::string("Paste: nothing changed.");
    return report.empty() ? done : done + " " + OneLine(report);
}

std::string EditStatus::FieldSet(const std::string& caption, int taken, int left,
                                 const std::string& refusal) {
    // A refusal outranks the counts, which are then not reported.
    if (!refusal.empty()) {
        return "Set Field: " + OneLine(refusal);
    }
    std::string text = "Set Field: " + caption + " set for " + Channels(taken) + ".";
    // With taken 4 and left 1 this gives "Set Field: Tone Mode set for 4 channels. 1 channel was
    // left as it was."
    if (left > 0) {
        text += " " + Channels(left) + (left == 1 ? " was" : " were") + " left as " +
                (left == 1 ? "it was." : "they were.");
    }
    return text;
}
