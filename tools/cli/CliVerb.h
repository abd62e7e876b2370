// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// One subcommand of tessarn-cli: its name, a one-line summary for the tool's help, its own
// help text, and the function that runs it with the arguments after the verb.
struct CliVerb {
    using RunFunction = int (*)(const std::vector<std::string>& args, std::ostream& out,
                                std::ostream& err);
    using UsageFunction = std::string (*)();

    const char* name;
    const char* summary;
    UsageFunction usage;
    RunFunction run;
};
