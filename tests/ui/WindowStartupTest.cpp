// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "platform/SerialPortMap.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "platform/ClonePump.h"
#include "platform/SerialPortMap.h"
#include "ui/clone/ComPortMenu.h"
#include "ui/clone/frmSetup.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/frame/MainToolbar.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>

namespace {

using Shown = ScriptedUserDialogs::Shown;

// Without a profile no radio version is known, so the window stays hidden behind the setup dialog
// and shows its defaults after Cancel. Its placement uses 2% margins and caps the size at 840 by
// 500, shrunk to 96% of the width and 90% of the height on small screens. The toolbar is on, COM 1
// is chosen in the menu and the toolbar alike, and no message is shown.
TEST_F(WindowTest, FirstStartWithoutProfileOpensAnUntitledWindowWithDefaults) {
    frmMain& w = run();
    // No radio version is known yet: the setup dialog comes first; Cancel opens the window.
    ASSERT_NE(program->setupDialog(), nullptr);
    EXPECT_FALSE(w.isVisible());
    program->setupDialog()->cmdSetup_Cancel_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
    EXPECT_EQ(program->master().MatrixObj().MtxVerNo(), 15);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QRect placed = w.normalGeometry();
    EXPECT_EQ(placed.left(), screen.width() * 2 / 100);
    EXPECT_EQ(placed.top(), screen.height() * 2 / 100);
    EXPECT_EQ(placed.width(), std::min(840, screen.width() * 96 / 100));
    EXPECT_EQ(placed.height(), std::min(500, screen.height() * 9 / 10));
    EXPECT_EQ(w.TreeWidth(), frmMain::kDefaultTreeWidth);
    EXPECT_TRUE(w.findChild<QToolBar*>(QStringLiteral("tbrMain"))->isVisible());
    EXPECT_EQ(w.ComPortNo(), 1);
    EXPECT_TRUE(entry("mnuCom", 1)->isChecked());
    EXPECT_FALSE(entry("mnuCom", 2)->isChecked());
    EXPECT_TRUE(MainToolbar::button(w, QStringLiteral("Bar_Port_Com1"))->isChecked());
    EXPECT_TRUE(entry("mnuView", 3)->isChecked());
    EXPECT_FALSE(entry("mnuClone", 4)->isVisible()); // no adjust mode without its option
    EXPECT_TRUE(dialogs.shown.empty());
}

// A profile larger than any profile is neither read nor rewritten; the user is told so.
TEST_F(WindowTest, AProfileLargerThanAnyProfileIsLeftAsItIs) {
    writeKnownVersionProfile();
    // 16 << 20 is 16777216 bytes, or 16 MiB, so the file is exactly one byte over the limit.
    const qint64 size = (qint64{16} << 20) + 1;
    ASSERT_TRUE(QFile(QString::fromStdString(profilePath())).resize(size)); // sparse
    frmMain& w = run();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0].what, "warning");
    EXPECT_EQ(dialogs.shown[0].text,
              "The file is larger than 16 MiB; this is not a settings file. Tessarn starts with its "
              "default settings and does not change the file.\r\n\r\n" +
                  profilePath());
    EXPECT_EQ(program->master().MatrixObj().MtxVerNo(), 15); // the stored version is not read
    // The stored version was not read, so the setup dialog is still waiting and must be cancelled
    // before the window can close.
    ASSERT_NE(program->setupDialog(), nullptr);
    program->setupDialog()->cmdSetup_Cancel_Click();
    w.close();
    program.reset();
    // The size is checked after the program is destroyed, when any write at close would already
    // have happened, and it must be unchanged.
    EXPECT_EQ(QFileInfo(QString::fromStdString(profilePath())).size(), size);
}

TEST_F(WindowTest, StartUpShowsTheFactoryImageOfTheStoredVersion) {
    writeKnownVersionProfile();
    run();
    // A freshly initialised master of the stored version is the reference. The start-up image must
    // match its block from 0 to 0x2D40 and must not be marked as edited.
    clsRig_Master factory;
    factory.MatrixObj().setMtxVerNo(kVersion);
    factory.Init_MakeInitial();
    EXPECT_EQ(program->master().Radio().eepImage.ReadBlock(0, 0x2D40),
              factory.Radio().eepImage.ReadBlock(0, 0x2D40));
    EXPECT_FALSE(program->master().Radio().EditOn());
    select(QStringLiteral("A"));
    // Row 0 of list "A" is channel 00, and its frequency cell must equal the factory VFO entry 0
    // formatted by FreqOp_String.
    EXPECT_EQ(cell(0, 0), QStringLiteral("00"));
    EXPECT_FALSE(cell(0, 1).trimmed().isEmpty());
    EXPECT_EQ(cell(0, 1), QString::fromStdString(factory.Channel(ChannelRef::OfEntry(ChListType::kVfo, 0)).FreqOp_String()));
}

TEST_F(WindowTest, SecondInstanceIsRefusedWithItsMessage) {
    writeKnownVersionProfile();
    run();
    ScriptedUserDialogs secondDialogs;
    std::string error;
    // The second startup is given the same profile option and the same temporary folder as the
    // running instance.
    auto options = WindowStartup::ParseArguments({"--profile", profilePath()}, error);
    ASSERT_TRUE(options);
    WindowStartup second(secondDialogs, *options, temp.path().toStdString(), file("run"));
    EXPECT_FALSE(second.Run());
    ASSERT_EQ(secondDialogs.shown.size(), 1U);
    EXPECT_EQ(secondDialogs.shown[0].what, "warning");
    EXPECT_EQ(secondDialogs.shown[0].text,
              "Cannot execute Tessarn repeatedly.\r\nTessarn is already executing.");
    EXPECT_TRUE(window().isVisible()); // the first one is untouched

    // Once the first instance has ended, the program starts again.
    window().close();
    program.reset();
    // A third startup built the same way succeeds once the first program object is destroyed, so
    // the refusal lasts only while that instance lives.
    WindowStartup third(secondDialogs, *options, temp.path().toStdString(), file("run"));
    EXPECT_TRUE(third.Run());
}

TEST_F(WindowTest, AdjustModeEntryOnlyWithTheServiceOptionAndAKnownVersion) {
    struct Case {
        bool knownVersion;
        std::vector<std::string> arguments;
        bool shown;
    };
    // The entry's visibility, its enabled state and AdjustOn follow one rule: the option must be
    // given, the version must be known and /S must be absent.
    const Case cases[] = {
        {true, {}, false},
        {true, {"--service-adjust-mode"}, true},
        {true, {"--service-adjust-mode", "/S"}, false}, // the setup path leaves it off
        {false, {"--service-adjust-mode"}, false},      // so does an unknown version
    };
    for (const Case& c : cases) {
        // The profile is removed first so that the unknown-version case starts without one,
        // because closing in an earlier round writes it.
        QFile::remove(QString::fromStdString(profilePath()));
        if (c.knownVersion)
            writeKnownVersionProfile();
        run(c.arguments);
        EXPECT_EQ(entry("mnuClone", 4)->isVisible(), c.shown);
        EXPECT_EQ(entry("mnuClone", 4)->isEnabled(), c.shown);
        EXPECT_EQ(program->master().AdjustOn(), c.shown);
        // Only the clone service unlocks the service mode, for its command alone.
        EXPECT_FALSE(program->com().door().sequence().ServiceModeEnabled());
        // Each round closes and destroys its program, so the next run starts a new instance.
        window().close();
        program.reset();
    }
}

TEST_F(WindowTest, CommandLineErrorsAreRefused) {
    // A switch with no value, an unknown long option and a lower-case /s are each refused with a
    // message, so switch names are case-sensitive.
    const std::vector<std::vector<std::string>> bad = {
        {"--profile"}, {"--bogus"}, {"/s"}, {"--port"}};
    for (const auto& arguments : bad) {
        std::string error;
        EXPECT_FALSE(WindowStartup::ParseArguments(arguments, error).has_value());
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // Switches may come in any order, and the device path, the profile path and both flags parse
    // together. With no plain argument there is nothing to open.
    const auto options = WindowStartup::ParseArguments(
        {"/S", "--port", "/dev/pts/7", "--profile", "x.ini", "--service-adjust-mode"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->setupSwitch);
    EXPECT_EQ(options->devicePath, "/dev/pts/7");
    EXPECT_EQ(options->profilePath, "x.ini");
    EXPECT_TRUE(options->serviceAdjustMode);
    EXPECT_TRUE(options->openPath.empty());
}

TEST_F(WindowTest, CommandLineNamesAtMostOneFileToOpen) {
    struct Case {
        std::vector<std::string> arguments;
        const char* openPath; // nullptr: refused
    };
    const Case cases[] = {
        {{"/home/op/radio.kln"}, "/home/op/radio.kln"},
        {{"/S", "radio.kln", "--port", "/dev/ttyUSB1"}, "radio.kln"},
        {{"--profile", "x.ini", "a b.kln"}, "a b.kln"},
        {{"a.kln", "b.kln"}, nullptr},
        {{"/x"}, nullptr}, // an unknown switch, not a file
        {{"-v"}, nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = WindowStartup::ParseArguments(c.arguments, error);
        // A plain argument names the file to open wherever it stands among the switches, and an
        // absolute path is accepted. Two plain arguments, or a short word such as /x or -v, are
        // refused, and the error quotes the last argument.
        ASSERT_EQ(options.has_value(), c.openPath != nullptr) << c.arguments.back();
        if (options)
            EXPECT_EQ(options->openPath, c.openPath);
        else
            EXPECT_NE(error.find(c.arguments.back()), std::string::npos) << error;
    }
}

TEST_F(WindowTest, FileOnTheCommandLineIsOpenedAtStartUp) {
    writeKnownVersionProfile();
    const std::string path = makeCloneFile("given.kln", [](clsRig_Master& m) {
        clsRig_Ch& ch = m.Channel(ChannelRef::Memory(0));
        ch.setAppearCh(true);
        ch.setFreqOp_Pure(14500000);
        ch.setName("GIVEN");
    });
    // The folder is created so that the detour passes through a real directory. The opened name
    // must come back as the plain path that makeCloneFile returned.
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("sub")));
    // A path with a detour is opened as the plain absolute path it names.
    frmMain& w = run({file("sub/../given.kln")});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(program->master().Channel(ChannelRef::Memory(0)).Name(), "GIVEN");
    // A file loaded at start-up is not marked as edited, and the title carries its file name.
    EXPECT_FALSE(program->master().Radio().EditOn());
    EXPECT_EQ(w.fileCommands().FileName(), path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("given.kln[*] - Tessarn"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowTest, FileOnTheCommandLineThatDoesNotLoadLeavesAnUntitledWindow) {
    writeKnownVersionProfile();
    const std::string bad = file("bad.kln");
    WriteText(bad, "this is not a clone file\r\n");
    frmMain& w = run({bad});
    // The warning names the bad file after a blank line. The window still opens, untitled and
    // unedited.
    EXPECT_EQ(dialogs.textsOf("warning"), std::vector<std::string>{"Illegal data.\r\n\r\n" + bad});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
    EXPECT_FALSE(program->master().Radio().EditOn());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowTest, ProfileIsWrittenLiterallyAtCloseAndReadBack) {
    writeKnownVersionProfile();
    frmMain& w = run();
    const std::string a = makeCloneFile("a.kln");
    const std::string b = makeCloneFile("b.kln");
    // a is opened and then b, which makes b the most recent file, stored at index 0, with a at
    // index 1.
    willOpen(a, "a.kln");
    entry("mnuFile", 1)->trigger();
    willOpen(b, "b.kln");
    entry("mnuFile", 1)->trigger();
    entry("mnuCom", 3)->trigger();
    entry("mnuView", 3)->trigger(); // hide the toolbar
    select(QStringLiteral("100-199"));
    // 150 pixels of grid column 1 are written under CellWidth(2) as twips, 150 times
    // TwipsPerPixelX.
    grid()->setColumnWidth(1, 150); // item 2, the frequency
    w.setGeometry(40, 50, 700, 450);
    ASSERT_TRUE(w.close());

    const std::string text = ReadText(profilePath());
    // Each fragment must appear word for word. Column 20, which is not sized here, is written as
    // -1, and an unused recent slot is still written with an empty name and title.
    for (const std::string& line :
         {std::string("[OPTION]\nComPort=3\nToolBar=0\n"), std::string("[STATUS]\n"),
          std::string("WindowPosition(State)=0\n"), std::string("WindowPosition(Left)=40\n"),
          std::string("WindowPosition(Top)=50\n"), std::string("WindowPosition(Width)=700\n"),
          std::string("WindowPosition(Height)=450\n"), std::string("TreeViewWidth="),
          std::string("CellWidth(2)=") + std::to_string(150 * w.TwipsPerPixelX()) + "\n",
          std::string("CellWidth(20)=-1\n"), std::string("[M_Property]\nM_Property_V=1\n"),
          std::string("[RecentFiles]\nRecentFileName(0)=") + b + "\nRecentFileTitle(0)=b.kln\n",
          std::string("RecentFileName(1)=") + a + "\nRecentFileTitle(1)=a.kln\n",
          std::string("RecentFileName(3)=\nRecentFileTitle(3)=\n")})
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "\nin:\n" << text;
    EXPECT_EQ(text.find('%'), std::string::npos); // no escaped key names

    // A new run must read back port 3, the hidden toolbar, the exact geometry, the width in twips
    // and the recent list as File entries 7 and 8.
    program.reset();
    frmMain& again = run();
    EXPECT_EQ(again.ComPortNo(), 3);
    EXPECT_TRUE(entry("mnuCom", 3)->isChecked());
    EXPECT_FALSE(again.findChild<QToolBar*>(QStringLiteral("tbrMain"))->isVisible());
    EXPECT_FALSE(entry("mnuView", 3)->isChecked());
    EXPECT_EQ(again.normalGeometry(), QRect(40, 50, 700, 450));
    EXPECT_EQ(again.ItemWidth(2), 150 * again.TwipsPerPixelX());
    EXPECT_EQ(entry("mnuFile", 7)->text(), QStringLiteral("&1 b.kln"));
    EXPECT_EQ(entry("mnuFile", 8)->text(), QStringLiteral("&2 a.kln"));
    select(QStringLiteral("100-199"));
    // The width comes back as 150 pixels once the same list is selected again.
    EXPECT_EQ(grid()->columnWidth(1), 150);
}

// COM Port > Other Device: a path typed for the current port is that port's device, and it is
// still after a restart.
TEST_F(WindowTest, OtherDeviceIsTheCurrentPortsDeviceAcrossARestart) {
    writeKnownVersionProfile();
    const std::string path = "/dev/serial/by-id/usb-Velk_cable_0042-if00-port0";
    frmMain& w = run();
    // Port 2 is chosen first, so the typed device belongs to port 2 and port 1 keeps no configured
    // path.
    entry("mnuCom", 2)->trigger();
    auto* menu = w.findChild<ComPortMenu*>(QStringLiteral("ComPortMenu"));
    ASSERT_NE(menu, nullptr);
    std::string offered;
    menu->setDeviceAsker([&](QWidget*, const std::vector<SerialPortEntry>&, const std::string&) {
        return std::optional<std::string>(path);
    });
    w.findChild<QAction*>(QStringLiteral("mnuComOtherDevice"))->trigger();
    SerialPortMap& ports = program->com().portMap();
    EXPECT_EQ(ports.configuredPath(2), path);
    EXPECT_TRUE(ports.configuredPath(1).empty());
    // The typed path is added as the menu's last device entry and checked as the one in use.
    ASSERT_FALSE(menu->DeviceEntries().empty());
    EXPECT_EQ(menu->DeviceEntries().back()->data().toString(), QString::fromStdString(path));
    EXPECT_TRUE(menu->DeviceEntries().back()->isChecked());
    ASSERT_TRUE(w.close());
    program.reset();

    frmMain& again = run();
    EXPECT_EQ(again.ComPortNo(), 2);
    EXPECT_EQ(program->com().portMap().configuredPath(2), path);
    // Offered again as the starting text; Cancel changes nothing.
    auto* menuAgain = again.findChild<ComPortMenu*>(QStringLiteral("ComPortMenu"));
    // The asker gets the current configured path as its third argument. An empty optional counts
    // as Cancel and keeps that path.
    menuAgain->setDeviceAsker(
        [&](QWidget*, const std::vector<SerialPortEntry>&, const std::string& current) {
            offered = current;
            return std::optional<std::string>();
        });
    menuAgain->ChooseOtherDevice();
    EXPECT_EQ(offered, path);
    EXPECT_EQ(program->com().portMap().configuredPath(2), path);
}

TEST_F(WindowTest, MaximisedComesBackMaximisedAndMinimisedComesBackNormal) {
    // State 2 comes back maximised and state 1, minimised, comes back as a normal window. In both
    // cases the normal geometry is the stored one.
    for (int state : {2, 1}) {
        // The profile is written by hand with only M_Property_V and the placement keys.
        WriteText(profilePath(), "[M_Property]\nM_Property_V=1\n[STATUS]\nWindowPosition(State)=" +
                                     std::to_string(state) +
                                     "\nWindowPosition(Left)=30\nWindowPosition(Top)=20\n"
                                     "WindowPosition(Width)=640\nWindowPosition(Height)=400\n");
        frmMain& w = run();
        EXPECT_EQ(w.isMaximized(), state == 2);
        EXPECT_FALSE(w.isMinimized());
        EXPECT_EQ(w.normalGeometry(), QRect(30, 20, 640, 400));
        w.close();
        program.reset();
    }
}

TEST_F(WindowTest, SaveQuestionOnCloseWithItsThreeAnswers) {
    writeKnownVersionProfile();
    const std::string saved = file("saved.kln");
    struct Case {
        IUserDialogs::SaveAnswer answer;
        bool closes;
        bool fileWritten;
    };
    // Cancel keeps the window open and writes no file. No closes without saving. Yes takes a file
    // name from fileAnswers and writes that file before closing.
    const Case cases[] = {{IUserDialogs::SaveAnswer::Cancel, false, false},
                          {IUserDialogs::SaveAnswer::No, true, false},
                          {IUserDialogs::SaveAnswer::Yes, true, true}};
    for (const Case& c : cases) {
        QFile::remove(QString::fromStdString(saved));
        writeKnownVersionProfile();
        // The profile text is kept from before the run so the test can tell whether closing
        // rewrote it.
        const std::string profileBefore = ReadText(profilePath());
        run();
        dialogs.shown.clear();
        program->master().PresetTv(4); // an unsaved edit
        dialogs.saveAnswers.push_back(c.answer);
        if (c.answer == IUserDialogs::SaveAnswer::Yes)
            dialogs.fileAnswers.push_back(IUserDialogs::FileChoice{saved, "saved.kln"});

        EXPECT_EQ(window().close(), c.closes);
        EXPECT_EQ(dialogs.textsOf("save"), std::vector<std::string>{"Save changes to Untitled ?"});
        EXPECT_EQ(window().isVisible(), !c.closes);
        EXPECT_EQ(QFile::exists(QString::fromStdString(saved)), c.fileWritten);
        // Cancel leaves the profile alone; a close writes it.
        EXPECT_EQ(ReadText(profilePath()) == profileBefore, !c.closes);
        // After Cancel the window is still open, so a No answer closes it before the program is
        // destroyed.
        if (!c.closes) {
            dialogs.saveAnswers.push_back(IUserDialogs::SaveAnswer::No);
            EXPECT_TRUE(window().close());
        }
        program.reset();
    }
}

TEST_F(WindowTest, HelpReportsAMissingFileAndOpensAnExistingOne) {
    writeKnownVersionProfile();
    frmMain& w = run();
    std::vector<std::string> opened;
    // The opener is replaced so the test records the paths that would be opened, and it always
    // reports success.
    w.setHelpOpener([&](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    EXPECT_EQ(w.HelpFile(), file("help/index.html"));
    // With no file present, the entry warns with the path and never calls the opener. Once the
    // file exists, the opener is called exactly once and no further warning appears.
    entry("mnuHelp", 0)->trigger();
    EXPECT_EQ(dialogs.textsOf("warning"),
              std::vector<std::string>{"Cannot find the help file.\r\n\r\n" + w.HelpFile()});
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("help")));
    WriteText(w.HelpFile(), "<html></html>");
    entry("mnuHelp", 0)->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{w.HelpFile()});
    EXPECT_EQ(dialogs.textsOf("warning").size(), 1U);
}

// The bundled guide opens in the program's own help window, whose links and history work.
TEST_F(WindowTest, HelpContentsShowsTheBundledGuideInTheHelpWindow) {
    writeKnownVersionProfile();
    frmMain& w = run();
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("help")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TESSARN_BUNDLED_HELP), QString::fromStdString(w.HelpFile())));
    QAction* contents = entry("mnuHelp", 0);
    EXPECT_EQ(contents->shortcut(), QKeySequence(Qt::Key_F1));
    // The help window is created on first use, so none exists before the entry runs.
    EXPECT_EQ(w.HelpWindow(), nullptr);
    contents->trigger();
    EXPECT_TRUE(dialogs.textsOf("warning").empty());
    frmHelp* help = w.HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QTextBrowser* page = help->browser();
    const QUrl index = QUrl::fromLocalFile(QString::fromStdString(w.HelpFile()));
    EXPECT_EQ(page->source(), index);
    EXPECT_EQ(page->documentTitle(), QStringLiteral("Tessarn user guide"));
    EXPECT_FALSE(help->backAction()->isEnabled());
    EXPECT_FALSE(help->forwardAction()->isEnabled());

    // A link of the contents list, then back, forward and home.
    page->setSource(QUrl(QStringLiteral("#clone")));
    EXPECT_EQ(page->source().fragment(), QStringLiteral("clone"));
    ASSERT_TRUE(help->backAction()->isEnabled());
    help->backAction()->trigger();
    EXPECT_EQ(page->source(), index);
    ASSERT_TRUE(help->forwardAction()->isEnabled());
    help->forwardAction()->trigger();
    EXPECT_EQ(page->source().fragment(), QStringLiteral("clone"));
    help->homeAction()->trigger();
    EXPECT_EQ(page->source(), index);

    // Opened again: the same window, back at the start with a fresh history.
    page->setSource(QUrl(QStringLiteral("#files")));
    contents->trigger();
    EXPECT_EQ(w.HelpWindow(), help);
    EXPECT_EQ(page->source(), index);
    EXPECT_FALSE(help->backAction()->isEnabled());
}

TEST_F(WindowTest, ToolbarRunsMenuEntriesUnlessBusy) {
    writeKnownVersionProfile();
    frmMain& w = run();
    QAction* com2 = MainToolbar::button(w, QStringLiteral("Bar_Port_Com2"));
    // While busy, the toolbar button is ignored and even its own checked state is put back. Once
    // idle, it switches the port and the COM menu follows.
    w.setBusy(true);
    com2->trigger();
    EXPECT_EQ(w.ComPortNo(), 1);
    EXPECT_FALSE(com2->isChecked());
    w.setBusy(false);
    com2->trigger();
    EXPECT_EQ(w.ComPortNo(), 2);
    EXPECT_TRUE(com2->isChecked());
    EXPECT_TRUE(entry("mnuCom", 2)->isChecked());
    EXPECT_FALSE(entry("mnuCom", 1)->isChecked());
}

TEST_F(WindowTest, MenuEntriesCarryTheirCaptions) {
    writeKnownVersionProfile();
    run();
    // The & in each caption marks the accelerator letter.
    EXPECT_EQ(entry("mnuFile", 1)->text(), QStringLiteral("&Open..."));
    EXPECT_EQ(entry("mnuClone", 0)->text(), QStringLiteral("&Read <- TR"));
    EXPECT_EQ(entry("mnuEdit", 0)->text(), QStringLiteral("&Edit Memory..."));
}

} // namespace
