// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

// Where the settings profile lives when no file is named on the command line: in the program's
// folder when that folder is writable and not the programs' folder of an installed tree
// (portable use), otherwise in the user's configuration folder, subfolder "Tessarn".
namespace ProfileLocation {

inline constexpr const char* kFileName = "Tesrna.ini";
inline constexpr const char* kConfigSubfolder = "Tessarn";

using WritableCheck = std::function<bool(const std::string& folder)>;

// True when the folder exists and this process may create files in it.
bool IsWritableFolder(const std::string& folder);

// True when the profile may live in this program folder: writable and not installed (root may
// write to /usr/bin, but that folder belongs to the system).
bool IsPortableFolder(const std::string& folder);

// $XDG_CONFIG_HOME when it is an absolute path, else <home>/.config; empty when neither is known.
std::string UserConfigFolder(const std::string& xdgConfigHome, const std::string& home);

// The full path of the profile for the given program folder; the check and the two environment
// values are passed in so that every choice can be tested.
std::string DefaultProfilePath(const std::string& programFolder, const WritableCheck& isWritable,
                               const std::string& xdgConfigHome, const std::string& home);

// The same with IsPortableFolder and the process environment.
std::string DefaultProfilePath(const std::string& programFolder);

} // namespace ProfileLocation
