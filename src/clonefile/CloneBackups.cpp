// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneBackups.h"

#include "clonefile/CloneFileWriter.h"
#include "fileio/SafeFileWriter.h"
#include "image/clsZazRadio.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".kln";

// Local time as year-month-day_hourminutesecond: 17 characters that sort in time order.
std::string Stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &local);
    return std::string(text, length);
}

// A backup's name: a time stamp of 17 characters, a dash, the kind and ".kln".
bool IsBackupName(const std::string& name) {
    // Each 'd' needs a digit and every other character must match. The length test demands at
    // least one kind character before ".kln". Names with a "-2" suffix pass, because only the
    // prefix is checked.
    static const std::string pattern = "dddd-dd-dd_dddddd-";
    if (name.size() <= pattern.size() + 4 || name.substr(name.size() - 4) != kExtension) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = name[i] >= '0' && name[i] <= '9';
        if (pattern[i] == 'd' ? !digit : name[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

CloneBackups::CloneBackups(std::string folder, std::size_t keep)
    : folder_(std::move(folder)), keep_(keep) {}

std::string CloneBackups::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // A relative XDG_DATA_HOME is ignored, and an empty HOME counts as unset.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = fs::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (base / "Tessarn" / "backups").string();
}

CloneBackups::Result CloneBackups::Save(std::string_view content, const std::string& kind,
                                        std::time_t when) const {
    Result result;
    if (folder_.empty()) {
        result.problem = "There is no folder for backups.";
        return result;
    }
    std::error_code error;
    // create_directories reports no error when the folder already exists.
    fs::create_directories(folder_, error);
    if (error) {
        result.problem =
            "Cannot create the backup folder " + folder_ + ": " + error.message() + ".";
        return result;
    }
    const std::string stem = Stamp(when) + "-" + kind;
    fs::path path = fs::path(folder_) / (stem + kExtension);
    // Tries "-2" up to "-999"; if exists itself fails, the loop stops and the current name is
    // used.
    for (int n = 2; fs::exists(path, error) && n < 1000; ++n) {
        path = fs::path(folder_) / (stem + "-" + std::to_string(n) + kExtension);
    }
    const FileWriteResult written = SafeFileWriter().Write(path.string(), content);
    if (!written.ok()) {
        result.problem = "Cannot save the backup " + path.string() + ": " + written.reason;
        return result;
    }
    result.saved = true;
    result.path = path.string();
    // Pruning happens only after a successful save, so a failing save never removes older backups.
    Prune();
    return result;
}

CloneBackups::Result CloneBackups::SaveImage(const clsZazRadio& radio, const clsZazEeprom& image,
                                             const std::string& kind, std::time_t when) const {
    // The copy keeps the caller's radio untouched while its codes and write list shape the file.
    clsZazRadio copy = radio;
    copy.eepImage.CopyFrom(image);
    return Save(FormatCloneFile(copy), kind, when);
}

void CloneBackups::Prune() const {
    std::error_code error;
    std::vector<fs::path> backups;
    // A folder that cannot be read stops the scan quietly; files not named like backups, or not
    // regular files, are never removed.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (IsBackupName(it->path().filename().string()) && it->is_regular_file(error)) {
            backups.push_back(it->path());
        }
    }
    // With keep_ or fewer backups nothing is removed.
    if (backups.size() <= keep_) {
        return;
    }
    // By name without the extension, so that "…-read" comes before its "…-read-2".
    std::sort(backups.begin(), backups.end(),
              [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
    // After sorting, the first size minus keep_ are the oldest: with 103 backups and keep 100,
    // indices 0 to 2 are removed. Removal errors are ignored.
    for (std::size_t i = 0; i + keep_ < backups.size(); ++i) {
        fs::remove(backups[i], error);
    }
}
