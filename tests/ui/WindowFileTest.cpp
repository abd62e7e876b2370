// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "app/clsZazRecentFile.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace {

// Tests the File menu's New, Open, Save, Save As and recent-file entries on a running window with
// scripted dialogs. FileTest writes clone files whose memory channel 0 carries a chosen name, so
// channel0Name() tells which file is loaded. edit() leaves an unsaved change, so commands that
// would drop it must ask first, and recentEntries() reads the visible recent entries at menu
// positions 7 to 10. After each command the tests check the window title, the working folder, the
// file on disk and the edit flag. The cases cover refused loads, cancelled questions and a file
// that vanished or became read-only.
class FileTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run();
    }
    // A file whose memory channel 0 carries the name.
    std::string fileNamed(const std::string& title, const std::string& channelName) {
        // The callback edits a fresh master that makeCloneFile then writes; the channel is made to
        // appear with a frequency so that its name is kept.
        return makeCloneFile(title, [&](clsRig_Master& m) {
            clsRig_Ch& ch = m.Channel(ChannelRef::Memory(0));
            ch.setAppearCh(true);
            ch.setFreqOp_Pure(14500000);
            ch.setName(channelName);
        });
    }
    std::string channel0Name() { return program->master().Channel(ChannelRef::Memory(0)).Name(); }
    // Makes a change, so the document counts as edited.
    void edit() { program->master().PresetTv(4); }
    // Hidden recent entries are skipped; with no recent files, only the disabled "Recent File"
    // placeholder is shown.
    std::vector<QString> recentEntries() {
        std::vector<QString> texts;
        for (int i = 7; i <= 10; ++i)
            if (entry("mnuFile", i)->isVisible())
                texts.push_back(entry("mnuFile", i)->text());
        return texts;
    }
};

TEST_F(FileTest, OpenSaveAndNewChangeTheDocument) {
    const std::string a = fileNamed("a.kln", "ALPHA");
    willOpen(a, "a.kln");
    entry("mnuFile", 1)->trigger();
    EXPECT_EQ(dialogs.shown.back().what, "open");
    EXPECT_EQ(channel0Name(), "ALPHA");
    EXPECT_EQ(window().windowTitle(), QStringLiteral("a.kln[*] - Tessarn"));
    // The working folder becomes the opened file's folder, with a trailing slash.
    EXPECT_EQ(window().fileCommands().CurDir(), temp.path().toStdString() + "/");
    EXPECT_FALSE(program->master().Radio().EditOn());

    // Save writes the open file in place, without a dialog.
    ASSERT_TRUE(program->document().Change("Edit", [](clsRig_Master& master) {
        master.Channel(ChannelRef::Memory(0)).setName("BRAVO");
        return true;
    }));
    dialogs.shown.clear();
    entry("mnuFile", 2)->trigger();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(program->master().Radio().EditOn());
    // A separate document reads the file back from disk. It gets the same matrix version and
    // initial image first, and Load returns 0 on success.
    TessarnDocument check;
    check.Master().MatrixObj().setMtxVerNo(kVersion);
    check.Master().Init_MakeInitial();
    ASSERT_EQ(check.Load(a), 0);
    EXPECT_EQ(check.Master().Channel(ChannelRef::Memory(0)).Name(), "BRAVO");

    // New: the factory image, untitled, not edited.
    entry("mnuFile", 0)->trigger();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
    clsRig_Master factory;
    factory.MatrixObj().setMtxVerNo(kVersion);
    factory.Init_MakeInitial();
    // Compares the first 0x2D40 bytes with a factory image built the same way.
    EXPECT_EQ(program->master().Radio().eepImage.ReadBlock(0, 0x2D40),
              factory.Radio().eepImage.ReadBlock(0, 0x2D40));
    EXPECT_FALSE(program->master().Radio().EditOn());
    EXPECT_TRUE(window().fileCommands().FileName().empty());
}

// Save asks for another file (Save As) when the open file has vanished or its mode bits
// forbid writing; the latter holds for root too, whom the kernel would let write.
TEST_F(FileTest, SaveAsProposesTheTitleAndSaveBecomesSaveAsForAVanishedOrReadOnlyFile) {
    const struct {
        const char* name;
        std::filesystem::perms spoil; // none: the file is removed
    } cases[] = {
        {"vanished", std::filesystem::perms::none},
        {"read-only", std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string a = fileNamed(std::string(c.name) + ".kln", "ALPHA");
        willOpen(a, std::string(c.name) + ".kln");
        entry("mnuFile", 1)->trigger();
        // The file is spoiled after it was opened: either its mode bits become read-only or it is
        // removed.
        if (c.spoil != std::filesystem::perms::none)
            std::filesystem::permissions(a, c.spoil);
        else
            std::filesystem::remove(a);
        // Text of the old file before Save, used to prove that Save As leaves it untouched.
        const std::string before = ReadText(a);

        const std::string b = file(std::string(c.name) + "-b.kln");
        // Scripted answer for the Save As dialog that Save falls back to.
        dialogs.fileAnswers.push_back(IUserDialogs::FileChoice{b, "b.kln"});
        entry("mnuFile", 2)->trigger();
        ASSERT_EQ(dialogs.shown.back().what, "saveAs");
        // The dialog suggests the title of the file that is open.
        EXPECT_EQ(dialogs.shown.back().suggested, std::string(c.name) + ".kln");
        EXPECT_TRUE(QFile::exists(QString::fromStdString(b)));
        EXPECT_EQ(window().windowTitle(), QStringLiteral("b.kln[*] - Tessarn"));
        EXPECT_EQ(ReadText(a), before);
        if (c.spoil != std::filesystem::perms::none) {
            // The read-only mode bits are left as they were set.
            EXPECT_EQ(std::filesystem::status(a).permissions(), c.spoil);
        }
    }

    // Cancelling the dialog ends the command quietly.
    dialogs.fileAnswers.push_back(std::nullopt);
    // Entry 3 is Save As; a cancelled dialog leaves the title on b.kln.
    entry("mnuFile", 3)->trigger();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("b.kln[*] - Tessarn"));
}

TEST_F(FileTest, FailedLoadReportsAndKeepsTheDocument) {
    const std::string a = fileNamed("a.kln", "ALPHA");
    willOpen(a, "a.kln");
    entry("mnuFile", 1)->trigger();
    ASSERT_TRUE(program->document().Change("Edit", [](clsRig_Master& master) {
        master.Channel(ChannelRef::Memory(0)).setName("EDITED");
        return true;
    }));
    const ByteString image = program->master().Radio().eepImage.ReadBlock(0, 0x2D40);

    const std::string bad = file("bad.kln");
    WriteText(bad, "this is not a clone file\r\n");
    willOpen(bad, "bad.kln");
    // The edited document asks before it is replaced; No lets the load go ahead, and the load then
    // fails.
    dialogs.saveAnswers.push_back(IUserDialogs::SaveAnswer::No);
    entry("mnuFile", 1)->trigger();
    ASSERT_EQ(dialogs.textsOf("warning").size(), 1U);
    // The warning names the full path of the refused file.
    EXPECT_EQ(dialogs.textsOf("warning")[0], "Illegal data.\r\n\r\n" + bad);
    EXPECT_EQ(program->master().Radio().eepImage.ReadBlock(0, 0x2D40), image);
    EXPECT_EQ(channel0Name(), "EDITED");
    EXPECT_EQ(window().windowTitle(), QStringLiteral("a.kln[*] - Tessarn"));
    EXPECT_TRUE(program->master().Radio().EditOn()); // a later close asks again
    // The bad file does not enter the recent list.
    EXPECT_EQ(recentEntries(), std::vector<QString>{QStringLiteral("&1 a.kln")});
}

TEST_F(FileTest, UnsavedEditsAskBeforeEveryCommandThatDropsThem) {
    const std::string a = fileNamed("a.kln", "ALPHA");
    willOpen(a, "a.kln");
    entry("mnuFile", 1)->trigger(); // also puts a.kln into the recent list
    const std::string b = fileNamed("b.kln", "BRAVO");

    const struct {
        const char* what;
        int index;
        bool needsFile;
        const char* question;
    } commands[] = {{"New", 0, false, "Save changes to a.kln ?"},
                    {"Open other", 1, true, "Save changes to a.kln ?"},
                    {"Open same", 1, true, "Save changes ?"},
                    {"Recent, the open file", 7, false, "Save changes ?"}};
    for (const auto& c : commands) {
        edit();
        dialogs.shown.clear();
        if (c.needsFile) {
            if (std::string(c.what) == "Open same")
                willOpen(a, "a.kln");
            else
                willOpen(b, "b.kln");
        }
        // Cancel must end every command with the document, title and edit flag unchanged.
        dialogs.saveAnswers.push_back(IUserDialogs::SaveAnswer::Cancel);
        entry("mnuFile", c.index)->trigger();
        EXPECT_EQ(dialogs.textsOf("save"), std::vector<std::string>{c.question}) << c.what;
        EXPECT_EQ(channel0Name(), "ALPHA") << c.what;
        EXPECT_EQ(window().windowTitle(), QStringLiteral("a.kln[*] - Tessarn")) << c.what;
        EXPECT_TRUE(program->master().Radio().EditOn()) << c.what;
    }

    // Re-opening the open file and answering Yes saves elsewhere first (Save As).
    const std::string copy = file("copy.kln");
    // Re-opening the open file and answering Yes runs Save As to copy.kln, then reloads a.kln,
    // which leaves it unedited under its own title.
    willOpen(a, "a.kln");
    dialogs.saveAnswers.push_back(IUserDialogs::SaveAnswer::Yes);
    dialogs.fileAnswers.push_back(IUserDialogs::FileChoice{copy, "copy.kln"});
    dialogs.shown.clear();
    entry("mnuFile", 1)->trigger();
    EXPECT_EQ(dialogs.textsOf("save"), std::vector<std::string>{"Save changes ?"});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(copy)));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("a.kln[*] - Tessarn"));
    EXPECT_FALSE(program->master().Radio().EditOn());
}

TEST_F(FileTest, RecentFilesNewestFirstWithoutDuplicates) {
    EXPECT_EQ(recentEntries(), std::vector<QString>{QStringLiteral("Recent File")});
    EXPECT_FALSE(entry("mnuFile", 7)->isEnabled());

    std::vector<std::string> paths;
    // Five opens, but only four entries fit: newest first, and a.kln, the oldest, drops out.
    for (const char* title : {"a.kln", "b.kln", "c.kln", "d.kln", "e.kln"}) {
        paths.push_back(fileNamed(title, title));
        willOpen(paths.back(), title);
        entry("mnuFile", 1)->trigger();
    }
    EXPECT_EQ(recentEntries(),
              (std::vector<QString>{QStringLiteral("&1 e.kln"), QStringLiteral("&2 d.kln"),
                                    QStringLiteral("&3 c.kln"), QStringLiteral("&4 b.kln")}));
    EXPECT_TRUE(entry("mnuFile", 10)->isEnabled());

    // A recent entry opens its file and moves it to the top.
    entry("mnuFile", 9)->trigger();
    EXPECT_EQ(channel0Name(), "C.KLN");
    EXPECT_EQ(recentEntries(),
              (std::vector<QString>{QStringLiteral("&1 c.kln"), QStringLiteral("&2 e.kln"),
                                    QStringLiteral("&3 d.kln"), QStringLiteral("&4 b.kln")}));

    // A title with "&" is shown as it is, not as an accelerator.
    const std::string amp = fileNamed("r&d.kln", "RD");
    willOpen(amp, "r&d.kln");
    entry("mnuFile", 1)->trigger();
    // The & is doubled, so the menu shows it as a literal character rather than an accelerator.
    EXPECT_EQ(entry("mnuFile", 7)->text(), QStringLiteral("&1 r&&d.kln"));
}

TEST_F(FileTest, WorkingFolderFollowsTheLastFile) {
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("sub")));
    const std::string inSub = fileNamed("sub/x.kln", "X");
    willOpen(inSub, "x.kln");
    entry("mnuFile", 1)->trigger();
    EXPECT_EQ(window().fileCommands().CurDir(), file("sub") + "/");
    willOpen(inSub, "x.kln");
    entry("mnuFile", 1)->trigger();
    // The next Open dialog starts in the folder of the last file.
    EXPECT_EQ(dialogs.shown.back().text, file("sub") + "/"); // the dialog started there

    // SetCurDir keeps what comes before the last occurrence of the title in the path. When nothing
    // comes before it, or the title is not in the path, the process's current folder is used
    // instead.
    FileCommands& files = window().fileCommands();
    const std::string process = QDir::currentPath().toStdString() + "/";
    files.SetCurDir("x.kln", "x.kln"); // nothing before the title
    EXPECT_EQ(files.CurDir(), process);
    files.SetCurDir("/a/b.kln", "other.kln"); // title not in the path
    EXPECT_EQ(files.CurDir(), process);
    files.SetCurDir("/a/x.kln/x.kln", "x.kln"); // the last occurrence counts
    EXPECT_EQ(files.CurDir(), "/a/x.kln/");
}

} // namespace
