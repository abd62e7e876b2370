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
// "Clone writing succeeded." and the advice to turn the radio off and on; notWritten channels
// the radio cannot use were left out of the write, and the text says how many.
std::string WriteSucceeded(std::size_t notWritten);
// The write was read back and the radio holds what was sent; then the same advice.
std::string Verified(std::size_t notWritten);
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
