// SPDX-License-Identifier: GPL-3.0-or-later
#include "NormalizeCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"

#include <ostream>

std::string NormalizeCommand::Usage() {
    return "Usage: tessarn-cli normalize IN.kln -o OUT.kln [options]\n\n"
           "Loads a clone data file and saves it again as the program writes it: every channel\n"
           "decoded and encoded once, the data lines in address order. OUT may be IN.\n\n"
           "  -o, --output FILE   the file to write (replaced only once completely written;\n"
           "                      nothing is written when IN cannot be loaded; \"-\": standard\n"
           "                      output). IN may be \"-\" for standard input.\n" +
           CliOptions::CommonOptionsHelp();
}

// Loads and then saves with nothing changed in between, so the output is the program's own
// encoding of the input.
int NormalizeCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    CliOptions options;
    if (const auto ended =
            options.ParseForVerb(args, {.output = true, .json = false}, Usage(), out, err)) {
        return *ended;
    }
    // Exactly one input file; none or several are a usage error.
    if (options.Positional().size() != 1) {
        return CliExit::UsageError(err, "normalize needs exactly one file to read", Usage());
    }
    if (!options.Output()) {
        return CliExit::UsageError(err, "normalize needs the file to write (-o OUT.kln)", Usage());
    }
    const std::string& input = options.Positional().front();
    CliSession session(options);
    // A load failure returns before SaveOutput, so the output file is never touched.
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    // Writing to the same path as the input works because the document was fully loaded into
    // memory first.
    if (!session.SaveOutput(*options.Output(), out, err)) {
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
