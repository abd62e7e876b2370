// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "new": the factory image of the chosen band plan, saved as a clone data file.
class NewCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
