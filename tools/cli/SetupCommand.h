// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// "setup": the initial setup's information read. Learns the radio's version and options and
// stores them in the profile (with a numbered port), as the setup dialog does.
class SetupCommand {
public:
    static std::string Usage();
    // Runs with the arguments after the verb; returns the exit status. Needs a
    // QCoreApplication.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
