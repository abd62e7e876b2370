// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "ui/commands/CompareCommand.h"
#include "ui/dialogs/frmCompare.h"
#include "ui/frame/MainMenus.h"
#include "ui/frame/frmMain.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QListWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// Fixture that writes a known band-plan version to the profile before each run, so the main window
// comes up without the setup dialog.
class CompareWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run();
    }

    // File ▸ Compare With… on that file; the lines of the list it shows (none when it showed
    // no list).
    QStringList compareWith(const std::string& path) {
        // Primes the file dialog with this path, so the menu command opens the file without user
        // input.
        willOpen(path, "other.kln");
        entry("mnuFile", MainMenus::kCompareWith)->trigger();
        QStringList lines;
        // shown() is null when no list dialog came up, for example when the file failed to load;
        // the result then stays empty.
        if (frmCompare* shown = program->window().compareCommand().shown()) {
            for (int row = 0; row < shown->list()->count(); ++row)
                lines << shown->list()->item(row)->text();
        }
        return lines;
    }
};

TEST_F(CompareWindowTest, ListsWhatTheFileHoldsOtherwiseOrSaysTheyAreTheSame) {
    const std::string path = file("other.kln");
    // Saving first makes the file equal to the document, so the first compare must give the single
    // same-text line.
    ASSERT_EQ(program->document().Save(path), 0);
    EXPECT_EQ(compareWith(path), QStringList{QString::fromLatin1(CompareCommand::kSameText)});

    ASSERT_TRUE(program->document().Change("Edit", [](clsRig_Master& master) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(5));
        channel.setAppearCh(true);
        // The stored 14550000 lists as 145.500000. Each line reads as document value, arrow, file
        // value, and a memory that is empty in the file shows as (blank).
        channel.setFreqOp_Pure(14550000);
        channel.setName("CLUB");
        return true;
    }));
    const QStringList lines = compareWith(path);
    EXPECT_TRUE(lines.contains(QStringLiteral("Memory 005 Frequency: 145.500000 -> (blank)")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Memory 005 Name: CLUB -> (blank)")));
    // No dialog came up that the test had not scripted.
    EXPECT_EQ(dialogs.unscripted, 0);
}

// A frequency the radio cannot use is marked in the list, and a reader hears the mark in words,
// as in the grid.
TEST_F(CompareWindowTest, AReaderHearsTheMarkOfAFrequencyInWords) {
    const std::string path = file("other.kln");
    ASSERT_EQ(program->document().Save(path), 0);
    ASSERT_TRUE(program->document().Change("Edit", [](clsRig_Master& master) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(5));
        channel.setAppearCh(true);
        // The stored 99900000 lists as 999.000000 with the "( ! )" mark.
        channel.setFreqOp_Pure(99900000);
        return true;
    }));
    const QStringList lines = compareWith(path);
    frmCompare* shown = program->window().compareCommand().shown();
    ASSERT_NE(shown, nullptr);
    const QString marked = QStringLiteral("Memory 005 Frequency: 999.000000( ! ) -> (blank)");
    const int row = static_cast<int>(lines.indexOf(marked));
    ASSERT_GE(row, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // Asks Qt's accessibility layer for the list, as a screen reader would, and reads the name of
    // the row's single cell.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(shown->list());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
    ASSERT_NE(cell, nullptr);
    // In the spoken name the mark is replaced by words.
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
              "Memory 005 Frequency: 999.000000, the radio cannot use this frequency, -> "
              "(blank)");
    for (int other = 0; other < static_cast<int>(lines.size()); ++other) {
        if (other != row) // lines without a mark read as shown
            EXPECT_EQ(list->tableInterface()->cellAt(other, 0)->text(QAccessible::Name),
                      lines[other]);
    }
}

TEST_F(CompareWindowTest, AFileThatDoesNotLoadIsReportedAndNothingIsListed) {
    const std::string path = file("broken.kln");
    // A file that is not a clone file gives one warning and no list.
    WriteText(path, "not a clone file\r\n");
    EXPECT_TRUE(compareWith(path).isEmpty());
    EXPECT_EQ(dialogs.textsOf("warning").size(), 1u);
}

TEST_F(CompareWindowTest, OpenBackupStartsInTheBackupFolderAndOpensTheChosenBackup) {
    const std::string data = file("data");
    // The old value is copied before setenv, since the pointer from getenv may not survive a
    // change to the environment. The value is put back at the end.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedValue = saved != nullptr ? saved : "";
    ASSERT_EQ(setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
    const std::string folder = data + "/Tessarn/backups";
    const std::string backup = folder + "/2026-12-13_142501-read.kln";

    // The backups folder lies under XDG_DATA_HOME, here a temporary folder. This first attempt
    // names a file that does not exist yet.
    willOpen(backup, "2026-12-13_142501-read.kln"); // the folder does not exist yet
    entry("mnuFile", MainMenus::kOpenBackup)->trigger();
    EXPECT_TRUE(std::filesystem::is_directory(folder)); // made, so the dialog can start there
    EXPECT_EQ(dialogs.textsOf("warning").size(), 1u);   // no such file yet

    ASSERT_EQ(program->document().Save(backup), 0);
    program->document().New();
    willOpen(backup, "2026-12-13_142501-read.kln");
    entry("mnuFile", MainMenus::kOpenBackup)->trigger();
    // Both open dialogs must have started in the backups folder, which each dialog record holds as
    // its text.
    const auto opens = std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                     [&](const auto& s) { return s.what == "open"; });
    EXPECT_EQ(opens, 2);
    for (const auto& s : dialogs.shown) {
        if (s.what == "open") {
            EXPECT_EQ(s.text, folder);
        }
    }
    // The second attempt opens the saved backup as the document's file.
    EXPECT_EQ(program->document().FileName(), backup);

    saved != nullptr ? setenv("XDG_DATA_HOME", savedValue.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

} // namespace
