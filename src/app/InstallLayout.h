// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Where the programs find their companions. In the build folder everything sits beside the
// programs (bin/help/index.html, bin/tessarn-cli-clone). Installed, the programs live in
// <prefix>/bin, the data in <prefix>/share/tessarn and the helper programs in
// <prefix>/libexec/tessarn. Those folders are found from the program's own folder through the
// relative paths of the install layout, so an installed tree works under any prefix or DESTDIR.
namespace InstallLayout {

// The installed data and helper folders relative to the programs' folder, e.g.
// "../share/tessarn" and "../libexec/tessarn".
extern const char* const kDataFromBin;
extern const char* const kHelpersFromBin;
// The way back from the helper folder, e.g. "../../bin".
extern const char* const kBinFromHelpers;

inline constexpr const char* kHelpFile = "help/index.html";

// The data folder of an installed program in programFolder, with a trailing slash; empty when
// the program does not sit in an installed tree (the build folder, a portable folder).
std::string DataFolder(const std::string& programFolder);

// True when programFolder is the programs' folder of an installed tree. Nothing is written
// there then: it belongs to the system.
bool IsInstalled(const std::string& programFolder);

// help/index.html beside the program, else in the installed data folder. When neither exists,
// the path beside the program, so that the message about the missing file names it.
std::string HelpFile(const std::string& programFolder);

// The programs' folder of a program in `folder`: the installed bin folder for a helper program
// in the installed helper folder (whose profile is the one of the programs it serves), else
// `folder` itself.
std::string ProgramsFolder(const std::string& folder);

// The helper program `name` beside the program, else in the installed helper folder; the path
// beside the program when neither exists.
std::string HelperProgram(const std::string& programFolder, const std::string& name);

} // namespace InstallLayout
