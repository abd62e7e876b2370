// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

class clsZazEeprom;
class clsZazRadio;

// The automatic backups: every clone file read from the radio or sent to it is also saved,
// untouched, in one folder under a name that tells when and which way it went
// ("2026-12-13_142501-read.kln", "…-write.kln"; a second one within the same second gets
// "-2", "-3", …). After each save only the newest `keep` backups stay. Names sort by time, so
// the oldest are those that sort first.
class CloneBackups {
public:
    static constexpr std::size_t kDefaultKeep = 100;
    static constexpr const char* kRead = "read";
    static constexpr const char* kWrite = "write";                      // sent, not verified
    static constexpr const char* kWriteVerified = "write-verified";     // sent and read back
    static constexpr const char* kWriteUnverified = "write-unverified"; // the read back failed
    static constexpr const char* kVerify = "verify"; // what a failed verify read back

    explicit CloneBackups(std::string folder, std::size_t keep = kDefaultKeep);

    // $XDG_DATA_HOME/Tessarn/backups, with ~/.local/share when XDG_DATA_HOME is unset or not
    // absolute; empty when neither gives a folder.
    static std::string DefaultFolder();

    struct Result {
        bool saved = false;
        std::string path;    // the backup written
        std::string problem; // why it was not, one sentence for the user
    };
    // Saves content as a backup of that kind ("read" or "write") taken at local time `when`,
    // creating the folder when missing, and then prunes the oldest. Never throws.
    Result Save(std::string_view content, const std::string& kind, std::time_t when) const;

    // Saves image as the clone file of the radio (its codes and write list) would hold it.
    Result SaveImage(const clsZazRadio& radio, const clsZazEeprom& image, const std::string& kind,
                     std::time_t when) const;

    const std::string& Folder() const { return folder_; }

private:
    void Prune() const;

    std::string folder_;
    std::size_t keep_;
};
