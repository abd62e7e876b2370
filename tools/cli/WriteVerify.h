#pragma once
#include <iosfwd>

class ClonePortOption;
class CliOptions;
class CloneProgress;
class clsZazEeprom;

// write --verify: reads the radio back after a good write and compares every byte sent.
namespace WriteVerify {

// Exit status when the radio holds something other than what was written.
inline constexpr int kExitVerifyFailed = 5;

// Reads the radio back and prints "Verified: the radio holds what was written." on out, or the
// differences (channels, settings and DTMF memories where they map, otherwise address ranges)
// on err after a line saying so, and keeps the image read back among the backups. Returns the
// exit status: 0, kExitVerifyFailed, or the clone failure's status when the read fails.
int Run(const CliOptions& options, const ClonePortOption& port, CloneProgress& progress,
        const clsZazEeprom& sent, std::ostream& out, std::ostream& err);

} // namespace WriteVerify
