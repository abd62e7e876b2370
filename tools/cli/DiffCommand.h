// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// tessarn-cli diff OLD.kln NEW.kln: what differs between two clone data files, one line each.
// Exit status 0 when they are the same, 1 when they differ, 2 on bad arguments or a file that
// cannot be loaded.
class DiffCommand {
public:
    static constexpr int kSame = 0;
    static constexpr int kDiffer = 1;
    static constexpr int kTrouble = 2;

    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
