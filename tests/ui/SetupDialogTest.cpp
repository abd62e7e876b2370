// SPDX-License-Identifier: GPL-3.0-or-later
// The initial setup dialog at start-up, and the clone commands from the window's menus, in the
// program as start-up builds it, against dravian-sim.
#include "CloneDemoImage.h"
#include "CloneTestRig.h"
#include "WindowTestSupport.h"

#include "app/clsZazProfileIO.h"
#include "platform/SerialPortMap.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "platform/ClonePump.h"
#include "platform/SerialPortMap.h"
#include "ui/clone/frmSetup.h"
#include "ui/dialogs/frmCloneProgress.h"
#include "ui/frame/MainToolbar.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

#include <set>

namespace {

class SetupDialogTest : public WindowTest {
protected:
    void SetUp() override {
        CloneTestApp(); // one that is destroyed at exit, so its fonts are released
        WindowTest::SetUp();
        ArmCloneWatchdog(&watchdogContext, &watchdogFired);
    }
    void TearDown() override { EXPECT_FALSE(watchdogFired) << "a clone did not end"; }

    // Starts the simulated radio and the program with the radio's device as COM 1.
    void StartWithRadio(const std::vector<std::string>& radioArgs,
                        std::vector<std::string> programArgs = {}) {
        ASSERT_TRUE(radio.Start(radioArgs));
        programArgs.insert(programArgs.end(), {"--port", radio.pty()});
        run(programArgs);
    }

    frmSetup& setup() { return *program->setupDialog(); }
    QComboBox* portList() {
        return setup().findChild<QComboBox*>(QStringLiteral("cboSetup_ComPort"));
    }

    // The band plan version the profile file holds, as the next start reads it.
    std::int16_t StoredVersion() {
        clsZazProfileIO profile;
        profile.setFullPath(profilePath());
        clsRig_Master next;
        next.loadData(profile);
        return next.MatrixObj().MtxVerNo();
    }

    SimRadio radio;
    QObject watchdogContext;
    bool watchdogFired = false;
};

TEST_F(SetupDialogTest, ComesFirstWithItsTextAndPortsAndCancelOpensTheWindowUnchanged) {
    frmMain& w = run();
    ASSERT_NE(program->setupDialog(), nullptr);
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(setup().windowTitle(), "Tessarn Initial Setup");
    const auto* text = setup().findChild<QPlainTextEdit*>(QStringLiteral("txtSetupText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().startsWith(
        "Thank you for purchasing this Velk Tessarn cloning software.\n\n"));
    EXPECT_TRUE(text->toPlainText().endsWith("(3) Push [OK] to start the initial setup.\n"));
    ASSERT_GE(portList()->count(), 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(portList()->itemText(n - 1), QStringLiteral("COM%1").arg(n));
    EXPECT_EQ(portList()->currentIndex(), 0);

    setup().findChild<QPushButton*>(QStringLiteral("cmdSetup_Cancel"))->click();

    EXPECT_FALSE(setup().isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(program->com().door().port().comOpen());
    EXPECT_EQ(program->master().MatrixObj().MtxVerNo(), 15);
    program.reset(); // closes as the program does; the next start asks again
    EXPECT_EQ(StoredVersion(), 15);
    run();
    EXPECT_NE(program->setupDialog(), nullptr);
}

TEST_F(SetupDialogTest, OkLearnsTheRadioVersionKeepsItInTheProfileAndOpensTheWindow) {
    StartWithRadio({"--radio-version", "3"});
    ASSERT_NE(program->setupDialog(), nullptr);
    frmMain& w = window();
    // A change made before: the factory image of the radio's version replaces it for good.
    ASSERT_TRUE(program->document().Change("Edit", [](clsRig_Master& master) {
        master.Channel(ChannelRef::Memory(300)).setAppearCh(true);
        return true;
    }));

    setup().findChild<QPushButton*>(QStringLiteral("cmdSetup_Ok"))->click();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(setup().isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(program->master().MatrixObj().MtxVerNo(), 3);
    EXPECT_EQ(StoredVersion(), 3); // stored at once, not only at shutdown
    clsRig_Master factory;
    factory.MatrixObj().setMtxVerNo(3);
    factory.Init_MakeInitial();
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(factory.Radio().eepImage));
    EXPECT_FALSE(program->document().CanUndo());
    EXPECT_FALSE(program->document().Edited());
    EXPECT_FALSE(program->com().door().port().comOpen());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
}

TEST_F(SetupDialogTest, OkWithoutAnAnsweringRadioReportsOnceAndStaysForAnotherTry) {
    StartWithRadio({"--radio-version", "3", "--no-answer"});
    ASSERT_NE(program->setupDialog(), nullptr);
    window().setComPortNo(3);
    portList()->setCurrentIndex(0); // COM 1, where the silent radio is

    setup().cmdSetup_Ok_Click();

    ASSERT_EQ(dialogs.textsOf("error").size(), 1u);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.substr(0, dialogs.shown[0].text.find('\r')),
              "No answer from transceiver.");
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().ComPortNo(), 3);
    EXPECT_EQ(program->master().MatrixObj().MtxVerNo(), 15);
    EXPECT_EQ(StoredVersion(), 15);
    EXPECT_FALSE(program->com().door().port().comOpen());
}

TEST_F(SetupDialogTest, TheRadioOnPortTwoMovesTheWindowToComTwo) {
    ASSERT_TRUE(radio.Start({"--radio-version", "1"}));
    run();
    ASSERT_NE(program->setupDialog(), nullptr);
    program->com().portMap().setDevicePath(1, file("no-radio-here"));
    program->com().portMap().setDevicePath(2, radio.pty());
    portList()->setCurrentIndex(1);

    setup().cmdSetup_Ok_Click();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window().ComPortNo(), 2);
    EXPECT_TRUE(entry("mnuCom", 2)->isChecked());
    EXPECT_FALSE(entry("mnuCom", 1)->isChecked());
    EXPECT_TRUE(MainToolbar::button(window(), QStringLiteral("Bar_Port_Com2"))->isChecked());
    EXPECT_EQ(program->master().MatrixObj().MtxVerNo(), 1);
}

TEST_F(SetupDialogTest, SlashSComesUpEvenWhenTheVersionIsKnown) {
    writeKnownVersionProfile();
    run({"/S"});
    ASSERT_NE(program->setupDialog(), nullptr);
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(window().isVisible());
}

// The Clone menu and toolbar of the running program.
TEST_F(SetupDialogTest, CloneMenuReadsAndToolbarWritesTheRadio) {
    writeKnownVersionProfile();
    const std::string received = file("received.kln");
    StartWithRadio(
        {"--image", TESSARN_DEMO_IMAGE, "--radio-version", "1", "--save-received", received});
    ASSERT_EQ(program->setupDialog(), nullptr);
    frmMain& w = window();

    entry("mnuClone", 0)->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(DemoImageAsRead()));
    EXPECT_TRUE(program->master().Radio().EditOn());
    select(QStringLiteral("A"));
    select(QStringLiteral("All"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
    // The tree names the number of channels in use the grid shows after the read.
    select(QStringLiteral("  0- 99"));
    int inUse = 0;
    for (int row = 0; row < grid()->model()->rowCount(); ++row)
        inUse += grid()->model()
                         ->index(row, 0)
                         .data(Qt::AccessibleDescriptionRole)
                         .toString()
                         .contains(QStringLiteral(", in use, "))
                     ? 1
                     : 0;
    EXPECT_EQ(inUse, 38);
    EXPECT_EQ(
        node(QStringLiteral("  0- 99"))->data(0, Qt::AccessibleTextRole).toString().toStdString(),
        "Memory 0 to 99, 100 channels, " + std::to_string(inUse) + " in use");

    clsZazEeprom document;
    document.CopyFrom(program->master().Radio().eepImage);
    dialogs.messageAnswers = {true};
    MainToolbar::button(w, QStringLiteral("Bar_Clone_Write"))->trigger();

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Write to transceiver.");
    EXPECT_EQ(dialogs.shown[1].what, "information");
    EXPECT_TRUE(program->master().Radio().eepImage.IsSameAs(document));
    EXPECT_FALSE(w.Busy());
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return QFileInfo::exists(QString::fromStdString(received)); }));
    clsZazEeprom onRadio;
    ASSERT_TRUE(LoadImage(received, DemoImage::kVersion, onRadio));
    EXPECT_TRUE(onRadio.IsSameAs(PreparedForWrite(document, DemoImage::kVersion)));
}

// A read replaces the document: neither the title nor a later Save names the file that was
// open before it.
TEST_F(SetupDialogTest, AReadLeavesTheDocumentUntitled) {
    writeKnownVersionProfile();
    const std::string mine = makeCloneFile("mine.kln");
    StartWithRadio({"--image", TESSARN_DEMO_IMAGE, "--version", "1"}, {mine});
    ASSERT_EQ(window().windowTitle(), QStringLiteral("mine.kln[*] - Tessarn"));

    entry("mnuClone", 0)->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Untitled[*] - Tessarn"));
    dialogs.fileAnswers.push_back(std::nullopt); // Save asks where; Cancel
    entry("mnuFile", 2)->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].what, "saveAs");
    EXPECT_EQ(dialogs.shown[0].suggested, "Untitled");
}

// While a clone runs, the Clone menu's entries and their toolbar buttons are disabled and the
// 50 ms poll runs; before and after, the entries are enabled and nothing polls.
TEST_F(SetupDialogTest, CloneEntriesAreDisabledWhileAReadRunsAndOnlyThenThePollRuns) {
    writeKnownVersionProfile();
    StartWithRadio({"--image", TESSARN_DEMO_IMAGE, "--version", "1"});
    ASSERT_EQ(program->setupDialog(), nullptr);
    const std::vector<std::string> clone = {"mnuClone_0",    "mnuClone_1",     "mnuClone_5",
                                            "mnuClone_3",    "Bar_Clone_Read", "Bar_Clone_Write",
                                            "Bar_Clone_Info"};
    const auto enabled = [&] {
        std::vector<std::string> on;
        for (const std::string& name : clone)
            if (window().findChild<QAction*>(QString::fromStdString(name))->isEnabled())
                on.push_back(name);
        return on;
    };
    ASSERT_EQ(enabled(), clone);
    EXPECT_FALSE(program->com().door().pump().isActive());
    int ticks = 0;
    std::set<std::string> enabledWhileRunning;
    QObject::connect(&program->com().door().pump(), &ClonePump::ticked, &window(), [&] {
        ++ticks;
        for (const std::string& name : enabled())
            enabledWhileRunning.insert(name);
    });

    entry("mnuClone", 0)->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(enabledWhileRunning, std::set<std::string>{});
    EXPECT_EQ(enabled(), clone);
    EXPECT_FALSE(program->com().door().pump().isActive());
}

} // namespace

namespace {

// A port present on the computer, chosen in the setup's list, becomes the window's port's
// device only when the read through it succeeds.
TEST(SetupDialogPortList, APresentPortIsKeptOnlyWhenTheReadThroughItSucceeds) {
    CloneRig rig(15);
    ASSERT_TRUE(rig.radio.Start({"--radio-version", "2"}));
    SerialPortMap& ports = rig.com->portMap();
    ports.setDevicePath(2, rig.TempPath("cable-before"));
    rig.window.comPortNo = 2;
    const std::vector<SerialPortEntry> present = {{rig.TempPath("no-such-tty"), ""},
                                                  {rig.radio.pty(), "Simulated radio"}};
    frmSetup setup(*rig.commands, rig.window, rig.master, *rig.com, nullptr,
                   [&present] { return present; });
    auto* list = setup.findChild<QComboBox*>(QStringLiteral("cboSetup_ComPort"));
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->currentIndex(), 1); // COM2, the window's port
    EXPECT_EQ(list->itemText(5), QString::fromStdString(rig.radio.pty()) + "  (Simulated radio)");
    EXPECT_EQ(list->itemText(6), QStringLiteral("Other Device…"));
    setup.show();
    rig.ArmWatchdog();

    list->setCurrentIndex(4);
    setup.cmdSetup_Ok_Click();
    EXPECT_EQ(rig.dialogs.textsOf("error").size(), 1u);
    EXPECT_EQ(ports.configuredPath(2), rig.TempPath("cable-before"));
    EXPECT_TRUE(setup.isVisible());

    list->setCurrentIndex(5);
    setup.cmdSetup_Ok_Click();
    EXPECT_EQ(rig.dialogs.textsOf("error").size(), 1u);
    EXPECT_EQ(ports.configuredPath(2), rig.radio.pty());
    EXPECT_EQ(rig.window.comPortNo, 2);
    EXPECT_EQ(rig.master.MatrixObj().MtxVerNo(), 2);
    EXPECT_EQ(rig.window.resetRigCount, 1);
    EXPECT_FALSE(setup.isVisible());
    EXPECT_TRUE(rig.window.window.isVisible()); // the main window comes up when it closes
    EXPECT_FALSE(rig.watchdogFired());
}

} // namespace

namespace {

// "Other Device…" in the setup's list: a path given there is listed and chosen like a present
// port, and the read through it makes it the window's port's device. Cancel brings back the
// entry chosen before.
TEST(SetupDialogPortList, OtherDeviceTakesAPathForTheWindowsPort) {
    CloneRig rig(15);
    ASSERT_TRUE(rig.radio.Start({"--radio-version", "2"}));
    SerialPortMap& ports = rig.com->portMap();
    rig.window.comPortNo = 3;
    frmSetup setup(*rig.commands, rig.window, rig.master, *rig.com, nullptr,
                   [] { return std::vector<SerialPortEntry>{}; });
    auto* list = setup.findChild<QComboBox*>(QStringLiteral("cboSetup_ComPort"));
    ASSERT_EQ(list->count(), 5);
    const int other = 4;
    std::optional<std::string> answer;
    setup.setDeviceAsker(
        [&](QWidget*, const std::vector<SerialPortEntry>&, const std::string&) { return answer; });
    setup.show();
    rig.ArmWatchdog();

    list->setCurrentIndex(other);
    setup.cboSetup_ComPort_Activated(other); // cancelled
    EXPECT_EQ(list->currentIndex(), 2);      // back on COM3
    EXPECT_EQ(list->count(), 5);

    answer = rig.radio.pty();
    list->setCurrentIndex(other);
    setup.cboSetup_ComPort_Activated(other);
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentText(), QString::fromStdString(rig.radio.pty()));
    EXPECT_EQ(list->itemText(5), QStringLiteral("Other Device…"));
    EXPECT_EQ(setup.SelectedPort().number, 3);
    EXPECT_EQ(setup.SelectedPort().devicePath, rig.radio.pty());

    // The same path again is not listed twice.
    list->setCurrentIndex(5);
    setup.cboSetup_ComPort_Activated(5);
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentIndex(), 4);

    setup.cmdSetup_Ok_Click();
    EXPECT_TRUE(rig.dialogs.textsOf("error").empty());
    EXPECT_EQ(ports.configuredPath(3), rig.radio.pty());
    EXPECT_EQ(rig.window.comPortNo, 3);
    EXPECT_FALSE(setup.isVisible());
    EXPECT_FALSE(rig.watchdogFired());
}

} // namespace
