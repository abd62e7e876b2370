// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "write": loads a clone data file, then the Write command. The file is never changed.
class WriteCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status. Needs a
    // QCoreApplication.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
