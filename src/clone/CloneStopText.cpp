// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/CloneStopText.h"

#include "clone/CloneErrorText.h"
#include "clone/clsZazKln3Drv.h"

namespace CloneStopText {

// Any work mode not listed here gives "", which leaves the line under the progress bar blank.
std::string Activity(std::int16_t workMode) {
    switch (workMode) {
    case clsZazKln3Drv::kModeInfo:
        return "Asking the radio for its information…";
    case clsZazKln3Drv::kModeRead:
        return "Reading the radio…";
    case clsZazKln3Drv::kModeWritePackets:
        return "Writing the radio…";
    case clsZazKln3Drv::kModeWriteEnd:
        return "Waiting for the radio to confirm the write…";
    case clsZazKln3Drv::kModeService:
        return "Sending the service command…";
    default:
        return "";
    }
}

std::string StopWriteQuestion() {
    // The \r\n pairs put an empty line between the question and the warning.
    return "Stop writing?\r\n\r\nThe radio is then left partly written and must be written "
           "again before it is used.";
}

// Builds on PartlyWrittenText, so this report and the other texts that use it give the same
// partly-written wording.
std::string WriteStoppedText() {
    return "Writing stopped. " + PartlyWrittenText();
}

// Used when a stop came before any image byte was sent, so the radio needs no rewrite.
std::string NothingSentText() {
    return "Nothing was sent to the radio.";
}

} // namespace CloneStopText
