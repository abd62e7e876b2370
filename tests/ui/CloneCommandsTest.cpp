// SPDX-License-Identifier: GPL-3.0-or-later
// The clone commands against dravian-sim on a pseudo-terminal, answered by scripted dialogs.
#include "CloneDemoImage.h"
#include "CloneTestRig.h"

#include "clone/CloneStopText.h"
#include "clone/clsZazKln3Drv.h"
#include "compare/PreWriteCheck.h"
#include "platform/SerialPortMap.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "platform/ClonePump.h"
#include "platform/SerialPortMap.h"
#include "ui/dialogs/frmCloneProgress.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The simulator started with the demo image and radio version 1; DemoRadioWith appends further
// flags to these.
const Args kDemoRadio = {"--image", TESSARN_DEMO_IMAGE, "--radio-version", "1"};

// Appends extra simulator flags to kDemoRadio, as in DemoRadioWith({"--no-echo"}), which gives the
// four demo arguments followed by --no-echo.
Args DemoRadioWith(const Args& more) {
    Args args = kDemoRadio;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Text up to the first carriage return, or all of it when there is none: for "Illegal
// data.\r\nmore" it gives "Illegal data.".
std::string Headline(const std::string& message) {
    return message.substr(0, message.find('\r'));
}

class CloneCommandsTest : public ::testing::Test {
protected:
    // Each test gets a fresh rig for the demo image's version; the parameterised suites inherit it
    // from this fixture.
    CloneRig rig{DemoImage::kVersion};

    // Something the user has edited and not saved: a named channel the radio does not have.
    void EditDocument() {
        // Makes memory 300 visible with a frequency and the name EDITED, recorded under the undo
        // label Edit; later checks use that name and that label to prove a failed or cancelled
        // clone kept the document.
        ASSERT_TRUE(rig.document.Change("Edit", [](clsRig_Master& master) {
            clsRig_Ch& channel = master.Channel(ChannelRef::Memory(300));
            channel.setAppearCh(true);
            channel.setFreqOp_Pure(14530000);
            channel.setName("EDITED");
            return true;
        }));
        // The change must also mark the radio data as edited, which is what makes Read ask before
        // replacing it.
        ASSERT_TRUE(rig.master.Radio().EditOn());
    }

    // What every finished or abandoned clone must leave: port closed, no operation running,
    // progress hidden, the window no longer busy though it was busy at some point, and no watchdog
    // time-out.
    void ExpectPortClosedAndIdle() {
        EXPECT_FALSE(rig.com->door().port().comOpen());
        EXPECT_FALSE(rig.com->door().sequence().OpRunning());
        EXPECT_FALSE(rig.commands->progress().isVisible());
        EXPECT_FALSE(rig.window.busy);
        EXPECT_TRUE(rig.window.busySeen);
        EXPECT_FALSE(rig.watchdogFired());
    }
};

TEST_F(CloneCommandsTest, ReadBringsTheRadioImageIntoTheDocumentAsUnsavedData) {
    const clsZazEeprom expected = DemoImageAsRead();
    ASSERT_EQ(expected.eeSize(), clsZazEeprom::kDefaultSize);
    // The fresh document must differ from what the radio sends, or the later equality would prove
    // nothing.
    ASSERT_FALSE(rig.image().IsSameAs(expected));
    ASSERT_TRUE(rig.StartRadio(kDemoRadio));
    rig.ArmWatchdog();

    rig.commands->Read(); // an unedited document: nothing is asked

    EXPECT_TRUE(rig.dialogs.shown.empty());
    EXPECT_TRUE(rig.image().IsSameAs(expected));
    EXPECT_EQ(rig.master.Channel(ChannelRef::Memory(0)).Name(), "GB3AA");
    EXPECT_TRUE(rig.master.Radio().EditOn());
    EXPECT_EQ(rig.document.UndoLabel(), "Read");
    EXPECT_TRUE(rig.document.FileName().empty());
    // The window redraws what the document tells it: once, the document replaced.
    EXPECT_EQ(rig.changes.seen, std::vector<DocumentChange>{DocumentChange::Replaced});
    ExpectPortClosedAndIdle();
}

TEST_F(CloneCommandsTest, ReadOfAnEditedDocumentAsksAndCancelTouchesNothing) {
    EditDocument();
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    ASSERT_TRUE(rig.StartRadio(kDemoRadio));
    // The single false answer declines the question about edited data.
    rig.dialogs.messageAnswers = {false};

    rig.commands->Read();

    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown[0].what, "confirm");
    EXPECT_EQ(rig.dialogs.shown[0].text, "Read from transceiver, Data has been edited.");
    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    // Declining the question means the port is never opened.
    EXPECT_FALSE(rig.com->door().port().comOpen());
    EXPECT_FALSE(rig.window.busy);
}

// The progress dialog closed in the middle of a read (no failure reported): no read happened.
TEST_F(CloneCommandsTest, ReadCutShortWithoutAReportLeavesTheDocument) {
    EditDocument();
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    ASSERT_TRUE(rig.StartRadio(kDemoRadio));
    rig.dialogs.messageAnswers = {true};
    // On each pump tick, once the driver's last address has reached 0x400 and the progress dialog
    // is shown, Terminate closes it as the user would, with no failure reported.
    QObject::connect(&rig.com->door().pump(), &ClonePump::ticked, rig.commands.get(), [this] {
        if (rig.com->door().port().driver().lastEeAdr() >= 0x400 && rig.commands->progress().isVisible())
            rig.commands->progress().Terminate();
    });
    rig.ArmWatchdog();

    rig.commands->Read();

    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_EQ(rig.master.Channel(ChannelRef::Memory(300)).Name(), "EDITED");
    // The undo label still being Edit shows that no Read step joined the history.
    EXPECT_EQ(rig.document.UndoLabel(), "Edit");
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    ExpectPortClosedAndIdle();
}

TEST_F(CloneCommandsTest, WriteSendsThePreparedImageAndLeavesTheDocumentAsItWas) {
    // Starts from the demo image loaded from disk, then edits it, so the sent image can be
    // compared with the document after the write.
    ASSERT_EQ(rig.document.Load(TESSARN_DEMO_IMAGE), 0);
    EditDocument();
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    const std::string received = rig.TempPath("received.kln");
    ASSERT_TRUE(rig.StartRadio({"--radio-version", "1", "--save-received", received}));
    // The single true answers the write confirmation.
    rig.dialogs.messageAnswers = {true};
    rig.ArmWatchdog();

    rig.commands->Write();

    // The confirmation, then the success message with its power-cycle hint.
    ASSERT_EQ(rig.dialogs.shown.size(), 2u);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Write to transceiver.");
    EXPECT_EQ(rig.dialogs.shown[1].what, "information");
    EXPECT_EQ(rig.dialogs.shown[1].suggested, "Tessarn");
    EXPECT_EQ(rig.dialogs.shown[1].text,
              "Clone writing succeeded.\r\n\r\nTurn the transceiver power off and on to use\r\n"
              "the transceiver under its new conditions.");
    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_TRUE(rig.master.Radio().EditOn());
    EXPECT_EQ(rig.master.Channel(ChannelRef::Memory(300)).Name(), "EDITED");
    ExpectPortClosedAndIdle();

    // The simulator saves what it received to a file that may appear only after Write returns, so
    // events are processed until it exists.
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return QFileInfo::exists(QString::fromStdString(received)); }));
    clsZazEeprom onRadio;
    ASSERT_TRUE(LoadImage(received, DemoImage::kVersion, onRadio));
    // The radio got the document image put through PreparedForWrite, not the image itself, while
    // the document still holds what it held before.
    EXPECT_TRUE(onRadio.IsSameAs(PreparedForWrite(before, DemoImage::kVersion)));
}

// A channel the version-1 radio cannot use: Write asks first, and Cancel sends nothing.
TEST_F(CloneCommandsTest, WriteListsChannelsTheRadioCannotUseAndCancelSendsNothing) {
    // Memory 104 is given a frequency outside version 1's bands, so the pre-write check lists it.
    ASSERT_TRUE(rig.document.Change("Edit", [](clsRig_Master& master) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(104));
        channel.setAppearCh(true);
        channel.setFreqOp_Pure(14700000); // 147 MHz: outside the bands of version 1
        return true;
    }));
    const std::string received = rig.TempPath("received.kln");
    // Runs once declining and once accepting the list of unusable channels; the dialog records are
    // cleared each round and the same received path is reused, so stopping the simulator and
    // checking the file tell whether anything arrived.
    for (const bool writeAnyway : {false, true}) {
        rig.dialogs.shown.clear();
        ASSERT_TRUE(rig.StartRadio({"--radio-version", "1", "--save-received", received}));
        // The first answer is for the proceed question and the second for the write confirmation;
        // when the first is false the second is never asked.
        rig.dialogs.messageAnswers = {writeAnyway, true};
        rig.ArmWatchdog();

        rig.commands->Write();

        ASSERT_FALSE(rig.dialogs.shown.empty());
        EXPECT_EQ(rig.dialogs.shown[0].what, "proceed");
        EXPECT_EQ(rig.dialogs.shown[0].suggested, CloneCommands::kWriteAnyway);
        EXPECT_NE(rig.dialogs.shown[0].text.find(
                      "Memory 104: 147.000000 MHz, outside this radio's bands for version 1"),
                  std::string::npos)
            << rig.dialogs.shown[0].text;
        EXPECT_NE(rig.dialogs.shown[0].text.find("(it stays in the document)"), std::string::npos)
            << "never saved";
        if (!writeAnyway) {
            EXPECT_EQ(rig.dialogs.shown.size(), 1u); // not even the confirmation
            EXPECT_FALSE(rig.com->door().port().comOpen());
            EXPECT_FALSE(rig.window.busy);
        } else {
            ASSERT_EQ(rig.dialogs.shown.size(), 3u);
            EXPECT_EQ(rig.dialogs.shown[1].text, "Write to transceiver.");
            EXPECT_EQ(Headline(rig.dialogs.shown[2].text), "Clone writing succeeded.");
            EXPECT_NE(
                rig.dialogs.shown[2].text.find("1 channel the radio cannot use was not written."),
                std::string::npos);
            ExpectPortClosedAndIdle();
        }
        // Only a write is awaited; stopping the simulator afterwards makes the file check final,
        // since nothing can arrive once it has ended.
        if (writeAnyway) {
            EXPECT_TRUE(ProcessEventsUntil(
                [&] { return QFileInfo::exists(QString::fromStdString(received)); }));
        }
        ASSERT_TRUE(rig.radio.Stop().has_value());
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(received)), writeAnyway);
    }
    EXPECT_TRUE(rig.master.Channel(ChannelRef::Memory(104)).AppearCh()); // the document keeps the channel
    // Saved, the channel stays in the user's file.
    ASSERT_EQ(rig.document.Save(rig.TempPath("kept.kln")), 0);
    // Once the document is saved, the same question names the user's file instead of the document,
    // and false stops after that one box.
    rig.dialogs.shown.clear();
    rig.dialogs.messageAnswers = {false};
    rig.commands->Write();
    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_NE(rig.dialogs.shown[0].text.find("(it stays in your file)"), std::string::npos)
        << rig.dialogs.shown[0].text;
}

// The document is made for expanded receive; the radio on the port has none. The write is held
// before anything is sent, and the user is asked with what that radio leaves out: Cancel sends
// nothing, and the next check already judges by the radio's band plan; Write anyway writes the
// image without the channel and says so.
TEST_F(CloneCommandsTest, ARadioWithoutTheDocumentsOptionsIsAskedAboutBeforeAnythingIsSent) {
    // Each round builds its own rig, so the band plan learned in the first round cannot carry into
    // the second.
    for (const bool writeAnyway : {false, true}) {
        SCOPED_TRACE(writeAnyway ? "Write anyway" : "Cancel");
        CloneRig r(DemoImage::kVersion);
        // Turns expanded receive on in the document and rebuilds its records so that 999 MHz is
        // legal; the Change lambda returns that check, so the assertion fails if the rebuild did
        // not take.
        r.master.MatrixObj().setMtxExpOn(1);
        r.document.RebuildRecords();
        ASSERT_TRUE(r.document.Change("Edit", [](clsRig_Master& master) {
            clsRig_Ch& channel = master.Channel(ChannelRef::Memory(203));
            channel.setAppearCh(true);
            channel.setFreqOp_Pure(99900000); // 999 MHz: only expanded receive holds it
            return channel.IsLegalFreqOp();
        }));
        const std::string received = r.TempPath("received.kln");
        // The simulator is started with --option-b 00; the expected question shows this radio
        // reports expanded receive OFF.
        ASSERT_TRUE(r.StartRadio({"--option-b", "00", "--save-received", received}));
        // Here the write confirmation comes first because the check before it finds nothing; the
        // second answer decides the proceed question.
        r.dialogs.messageAnswers = {true, writeAnyway};
        r.ArmWatchdog();

        r.commands->Write();

        ASSERT_GE(r.dialogs.shown.size(), 2u);
        EXPECT_EQ(r.dialogs.shown[0].text, "Write to transceiver."); // nothing found before
        EXPECT_EQ(r.dialogs.shown[1].what, "proceed");
        EXPECT_EQ(r.dialogs.shown[1].suggested, CloneCommands::kWriteAnyway);
        EXPECT_EQ(r.dialogs.shown[1].text,
                  "The radio reports expanded receive OFF; this document was made for ON.\r\n\r\n"
                  "1 channel cannot be stored by this radio and will not be written (it stays in "
                  "the document):\r\nMemory 203: 999.000000 MHz, outside this radio's bands for "
                  "version 1");
        // In both rounds the document's expanded-receive setting ends at 0 and a BandPlan change
        // is announced, so the radio's plan is applied before the user answers.
        EXPECT_EQ(r.master.MatrixObj().MtxExpOn(), 0) << "the radio's plan was not learned";
        EXPECT_TRUE(r.changes.Saw(DocumentChange::BandPlan));
        EXPECT_TRUE(
            r.master.Channel(ChannelRef::Memory(203)).AppearCh()); // the document keeps the channel
        EXPECT_EQ(r.dialogs.unscripted, 0);
        // Both rounds end with the port closed by the time Write returns.
        EXPECT_FALSE(r.com->door().port().comOpen());
        EXPECT_FALSE(r.watchdogFired());
        if (writeAnyway) {
            ASSERT_EQ(r.dialogs.shown.size(), 3u);
            EXPECT_EQ(r.dialogs.shown[2].what, "information");
            EXPECT_NE(
                r.dialogs.shown[2].text.find("1 channel the radio cannot use was not written."),
                std::string::npos)
                << r.dialogs.shown[2].text;
            ASSERT_TRUE(ProcessEventsUntil(
                [&] { return QFileInfo::exists(QString::fromStdString(received)); }));
        } else {
            EXPECT_EQ(r.dialogs.shown.size(), 2u);
            EXPECT_EQ(r.window.statusTexts.back(), "Nothing was sent to the radio.");
            // After Cancel the pre-write check, run directly, still drops the channel, so it now
            // judges by the radio's plan.
            EXPECT_EQ(PreWriteCheck::Run(r.master).dropped.size(), 1u)
                << "the next check does not judge by the radio's plan";
        }
        ASSERT_TRUE(r.radio.Stop().has_value());
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(received)), writeAnyway);
        if (writeAnyway) {
            clsZazEeprom onRadio;
            ASSERT_TRUE(LoadImage(received, DemoImage::kVersion, onRadio));
            // A separate master decodes the received image to see which channels the radio got;
            // memory 203 must be absent from it.
            clsRig_Master reader;
            reader.Radio().eepImage.CopyFrom(onRadio);
            reader.ReadFromEep();
            EXPECT_FALSE(reader.Channel(ChannelRef::Memory(203)).AppearCh())
                << "the radio holds the channel";
        }
    }
}

TEST_F(CloneCommandsTest, GoAdjustModeRunsOnlyWhenEnabledAndAlwaysRestoresTheImage) {
    EditDocument();
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    const std::string received = rig.TempPath("received.kln");
    ASSERT_TRUE(rig.StartRadio({"--radio-version", "1", "--save-received", received}));
    rig.ArmWatchdog();

    // With adjust off, GoAdjustMode neither goes busy nor opens the port.
    rig.commands->GoAdjustMode(); // not started with the service option: nothing happens
    EXPECT_FALSE(rig.window.busySeen);
    EXPECT_FALSE(rig.com->door().port().comOpen());

    // Once enabled it runs a clone that sends to the radio, as the received file shows, with no
    // dialog and the document image unchanged.
    rig.master.setAdjustOn(true);
    rig.commands->GoAdjustMode();

    EXPECT_TRUE(rig.dialogs.shown.empty()); // no success message, and no error
    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_EQ(rig.master.Channel(ChannelRef::Memory(300)).Name(), "EDITED");
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    ExpectPortClosedAndIdle();
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return QFileInfo::exists(QString::fromStdString(received)); }));
}

TEST_F(CloneCommandsTest, WriteOfAnUneditedDocumentLeavesItUnedited) {
    // A fresh rig starts unedited, and a write must not set the edited flag.
    ASSERT_FALSE(rig.master.Radio().EditOn());
    ASSERT_TRUE(rig.StartRadio({"--radio-version", "1"}));
    rig.dialogs.messageAnswers = {true};
    rig.ArmWatchdog();

    rig.commands->Write();

    EXPECT_EQ(rig.dialogs.textsOf("error").size(), 0u);
    EXPECT_FALSE(rig.master.Radio().EditOn());
    ExpectPortClosedAndIdle();
}

// Declining the confirmation sends nothing: the port is never opened and no received file appears.
TEST_F(CloneCommandsTest, WriteCancelledSendsNothing) {
    const std::string received = rig.TempPath("received.kln");
    ASSERT_TRUE(rig.StartRadio({"--radio-version", "1", "--save-received", received}));
    rig.dialogs.messageAnswers = {false};

    rig.commands->Write();

    EXPECT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    EXPECT_FALSE(rig.com->door().port().comOpen());
    // Once the radio has ended, nothing can arrive any more.
    ASSERT_TRUE(rig.radio.Stop().has_value());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(received)));
}

// A clone that fails, whatever the cause, leaves the document as it was and says so once.
struct FailedClone {
    // Used as the gtest instance name and by PrintTo.
    const char* name;
    Args radio;
    // true runs Write, false runs Read.
    bool write;
    // The expected first line of the one error box.
    const char* headline;
};

// Prints only the case name in gtest messages instead of the raw bytes of the struct.
void PrintTo(const FailedClone& c, std::ostream* os) {
    *os << c.name;
}

class FailedCloneTest : public CloneCommandsTest,
                        public ::testing::WithParamInterface<FailedClone> {};

TEST_P(FailedCloneTest, LeavesTheDocumentUnchangedWithExactlyOneMessage) {
    const FailedClone& c = GetParam();
    EditDocument();
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    ASSERT_TRUE(rig.StartRadio(c.radio));
    // The single true answers the edited-data question before a read or the confirmation before a
    // write.
    rig.dialogs.messageAnswers = {true};
    rig.ArmWatchdog();

    if (c.write)
        rig.commands->Write();
    else
        rig.commands->Read();

    // Exactly one error box and no information box, whatever the simulator did.
    const std::vector<std::string> errors = rig.dialogs.textsOf("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(Headline(errors[0]), c.headline);
    EXPECT_TRUE(rig.dialogs.textsOf("information").empty());
    EXPECT_EQ(rig.document.UndoLabel(), "Edit") << "a failure is no step of the history";
    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_EQ(rig.master.Channel(ChannelRef::Memory(300)).Name(), "EDITED");
    EXPECT_TRUE(rig.master.Radio().EditOn());
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    ExpectPortClosedAndIdle();
}

// Each case adds one simulator flag to the demo radio; the version mismatch is run for both Read
// and Write.
const FailedClone kFailedClones[] = {
    {"BadChecksum", DemoRadioWith({"--bad-checksum", "20"}), false, "Illegal data."},
    {"SkippedPacket", DemoRadioWith({"--skip-packet", "30"}), false, "There is not enough data."},
    {"HangUp", DemoRadioWith({"--hang-up-after", "100"}), false, "No answer from transceiver."},
    {"NoEcho", DemoRadioWith({"--no-echo"}), false, "Cannot access COM port."},
    {"WrongModel", DemoRadioWith({"--wrong-model"}), false, "Cannot Clone."},
    {"Version15", DemoRadioWith({"--version-15"}), false, "Illegal Information."},
    {"OtherVersion", DemoRadioWith({"--version-mismatch"}), false,
     "Version number does not match."},
    {"WriteRefused", DemoRadioWith({"--write-result", "1"}), true, "Cannot write cloning data."},
    {"WriteOtherVersion", DemoRadioWith({"--version-mismatch"}), true,
     "Version number does not match."},
};

// Names each instance after its case name, so the names must be unique gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Faults, FailedCloneTest, ::testing::ValuesIn(kFailedClones),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel pressed in the progress dialog while a clone runs.
enum class CloneCommand { Read, Write, Information };
// The moment the test presses Cancel, judged on a pump tick from the driver's state.
enum class CancelWhen { ReadHalfDone, FirstTick, WriteResultAwaited, WritingPackets };

struct CancelledClone {
    const char* name;
    Args radio;
    CloneCommand command;
    CancelWhen when;
    std::deque<bool> answers;            // the write confirmation, then the stop question
    std::vector<std::string> shownKinds; // every box shown, in order
    bool completes;                      // the clone ran to its end all the same
};

void PrintTo(const CancelledClone& c, std::ostream* os) {
    *os << c.name;
}

class CancelledCloneTest : public CloneCommandsTest,
                           public ::testing::WithParamInterface<CancelledClone> {
protected:
    // ReadHalfDone is due past half of MemoryMap::kImageSize while reading, FirstTick at once,
    // WriteResultAwaited in the write-end mode, and WritingPackets once the last address reaches
    // 0x400 while packets are sent.
    bool CancelDue(CancelWhen when) {
        const clsZazKln3Drv& driver = rig.com->door().port().driver();
        switch (when) {
        case CancelWhen::ReadHalfDone:
            return driver.workMode() == clsZazKln3Drv::kModeRead &&
                   driver.lastEeAdr() >= MemoryMap::kImageSize / 2;
        case CancelWhen::FirstTick:
            return true;
        case CancelWhen::WriteResultAwaited:
            return driver.workMode() == clsZazKln3Drv::kModeWriteEnd;
        case CancelWhen::WritingPackets:
            return driver.workMode() == clsZazKln3Drv::kModeWritePackets &&
                   driver.lastEeAdr() >= 0x400;
        }
        // Reached only if when holds a value outside the enum.
        return false;
    }
};

TEST_P(CancelledCloneTest, StopsOnlyWhenAllowedAndLeavesTheDocumentAsItWas) {
    const CancelledClone& c = GetParam();
    EditDocument();
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    ASSERT_TRUE(rig.StartRadio(c.radio));
    rig.dialogs.messageAnswers = c.answers;
    frmCloneProgress& progress = rig.commands->progress();
    auto* cancel = progress.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ASSERT_NE(cancel, nullptr);
    QString activityAtCancel;
    bool pressed = false;
    // Clicks Cancel on the first tick where the progress dialog is shown and the moment is due;
    // pressed keeps it to one click, and the activity text is kept to check what the dialog said
    // then.
    QObject::connect(&rig.com->door().pump(), &ClonePump::ticked, rig.commands.get(), [&] {
        if (pressed || !progress.isVisible() || !CancelDue(c.when))
            return;
        pressed = true;
        activityAtCancel = progress.activity();
        cancel->click();
    });
    rig.ArmWatchdog();

    switch (c.command) {
    case CloneCommand::Read:
        rig.commands->Read();
        break;
    case CloneCommand::Write:
        rig.commands->Write();
        break;
    case CloneCommand::Information:
        rig.commands->Information();
        break;
    }

    // Fails if the moment never came, since the remaining checks would then prove nothing.
    ASSERT_TRUE(pressed);
    std::vector<std::string> kinds;
    for (const auto& shown : rig.dialogs.shown)
        kinds.push_back(shown.what);
    EXPECT_EQ(kinds, c.shownKinds);
    if (c.when == CancelWhen::WriteResultAwaited) {
        EXPECT_EQ(activityAtCancel.toStdString(), "Waiting for the radio to confirm the write…");
    }
    // A write that stops shows the confirmation, the stop question and the stopped text, both
    // texts taken from CloneStopText.
    if (c.command == CloneCommand::Write && !c.completes) {
        ASSERT_EQ(rig.dialogs.shown.size(), 3u);
        EXPECT_EQ(rig.dialogs.shown[1].text, CloneStopText::StopWriteQuestion());
        EXPECT_EQ(rig.dialogs.shown[2].text, CloneStopText::WriteStoppedText());
    }
    EXPECT_EQ(rig.document.UndoLabel(), "Edit");
    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    // No dialog appeared beyond the scripted answers.
    EXPECT_EQ(rig.dialogs.unscripted, 0);
    ExpectPortClosedAndIdle();
}

// In the write cases the second answer is to the stop question: true stops while the result is
// awaited and ends with a warning, false lets the packets finish and ends with the information
// box.
const CancelledClone kCancelledClones[] = {
    {"ReadStopsAtOnce",
     kDemoRadio,
     CloneCommand::Read,
     CancelWhen::ReadHalfDone,
     {true},
     {"confirm"},
     false},
    // The radio never answers: without Cancel the request would wait for its time-out and fail.
    {"InformationStopsAtOnce",
     DemoRadioWith({"--no-answer"}),
     CloneCommand::Information,
     CancelWhen::FirstTick,
     {},
     {},
     false},
    // The radio takes the packets and then never confirms the write.
    {"WriteStopsWhenConfirmed",
     DemoRadioWith({"--hang-up-after", "1"}),
     CloneCommand::Write,
     CancelWhen::WriteResultAwaited,
     {true, true},
     {"confirm", "question", "warning"},
     false},
    {"WriteGoesOnWhenNotConfirmed",
     kDemoRadio,
     CloneCommand::Write,
     CancelWhen::WritingPackets,
     {true, false},
     {"confirm", "question", "information"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Cancel, CancelledCloneTest, ::testing::ValuesIn(kCancelledClones),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloneCommandsTest, APortThatDoesNotExistIsReportedOnceWithTheReason) {
    // COM1 points at a path in the temporary folder that is never created, so opening fails
    // without any simulator.
    rig.com->portMap().setDevicePath(1, rig.TempPath("no-such-tty"));
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    rig.ArmWatchdog();

    rig.commands->Read();

    const std::vector<std::string> errors = rig.dialogs.textsOf("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(Headline(errors[0]), "Cannot access COM1.");
    EXPECT_NE(errors[0].find("The serial port " + rig.TempPath("no-such-tty") + " does not exist."),
              std::string::npos);
    EXPECT_TRUE(rig.image().IsSameAs(before));
    ExpectPortClosedAndIdle();
}

TEST_F(CloneCommandsTest, InformationShowsModelAndCommentAndKeepsTheImage) {
    ASSERT_TRUE(rig.StartRadio(DemoRadioWith({"--comment", "HANDY 7"})));
    clsZazEeprom before;
    before.CopyFrom(rig.image());
    rig.ArmWatchdog();

    rig.commands->Information();

    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown[0].what, "information");
    EXPECT_EQ(rig.dialogs.shown[0].suggested, "Information");
    // The comment comes back padded with blanks, as the expected text shows.
    EXPECT_EQ(rig.dialogs.shown[0].text, "Model : Dravian\r\n\r\nComment : HANDY 7         ");
    EXPECT_TRUE(rig.image().IsSameAs(before));
    EXPECT_FALSE(rig.changes.Saw(DocumentChange::Replaced));
    ExpectPortClosedAndIdle();
}

TEST_F(CloneCommandsTest, DevicesChosenForThePortsPersistInTheProfile) {
    SerialPortMap& ports = rig.com->portMap();
    // COM2's device is saved into the profile, whose section is named Tessarn.
    ports.setDevicePath(2, "/dev/ttyS7");
    ASSERT_TRUE(rig.commands->saveData(rig.profile));
    EXPECT_EQ(rig.profile.Section(), "Tessarn");

    CloneRig next(DemoImage::kVersion);
    SerialPortMap& nextPorts = next.com->portMap();
    nextPorts.setDevicePath(1, "/dev/pts/42"); // given on the command line: it stays
    // Loading fills only numbers without a path of their own: COM2 takes the saved device, COM1
    // keeps its command-line path and COM3 stays empty.
    next.commands->loadData(rig.profile);
    EXPECT_EQ(nextPorts.configuredPath(1), "/dev/pts/42");
    EXPECT_EQ(nextPorts.configuredPath(2), "/dev/ttyS7");
    EXPECT_EQ(nextPorts.configuredPath(3), "");
}

} // namespace
