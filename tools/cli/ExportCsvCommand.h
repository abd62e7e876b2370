// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "export-csv": writes the channels in use of one list of a clone data file as CSV.
class ExportCsvCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
