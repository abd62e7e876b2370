// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstallLayout.h"

#include <filesystem>
#include <system_error>

namespace InstallLayout {

// The three relative paths come from preprocessor definitions supplied by the build.
const char* const kDataFromBin = TESSARN_DATA_FROM_BIN;
const char* const kHelpersFromBin = TESSARN_HELPERS_FROM_BIN;
const char* const kBinFromHelpers = TESSARN_BIN_FROM_HELPERS;

namespace {

std::filesystem::path folderOf(const std::string& programFolder) {
    // An empty program folder stands for the current folder.
    return programFolder.empty() ? std::filesystem::path(".")
                                 : std::filesystem::path(programFolder);
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The plain form of a folder: no "." or "..", no trailing slash.
std::filesystem::path plainFolder(const std::filesystem::path& folder) {
    std::filesystem::path plain = folder.lexically_normal();
    // lexically_normal keeps a trailing slash as an empty file name, so "a/b/../c/" becomes "a/c/"
    // and then "a/c"; the root "/" stays as it is.
    return plain.has_filename() || plain == plain.root_path() ? plain : plain.parent_path();
}

} // namespace

std::string DataFolder(const std::string& programFolder) {
    // Example with kDataFromBin "../share/x": programFolder "/usr/bin" gives "/usr/share/x/" when
    // that folder exists, else an empty string.
    const std::filesystem::path data = (folderOf(programFolder) / kDataFromBin).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(data, error))
        return {};
    const std::string text = data.string();
    // The normal form may already end in "/", so the slash is added only when it is absent.
    return text.back() == '/' ? text : text + "/";
}

bool IsInstalled(const std::string& programFolder) {
    return !DataFolder(programFolder).empty();
}

std::string HelpFile(const std::string& programFolder) {
    // A file beside the program wins even in an installed tree.
    const std::filesystem::path beside = folderOf(programFolder) / kHelpFile;
    if (isFile(beside))
        return beside.string();
    const std::string data = DataFolder(programFolder);
    if (!data.empty() && isFile(data + kHelpFile))
        return data + kHelpFile;
    return beside.string();
}

std::string ProgramsFolder(const std::string& folder) {
    const std::filesystem::path here = plainFolder(folderOf(folder));
    const std::filesystem::path bin = plainFolder(here / kBinFromHelpers);
    // Only the helper folder itself leads to bin and back to the same place.
    if (plainFolder(bin / kHelpersFromBin) == here && IsInstalled(bin.string()))
        return bin.string();
    // The folder is returned as given, not in its plain form.
    return folder;
}

std::string HelperProgram(const std::string& programFolder, const std::string& name) {
    const std::filesystem::path beside = folderOf(programFolder) / name;
    if (isFile(beside))
        return beside.string();
    const std::filesystem::path installed =
        (folderOf(programFolder) / kHelpersFromBin / name).lexically_normal();
    // Falls back to the path beside the program, even though no file is there, so that callers
    // have a path to name.
    return isFile(installed) ? installed.string() : beside.string();
}

} // namespace InstallLayout
