// SPDX-License-Identifier: GPL-3.0-or-later
// The clone commands' automatic backups, against dravian-sim on a pseudo-terminal.
#include "CloneDemoImage.h"
#include "CloneTestRig.h"
#include "clone/CloneOutcomeText.h"
#include "ui/access/StatusLine.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kDemoRadio = {"--image", TESSARN_DEMO_IMAGE, "--radio-version", "1"};

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class CloneBackupTest : public ::testing::Test {
protected:
    CloneRig rig{DemoImage::kVersion};
    const std::string folder = rig.TempPath("backups");
};

TEST_F(CloneBackupTest, AReadIsKeptAsTheRadioSentItAndTheOldestBeyondAHundredGoes) {
    fs::create_directories(folder);
    for (int i = 0; i < 100; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "2000-01-01_00%02d00-read.kln", i);
        std::ofstream(folder + "/" + name) << "old";
    }
    ASSERT_TRUE(rig.StartRadio(kDemoRadio));
    rig.ArmWatchdog();

    rig.commands->Read();

    ASSERT_FALSE(rig.watchdogFired());
    const std::vector<std::string> names = NamesIn(folder);
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), "2000-01-01_000100-read.kln"); // the oldest went
    const std::string kept = names.back();
    EXPECT_EQ(kept.rfind("2000-", 0), std::string::npos) << kept;
    EXPECT_EQ(kept.substr(kept.size() - 9), "-read.kln");
    clsZazEeprom sent;
    clsZazEeprom backup;
    ASSERT_TRUE(LoadImage(TESSARN_DEMO_IMAGE, DemoImage::kVersion, sent));
    ASSERT_TRUE(LoadImage(folder + "/" + kept, DemoImage::kVersion, backup));
    EXPECT_TRUE(backup.IsSameAs(sent));
    // The status line tells the outcome, and nothing about the backup.
    EXPECT_EQ(rig.window.statusTexts, std::vector<std::string>{"Clone reading succeeded."});
}

TEST_F(CloneBackupTest, AWriteIsKeptAsItWasSent) {
    ASSERT_EQ(rig.document.Load(TESSARN_DEMO_IMAGE), 0);
    const std::string received = rig.TempPath("received.kln");
    ASSERT_TRUE(rig.StartRadio({"--radio-version", "1", "--save-received", received}));
    rig.dialogs.messageAnswers = {true};
    rig.ArmWatchdog();

    rig.commands->Write();

    ASSERT_TRUE(
        ProcessEventsUntil([&] { return QFileInfo::exists(QString::fromStdString(received)); }));
    const std::vector<std::string> names = NamesIn(folder);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.front().substr(names.front().size() - 10), "-write.kln");
    clsZazEeprom onRadio;
    clsZazEeprom backup;
    ASSERT_TRUE(LoadImage(received, DemoImage::kVersion, onRadio));
    ASSERT_TRUE(LoadImage(folder + "/" + names.front(), DemoImage::kVersion, backup));
    EXPECT_TRUE(backup.IsSameAs(onRadio));
}

TEST_F(CloneBackupTest, ABackupThatCannotBeSavedIsToldOnceAndTheReadStillSucceeds) {
    std::ofstream(rig.TempPath("in-the-way")) << "a file";
    rig.commands->setBackupFolder(rig.TempPath("in-the-way/backups"));
    ASSERT_TRUE(rig.StartRadio(kDemoRadio));
    rig.ArmWatchdog();

    rig.commands->Read();

    EXPECT_TRUE(rig.image().IsSameAs(DemoImageAsRead()));
    EXPECT_EQ(rig.document.UndoLabel(), "Read");
    EXPECT_TRUE(rig.dialogs.shown.empty());
    ASSERT_EQ(rig.window.statusTexts.size(), 2u); // the backup note once, then the outcome
    EXPECT_EQ(rig.window.statusTexts.front().rfind("No backup: ", 0), 0u)
        << rig.window.statusTexts.front();
    EXPECT_EQ(rig.window.statusTexts.back(), "Clone reading succeeded.");
}

TEST_F(CloneBackupTest, WriteAndVerifyReadsBackAndTellsWhatTheRadioHolds) {
    const struct {
        std::vector<std::string> simArgs;
        std::string shownLast; // the kind of the last box and the start of its text
        std::string text;      // how the outcome begins
        std::size_t backups;   // the write's, and what was read back when it differs
    } cases[] = {
        {{"--radio-version", "1"}, "information", CloneOutcomeText::Verified({}), 1},
        {{"--radio-version", "1", "--corrupt-stored", "2B90"},
         "warning",
         "Verify failed: the radio holds something other than what was written "
         "(written -> read back):\r\nbytes 2B90 differ; no visible field changes",
         2},
        // The write goes through; the read that checks it misses a packet.
        {{"--radio-version", "1", "--skip-packet", "7"},
         "warning",
         "Written, but not verified: the radio could not be read back.",
         1},
    };
    for (const auto& c : cases) {
        CloneRig each{DemoImage::kVersion};
        const std::string backups = each.TempPath("backups");
        ASSERT_EQ(each.document.Load(TESSARN_DEMO_IMAGE), 0);
        clsZazEeprom before;
        before.CopyFrom(each.image());
        ASSERT_TRUE(each.StartRadio(c.simArgs));
        each.dialogs.messageAnswers = {true};
        each.ArmWatchdog();

        each.commands->WriteAndVerify();

        ASSERT_FALSE(each.watchdogFired());
        // The confirmation, then one outcome: no success message before the verify.
        ASSERT_EQ(each.dialogs.shown.size(), 2u);
        EXPECT_EQ(each.dialogs.shown[1].what, c.shownLast);
        EXPECT_EQ(each.dialogs.shown[1].text.rfind(c.text, 0), 0u) << each.dialogs.shown[1].text;
        // The status line keeps one complete line of the outcome: its first line, and after a
        // colon what follows it.
        ASSERT_FALSE(each.window.statusTexts.empty());
        EXPECT_EQ(each.window.statusTexts.back(), StatusLine::Of(each.dialogs.shown[1].text));
        EXPECT_NE(each.window.statusTexts.back().back(), ':');
        EXPECT_TRUE(each.image().IsSameAs(before)); // the document as it was
        EXPECT_EQ(NamesIn(backups).size(), c.backups);
    }
}

} // namespace
