// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What the user is told when a write, or a write and its verify, has ended. The window and the
// command line show the same texts; lines are separated by CR LF, with no line break at the end.
namespace CloneOutcomeText {

// "Clone reading succeeded.": the radio's image is the open document.
std::string ReadSucceeded();
// What a write left out of the document, found in the image it sent: the channels not
// written, one line each ("Memory 203: 999.000000 MHz, outside …"), and, when the radio's band
// plan was not the one the document was checked for, how they differ (the list asked about
// before the write was then another: the text names the channels).
struct NotWritten {
    std::vector<std::string> channels;
    std::string planDifference;
};

// "Clone writing succeeded.", how the radio's band plan differed (if it did), how many
// channels the radio cannot use were left out (if any) and the advice to turn the radio off
// and on.
std::string WriteSucceeded(const NotWritten& left);
// The write was read back and the radio holds what was sent; then the same notes and advice.
std::string Verified(const NotWritten& left);
// The radio was read back and holds something else: the headline and one line per difference
// ("written -> read back").
std::string VerifyFailed(const std::vector<std::string>& differences);
// The write itself ended well, but the radio could not be read back: the read's own failure
// message follows.
std::string NotVerifiedReadFailed(const std::string& failure);
// The write itself ended well, but the user stopped the read that verifies it.
std::string NotVerifiedStopped();

// "1 channel the radio cannot use was not written." ("" for none).
std::string NotWrittenNote(std::size_t notWritten);

} // namespace CloneOutcomeText
