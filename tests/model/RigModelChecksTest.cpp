// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RigModelChecks.h"
#include "MasterFixture.h"
#include "image/InitialImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// These are byte positions in the 26-byte info answer: the version and then two option bytes.
constexpr std::size_t kVersionIndex = 23, kOptionsA = 24, kOptionsB = 25;

// A valid 26-byte answer of a version-2 radio without options.
ByteString Answer(std::uint8_t version = 2) {
    // The answer is 7 header bytes, a 16-byte comment and 3 bytes of version and options, 26 in
    // all.
    ByteString frame{0xEF, 0xEE, 0xE1, 0x25, 0x07, 0x00, 0x01};
    const std::string comment = "HANDHELD TRI-BND";
    frame.insert(frame.end(), comment.begin(), comment.end());
    frame.insert(frame.end(), {version, 0x00, 0x00});
    return frame;
}

class ModelChecksTest : public MasterTest {
protected:
    RigModelChecks checks{master};

    ModelChecksTest() { StartVersion(2); }
};

// The general check reports the first failure in order. A length other than 26 gives 4 even when
// the model byte is also wrong. A different model in byte 3 or 4 gives 1 ahead of the version
// check, a different sub code in byte 6 gives 2, and version 15 gives 4.
TEST_F(ModelChecksTest, GeneralCheckTakesTheFirstFailureInOrder) {
    struct Case {
        const char* name;
        ByteString answer;
        std::int16_t code;
    };
    ByteString shortAnswer = Answer();
    shortAnswer.pop_back();
    ByteString longAnswer = Answer();
    longAnswer.push_back(0);
    ByteString shortOtherModel = shortAnswer;
    shortOtherModel[4] = 0x08;
    ByteString otherModel = Answer();
    otherModel[4] = 0x08;
    ByteString otherSub = Answer();
    otherSub[6] = 0x02;
    ByteString otherModelAndNoVersion = Answer(15);
    otherModelAndNoVersion[3] = 0x26;
    const Case cases[] = {
        {"valid", Answer(), 0},
        {"25 bytes", shortAnswer, 4},
        {"27 bytes", longAnswer, 4},
        {"empty", {}, 4},
        {"length before model", shortOtherModel, 4},
        {"model 2508", otherModel, 1},
        {"sub code 0002", otherSub, 2},
        {"version 15", Answer(15), 4},
        {"model before version", otherModelAndNoVersion, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checks.RigOpFunc_CheckInfoGeneral(c.answer), c.code) << c.name;
    }
    // The sub name must equal "0001" exactly; "00001" fails even though its number is the same.
    EXPECT_TRUE(RigModelChecks::RigOpFunc_CheckSubNameLegal("0001"));
    EXPECT_FALSE(RigModelChecks::RigOpFunc_CheckSubNameLegal("0002"));
    EXPECT_FALSE(RigModelChecks::RigOpFunc_CheckSubNameLegal("00001"));
}

// Under a version-1 plan, a version-5 answer gives 3 from both the read and the write checks and
// leaves the options untouched. The initial-setup check accepts it, adopts version 5 and the
// option bit, and rebuilds the factory image. After that the read check passes.
TEST_F(ModelChecksTest, OtherVersionIsRefusedForCloningButLearnedByTheInitialSetup) {
    master.MatrixObj().setMtxVerNo(1);
    ByteString answer = Answer(5);
    answer[kOptionsB] = 0x01;
    EXPECT_EQ(checks.RigOpFunc_CheckInfoToReadOrInfo(answer), 3);
    EXPECT_EQ(checks.RigOpFunc_CheckInfoToWrite(answer), 3);
    EXPECT_EQ(master.MatrixObj().MtxExpOn(), 0) << "a refused answer leaves the options alone";

    ASSERT_EQ(checks.RigOpFunc_CheckInfoToInitInfo(answer), 0);
    EXPECT_EQ(master.MatrixObj().MtxVerNo(), 5);
    EXPECT_EQ(master.MatrixObj().MtxExpOn(), 1);
    clsZazEeprom factory;
    Let_Initial_Eep(factory, 5, true, true, true, true);
    EXPECT_TRUE(master.Radio().eepInitial.IsSameAs(factory)) << "factory image of version 5";
    EXPECT_EQ(checks.RigOpFunc_CheckInfoToReadOrInfo(answer), 0);
}

// A version-15 answer fails the general check inside the initial setup with 4, and the plan keeps
// version 2.
TEST_F(ModelChecksTest, InitialSetupRefusesWhatTheGeneralCheckRefuses) {
    EXPECT_EQ(checks.RigOpFunc_CheckInfoToInitInfo(Answer(15)), 4);
    EXPECT_EQ(master.MatrixObj().MtxVerNo(), 2);
}

// In option byte A, bit 0x10 sets MtxTxInh50 and bit 0x04 sets MtxTxInh220. In byte B, bit 0x01
// sets MtxExpOn and bit 0x02 sets MtxCellularNg. Every other bit (0xEB, 0xFC) is ignored, and
// MtxExpOn is also written to bit 2 of image byte 0x2A9E.
TEST_F(ModelChecksTest, AcceptedAnswerHandsItsOptionsToTheBandPlan) {
    struct Case {
        std::uint8_t optionsA, optionsB;
        std::int16_t txInh50, txInh220, expOn, cellularNg;
    };
    const Case cases[] = {
        {0x10, 0x00, 1, 0, 0, 0}, {0x04, 0x00, 0, 1, 0, 0}, {0x00, 0x01, 0, 0, 1, 0},
        {0x00, 0x02, 0, 0, 0, 1}, {0xEB, 0xFC, 0, 0, 0, 0}, {0x14, 0x03, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The trace prints both option bytes in hex so a failure names its case.
        SCOPED_TRACE(::testing::Message() << std::hex << int(c.optionsA) << " " << int(c.optionsB));
        ByteString answer = Answer();
        answer[kOptionsA] = c.optionsA;
        answer[kOptionsB] = c.optionsB;
        ASSERT_EQ(checks.RigOpFunc_CheckInfoToReadOrInfo(answer), 0);
        const clsRig_Matrix& plan = master.MatrixObj();
        EXPECT_EQ(plan.MtxTxInh50(), c.txInh50);
        EXPECT_EQ(plan.MtxTxInh220(), c.txInh220);
        EXPECT_EQ(plan.MtxExpOn(), c.expOn);
        EXPECT_EQ(plan.MtxCellularNg(), c.cellularNg);
        EXPECT_EQ(image().ReadBit(0x2A9E, 2), c.expOn);
    }
}

// Without an argument the check reads the master's working image, and with one it reads the given
// image. It returns 5 when the last marker byte has its low bit flipped, when the first marker
// byte is zeroed, or when the image ends at 0x2D30, before the marker.
TEST_F(ModelChecksTest, ReadDataMustCarryTheFormatMarker) {
    EXPECT_EQ(checks.RigOpFunc_CheckReadedData(), 0);
    Poke(0x2D3F, {Peek(0x2D3F) ^ 1});
    EXPECT_EQ(checks.RigOpFunc_CheckReadedData(), 5);

    clsZazEeprom other;
    other.CopyFrom(master.Radio().eepInitial);
    EXPECT_EQ(checks.RigOpFunc_CheckReadedData(other), 0);
    (void)other.WriteByte(0x2D30, 0);
    EXPECT_EQ(checks.RigOpFunc_CheckReadedData(other), 5);
    other.seteeSize(0x2D30);
    EXPECT_EQ(checks.RigOpFunc_CheckReadedData(other), 5);
}

// The write preparation empties channels outside the version-2 plan in the image only. The records
// on show keep them until the next ReadFromEep.
TEST_F(ModelChecksTest, WritePreparationEmptiesIllegalChannels) {
    clsRig_Ch& legal = master.Channel(ChannelRef::Memory(7));
    legal.setAppearCh(true);
    legal.setFreqOp_Pure(14500000); // 145 MHz: inside the version-2 plan
    clsRig_Ch& illegal = master.Channel(ChannelRef::Memory(8));
    illegal.setAppearCh(true);
    illegal.setFreqOp_Pure(14700000); // 147 MHz: outside it
    master.WriteToEep();
    master.ReadFromEep();
    ASSERT_TRUE(master.Channel(ChannelRef::Memory(8)).AppearCh());

    ASSERT_EQ(checks.RigOpFunc_CheckInfoToWrite(Answer()), 0);
    EXPECT_TRUE(master.Channel(ChannelRef::Memory(8)).AppearCh())
        << "the records on show are not touched";
    master.ReadFromEep();
    EXPECT_TRUE(master.Channel(ChannelRef::Memory(7)).AppearCh());
    EXPECT_EQ(master.Channel(ChannelRef::Memory(7)).FreqOp_Pure(), 14500000);
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(8)).AppearCh());
}

// The preparation writes the lowest shown TV entry to byte 0x2D1E: 12 for {40, 12, 69}, 69 alone,
// and 0 when none is shown. The illegal entry 3 is emptied first, so 33 is noted instead of 3.
TEST_F(ModelChecksTest, WritePreparationNotesTheLowestShownTvChannel) {
    struct Case {
        std::vector<int> shown;
        int illegal; // shown, but outside the TV range: emptied by the preparation
        int expected;
    };
    const Case cases[] = {{{40, 12, 69}, -1, 12}, {{69}, -1, 69}, {{}, -1, 0}, {{33}, 3, 33}};
    for (const Case& c : cases) {
        master.init_Reload();
        for (int n : c.shown) {
            clsRig_Ch& tv =
                master.Channel(ChannelRef::OfEntry(ChListType::kTv, static_cast<std::int16_t>(n)));
            tv.setAppearCh(true);
            tv.setFreqOp_Pure(5525000); // 55.25 MHz, inside the TV range
        }
        if (c.illegal >= 0) {
            clsRig_Ch& tv = master.Channel(
                ChannelRef::OfEntry(ChListType::kTv, static_cast<std::int16_t>(c.illegal)));
            tv.setAppearCh(true);
            tv.setFreqOp_Pure(3000000); // 30 MHz
        }
        master.WriteToEep();
        checks.FullCareEepToCloneWrite();
        EXPECT_EQ(Peek(0x2D1E), c.expected) << c.shown.size();
    }
}

// FullCareEepToCloneWrite copies the dirtied regions back from the factory image, while the
// neighbouring bytes 0x2A95 and 0x2D07 keep the test's values. Of 0x2D08 only the 0xD0 bits are
// restored, and of 0x2A9E only bit 0.
TEST_F(ModelChecksTest, WritePreparationPutsRadioOwnedAreasBack) {
    const clsZazEeprom& factory = master.Radio().eepInitial;
    PokeFill(0x2A80, 0x11, 0x15);
    Poke(0x2A95, {0x22}); // just past the first block: kept
    Poke(0x2C17, {0x33});
    Poke(0x2D05, {0x44, 0x55});
    Poke(0x2D07, {0x66}); // kept
    PokeFill(0x2D09, 0x77, 4);
    Poke(0x2D1D, {0x88});
    // Flipping every bit of 0x2D08 makes both the restored and the kept bits differ from the
    // factory byte.
    Poke(0x2D08, {Peek(0x2D08) ^ 0xFF});
    Poke(0x2C2A, {0x99});
    Poke(0x2C06, {0x9A});
    Poke(0x2C1A, {0x9B});
    Poke(0x2A9E, {Peek(0x2A9E) ^ 0x01});
    PokeFill(0x2B86, 0xA1, 122);
    PokeFill(0x2C2C, 0xA2, 20);
    PokeFill(0x2C46, 0xA3, 186);
    PokeFill(0x2D30, 0xA4, 16);
    const int flagsBefore = Peek(0x2D08);

    checks.FullCareEepToCloneWrite();

    // Compares a block of the working image with the same block of the factory image.
    const auto same = [&](std::int32_t start, std::int32_t length) {
        return image().ReadBlock(start, length) == factory.ReadBlock(start, length);
    };
    EXPECT_TRUE(same(0x2A80, 0x15));
    EXPECT_EQ(Peek(0x2A95), 0x22);
    EXPECT_TRUE(same(0x2C17, 1));
    EXPECT_TRUE(same(0x2D05, 2));
    EXPECT_EQ(Peek(0x2D07), 0x66);
    EXPECT_TRUE(same(0x2D09, 4));
    EXPECT_TRUE(same(0x2D1D, 1));
    // Bits 7, 6 and 4 of 2D08 come back from the factory image; the others stay as they were.
    EXPECT_EQ(Peek(0x2D08) & 0xD0, factory.ReadByte(0x2D08) & 0xD0);
    EXPECT_EQ(Peek(0x2D08) & 0x2F, flagsBefore & 0x2F);
    EXPECT_TRUE(same(0x2C2A, 1));
    EXPECT_TRUE(same(0x2C06, 1));
    EXPECT_TRUE(same(0x2C1A, 1));
    EXPECT_EQ(image().ReadBit(0x2A9E, 0), factory.ReadBit(0x2A9E, 0));
    EXPECT_TRUE(same(0x2B86, 122));
    EXPECT_TRUE(same(0x2C2C, 20));
    EXPECT_TRUE(same(0x2C46, 186));
    EXPECT_TRUE(same(0x2D30, 16));
}

} // namespace
