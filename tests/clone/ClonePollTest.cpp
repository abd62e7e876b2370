// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/ClonePoll.h"

#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "support/FakeClock.h"
#include "support/ScriptedRadio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace SequenceDoubles;

// Takes the failure, and resets the sequence as the clone service does when asked to.
class Report : public ICloneErrorReport {
public:
    bool resets = true;
    std::vector<CloneFailure> failures;
    void MsgBoxCloneErr(clsZazKln3Sequence& sequence) override {
        failures.push_back(sequence.Failure());
        if (resets) {
            sequence.easyReset(sequence.ComPortNo());
        }
    }
};

// Bytes lost on the port while the driver waits for the radio's stream: no step of the sequence
// sees it before the driver's time-out, so the poll reports it on the tick it appears, and the
// port is closed whether the report resets the sequence or not.
TEST(ClonePollTest, APortFailureNoStepReportedIsReportedOnItsTickAndThePortCloses) {
    for (const bool resets : {true, false}) {
        SCOPED_TRACE(resets ? "the report resets" : "the report only tells");
        RecordingLink link;
        FakeClock clock;
        ClonePort port{link, clock};
        clsZazRadio radio;
        radio.setRadioNameM("2507");
        radio.setRadionameS("0001");
        FakeCloneChecks checks;
        clsZazKln3Sequence sequence{port, radio, checks, clock};
        ScriptedRadio far;
        far.endAfterStream = false;
        far.stopAfterPackets = 3;
        far.AttachTo(link);
        Report report;
        report.resets = resets;
        sequence.setErrorReport(&report);
        ClonePoll poll{port, sequence};
        poll.setErrorReport(&report);
        sequence.easyReset(1);
        sequence.easyCloneRead();
        for (int i = 0; i < 5 && link.CountOf(Kln3Frame::kCmdReadRequest) == 0; ++i) {
            poll.Tick();
        }
        ASSERT_TRUE(port.comOpen());
        ASSERT_TRUE(report.failures.empty());

        link.overflow = true;
        poll.Tick();

        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_TRUE(report.failures[0].errOverflow);
        EXPECT_FALSE(port.comOpen());
    }
}

} // namespace
