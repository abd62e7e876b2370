// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProfileLocation.h"

#include "app/InstallLayout.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace ProfileLocation {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give an empty string.
    return value == nullptr ? std::string() : std::string(value);
}

// An empty folder gives the bare name, which is relative to the current folder; "a/" with "b"
// gives "a/b", and "a" with "b" gives "a/b" too.
std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

bool IsWritableFolder(const std::string& folder) {
    std::error_code error;
    // An empty folder stands for the current folder.
    const std::string checked = folder.empty() ? std::string(".") : folder;
    if (!std::filesystem::is_directory(checked, error)) {
        return false;
    }
    // access() also answers false on a read-only mount, even for root.
    return ::access(checked.c_str(), W_OK | X_OK) == 0;
}

std::string UserConfigFolder(const std::string& xdgConfigHome, const std::string& home) {
    // A relative XDG_CONFIG_HOME is ignored. Example: "cfg" with home "/home/u" gives
    // "/home/u/.config".
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
        return xdgConfigHome;
    }
    if (!home.empty()) {
        return joined(home, ".config");
    }
    return "";
}

std::string DefaultProfilePath(const std::string& programFolder, const WritableCheck& isWritable,
                               const std::string& xdgConfigHome, const std::string& home) {
    // Example: an installed "/usr/bin", XDG_CONFIG_HOME unset and HOME "/home/u" give
    // "/home/u/.config/" followed by kConfigSubfolder and kFileName.
    if (isWritable(programFolder)) {
        return joined(programFolder, kFileName);
    }
    const std::string config = UserConfigFolder(xdgConfigHome, home);
    if (config.empty()) {
        return joined(programFolder, kFileName); // nowhere better; saving will fail quietly
    }
    return joined(joined(config, kConfigSubfolder), kFileName);
}

bool IsPortableFolder(const std::string& folder) {
    // The installed check comes first, so a writable installed folder is still refused.
    return !InstallLayout::IsInstalled(folder) && IsWritableFolder(folder);
}

std::string DefaultProfilePath(const std::string& programFolder) {
    // Binds IsPortableFolder and the process environment to the testable overload.
    return DefaultProfilePath(programFolder, IsPortableFolder, environmentValue("XDG_CONFIG_HOME"),
                              environmentValue("HOME"));
}

} // namespace ProfileLocation
