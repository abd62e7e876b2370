// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "import-csv": stores the rows of a channel CSV file into the memory channels of a clone
// data file and saves the result.
class ImportCsvCommand {
public:
    // Exit status when errors stopped the import and nothing was written.
    static constexpr int kExitNothingImported = 4;

    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
