// SPDX-License-Identifier: GPL-3.0-or-later
// The clone service over a scripted radio on a fake link, ticked at once by a stepped pump with
// a fake clock: every outcome with the text the user is told, what the document became, which
// backups were made and what went over the line. (tests/e2e runs the same service against the
// simulator on a pseudo-terminal.)
#include "session/CloneService.h"

#include "SteppedClonePump.h"
#include "app/AppStartup.h"
#include "clone/CloneStopText.h"
#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"
#include "session/CloneStack.h"
#include "session/ICloneObserver.h"
#include "support/FakeClock.h"
#include "support/ScriptedRadio.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace SequenceDoubles;

constexpr std::uint8_t E3 = 0xE3, E8 = 0xE8;
constexpr std::int16_t kVersion = 1;           // the scripted radio's
constexpr std::size_t kBytesPerTick = 512;     // what the line delivers between two ticks
constexpr std::int32_t kPacketsOfAWrite = 362; // the whole image in packets of 32 bytes

std::string Headline(const std::string& text) {
    return text.substr(0, text.find('\r'));
}

// Follows the clone as a front end does: the progress; a stop wanted at once once the clone
// has passed stopAt (Ctrl+C, a closed progress dialog); or asked for once it has passed
// cancelAt (the progress dialog's Cancel), answering the stop question with confirmStop.
class Observer : public ICloneObserver {
public:
    explicit Observer(CloneService& service) : service_(service) {}

    void CloneBegun(const std::string& caption) override { captions.push_back(caption); }
    void CloneProgressed(const CloneProgressStep& step) override {
        highest = std::max(highest, step.lastEeAdr);
        if (onProgress) {
            onProgress();
        }
        if (cancelAt >= 0 && highest >= cancelAt && !cancelled) {
            cancelled = true;
            service_.RequestStop();
        }
    }
    void CloneEnded() override { ++ended; }
    bool StopWanted() override { return stopAt >= 0 && highest >= stopAt; }
    bool ConfirmStop(const std::string& question) override {
        questions.push_back(question);
        return confirmStop;
    }
    void BackupNotSaved(const std::string& problem) override { notes.push_back(problem); }
    void FailedOutsideOperation(const std::string& text) override { notes.push_back(text); }

    std::int32_t stopAt = -1;
    std::int32_t cancelAt = -1;
    bool confirmStop = true;
    std::function<void()> onProgress;
    std::int32_t highest = -1;
    bool cancelled = false;
    std::vector<std::string> captions;
    std::size_t ended = 0;
    std::vector<std::string> questions;
    std::vector<std::string> notes;

private:
    CloneService& service_;
};

class Changes : public IDocumentListener {
public:
    void DocumentChanged(const DocumentEvent& event) override { seen.push_back(event.what); }
    std::vector<DocumentChange> seen;
};

void StartVersion(TessarnDocument& document, std::int16_t version) {
    AppStartup::PrepareRadio(document.Master().Radio());
    document.Master().MatrixObj().setMtxVerNo(version);
    document.Master().Init_MakeInitial();
    document.New();
}

// Memory channel n in use at the frequency with the name, as one change of the document.
void PutChannel(TessarnDocument& document, std::int16_t n, std::int32_t frequency,
                const std::string& name) {
    ASSERT_TRUE(document.Change("Put", [&](clsRig_Master& master) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(n));
        channel.setAppearCh(true);
        channel.setFreqOp_Pure(frequency);
        channel.setName(name);
        return true;
    }));
}

// The radio's memory: the factory image of its version with one channel of its own.
clsZazEeprom RadioImage() {
    TessarnDocument radio;
    StartVersion(radio, kVersion);
    PutChannel(radio, 5, 14550000, "RADIO");
    clsZazEeprom image;
    image.CopyFrom(radio.Master().Radio().eepImage);
    return image;
}

// The document of version 1 (its band plan without expanded receive), the clone stack over a
// fake link to a scripted radio of version 1 with expanded receive, the service ticked by a
// stepped pump, and an observer.
struct ServiceRig {
    ServiceRig() {
        StartVersion(document, kVersion);
        document.setListener(&changes);
        far.image.CopyFrom(RadioImage());
        far.AttachTo(link);
        link.readLimit = kBytesPerTick;
        service.setObserver(&observer);
        service.setBackupFolder(backups.folder());
        service.setPort(1);
    }
    ~ServiceRig() { document.setListener(nullptr); }

    // The image of the document as it stands, its records encoded.
    clsZazEeprom Image() {
        document.Master().WriteToEep();
        clsZazEeprom image;
        image.CopyFrom(document.Master().Radio().eepImage);
        return image;
    }

    // The kinds of the backups made, in alphabetical order ("name_time-kind.kln").
    std::vector<std::string> BackupKinds() const {
        std::vector<std::string> kinds;
        for (const auto& entry : std::filesystem::directory_iterator(backups.path())) {
            const std::string name = entry.path().stem().string();
            kinds.push_back(name.substr(name.find('-', name.find('_')) + 1));
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    // After a write, the radio serves what it received, as a real one does; `change` may
    // alter it first.
    void ServeWhatWasWritten(const std::function<void(ScriptedRadio&)>& change = {}) {
        far.onRequest = [this, change](std::uint8_t command) {
            if (command == Kln3Frame::kCmdReadRequest && far.endReceived) {
                far.image.CopyFrom(far.received);
                if (change) {
                    change(far);
                }
            }
        };
    }

    TempFolder backups;
    TessarnDocument document;
    Changes changes;
    RecordingLink link;
    FakeClock clock;
    CloneStack stack{document.Master(), link, clock};
    SteppedClonePump pump{stack.poll(), clock};
    CloneService service{document, stack, pump};
    ScriptedRadio far;
    Observer observer{service};
};

const std::string kWritten = "Clone writing succeeded.";
const std::string kVerified =
    "Clone writing succeeded. Verified: the radio holds what was written.";

TEST(CloneServiceFakeLinkTest, TellsEachOutcomeAndKeepsTheDocumentInOrder) {
    enum class Command { Read, Write, WriteVerify };
    struct Case {
        const char* name;
        std::function<void(ServiceRig&)> arrange;
        Command command;
        std::int32_t stopAt;
        CloneService::Result result;
        std::string headline;             // the first line of the text told ("" for none)
        std::vector<std::string> backups; // the kinds made, alphabetically
    };
    const auto none = [](ServiceRig&) {};
    const auto readsBack = [](ServiceRig& r) { r.ServeWhatWasWritten(); };
    const Case cases[] = {
        {"read", none, Command::Read, -1, CloneService::Result::Done, "", {"read"}},
        {"read short of a packet",
         [](ServiceRig& r) { r.far.skipPacketAt = 0x1000; },
         Command::Read,
         -1,
         CloneService::Result::Failed,
         "There is not enough data.",
         {}},
        {"read stopped", none, Command::Read, 0x400, CloneService::Result::Stopped, "", {}},
        {"write", none, Command::Write, -1, CloneService::Result::Done, kWritten, {"write"}},
        {"write refused",
         [](ServiceRig& r) { r.far.writeResult = 0x01; },
         Command::Write,
         -1,
         CloneService::Result::Failed,
         "Cannot write cloning data.",
         {}},
        {"write stopped",
         none,
         Command::Write,
         0x400,
         CloneService::Result::Stopped,
         Headline(CloneStopText::WriteStoppedText()),
         {}},
        {"verified",
         readsBack,
         Command::WriteVerify,
         -1,
         CloneService::Result::Done,
         kVerified,
         {"write-verified"}},
        {"verify mismatch",
         [](ServiceRig& r) {
             r.ServeWhatWasWritten([](ScriptedRadio& radio) {
                 (void)radio.image.WriteByte(0x35, radio.image.ReadByte(0x35) ^ 0xFF);
             });
         },
         Command::WriteVerify,
         -1,
         CloneService::Result::VerifyFailed,
         "Verify failed: the radio holds something other than what was written (written -> "
         "read back):",
         {"verify", "write"}},
        {"read back fails",
         [](ServiceRig& r) {
             r.ServeWhatWasWritten([](ScriptedRadio& radio) { radio.skipPacketAt = 0xE0; });
         },
         Command::WriteVerify,
         -1,
         CloneService::Result::NotVerified,
         "Written, but not verified: the radio could not be read back.",
         {"write-unverified"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRig r;
        c.arrange(r);
        r.observer.stopAt = c.stopAt;
        const clsZazEeprom before = r.Image();
        ASSERT_EQ(r.document.Master().MatrixObj().MtxExpOn(), 0);

        CloneService::Outcome outcome;
        switch (c.command) {
        case Command::Read:
            outcome = r.service.Read();
            break;
        case Command::Write:
        case Command::WriteVerify:
            outcome = r.service.Write(r.service.CheckWrite(), CloneService::Accepted::Shown,
                                      c.command == Command::WriteVerify);
            break;
        }

        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(Headline(outcome.text), c.headline) << outcome.text;
        EXPECT_EQ(r.BackupKinds(), c.backups);
        EXPECT_TRUE(r.observer.notes.empty());
        EXPECT_EQ(r.observer.captions.size(), c.command == Command::WriteVerify ? 2u : 1u);
        EXPECT_EQ(r.observer.ended, r.observer.captions.size());
        EXPECT_FALSE(r.service.Running());
        EXPECT_FALSE(r.link.IsOpen());
        // The radio's expanded receive stays in the band plan, as after every contact.
        EXPECT_EQ(r.document.Master().MatrixObj().MtxExpOn(), 1);
        const bool replaced = c.command == Command::Read && outcome.ok();
        if (replaced) {
            EXPECT_TRUE(r.document.Master().Radio().eepImage.IsSameAs(r.far.image));
            EXPECT_EQ(r.document.Master().Channel(ChannelRef::Memory(5)).Name(), "RADIO");
            EXPECT_EQ(r.document.UndoLabel(), "Read");
            EXPECT_TRUE(r.document.Edited());
            EXPECT_EQ(r.changes.seen, std::vector<DocumentChange>{DocumentChange::Replaced});
        } else {
            // Whatever the read's check of the radio touched is put back; the view is told
            // that the band plan changed.
            EXPECT_TRUE(r.document.Master().Radio().eepImage.IsSameAs(before));
            EXPECT_EQ(r.document.UndoLabel(), "");
            EXPECT_EQ(r.changes.seen, std::vector<DocumentChange>{DocumentChange::BandPlan});
        }
        if (c.result == CloneService::Result::Done && c.command != Command::Read) {
            EXPECT_EQ(r.far.packetsReceived, kPacketsOfAWrite);
            EXPECT_TRUE(r.far.received.IsSameAs(r.stack.sequence().SentImage()));
        }
    }
}

// Cancel in the progress dialog stops a read at once; a write only when the user says yes to the
// question, and then the radio is partly written.
TEST(CloneServiceFakeLinkTest, AStopAsksFirstOnlyWhenItWouldLeaveTheRadioPartlyWritten) {
    struct Case {
        const char* name;
        bool write;
        bool confirm;
        CloneService::Result result;
        std::size_t questions;
    };
    const Case cases[] = {
        {"read", false, true, CloneService::Result::Stopped, 0},
        {"write, the user goes on", true, false, CloneService::Result::Done, 1},
        {"write, the user stops it", true, true, CloneService::Result::Stopped, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRig r;
        r.observer.cancelAt = 0x400;
        r.observer.confirmStop = c.confirm;

        const CloneService::Outcome outcome =
            c.write ? r.service.Write(r.service.CheckWrite(), CloneService::Accepted::Shown, false)
                    : r.service.Read();

        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(r.observer.questions,
                  std::vector<std::string>(c.questions, CloneStopText::StopWriteQuestion()));
        EXPECT_FALSE(r.link.IsOpen());
        if (c.write && c.result == CloneService::Result::Stopped) {
            EXPECT_EQ(outcome.text, CloneStopText::WriteStoppedText());
            EXPECT_TRUE(r.service.WriteStarted());
            EXPECT_GT(r.far.packetsReceived, 0);
            EXPECT_LT(r.far.packetsReceived, kPacketsOfAWrite);
        }
    }
}

// A write is checked again against the radio that answers: what its band plan leaves out beyond
// what the user accepted holds the write before anything is sent; accepted, the same write goes
// out. Accepting anything (--allow-dropped) sends it at once.
TEST(CloneServiceFakeLinkTest, TheRadiosOwnBandPlanHoldsAWriteUntilItsFindingsAreAccepted) {
    const std::string dropped =
        "Memory 203: 999.000000 MHz, outside this radio's bands for version 1";
    for (const auto accepted : {CloneService::Accepted::Shown, CloneService::Accepted::Anything}) {
        SCOPED_TRACE(accepted == CloneService::Accepted::Shown ? "shown" : "anything");
        ServiceRig r;
        r.document.Master().MatrixObj().setMtxExpOn(1);
        r.document.RebuildRecords();
        PutChannel(r.document, 203, 99900000, "EXP");
        r.far.info[24] = 0x00; // no transmit inhibits
        r.far.info[25] = 0x00; // and no expanded receive
        const PreWriteReport checked = r.service.CheckWrite();
        ASSERT_TRUE(checked.Empty()) << "the document's own plan keeps the channel";

        CloneService::Outcome outcome = r.service.Write(checked, accepted, false);

        if (accepted == CloneService::Accepted::Shown) {
            ASSERT_EQ(outcome.result, CloneService::Result::Held);
            EXPECT_EQ(Headline(outcome.text),
                      "The radio reports expanded receive OFF; this document was made for ON.");
            ASSERT_EQ(outcome.findings.dropped.size(), 1u);
            EXPECT_EQ(outcome.findings.dropped[0].Text(), dropped);
            EXPECT_EQ(r.link.CountOf(E3), 0u) << "a held write sent its request";
            EXPECT_EQ(r.far.packetsReceived, 0);
            EXPECT_FALSE(r.link.IsOpen());
            EXPECT_TRUE(r.BackupKinds().empty());

            outcome = r.service.Write(outcome.findings, accepted, false);
        }

        ASSERT_EQ(outcome.result, CloneService::Result::Done) << outcome.text;
        EXPECT_NE(outcome.text.find("1 channel the radio cannot use was not written."),
                  std::string::npos)
            << outcome.text;
        // Not asked about before: the text names the radio's other plan and the channel.
        const bool named = accepted == CloneService::Accepted::Anything;
        EXPECT_EQ(outcome.text.find("expanded receive OFF") != std::string::npos, named);
        EXPECT_EQ(outcome.text.find(dropped) != std::string::npos, named);
        EXPECT_EQ(r.far.packetsReceived, kPacketsOfAWrite);
        EXPECT_EQ(r.document.Master().Channel(ChannelRef::Memory(203)).Name(), "EXP")
            << "the document lost it";
        EXPECT_EQ(r.BackupKinds(), std::vector<std::string>{"write"});
    }
}

// The service command runs only with its option, and the sequence's service mode is unlocked
// for that command alone.
TEST(CloneServiceFakeLinkTest, TheServiceCommandUnlocksTheServiceModeForItselfAlone) {
    ServiceRig r;
    const clsZazEeprom before = r.Image();
    EXPECT_EQ(r.service.Service().result, CloneService::Result::Refused);
    EXPECT_TRUE(r.link.written.empty());

    r.document.Master().setAdjustOn(true);
    bool unlockedWhileRunning = true;
    r.observer.onProgress = [&r, &unlockedWhileRunning] {
        unlockedWhileRunning = unlockedWhileRunning && r.stack.sequence().ServiceModeEnabled();
    };
    const CloneService::Outcome outcome = r.service.Service();

    EXPECT_EQ(outcome.result, CloneService::Result::Done) << outcome.text;
    EXPECT_EQ(outcome.text, "");
    EXPECT_TRUE(unlockedWhileRunning);
    EXPECT_FALSE(r.stack.sequence().ServiceModeEnabled());
    EXPECT_EQ(r.link.CountOf(E8), 1u);
    EXPECT_EQ(r.far.packetsReceived, kPacketsOfAWrite);
    EXPECT_TRUE(r.document.Master().Radio().eepImage.IsSameAs(before));
}

TEST(CloneServiceFakeLinkTest, InformationAndTheInitialSetupAskTheRadio) {
    {
        ServiceRig r;
        const CloneService::Outcome outcome = r.service.Information();
        EXPECT_EQ(outcome.result, CloneService::Result::Done);
        EXPECT_EQ(outcome.text, "Model : Dravian\r\n\r\nComment : HANDHELD TRI-BND");
        EXPECT_EQ(r.observer.captions, std::vector<std::string>{"Information"});
    }
    {
        ServiceRig r;
        r.far.info[23] = 3; // the radio's version, without options
        r.far.info[24] = 0x00;
        r.far.info[25] = 0x00;
        const CloneService::Outcome outcome = r.service.InitInfo();
        EXPECT_EQ(outcome.result, CloneService::Result::Done);
        EXPECT_EQ(r.document.Master().MatrixObj().MtxVerNo(), 3);
        TessarnDocument factory;
        StartVersion(factory, 3);
        EXPECT_TRUE(r.document.Master().Radio().eepImage.IsSameAs(
            factory.Master().Radio().eepImage)); // a new document of the radio's version
        EXPECT_EQ(r.changes.seen, std::vector<DocumentChange>{DocumentChange::Replaced});
    }
}

// A port that cannot be opened fails the operation with the clone error message, told once, as
// its outcome.
TEST(CloneServiceFakeLinkTest, APortThatCannotOpenIsTheOutcomeOnce) {
    ServiceRig r;
    r.link.refuseOpen = true;
    const clsZazEeprom before = r.Image();

    const CloneService::Outcome outcome = r.service.Read();

    EXPECT_EQ(outcome.result, CloneService::Result::Failed);
    EXPECT_EQ(Headline(outcome.text), "Cannot access COM1.");
    EXPECT_TRUE(r.observer.notes.empty());
    EXPECT_TRUE(r.document.Master().Radio().eepImage.IsSameAs(before));
    EXPECT_TRUE(r.link.written.empty());
    EXPECT_FALSE(r.service.Running());
}

} // namespace
