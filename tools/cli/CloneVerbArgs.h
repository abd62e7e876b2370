// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CliOptions.h"
#include "ClonePortOption.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The arguments of a clone verb: --port and --verbose, then the options every verb takes (and
// -o where the verb accepts it), and the profile's stored port number when --port is not given.
class CloneVerbArgs {
public:
    // Parses args. Returns an exit status when the verb is done already (usage error, or
    // --help shown), nothing when it should run.
    std::optional<int> Parse(std::vector<std::string> args, const CliOptionSet& accepted,
                             const std::string& usage, std::ostream& out, std::ostream& err);

    const CliOptions& Options() const { return options_; }
    const ClonePortOption& Port() const { return port_; }
    // --verbose: say on stderr how the port and the clone's thread were set up.
    bool Verbose() const { return verbose_; }
    // The profile file the verb uses (--profile, else the default location).
    std::string ProfilePath() const;

    // The port stored in the profile's "OPTION" section (as the window keeps it), used when no
    // --port was given, and the device the profile assigns to the port number in use.
    void TakeStoredPort();

private:
    CliOptions options_;
    ClonePortOption port_;
    bool verbose_ = false;
};
