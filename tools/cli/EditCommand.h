// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "edit": loads a clone data file, runs editing operations on it as the window's Edit menu
// would, and saves the result; nothing is written when any operation is refused.
class EditCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
