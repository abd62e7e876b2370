// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>

class CliOptions;
class clsZazEeprom;
class clsZazRadio;

// The command line's automatic backup of a clone file read from or sent to the radio.
namespace CliBackup {

// Saves image, as a clone file of the radio, among the backups as kind ("read" or "write")
// unless --no-backup was given. A backup that cannot be saved is reported on err, once, and does
// not change the outcome of the clone.
void Save(const CliOptions& options, const clsZazRadio& radio, const clsZazEeprom& image,
          const char* kind, std::ostream& err);

} // namespace CliBackup
