// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"

#include <ostream>

// The verb's help text, with the options every verb shares appended.
std::string NewCommand::Usage() {
    return "Usage: tessarn-cli new -o OUT.kln [options]\n\n"
           "Writes the factory image of the band plan as a clone data file.\n\n"
           "  -o, --output FILE   the file to write (replaced only once completely written;\n"
           "                      \"-\": standard output)\n" +
           CliOptions::CommonOptionsHelp();
}

int NewCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options;
    // A parse that ends the command, through help or a usage error, yields the exit status to
    // return; -o is accepted and --json is not.
    if (const auto ended =
            options.ParseForVerb(args, {.output = true, .json = false}, Usage(), out, err)) {
        return *ended;
    }
    // The factory image needs no input, so any positional argument is a usage error.
    if (!options.Positional().empty()) {
        return CliExit::UsageError(err, "new reads no file: " + options.Positional().front(),
                                   Usage());
    }
    if (!options.Output()) {
        return CliExit::UsageError(err, "new needs the file to write (-o OUT.kln)", Usage());
    }
    CliSession session(options);
    // Replaces the fresh document's contents with the factory image for the session's band plan
    // before it is saved.
    session.Document().New();
    if (!session.SaveOutput(*options.Output(), out, err)) {
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
