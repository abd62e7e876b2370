// SPDX-License-Identifier: GPL-3.0-or-later
#include "DumpCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "JsonDumper.h"
#include "TextDumper.h"

#include <ostream>

std::string DumpCommand::Usage() {
    return "Usage: tessarn-cli dump FILE.kln [--json] [options]\n\n"
           "Loads a clone data file and prints every channel list (blank rows left out), the\n"
           "set-mode settings and the DTMF memories. FILE may be \"-\" for standard input.\n\n"
           "  --json              print one JSON object instead of tables\n" +
           CliOptions::CommonOptionsHelp();
}

int DumpCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options;
    // output = false means dump accepts no -o: the result always goes to out. No statuses are
    // passed, so the parser's defaults apply.
    if (const auto ended =
            options.ParseForVerb(args, {.output = false, .json = true}, Usage(), out, err)) {
        return *ended;
    }
    if (options.Positional().size() != 1) {
        return CliExit::UsageError(err, "dump needs exactly one file to read", Usage());
    }
    const std::string& input = options.Positional().front();
    CliSession session(options);
    // A file that cannot be loaded gives kFileError. LoadInput gets err to report the reason.
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    // The whole dump is built as one string and then written to out in a single insertion.
    out << (options.Json() ? JsonDumper::Dump(session.Master())
                           : TextDumper::Dump(session.Master()));
    return CliExit::kOk;
}
