#include "CloneVerbArgs.h"

#include "CliExit.h"
#include "CliSession.h"
#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"

#include <ostream>

std::optional<int> CloneVerbArgs::Parse(std::vector<std::string> args, const CliOptionSet& accepted,
                                        const std::string& usage, std::ostream& out,
                                        std::ostream& err) {
    if (!port_.Extract(args)) {
        return CliExit::UsageError(err, port_.error(), usage);
    }
    if (!options_.Parse(args, accepted)) {
        return CliExit::UsageError(err, options_.error(), usage);
    }
    if (options_.Help()) {
        out << usage;
        return CliExit::kOk;
    }
    return std::nullopt;
}

std::string CloneVerbArgs::ProfilePath() const {
    return options_.Profile().value_or(CliSession::DefaultProfilePath());
}

void CloneVerbArgs::TakeStoredPort() {
    if (!port_.DevicePath().empty()) {
        return;
    }
    clsZazProfileIO profile;
    AppStartup::PrepareProfile(profile, ProfilePath());
    profile.setSection("OPTION");
    if (!port_.Given()) {
        std::int16_t stored = ClonePortOption::kMinPort;
        profile.loadData("ComPort", stored, ClonePortOption::kMinPort);
        port_.UseStoredNumber(stored);
    }
    std::string device;
    profile.loadData("ComDevice(" + std::to_string(port_.Number()) + ")", device, std::string());
    port_.setMappedDevicePath(device);
}
