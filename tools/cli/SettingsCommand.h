// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "settings": sets the values of the Setting and DTMF Autodial dialogs in a clone data file by
// their labels, as the dialogs' OK would, or lists every label with its value.
class SettingsCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
