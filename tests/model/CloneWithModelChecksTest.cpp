// SPDX-License-Identifier: GPL-3.0-or-later
// The clone sequences with the model's own checks against a scripted radio.
#include "MasterFixture.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "model/RigModelChecks.h"
#include "support/FakeClock.h"
#include "support/ScriptedRadio.h"

#include <gtest/gtest.h>

namespace {

using namespace SequenceDoubles;

// The sequence speaks through a port over a recording link to a scripted radio and uses the model
// checks on this master. A fake clock means time moves only when RunToIdle advances it.
class CloneWithModelChecksTest : public MasterTest {
protected:
    RecordingLink link;
    FakeClock clock;
    ClonePort port{link, clock};
    RigModelChecks checks{master};
    clsZazKln3Sequence seq{port, master.Radio(), checks, clock};
    ScriptedRadio far;

    // The far radio answers with version 2 and no option bits and holds the same factory image.
    // Reads and writes therefore fail only where a test changes that.
    CloneWithModelChecksTest() {
        StartVersion(2);
        far.info[23] = 2; // version 2, no options
        far.info[24] = 0;
        far.info[25] = 0;
        far.image.CopyFrom(master.Radio().eepInitial);
        far.AttachTo(link);
        // easyReset(1) comes after AttachTo, so the sequence starts with the far radio already on
        // the link.
        seq.easyReset(1);
    }

    // Each turn polls the port, runs one step and advances the clock by 50. The 10000-turn cap
    // ends a stuck sequence in the assertion rather than a hang.
    void RunToIdle() {
        for (int i = 0; i < 10000 && seq.OpRunning(); ++i) {
            port.Poll();
            seq.task();
            clock.Advance(50);
        }
        ASSERT_FALSE(seq.OpRunning());
    }
};

// The read brings the radio's image for the clone service to hand to the document; the
// working image is not the read's to change.
TEST_F(CloneWithModelChecksTest, ReadBringsTheRadiosImage) {
    (void)far.image.WriteBlock(0x2D20, RadioFrames::Text("RADIO'S COMMENT "));
    clsZazEeprom before;
    before.CopyFrom(image());
    seq.easyCloneRead();
    RunToIdle();
    EXPECT_EQ(seq.error(), 0);
    EXPECT_TRUE(seq.ReadImage().IsSameAs(far.image));
    EXPECT_TRUE(image().IsSameAs(before));
}

TEST_F(CloneWithModelChecksTest, ReadOfDataWithoutTheMarkerIsRefused) {
    (void)far.image.WriteByte(0x2D31, '?');
    clsZazEeprom before;
    before.CopyFrom(image());
    seq.easyCloneRead();
    RunToIdle();
    // Error 5 is the code RigOpFunc_CheckReadedData returns for a broken marker. The working image
    // is left as it was.
    EXPECT_EQ(seq.error(), 5);
    EXPECT_TRUE(image().IsSameAs(before));
}

TEST_F(CloneWithModelChecksTest, WriteSendsThePreparedImage) {
    clsRig_Ch& illegal = master.Channel(ChannelRef::Memory(100));
    illegal.setAppearCh(true);
    illegal.setFreqOp_Pure(14700000); // outside the version-2 plan
    master.WriteToEep();
    // Filling these 122 bytes with 0xA1 checks that the write sends the factory bytes there, not
    // the document's.
    PokeFill(0x2B86, 0xA1, 122); // an area the radio keeps for itself
    clsZazEeprom document;
    document.CopyFrom(image());

    seq.easyCloneWrite();
    RunToIdle();

    EXPECT_EQ(seq.error(), 0);
    // Preparing the write works on a copy: the working image still equals the document afterwards.
    EXPECT_TRUE(image().IsSameAs(document));
    // Bit 7 of the first flag byte of memory 100 is set in what the radio received, which the test
    // reads as an emptied channel.
    EXPECT_EQ(far.received.ReadByte(MemoryFlags(100)) & 0x80, 0x80) << "stored empty";
    EXPECT_EQ(far.received.ReadBlock(0x2B86, 122),
              master.Radio().eepInitial.ReadBlock(0x2B86, 122));
    // The first 100 memory records, all before the illegal one, arrive unchanged.
    EXPECT_EQ(far.received.ReadBlock(0, 100 * 16), document.ReadBlock(0, 100 * 16));
}

// A version-3 failure stops both a read and a write. The sequence is reset before each pass so the
// first run's error does not carry over.
TEST_F(CloneWithModelChecksTest, RadioOfAnotherVersionIsNeitherReadNorWritten) {
    far.info[23] = 5;
    clsZazEeprom before;
    before.CopyFrom(image());
    for (const bool write : {false, true}) {
        seq.easyReset(1);
        link.written.clear();
        write ? seq.easyCloneWrite() : seq.easyCloneRead();
        RunToIdle();
        EXPECT_EQ(seq.error(), 3);
        EXPECT_EQ(CloneErrorText(seq.Failure()).substr(0, 30), "Version number does not match.");
        // Only the single command byte 0xE0 went out, so nothing past the info exchange was sent.
        EXPECT_EQ(link.Commands(), std::vector<std::uint8_t>{0xE0});
        EXPECT_TRUE(image().IsSameAs(before));
    }
}

} // namespace
