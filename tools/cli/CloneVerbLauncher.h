// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The clone verbs need Qt's event loop and serial port, which every other verb can do
// without. tessarn-cli therefore hands them to its sibling program tessarn-cli-clone (same
// folder in the build, the helper folder when installed) by replacing itself with it: same
// process, same arguments, same exit status.
namespace CloneVerbLauncher {

inline constexpr const char* kCloneProgramName = "tessarn-cli-clone";

int RunSetup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRead(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunWrite(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Returns only when the clone program could not be started (after saying so on err).
int Launch(const std::string& verb, const std::vector<std::string>& args, std::ostream& err);

} // namespace CloneVerbLauncher
