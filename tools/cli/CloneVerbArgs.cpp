// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneVerbArgs.h"

#include "CliExit.h"
#include "CliSession.h"
#include "app/AppStartup.h"
#include "app/PortChoiceProfile.h"
#include "app/clsZazProfileIO.h"

#include <algorithm>
#include <ostream>

std::optional<int> CloneVerbArgs::Parse(std::vector<std::string> args, const CliOptionSet& accepted,
                                        const std::string& usage, std::ostream& out,
                                        std::ostream& err) {
    // --port comes out first, so the shared option parser never sees it; a bad value is reported
    // as a usage error with the verb's usage.
    if (!port_.Extract(args)) {
        return CliExit::UsageError(err, port_.error(), usage);
    }
    // Only the arguments before "--" are searched. Every "--verbose" there is removed, any number
    // of them sets the flag, and one after "--" stays as an operand.
    const auto optionsEnd = std::find(args.begin(), args.end(), std::string("--"));
    const auto verboseEnd = std::remove(args.begin(), optionsEnd, std::string("--verbose"));
    verbose_ = verboseEnd != optionsEnd;
    // std::remove only shifts the kept elements forward; this erase drops the leftover tail
    // between them and "--".
    args.erase(verboseEnd, optionsEnd);
    return options_.ParseForVerb(args, accepted, usage, out, err);
}

std::string CloneVerbArgs::ProfilePath() const {
    return options_.Profile().value_or(CliSession::DefaultProfilePath());
}

void CloneVerbArgs::TakeStoredPort() {
    // A device path from the command line replaces both the stored number and the mapped device,
    // so the profile is not read.
    if (!port_.DevicePath().empty()) {
        return;
    }
    clsZazProfileIO profile;
    AppStartup::PrepareProfile(profile, ProfilePath());
    SerialPortChoice stored;
    PortChoiceProfile::Load(profile, stored);
    port_.UseStoredNumber(stored.Number());
    // Looks up the mapping with the number in effect after UseStoredNumber: the --port number when
    // one was given, else the stored one.
    port_.setMappedDevicePath(stored.DevicePath(port_.Number()));
}
