// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/clsZazKln3Sequence.h"
#include "clone/CloneErrorText.h"
#include "clone/ClonePort.h"
#include "clone/Kln3Frame.h"
#include "support/FakeClock.h"
#include "support/RadioFrames.h"
#include "support/ScriptedRadio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace SequenceDoubles;
using Commands = std::vector<std::uint8_t>;
using Seq = clsZazKln3Sequence;

// Command bytes as they appear in the frames the sequence writes; the tests compare the recorded
// commands against runs of them, e.g. a plain write must show E0 E3 E4 E5 once collapsed.
constexpr std::uint8_t E0 = 0xE0, E2 = 0xE2, E3 = 0xE3, E4 = 0xE4, E5 = 0xE5, E8 = 0xE8;

// Takes the failure the way the main window does (before resetting) and resets like it.
class RecordingReport : public ICloneErrorReport {
public:
    // Counted so each test can check that a failure is reported exactly once, also after further
    // ticks.
    int calls = 0;
    // Copied during the call, because the reset below may clear what the sequence holds.
    CloneFailure failure;
    // Built from the copied failure so tests can check the headline the user would read.
    std::string text;
    // Cleared by a test that needs the sequence left as it failed, to see that it does not report
    // a second time on its own.
    bool resetLikeTheWindow = true;

    void MsgBoxCloneErr(clsZazKln3Sequence& sequence) override {
        ++calls;
        failure = sequence.Failure();
        text = CloneErrorText(failure);
        if (resetLikeTheWindow) {
            // Resets to the port the sequence already uses, so a later operation on the same bench
            // reopens that port.
            sequence.easyReset(sequence.ComPortNo());
        }
    }
};

// Runs of the same command collapsed to one entry: E0 E3 E4 E4 E4 E5 → E0 E3 E4 E5.
Commands Collapsed(const Commands& commands) {
    Commands runs;
    for (std::uint8_t c : commands) {
        // A new entry starts only when the command differs from the last one kept, so E0 E3 E0
        // keeps both E0 entries.
        if (runs.empty() || runs.back() != c) {
            runs.push_back(c);
        }
    }
    return runs;
}

std::string HeadlineOf(const std::string& text) {
    // With no CRLF, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find("\r\n"));
}

// Everything a clone operation touches, wired together as the program does.
struct CloneBench {
    RecordingLink link;
    FakeClock clock{0x7FFFF000}; // close to the wrap of the tick count
    // Members are built in declaration order, so link and clock must come before port, and port,
    // radio, checks and clock before seq.
    ClonePort port{link, clock};
    clsZazRadio radio;
    FakeCloneChecks checks;
    Seq seq{port, radio, checks, clock};
    // Scripted far end; it is attached to the link in the constructor so it answers whatever
    // frames the sequence writes.
    ScriptedRadio far;
    RecordingReport report;
    clsZazEeprom userImage; // the document before the operation

    CloneBench() {
        radio.setRadioNameM("2507");
        radio.setRadionameS("0001");
        // One entry ending at 0x2D3F; the read test expects the driver's last address to be
        // 0x2D3F, and a write fails with error 5 when the image is cut to 0x1000.
        radio.cloneWriteAdrList_Add(0, 0x2D3F);
        (void)radio.eepImage.FillBlock(0, 0x5A, 0x100);
        (void)radio.eepImage.WriteBlock(kMarkerAddress, Marker());
        // Snapshot taken after the marker is written; a case that changes radio.eepImage on
        // purpose copies it again so the change is not taken for the sequence's doing.
        userImage.CopyFrom(radio.eepImage);
        far.AttachTo(link);
        seq.setErrorReport(&report);
        // Port 1 is the one the information test expects in link.openings.
        seq.easyReset(1);
    }

    // One tick of the poll timer: received bytes to the driver, its time-outs, the sequence.
    void Tick() {
        // Poll runs before task so bytes that arrived are seen by the sequence in the same tick.
        port.Poll();
        seq.task();
        // Every tick is 50 ms of fake time; starting 0x1000 ms before the wrap, a run of about 82
        // ticks crosses it, so long operations are also tested across the wrap.
        clock.Advance(50);
    }

    void RunToIdle() {
        // Capped at 10000 ticks (500 s of fake time) so a sequence that never ends fails the
        // assert instead of hanging the test.
        for (int i = 0; i < 10000 && seq.OpRunning(); ++i) {
            Tick();
        }
        // An ASSERT in a helper returns only from the helper; the calling test goes on.
        ASSERT_FALSE(seq.OpRunning());
        EXPECT_EQ(seq.Operation(), Seq::kOpNone);
    }

    void Start(std::int16_t operation) {
        switch (operation) {
        case Seq::kOpInitInfo:
            seq.easyCloneInitInfo();
            break;
        case Seq::kOpInfo:
            seq.easyCloneInfo();
            break;
        case Seq::kOpRead:
            seq.easyCloneRead();
            break;
        case Seq::kOpWrite:
            seq.easyCloneWrite();
            break;
        // The enable flag is set first because easySendE8 returns 1 and starts nothing while it is
        // off.
        case Seq::kOpService:
            seq.setServiceModeEnabled(true);
            ASSERT_EQ(seq.easySendE8(), 0);
            break;
        }
    }

    void ExpectDocumentUntouched() {
        EXPECT_TRUE(radio.eepImage.IsSameAs(userImage)) << "the working image changed";
    }

    void ExpectReportedOnce(std::int16_t error) {
        EXPECT_EQ(seq.error(), error);
        EXPECT_EQ(report.calls, 1);
        EXPECT_EQ(report.failure.sequenceError, error);
        // Whether the report's reset or the sequence closed it, a failed operation must leave the
        // port closed.
        EXPECT_FALSE(link.IsOpen());
    }

    // Sets up the transmit buffer to be full from the moment the radio sees that request.
    void FillBufferOn(std::uint8_t command) {
        far.onRequest = [this, command](std::uint8_t c) {
            if (c == command) {
                // With no free bytes the link stays open but takes nothing more, which the
                // sequence sees as its request refused.
                link.bytesFree = 0;
            }
        };
    }
};

// Tests use the bench members directly; cases that need a fresh start build their own CloneBench.
class SequenceTest : public ::testing::Test, protected CloneBench {};

TEST_F(SequenceTest, InformationAsksTheRadioAndKeepsItsAnswer) {
    seq.easyCloneInfo();
    EXPECT_TRUE(seq.OpRunning());
    // The request is written by easyCloneInfo itself, before any Tick.
    ASSERT_EQ(link.written.size(), 1u);
    EXPECT_EQ(link.written[0],
              (ByteString{0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x25, 0x07, 0x00, 0x00, 0xFD}));
    RunToIdle();

    EXPECT_EQ(seq.error(), 0);
    EXPECT_EQ(report.calls, 0);
    // The checks were handed the same answer frame the sequence keeps for its caller.
    EXPECT_EQ(checks.lastAnsInfo, RadioFrames::InfoAnswerFrame());
    EXPECT_EQ(seq.ansInfo(), RadioFrames::InfoAnswerFrame());
    EXPECT_EQ(seq.ansNameM(), "2507");
    EXPECT_EQ(seq.ansNameS(), "0001");
    ASSERT_EQ(link.openings.size(), 1u);
    EXPECT_EQ(link.openings[0].port, 1);
    EXPECT_EQ(link.openings[0].baud, 9600);
    EXPECT_TRUE(link.IsOpen()) << "with no hold time the port stays open until the next reset";
    ExpectDocumentUntouched();
}

TEST_F(SequenceTest, EveryOperationRunsItsChainOfChecksAndFrames) {
    struct Case {
        std::int16_t operation;
        std::vector<std::string> checks;
        Commands frames;
    };
    const Case cases[] = {
        {Seq::kOpInitInfo, {"InitInfo"}, {E0}},
        {Seq::kOpInfo, {"ReadOrInfo"}, {E0}},
        {Seq::kOpRead, {"ReadOrInfo"}, {E0, E2}},
        {Seq::kOpWrite, {"Write"}, {E0, E3, E4, E5}},
        {Seq::kOpService, {"ReadOrInfo"}, {E8, E0, E3, E4, E5}},
    };
    for (const Case& c : cases) {
        // The bench is shared by all cases, so recorded frames and check calls are cleared and the
        // sequence reset before each one.
        SCOPED_TRACE(c.operation);
        link.written.clear();
        checks.calls.clear();
        seq.easyReset(1);
        Start(c.operation);
        RunToIdle();
        EXPECT_EQ(seq.error(), 0);
        EXPECT_EQ(checks.calls, c.checks);
        // Collapsed because data commands repeat once per packet; only the order of frame kinds is
        // compared, e.g. the service case sends E8 before the usual write chain.
        EXPECT_EQ(Collapsed(link.Commands()), c.frames);
    }
    // Checked once after the loop: no case may have reported a failure.
    EXPECT_EQ(report.calls, 0);
}

// The read's image is the sequence's own, for its caller to take; the working image (the
// document) is not the read's to change.
TEST_F(SequenceTest, ReadBringsTheRadiosImageWithoutTouchingTheWorkingImage) {
    seq.easyCloneRead();
    RunToIdle();

    EXPECT_EQ(seq.error(), 0);
    EXPECT_EQ(report.calls, 0);
    EXPECT_TRUE(seq.ReadImage().IsSameAs(far.image));
    ExpectDocumentUntouched();
    // Matches the end entered with cloneWriteAdrList_Add in the bench constructor.
    EXPECT_EQ(port.driver().lastEeAdr(), 0x2D3F);
    // Two frames only: the information request, then the read request checked below; the data
    // comes from the radio.
    ASSERT_EQ(link.written.size(), 2u);
    EXPECT_EQ(RadioFrames::Body(link.written[1]),
              (ByteString{0xEE, 0xEF, 0xE2, 0x25, 0x07, 0x00, 0x01}));
}

// Whatever goes wrong in a read, the user's image stays as it was and one error is reported.
TEST_F(SequenceTest, FailedReadNeverTouchesTheWorkingImage) {
    struct Case {
        const char* name;
        std::function<void(CloneBench&)> arrange;
        std::int16_t driverError;
        std::int16_t error;
    };
    // Driver error and sequence error per case, e.g. a missing packet gives 4 and 6, a missing
    // format marker 0 and 5, another model 0 and 1.
    const Case cases[] = {
        {"one packet missing", [](CloneBench& t) { t.far.skipPacketAt = 0x1000; }, 4, 6},
        {"radio stops mid-stream", [](CloneBench& t) { t.far.stopAfterPackets = 100; }, 2, 6},
        {"data without format marker",
         [](CloneBench& t) { (void)t.far.image.WriteByte(kMarkerAddress + 3, '?'); }, 0, 5},
        {"read request refused with the port open", [](CloneBench& t) { t.FillBufferOn(E0); }, 0,
         6},
        {"port overflow during the read",
         [](CloneBench& t) {
             // The overflow is raised while the read request E2 is answered and reset to false for
             // every other request.
             t.far.onRequest = [&t](std::uint8_t c) { t.link.overflow = c == E2; };
         },
         0, 6},
        {"radio of another model", [](CloneBench& t) { t.checks.infoResult = 1; }, 0, 1},
        {"radio silent", [](CloneBench& t) { t.far.silent = true; }, 2, 6},
    };
    for (const Case& c : cases) {
        // A fresh bench per case, so faults arranged for one case cannot leak into the next.
        CloneBench t;
        c.arrange(t);
        t.seq.easyCloneRead();
        t.RunToIdle();
        SCOPED_TRACE(c.name);
        t.ExpectDocumentUntouched();
        t.ExpectReportedOnce(c.error);
        EXPECT_EQ(t.report.failure.driverLastError, c.driverError);
    }
}

// The port closed under a running read (as the platform does on a port fault) ends the
// driver's transaction without an error code; the gap in the data must still stop the read,
// even though the format marker arrived.
TEST_F(SequenceTest, ReadCutShortWithoutDriverErrorIsNoSuccess) {
    far.skipPacketAt = 0x20;
    // With no end from the radio the read is still running when the port is closed below.
    far.endAfterStream = false;
    seq.easyCloneRead();
    for (int i = 0; i < 5; ++i) {
        Tick();
    }
    // Pins that the port is closed during the read, after its single read request, not before it.
    ASSERT_EQ(link.CountOf(E2), 1u);
    port.setcomOpen(false);
    RunToIdle();
    ExpectDocumentUntouched();
    ExpectReportedOnce(6);
}

TEST_F(SequenceTest, WriteSendsThePreparedImageButLeavesTheDocumentAlone) {
    // The preparation hook changes the working image; the radio must receive that change while the
    // document afterwards still equals userImage.
    checks.prepareForWrite = [this] { (void)radio.eepImage.WriteByte(0x2D1E, 0x42); };
    clsZazEeprom prepared;
    prepared.CopyFrom(radio.eepImage);
    (void)prepared.WriteByte(0x2D1E, 0x42);

    seq.easyCloneWrite();
    RunToIdle();

    EXPECT_EQ(seq.error(), 0);
    EXPECT_EQ(report.calls, 0);
    // Number of data packets the scripted radio counted for the bench's image and write list.
    EXPECT_EQ(far.packetsReceived, 362);
    EXPECT_TRUE(far.endReceived);
    EXPECT_TRUE(far.received.IsSameAs(prepared));
    ExpectDocumentUntouched();
    EXPECT_EQ(RadioFrames::Body(link.written[1]),
              (ByteString{0xEE, 0xEF, 0xE3, 0x25, 0x07, 0x00, 0x01}));
}

// The write gate sees the image prepared for the radio after the information check and before
// the write request: its "no" ends the write with nothing sent, the port closed and no failure
// reported; its "yes" lets that very image go out.
TEST_F(SequenceTest, TheWriteGateHoldsAWriteBeforeItsRequestOrLetsThePreparedImageGo) {
    class Gate : public IWriteGate {
    public:
        bool allow = false;
        int asked = 0;
        // Copy of what the gate was shown, compared with what the radio received when the write is
        // allowed.
        clsZazEeprom seen;
        bool WriteMayStart(const clsZazEeprom& prepared) override {
            ++asked;
            seen.CopyFrom(prepared);
            return allow;
        }
    };
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "allowed" : "held");
        // Each answer runs on a fresh bench so the held case cannot affect the allowed one.
        CloneBench t;
        Gate gate;
        gate.allow = allow;
        t.seq.setWriteGate(&gate);
        t.checks.prepareForWrite = [&t] { (void)t.radio.eepImage.WriteByte(0x2D1E, 0x42); };

        t.seq.easyCloneWrite();
        t.RunToIdle();

        EXPECT_EQ(gate.asked, 1);
        // 0x42 is written by prepareForWrite, so seeing it proves the gate is asked after
        // preparation.
        EXPECT_EQ(gate.seen.ReadByte(0x2D1E), 0x42) << "the gate saw the image unprepared";
        EXPECT_EQ(t.seq.WriteHeld(), !allow);
        EXPECT_EQ(t.seq.WriteStarted(), allow);
        EXPECT_EQ(t.seq.error(), 0);
        EXPECT_EQ(t.report.calls, 0);
        // A held write sends only the information request E0.
        const Commands sent = allow ? Commands{E0, E3, E4, E5} : Commands{E0};
        EXPECT_EQ(Collapsed(t.link.Commands()), sent);
        if (allow) {
            EXPECT_TRUE(t.far.received.IsSameAs(gate.seen));
        } else {
            EXPECT_FALSE(t.link.IsOpen()) << "a held write left the port open";
        }
        t.ExpectDocumentUntouched();
    }
}

// A write goes out only after its checks passed; a failure after that is never success.
TEST_F(SequenceTest, FailedWriteIsReportedAndNeverSendsAnUncheckedImage) {
    struct Case {
        const char* name;
        std::function<void(CloneBench&)> arrange;
        bool dataSent;
        std::int16_t driverError;
        std::int16_t error;
    };
    const Case cases[] = {
        {"version differs", [](CloneBench& t) { t.checks.infoResult = 3; }, false, 0, 3},
        {"image without format marker",
         [](CloneBench& t) {
             (void)t.radio.eepImage.WriteByte(kMarkerAddress, 0);
             // The snapshot is taken again so the deliberate damage is part of the document, not a
             // change by the sequence.
             t.userImage.CopyFrom(t.radio.eepImage);
         },
         false, 0, 5},
        {"preparation damages the marker",
         [](CloneBench& t) {
             t.checks.prepareForWrite = [&t] { (void)t.radio.eepImage.WriteByte(0x2D3F, 0); };
         },
         false, 0, 5},
        {"image shorter than the write list",
         [](CloneBench& t) {
             // 0x1000 is below the 0x2D3F end of the bench's write list.
             t.radio.eepImage.seteeSize(0x1000);
             t.userImage.CopyFrom(t.radio.eepImage);
         },
         false, 0, 5},
        {"write request refused with the port open", [](CloneBench& t) { t.FillBufferOn(E0); },
         false, 0, 6},
        {"radio refuses the data", [](CloneBench& t) { t.far.writeResult = 0x01; }, true, 7, 6},
    };
    for (const Case& c : cases) {
        CloneBench t;
        c.arrange(t);
        t.seq.easyCloneWrite();
        t.RunToIdle();
        SCOPED_TRACE(c.name);
        t.ExpectDocumentUntouched();
        t.ExpectReportedOnce(c.error);
        EXPECT_EQ(t.report.failure.driverLastError, c.driverError);
        // dataSent separates failures before the write request (no E3, no packets) from the radio
        // refusing data it already received.
        EXPECT_EQ(t.link.CountOf(E3) > 0, c.dataSent);
        EXPECT_EQ(t.far.packetsReceived > 0, c.dataSent);
    }
}

// After the last packet the radio's result is awaited for the write-result wait (20 s unless
// set); a radio that never answers fails the write then, not before.
TEST_F(SequenceTest, UnansweredWriteEndFailsOnlyAfterTheResultWait) {
    struct Case {
        std::int32_t setWait; // 0 = keep the default
        std::int32_t wait;
    };
    // The default wait of 20000 ms, and a set wait of 300 ms.
    for (const Case& c : {Case{0, 20000}, Case{300, 300}}) {
        SCOPED_TRACE(c.wait);
        CloneBench t;
        t.far.resultAfterEnd = false;
        if (c.setWait != 0) {
            t.seq.setWriteResultWait(c.setWait);
        }
        t.seq.easyCloneWrite();
        // Ticks until the radio has the end of the data; from there the result wait runs.
        for (int i = 0; i < 10000 && !t.far.endReceived; ++i) {
            t.Tick();
        }
        ASSERT_TRUE(t.far.endReceived);
        // Unsigned subtraction in waited() stays correct if the tick count wraps between the two
        // readings.
        const std::uint32_t endSent = static_cast<std::uint32_t>(t.clock.TickCount());
        const auto waited = [&t, endSent] {
            return static_cast<std::uint32_t>(t.clock.TickCount()) - endSent;
        };
        // Ticks until just short of the wait; the operation must still be running at that point.
        while (t.seq.OpRunning() && waited() < static_cast<std::uint32_t>(c.wait)) {
            t.Tick();
        }
        EXPECT_TRUE(t.seq.OpRunning()) << "gave up after " << waited() << " ms";
        t.RunToIdle();
        EXPECT_LE(waited(), static_cast<std::uint32_t>(c.wait) + 100); // within two ticks
        t.ExpectDocumentUntouched();
        t.ExpectReportedOnce(Seq::kErrCommunication);
        EXPECT_EQ(t.report.failure.driverLastError, clsZazKln3Drv::kErrNoAnswer);
        EXPECT_EQ(HeadlineOf(t.report.text), "No answer from transceiver.");
    }
}

TEST_F(SequenceTest, InformationFailuresGiveTheirCodesAndMessages) {
    struct Case {
        const char* name;
        std::function<void(CloneBench&)> arrange;
        std::int16_t error;
        const char* headline;
    };
    const Case cases[] = {
        {"another model", [](CloneBench& t) { t.checks.infoResult = 1; }, 1, "Cannot Clone."},
        {"no version", [](CloneBench& t) { t.checks.infoResult = 4; }, 4, "Illegal Information."},
        {"version differs", [](CloneBench& t) { t.checks.infoResult = 3; }, 3,
         "Version number does not match."},
        {"no echo",
         [](CloneBench& t) {
             t.link.echo = false;
             t.far.silent = true;
         },
         6, "Cannot access COM port."},
        {"no answer", [](CloneBench& t) { t.far.silent = true; }, 6, "No answer from transceiver."},
        {"port cannot be opened", [](CloneBench& t) { t.link.refuseOpen = true; }, 6,
         "Cannot access COM3."},
        {"request refused with the port open", [](CloneBench& t) { t.link.bytesFree = 0; }, 6,
         "Cannot Clone."},
        {"buffer overflow",
         [](CloneBench& t) { t.far.onRequest = [&t](std::uint8_t) { t.link.overflow = true; }; }, 6,
         "COM buffer Overflow."},
    };
    for (const Case& c : cases) {
        CloneBench t;
        c.arrange(t);
        // Port 3 so the open failure's message names COM3.
        t.seq.easyReset(3);
        t.seq.easyCloneInfo();
        t.RunToIdle();
        SCOPED_TRACE(c.name);
        t.ExpectReportedOnce(c.error);
        EXPECT_EQ(HeadlineOf(t.report.text), c.headline);
        // No case may get as far as a read or write data request.
        EXPECT_EQ(t.link.CountOf(E2) + t.link.CountOf(E3), 0u);
    }
}

TEST_F(SequenceTest, AbortClosesThePortAndReportsOnlyOnce) {
    // Without the report's reset the sequence stays as it failed; the 40 extra ticks check that it
    // neither reports again nor goes on to the read request.
    report.resetLikeTheWindow = false;
    checks.infoResult = 2;
    seq.easyCloneRead();
    RunToIdle();
    for (int i = 0; i < 40; ++i) {
        Tick();
    }
    EXPECT_EQ(report.calls, 1);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(seq.error(), 2);
    EXPECT_EQ(link.CountOf(E2), 0u);
}

TEST_F(SequenceTest, HeldPortClosesOnlyAfterTheHoldTime) {
    seq.comHoldReload(500);
    seq.easyCloneInfo();
    RunToIdle();
    // Nine ticks add 450 ms, still inside the 500 ms hold; the two more ticks below pass it.
    for (int elapsed = 0; elapsed < 450; elapsed += 50) {
        Tick();
    }
    EXPECT_TRUE(link.IsOpen());
    Tick();
    Tick();
    EXPECT_FALSE(link.IsOpen());
}

TEST_F(SequenceTest, ServiceCommandIsRefusedUnlessEnabled) {
    EXPECT_FALSE(seq.ServiceModeEnabled());
    EXPECT_EQ(seq.easySendE8(), 1);
    EXPECT_FALSE(seq.OpRunning());
    seq.setOperation(Seq::kOpService); // the generic route is closed as well
    seq.start();
    RunToIdle();
    // Neither the refused easySendE8 nor the generic start wrote anything.
    EXPECT_TRUE(link.written.empty());
}

TEST_F(SequenceTest, ServiceCommandReopensAt38400AndRetriesTheInformationRequest) {
    // A silent radio makes the information request repeat until it fails.
    far.silent = true;
    seq.setServiceModeEnabled(true);
    ASSERT_EQ(seq.easySendE8(), 0);
    RunToIdle();

    // The E8 request body followed by a fixed tail, compared byte for byte.
    ByteString service{0xEE, 0xEF, 0xE8, 0x25, 0x07, 0x00, 0x01};
    service = RadioFrames::Concat(service, {0x44, 0x61, 0x83, 0x00, 0x85, 0x0A, 0x06, 0x85, 0x22,
                                            0x16, 0x99, 0x95, 0x88, 0x8B, 0x00, 0x99, 0x20});
    EXPECT_EQ(RadioFrames::Body(link.written[0]), service);
    // With the radio silent the information request goes out six times before the operation fails.
    EXPECT_EQ(link.CountOf(E0), 6u);
    // The first opening at 9600 carries the service frame; the port is then opened again at 38400.
    ASSERT_EQ(link.openings.size(), 2u);
    EXPECT_EQ(link.openings[0].baud, 9600);
    EXPECT_EQ(link.openings[1].baud, 38400);
    ExpectReportedOnce(6);
    EXPECT_EQ(report.failure.driverLastError, 2);
    EXPECT_EQ(link.CountOf(E3), 0u);
}

TEST_F(SequenceTest, UnknownOperationEndsIdleWithoutTraffic) {
    // 9 is used as an unknown operation; start must end idle at once, with no tick.
    seq.setOperation(9);
    seq.start();
    EXPECT_FALSE(seq.OpRunning());
    EXPECT_EQ(seq.Operation(), Seq::kOpNone);
    EXPECT_TRUE(link.written.empty());
}

// The port rules the sequences rely on.
TEST(ClonePortTest, PortNumberBaudAndOpenRules) {
    RecordingLink link;
    FakeClock clock;
    ClonePort port{link, clock};
    EXPECT_FALSE(port.comOpen());

    // 0, 11 and -1 are outside 1..10; each is ignored and 4 kept, while 10 is accepted below.
    for (const std::int16_t rejected : {0, 11, -1}) {
        port.setcomPortNum(4);
        port.setcomPortNum(rejected);
        EXPECT_EQ(port.comPortNum(), 4) << rejected;
    }
    port.setcomPortNum(10);
    EXPECT_EQ(port.comPortNum(), 10);

    port.setcomBaud(38400);
    port.setcomOpen(true);
    port.setcomPortNum(2);
    port.setcomBaud(9600);
    port.setcomOpen(true); // already open: not re-opened with the new values
    ASSERT_EQ(link.openings.size(), 1u);
    EXPECT_EQ(link.openings[0].port, 10);
    EXPECT_EQ(link.openings[0].baud, 38400);

    // Reset closes the port and returns to port 1 at 9600.
    port.Reset();
    EXPECT_FALSE(port.comOpen());
    EXPECT_EQ(port.comPortNum(), 1);
    EXPECT_EQ(port.comBaud(), 9600);
}

TEST(ClonePortTest, FailedOpenStaysAnErrorUntilReset) {
    RecordingLink link;
    FakeClock clock;
    ClonePort port{link, clock};
    link.refuseOpen = true;
    port.setcomOpen(true);
    EXPECT_FALSE(port.comOpen());
    EXPECT_TRUE(port.errCannotOpen());
    EXPECT_TRUE(port.totalError());
    port.setcomOpen(false);
    EXPECT_TRUE(port.totalError()) << "a close does not clear the flag";
    port.Reset();
    EXPECT_FALSE(port.totalError());
}

} // namespace
