// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneVerbHelp.h"

#include "CliOptions.h"
#include "clone/SerialPortChoice.h"

#include <string>

namespace CloneVerbHelp {

// The range in the first line is built from SerialPortChoice's constants, so it always shows the
// range that ClonePortOption checks. The description lines are indented to one column so they line
// up under the option text. Each line ends in "\n", so the pieces can be joined with nothing
// between them.
std::string PortOptionHelp() {
    return "  --port P            the serial port of the cloning cable: a number " +
           std::to_string(SerialPortChoice::kFirstPort) + "-" +
           std::to_string(SerialPortChoice::kLastPort) +
           " or a\n"
           "                      device path such as /dev/ttyUSB0 (default: the port stored\n"
           "                      in the profile, else 1). Port n is the device the profile\n"
           "                      assigns to COM n, else the n-th USB serial adapter present\n"
           "                      (/dev/ttyUSB*, then /dev/ttyACM*).\n"
           "  --verbose           say on stderr how the port and the clone's thread were set\n"
           "                      up: a USB serial adapter's low latency, real-time\n"
           "                      scheduling or what it fell back to\n";
}

// Only read and write add this piece; setup and info save no clone file to back up.
std::string BackupOptionHelp() {
    return "  --no-backup         keep no backup of the clone file (by default every image read\n"
           "                      or sent is also saved in $XDG_DATA_HOME/Tessarn/backups,\n"
           "                      the newest 100 kept)\n";
}

// The adjacent literals join at compile time into one array. Adding the std::string from
// PortOptionHelp turns the rest of the chain into std::string concatenation, with the verb's own
// options before the common ones.
std::string Setup() {
    return "Usage: tessarn-cli setup [--port P] [options]\n\n"
           "The initial setup: asks the radio for its model information and stores its\n"
           "version and options (and a numbered port) in the profile, so that later commands\n"
           "without band-plan options match the radio.\n\n" +
           PortOptionHelp() + CliOptions::CommonOptionsHelp();
}

// The same layout as Setup: the usage line, a blank line, the description, then the --port and
// common option help.
std::string Info() {
    return "Usage: tessarn-cli info [--port P] [options]\n\n"
           "Asks the radio for its model information and prints its model and comment.\n"
           "The radio's version must match the band plan.\n\n" +
           PortOptionHelp() + CliOptions::CommonOptionsHelp();
}

// The -o line comes first, then backup, port and common options. "-" as output follows the
// CliStdio convention.
std::string Read() {
    return "Usage: tessarn-cli read [--port P] -o OUT.kln [options]\n\n"
           "Reads the radio's memory image and saves it as a clone data file. A failed read\n"
           "writes nothing: an existing OUT stays as it was.\n\n"
           "  -o, --output FILE   the clone data file to write (\"-\": standard output)\n" +
           BackupOptionHelp() + PortOptionHelp() + CliOptions::CommonOptionsHelp();
}

// The statuses 5 and 6 named here are CloneSession's kExitVerifyFailed and kExitNotVerified.
// Write's own options come before the shared pieces, in the same order as Read.
std::string Write() {
    return "Usage: tessarn-cli write [--port P] IN.kln [options]\n\n"
           "Loads a clone data file and writes it to the radio (prepared for the radio as the\n"
           "program always does; IN itself is never changed; \"-\" reads standard input).\n"
           "Channels the radio cannot use (outside its bands) would be left out: they are\n"
           "listed and nothing is sent (exit status 4) unless --allow-dropped is given.\n"
           "The list uses the band plan below; once the radio answers, the write checks\n"
           "again with the option flags the radio reports, and when those leave out more,\n"
           "it names the difference, lists the channels and sends nothing (exit status 4)\n"
           "unless --allow-dropped is given. The success message counts the channels not\n"
           "written in the image sent.\n\n"
           "  --verify            read the radio back after the write and compare every byte\n"
           "                      sent (exit status 5 when the radio holds something else,\n"
           "                      6 when it could not be read back)\n"
           "  --allow-dropped     write although channels are left out (they are still listed)\n" +
           BackupOptionHelp() + PortOptionHelp() + CliOptions::CommonOptionsHelp();
}

} // namespace CloneVerbHelp
