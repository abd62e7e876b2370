// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliExit.h"

#include <ostream>
#include <sstream>

namespace CliExit {

namespace {

// Where the help is: "tessarn-cli edit --help" for a usage that begins "Usage: tessarn-cli edit
// IN.kln …", "tessarn-cli --help" for the program's own ("Usage: tessarn-cli <command> …").
std::string HelpHint(const std::string& usage) {
    std::istringstream words(usage.substr(0, usage.find('\n')));
    std::string usageWord;
    std::string program;
    std::string command;
    words >> usageWord >> program >> command;
    if (command.empty() || command.front() == '<' || command.front() == '[') {
        return "\"" + std::string(kProgramName) + " --help\" lists the commands.";
    }
    return "\"" + std::string(kProgramName) + " " + command +
           " --help\" describes the command and its options.";
}

} // namespace

int UsageError(std::ostream& err, const std::string& message, const std::string& usage) {
    err << kProgramName << ": " << message << "\n" << HelpHint(usage) << "\n";
    return kUsage;
}

} // namespace CliExit
