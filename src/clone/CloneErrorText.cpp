// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/CloneErrorText.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kNoun = "transceiver";
constexpr std::string_view kNounCapitalised = "Transceiver";
constexpr std::string_view kNewLine = "\r\n";

// The check lists a failure points to: A connection, B write, C information, D radio.
enum class CheckList { Connection, Write, Information, Radio };

// Each call builds a fresh list. Connection breaks out of the switch and gets the port, cable and
// power list that is returned after it.
std::vector<std::string> ItemsOf(CheckList list) {
    const std::string port = "- The COM port settings.";
    const std::string cable = "- Cloning cable connections.";
    const std::string power = "- " + std::string(kNounCapitalised) + " power is ON.";
    const std::string software =
        "- Appropriate cloning software for the " + std::string(kNoun) + " is being used.";
    const std::string revision = "- The revision number of the " + std::string(kNoun) + ".";
    switch (list) {
    case CheckList::Write:
        return {cable, power};
    case CheckList::Information:
        return {port, cable, power, software, revision};
    case CheckList::Radio:
        return {port, cable, power, revision};
    case CheckList::Connection:
        break;
    }
    return {port, cable, power};
}

struct Message {
    std::string headline;
    CheckList list;
};

std::string Compose(const Message& message) {
    std::string text = message.headline;
    // The headline and the "Check the following:" line are each followed by CR LF twice, which
    // puts an empty line after each of them.
    text.append(kNewLine).append(kNewLine).append("Check the following:");
    text.append(kNewLine).append(kNewLine);
    const std::vector<std::string> items = ItemsOf(message.list);
    // A separator goes before every item except the first, so the text ends on the last item with
    // no line break.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text.append(kNewLine);
        }
        text.append(items[i]);
    }
    return text;
}

std::string VersionMismatchText() {
    std::string text = "Version number does not match.";
    text.append(kNewLine).append(kNewLine);
    // This text has its own body and no checklist.
    text.append("The ").append(kNoun).append(" cannot be programmed with the current setting.");
    text.append(kNewLine);
    text.append("The ").append(kNoun).append("'s version does not match the initial setup.");
    return text;
}

// Codes 6 and 7 share the write checklist, which leaves out the port settings. Any code not
// listed, including a negative one, gives "Cannot Clone." with the connection list.
Message DriverMessage(std::int16_t code) {
    switch (code) {
    case 1:
        return {"Cannot access COM port.", CheckList::Connection};
    case 2:
        return {"No answer from " + std::string(kNoun) + ".", CheckList::Connection};
    case 3:
        return {"Illegal data.", CheckList::Connection};
    case 4:
        return {"There is not enough data.", CheckList::Connection};
    case 5:
        return {"Data Overflow.", CheckList::Connection};
    case 6:
    case 7:
        return {"Cannot write cloning data.", CheckList::Write};
    default:
        return {"Cannot Clone.", CheckList::Connection};
    }
}

Message SequenceMessage(std::int16_t code) {
    switch (code) {
    case 2:
    case 4:
        return {"Illegal Information.", CheckList::Information};
    case 5:
        return {"Illegal data.", CheckList::Connection};
    default:
        // Unlisted sequence codes use the radio list, which adds the revision number to the
        // connection items.
        return {"Cannot Clone.", CheckList::Radio};
    }
}

} // namespace

// This function has external linkage between the two unnamed namespaces, so the same sentence is
// used here and by its other callers.
std::string PartlyWrittenText() {
    return "The radio is partly written: write it again before using it.";
}

namespace {

// The first condition that matches wins, in this order: open failure, overflow, driver error,
// version mismatch, other sequence error. For example, driverLastError 2 with sequenceError 3
// yields "No answer from transceiver." and never reaches the version text.
std::string CauseText(const CloneFailure& failure) {
    if (failure.errCannotOpen) {
        return Compose({"Cannot access " + failure.portName + ".", CheckList::Connection});
    }
    if (failure.errOverflow) {
        return Compose({"COM buffer Overflow.", CheckList::Connection});
    }
    if (failure.driverLastError != 0) {
        return Compose(DriverMessage(failure.driverLastError));
    }
    if (failure.sequenceError == 3) {
        return VersionMismatchText();
    }
    if (failure.sequenceError != 0) {
        return Compose(SequenceMessage(failure.sequenceError));
    }
    // With no flag and both codes zero, the text falls back to a generic failure with the
    // connection list.
    return Compose({"Cannot Clone.", CheckList::Connection});
}

} // namespace

std::string CloneErrorText(const CloneFailure& failure) {
    std::string text = CauseText(failure);
    if (failure.partlyWritten) {
        // The note is appended after an empty line, whatever the cause text was.
        text.append(kNewLine).append(kNewLine).append(PartlyWrittenText());
    }
    return text;
}
