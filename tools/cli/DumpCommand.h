// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "dump": loads a clone data file as the window does and prints every list and setting, as
// tables or as one JSON object.
class DumpCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
