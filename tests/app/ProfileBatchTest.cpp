// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clsZazProfileIO.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every test works on `Tesrna.ini` in a fresh temporary folder. No section is set here, so each
// test sets its own before saving.
class ProfileBatch : public ::testing::Test {
protected:
    ProfileBatch() {
        profile.SetCurrentPath(temp.path().string());
        profile.setName("Tesrna.ini");
    }
    std::string fileText() const { return TempFolder::read(profile.GetMyProfile()); }

    TempFolder temp;
    clsZazProfileIO profile;
};

TEST_F(ProfileBatch, SavesReachTheFileOnlyAtTheEndAndKeepTheRest) {
    const std::string before = "; kept comment\n[Other]\nKey=1\n\n[OPTION]\nComPort=2\n";
    TempFolder::write(profile.GetMyProfile(), before);

    // Between `BeginBatch` and `EndBatch`, saves are collected in memory. The file on disk is
    // checked below to be unchanged until the end.
    profile.BeginBatch();
    profile.setSection("OPTION");
    EXPECT_TRUE(profile.saveData("ComPort", std::int16_t{4}));
    EXPECT_TRUE(profile.saveData("ToolBar", true));
    profile.setSection("STATUS");
    EXPECT_TRUE(profile.saveData("WindowPosition(State)", std::int16_t{2}));
    EXPECT_EQ(fileText(), before);

    // A load inside the batch sees the pending value.
    profile.setSection("OPTION");
    std::int16_t port = 0;
    // The pending 4 is read, not the 2 still on disk, and the default 1 is not used.
    EXPECT_TRUE(profile.loadData("ComPort", port, std::int16_t{1}));
    EXPECT_EQ(port, 4);

    EXPECT_TRUE(profile.EndBatch());
    // The single write at `EndBatch` keeps the comment, the Other section and the blank line. It
    // replaces ComPort in place, appends ToolBar to OPTION, and adds STATUS after a blank line.
    EXPECT_EQ(fileText(), "; kept comment\n[Other]\nKey=1\n\n[OPTION]\nComPort=4\nToolBar=1\n\n"
                          "[STATUS]\nWindowPosition(State)=2\n");

    // After the batch, saves go straight to the file again.
    EXPECT_TRUE(profile.saveData("ComPort", std::int16_t{1}));
    EXPECT_NE(fileText().find("ComPort=1\n"), std::string::npos);
    EXPECT_FALSE(profile.EndBatch()); // no batch open
}

TEST_F(ProfileBatch, UnreadableProfileIsNotReplaced) {
    // A folder takes the profile's place, so the file cannot be read.
    std::filesystem::create_directory(profile.GetMyProfile());
    profile.BeginBatch();
    profile.setSection("OPTION");
    // The save inside the batch already fails, and `EndBatch` then reports failure without
    // replacing the folder.
    EXPECT_FALSE(profile.saveData("ComPort", std::int16_t{4}));
    EXPECT_FALSE(profile.EndBatch());
    EXPECT_TRUE(std::filesystem::is_directory(profile.GetMyProfile()));
}

TEST_F(ProfileBatch, RefusedKeyLeavesTheBatchUsable) {
    profile.BeginBatch();
    profile.setSection("OPTION");
    // A value with a line end is refused. The batch stays open and keeps the later save.
    EXPECT_FALSE(profile.saveData("Comment", std::string("two\nlines")));
    EXPECT_TRUE(profile.saveData("ComPort", std::int16_t{3}));
    EXPECT_TRUE(profile.EndBatch());
    // The file did not exist before, so it is created with LF line ends, holding only the key that
    // was accepted.
    EXPECT_EQ(fileText(), "[OPTION]\nComPort=3\n");
}

} // namespace
