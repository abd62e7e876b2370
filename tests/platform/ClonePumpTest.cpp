// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClonePump.h"

#include "clone/ClonePoll.h"
#include "clone/ClonePort.h"
#include "clone/Kln3Frame.h"
#include "clone/clsZazKln3Sequence.h"
#include "platform/EventLoopClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"

#include "FakeSchedulingSystem.h"
#include "PseudoTerminalPair.h"
#include "support/QtTestApp.h"

#include <gtest/gtest.h>

#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A radio at the far end of the pseudo-terminal: echoes every byte (single-wire cable) and,
// when answering, gives the model information for every E0 request.
class PtyRadio {
public:
    explicit PtyRadio(PseudoTerminalPair& pty) : pty_(pty) {
        notifier_ = std::make_unique<QSocketNotifier>(pty.masterFd(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnBytes(); });
    }

    bool echo = true;
    int requests = 0;

    // The cable is pulled: the port's device hangs up.
    void Unplug() {
        notifier_.reset();
        pty_.CloseMaster();
    }

private:
    void OnBytes() {
        const ByteString got = pty_.Receive();
        if (echo) {
            pty_.Send(got);
        }
        pending_.insert(pending_.end(), got.begin(), got.end());
        for (auto end = std::find(pending_.begin(), pending_.end(), Kln3Frame::kTerminator);
             end != pending_.end();
             end = std::find(pending_.begin(), pending_.end(), Kln3Frame::kTerminator)) {
            const ByteString wire(pending_.begin(), end + 1);
            pending_.erase(pending_.begin(), end + 1);
            if (wire.size() > 4 && wire[4] == Kln3Frame::kCmdInfoRequest) {
                ++requests;
                if (echo) {
                    pty_.Send(Kln3Frame::RadioWireFrame(InfoAnswerData()));
                }
            }
        }
    }

    static ByteString InfoAnswerData() {
        ByteString data{Kln3Frame::kCmdInfoAnswer, 0x25, 0x07, 0x00, 0x01};
        const std::string comment = "PUMP TEST RADIO ";
        data.insert(data.end(), comment.begin(), comment.end());
        data.insert(data.end(), {0x01, 0x00, 0x00});
        return data;
    }

    PseudoTerminalPair& pty_;
    std::unique_ptr<QSocketNotifier> notifier_;
    ByteString pending_;
};

class AcceptingChecks : public ICloneChecks {
public:
    std::int16_t RigOpFunc_CheckInfoToInitInfo(const ByteString&) override { return kPass; }
    std::int16_t RigOpFunc_CheckInfoToReadOrInfo(const ByteString&) override { return kPass; }
    std::int16_t RigOpFunc_CheckInfoToWrite(const ByteString&) override { return kPass; }
    std::int16_t RigOpFunc_CheckReadedData(const clsZazEeprom&) const override { return kPass; }
};

class RecordingReport : public ICloneErrorReport {
public:
    void MsgBoxCloneErr(clsZazKln3Sequence& sequence) override {
        failures.push_back(sequence.Failure());
        sequence.easyReset(sequence.ComPortNo());
    }
    std::vector<CloneFailure> failures;
};

class ClonePumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        radio.setRadioNameM("2507");
        radio.setRadionameS("0001");
        sequence.setErrorReport(&report);
        poll.setErrorReport(&report);
        scheduling.privileged = true;
    }

    // What a clone command does: reset onto the port, then start the operation.
    void StartInfo() {
        sequence.easyReset(1);
        port.setcomDevicePath(pty.slavePath());
        sequence.easyCloneInfo();
    }

    // Runs the event loop until the pump has ticked count more times; false when it has not
    // within the bounded wait.
    bool RunTicks(int count) {
        int ticks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&pump, &ClonePump::ticked, [&ticks] { ++ticks; });
        const bool done = ProcessEventsUntil([&ticks, count] { return ticks >= count; });
        QObject::disconnect(counting);
        return done;
    }

    QCoreApplication& app = QtTestApp(); // before anything that needs an event loop
    PseudoTerminalPair pty;
    PtyRadio farEnd{pty};
    SteadyTickSource clock;
    QtSerialLink link;
    ClonePort port{link, clock};
    clsZazRadio radio;
    AcceptingChecks checks;
    clsZazKln3Sequence sequence{port, radio, checks, clock};
    RecordingReport report;
    FakeSchedulingSystem scheduling;
    ClonePoll poll{port, sequence};
    ClonePump pump{link, poll, scheduling, nullptr};
};

TEST_F(ClonePumpTest, ReceivedBytesDriveTheSequenceWithoutWaitingForTheTimer) {
    int ticks = 0;
    QObject::connect(&pump, &ClonePump::ticked, [&] { ++ticks; });
    StartInfo(); // the timer is not running: only the port's arrivals can move things on
    ASSERT_TRUE(ProcessEventsUntil([&] { return !sequence.OpRunning(); }));
    EXPECT_EQ(sequence.error(), 0);
    EXPECT_EQ(sequence.ansNameM(), "2507");
    EXPECT_EQ(farEnd.requests, 1);
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(report.failures.empty());
}

TEST_F(ClonePumpTest, ASilentRadioIsReportedOnceAndThePortCloses) {
    farEnd.echo = false;
    pump.start();
    StartInfo();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !sequence.OpRunning(); }, 5000));
    // Let a few more ticks pass: the failure must not be reported again.
    ASSERT_TRUE(RunTicks(3));
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].driverLastError, clsZazKln3Drv::kErrNoEcho);
    EXPECT_EQ(report.failures[0].sequenceError, clsZazKln3Sequence::kErrCommunication);
    EXPECT_EQ(report.failures[0].portName, pty.slavePath());
    EXPECT_FALSE(port.comOpen());
    EXPECT_EQ(farEnd.requests, 1);
    EXPECT_FALSE(scheduling.RealTime()); // the failure closed the port: the thread is back
    EXPECT_FALSE(scheduling.armed);
}

TEST_F(ClonePumpTest, APortThatCannotOpenIsReportedWithItsName) {
    pump.start();
    sequence.easyReset(1);
    port.setcomDevicePath("/nonexistent/ttyUSB0");
    sequence.easyCloneInfo();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !report.failures.empty(); }));
    ASSERT_TRUE(RunTicks(3));
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_TRUE(report.failures[0].errCannotOpen);
    EXPECT_EQ(report.failures[0].portName, "/nonexistent/ttyUSB0");
    EXPECT_FALSE(sequence.OpRunning());
}

// The thread is real-time exactly while the port is open, whatever ends the clone.
TEST_F(ClonePumpTest, TheThreadIsRaisedWhileThePortIsOpenAndPutBackOnEveryEnd) {
    const ISchedulingSystem::Attributes before = scheduling.attributes;
    const struct {
        const char* what;
        std::function<void()> end;
    } ends[] = {
        {"the clone is reset, as every clone command does at its end",
         [this] { sequence.easyReset(1); }},
        {"the poll loop stops", [this] { pump.stop(); }},
        {"the device goes away", [this] { farEnd.Unplug(); }},
    };
    pump.start();
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        ASSERT_FALSE(scheduling.RealTime());
        StartInfo();
        EXPECT_TRUE(port.comOpen());
        EXPECT_TRUE(scheduling.RealTime());
        EXPECT_TRUE(scheduling.armed);
        EXPECT_EQ(pump.realtime().choice(), RealtimeRaise::Choice::Realtime);
        ASSERT_TRUE(ProcessEventsUntil([&] { return !sequence.OpRunning(); }));
        EXPECT_EQ(sequence.error(), 0);
        end.end();
        ASSERT_TRUE(ProcessEventsUntil([&] { return !scheduling.RealTime(); }));
        EXPECT_EQ(scheduling.attributes, before);
        EXPECT_FALSE(scheduling.armed);
        sequence.easyReset(1);
        pump.start();
    }
}

// A clone operation waits in the pump's event loop: every tick is followed by the caller's step,
// Quit ends the wait, and the poll runs for the operation only unless it ran already (the
// window keeps it running).
TEST_F(ClonePumpTest, TheOperationPumpWaitsForQuitAndLeavesThePollAsItFoundIt) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "poll running already" : "poll stopped");
        if (running) {
            pump.start();
        }
        EventLoopClonePump operationPump(pump);
        StartInfo();
        int steps = 0;
        bool runningWhileWaiting = false;
        bool timedOut = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            operationPump.Quit();
        });
        watchdog.start(5000);
        operationPump.Run([&] {
            ++steps;
            runningWhileWaiting = pump.isActive();
            if (!sequence.OpRunning()) {
                operationPump.Quit();
            }
        });
        ASSERT_FALSE(timedOut);
        EXPECT_FALSE(sequence.OpRunning());
        EXPECT_EQ(sequence.error(), 0);
        EXPECT_GE(steps, 1);
        EXPECT_TRUE(runningWhileWaiting);
        EXPECT_EQ(pump.isActive(), running);
        pump.stop();
    }
    EXPECT_EQ(farEnd.requests, 2);
}

} // namespace
