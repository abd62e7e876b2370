// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneBackups.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// 2026-12-13 14:25:01 local time, plus seconds.
std::time_t At(int extraSeconds = 0) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 13;
    local.tm_hour = 14;
    local.tm_min = 25;
    local.tm_sec = 1;
    // -1 lets mktime decide daylight saving, so the time matches the local time used in the file
    // names.
    local.tm_isdst = -1;
    // Seconds are added after conversion, so At(60 * i) steps whole minutes.
    return std::mktime(&local) + extraSeconds;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class CloneBackupsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.ok()); }
    // Not created by the test; Save has to create it.
    std::string Folder() const { return temp_.file("data/Tessarn/backups"); }

    TempFolder temp_;
};

TEST_F(CloneBackupsTest, SavesTheContentUnderItsTimeAndKindCreatingTheFolder) {
    const CloneBackups backups(Folder());
    const CloneBackups::Result read = backups.Save("image one\r\n", CloneBackups::kRead, At());
    const CloneBackups::Result again = backups.Save("image two\r\n", CloneBackups::kRead, At());
    const CloneBackups::Result sent = backups.Save("image three\r\n", CloneBackups::kWrite, At());
    for (const auto& result : {read, again, sent}) {
        EXPECT_TRUE(result.saved) << result.problem;
    }
    EXPECT_EQ(fs::path(read.path).filename(), "2026-12-13_142501-read.kln");
    // Same time and kind again: the second file gets a -2 suffix instead of replacing the first.
    EXPECT_EQ(fs::path(again.path).filename(), "2026-12-13_142501-read-2.kln");
    EXPECT_EQ(fs::path(sent.path).filename(), "2026-12-13_142501-write.kln");
    EXPECT_EQ(Contents(read.path), "image one\r\n");
    EXPECT_EQ(Contents(again.path), "image two\r\n");
}

TEST_F(CloneBackupsTest, TheHundredAndFirstBackupRemovesTheOldestAndNothingElse) {
    const CloneBackups backups(Folder());
    fs::create_directories(Folder());
    // Two files outside the backup naming, one by name and one by extension; pruning must leave
    // both.
    std::ofstream(Folder() + "/notes.kln") << "mine";
    std::ofstream(Folder() + "/1999-01-01_000000-read.txt") << "mine";
    // 100 backups one minute apart; with the two foreign files the folder holds 102 entries.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(backups.Save("x", CloneBackups::kRead, At(60 * i)).saved);
    }
    EXPECT_EQ(Names(Folder()).size(), 102u);
    EXPECT_EQ(Names(Folder()).count("2026-12-13_142501-read.kln"), 1u);

    // The 101st save, of another kind, keeps the count at 102 by removing only the oldest read
    // backup.
    ASSERT_TRUE(backups.Save("x", CloneBackups::kWrite, At(60 * 100)).saved);
    const std::set<std::string> names = Names(Folder());
    EXPECT_EQ(names.size(), 102u);
    EXPECT_EQ(names.count("2026-12-13_142501-read.kln"), 0u); // the oldest
    EXPECT_EQ(names.count("2026-12-13_142601-read.kln"), 1u);
    EXPECT_EQ(names.count("notes.kln"), 1u);
    EXPECT_EQ(names.count("1999-01-01_000000-read.txt"), 1u);
}

TEST_F(CloneBackupsTest, AFolderThatCannotBeMadeIsReportedNotThrown) {
    std::ofstream(temp_.file("file")) << "in the way";
    // A path under a regular file and the empty path both come back as a failed result with a
    // problem text, not an exception.
    for (const std::string& folder : {temp_.file("file/backups"), std::string()}) {
        const CloneBackups::Result result =
            CloneBackups(folder).Save("x", CloneBackups::kRead, At());
        EXPECT_FALSE(result.saved) << folder;
        EXPECT_NE(result.problem, "") << folder;
    }
}

TEST(CloneBackupsFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    // A relative XDG_DATA_HOME is ignored and the home folder fallback used, as for an unset one.
    const struct {
        const char* dataHome; // nullptr: unset
        const char* expected;
    } cases[] = {
        {"/data/here", "/data/here/Tessarn/backups"},
        {nullptr, "/home/someone/.local/share/Tessarn/backups"},
        {"relative/path", "/home/someone/.local/share/Tessarn/backups"},
    };
    // Saved before the test changes them; null means unset and is restored as unset below.
    const char* savedHome = std::getenv("HOME");
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string home = savedHome != nullptr ? savedHome : "";
    const std::string data = savedData != nullptr ? savedData : "";
    setenv("HOME", "/home/someone", 1);
    for (const auto& c : cases) {
        if (c.dataHome != nullptr) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(CloneBackups::DefaultFolder(), c.expected) << (c.dataHome ? c.dataHome : "");
    }
    savedHome != nullptr ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    savedData != nullptr ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

} // namespace
