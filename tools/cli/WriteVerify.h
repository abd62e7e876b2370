// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <iosfwd>

class ClonePortOption;
class CliOptions;
class CloneProgress;
class clsZazEeprom;

// write --verify: reads the radio back after a good write and compares every byte sent, then
// tells one outcome.
namespace WriteVerify {

// Exit status when the radio holds something other than what was written.
inline constexpr int kExitVerifyFailed = 5;
// Exit status when the write ended well but the radio could not be read back.
inline constexpr int kExitNotVerified = 6;

// Reads the radio back. Verified: the success text (saying how many of the notWritten channels
// were left out) on out, and the image sent kept as a verified write. Otherwise on err only:
// the differences (channels, settings and DTMF memories where they map, otherwise address
// ranges) with the image read back kept too, or "written, but not verified" with the read's
// failure. Returns 0, kExitVerifyFailed, kExitNotVerified, or the signal's exit status when
// Ctrl+C or SIGTERM stopped the read.
int Run(const CliOptions& options, const ClonePortOption& port, CloneProgress& progress,
        const clsZazEeprom& sent, std::size_t notWritten, std::ostream& out, std::ostream& err);

} // namespace WriteVerify
