// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterFixture.h"

#include "base/ChListType.h"
#include "support/TempFolder.h"

#include <functional>

namespace {

// Describes one edit: the list and entry it targets, what it sets, and a label for failure output.
struct RoundTripCase {
    const char* what;
    std::int16_t list;
    std::int16_t entry;
    std::function<void(clsRig_Ch&)> edit;
};

// In use at that frequency, in no bank (an emptied record keeps bank A slot 0 as raw values).
void InUseAt(clsRig_Ch& c, std::int32_t frequency) {
    // Bank 18 is past the last bank, 17, so the record sits in no bank.
    c.setAppearCh(true);
    c.setFreqOp_Pure(frequency);
    c.setBank_Pure(18);
    c.setBankCh_Pure(0);
}

// The fields a list stores: only memory channels keep a bank.
ChannelFields StoredFields(const clsRig_Ch& c, std::int16_t list) {
    ChannelFields fields = ChannelFields::Of(c);
    // Non-memory lists store no bank, so their bank fields are set to -1 on both sides of the
    // comparison.
    if (list != ChListType::kMemory) {
        fields.bank = fields.bankCh = -1;
    }
    return fields;
}

std::vector<RoundTripCase> RoundTripCases() {
    using namespace ChListType;
    return {
        {"8.33 kHz airband channel", kMemory, 1,
         [](clsRig_Ch& c) {
             InUseAt(c, 11800833);
             c.setTsNo_Pure(2);
             c.setModeNo_Pure(2);
         }},
        {"8.33 kHz point with a last digit of 6", kMemory, 2,
         [](clsRig_Ch& c) { InUseAt(c, 11801666); }},
        {"repeater with tone, bank and program skip", kMemory, 3,
         [](clsRig_Ch& c) {
             InUseAt(c, 14550000);
             c.setDupDir_Pure(1);
             c.setFreqDup_Pure(60000);
             c.setToneMode_Pure(1);
             c.setRptToneNo_Pure(12);
             c.setTsNo_Pure(8);
             // Encoding must register this placement: the test expects Bank_Used(3, 7) to name
             // memory 3.
             c.setBank_Pure(3);
             c.setBankCh_Pure(7);
             c.setSkipM_Pure(2);
             c.setName("rept1");
         }},
        {"DTCS channel with skip", kMemory, 499,
         [](clsRig_Ch& c) {
             InUseAt(c, 43002500);
             c.setDupDir_Pure(2);
             c.setFreqDup_Pure(760000);
             c.setToneMode_Pure(3);
             c.setDtcsMode_Pure(2);
             c.setDtcsCodeNo_Pure(50);
             c.setCtcssToneNo_Pure(33);
             c.setSkipM_Pure(1);
             // Bank 17 slot 99 is the last cell of the table, taken here by memory 499, the last
             // memory.
             c.setBank_Pure(17);
             c.setBankCh_Pure(99);
             c.setName("UHF/1");
         }},
        {"medium wave on 9 kHz", kMemory, 4,
         [](clsRig_Ch& c) {
             InUseAt(c, 53100);
             c.setTsNo_Pure(3);
             c.setModeNo_Pure(2);
         }},
        {"800 MHz on 12.5 kHz", kMemory, 5,
         [](clsRig_Ch& c) {
             InUseAt(c, 85101250);
             c.setTsNo_Pure(5);
         }},
        {"wide FM broadcast", kMemory, 6,
         [](clsRig_Ch& c) {
             InUseAt(c, 8850000);
             c.setModeNo_Pure(1);
             c.setTsNo_Pure(10);
         }},
        {"scan edge", kScanEdge, 7, [](clsRig_Ch& c) { InUseAt(c, 14612500); }},
        {"call channel", kCall, 4,
         [](clsRig_Ch& c) {
             InUseAt(c, 43300000);
             c.setName("CALL");
         }},
        {"VFO A band 3 in WFM", kVfo, 3, [](clsRig_Ch& c) { c.setFreqOp_Pure(9000000); }},
        {"VFO B band 7 in AM", kVfo, 17,
         [](clsRig_Ch& c) {
             c.setFreqOp_Pure(37000000);
             c.setModeNo_Pure(2);
         }},
        {"shown TV channel", kTv, 0,
         [](clsRig_Ch& c) {
             InUseAt(c, 55250000);
             c.setTvModeNo_Pure(1);
             c.setSkipT_Pure(1);
             c.setName("c1ch");
         }},
        {"TV channel near the top", kTv, 69,
         [](clsRig_Ch& c) {
             InUseAt(c, 95775000);
             c.setName("68CH");
         }},
    };
}

class MasterRoundTrip : public MasterTest {
protected:
    void SetUp() override { StartVersion(1); }
};

// Edits every case, records its stored fields, encodes and resets every record, then decodes. Each
// entry must come back with the same fields, and encoding alone must fill the bank table.
TEST_F(MasterRoundTrip, EveryListKindSurvivesWriteAndRead) {
    const std::vector<RoundTripCase> cases = RoundTripCases();
    std::vector<ChannelFields> before;
    for (const RoundTripCase& c : cases) {
        clsRig_Ch& channel = master.Channel(ChannelRef::OfEntry(c.list, c.entry));
        c.edit(channel);
        before.push_back(StoredFields(channel, c.list));
    }
    master.WriteToEep();
    EXPECT_EQ(master.Bank_Used(3, 7), 3);
    EXPECT_EQ(master.Bank_Used(17, 99), 499);
    // Reset before ReadFromEep makes the compared values come from the image rather than from
    // records left in memory.
    master.Reset();
    master.ReadFromEep();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RoundTripCase& c = cases[i];
        EXPECT_EQ(StoredFields(master.Channel(ChannelRef::OfEntry(c.list, c.entry)), c.list),
                  before[i])
            << c.what;
    }
}

// Memories 7 and 3 both get flag bytes 00 00, which claim bank A slot 0. After decoding and
// encoding, only memory 3, the lower one, keeps that slot. Memory 7's flags are rewritten to 1F
// 00, and it reads back with bank 18, in no bank.
TEST_F(MasterRoundTrip, ContestedBankSlotGoesToTheLowerChannel) {
    for (int n : {7, 3}) {
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(static_cast<std::int16_t>(n)));
        InUseAt(channel, 14500000 + 2500 * n);
        // Set1Ch stores this one record, and the Poke after it is the last write to its flag
        // bytes.
        master.Set1Ch(channel, ChListType::kMemory, static_cast<std::int16_t>(n));
        Poke(MemoryFlags(n), {0x00, 0x00}); // both claim bank A, slot 0
    }
    master.ReadFromEep();
    master.WriteToEep();
    EXPECT_EQ(Bytes(MemoryFlags(3), 2), (ByteString{0x00, 0x00}));
    EXPECT_EQ(Bytes(MemoryFlags(7), 2), (ByteString{0x1F, 0x00}));
    EXPECT_EQ(master.Bank_Used(0, 0), 3);

    master.ReadFromEep();
    EXPECT_EQ(master.Channel(ChannelRef::Memory(3)).Bank_Pure(), 0);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(7)).Bank_Pure(), 18);
    // The tree node for bank A row 0 now resolves to memory 3.
    EXPECT_EQ(&master.Channel({12, 0}), &master.Channel(ChannelRef::Memory(3))); // bank A, row 0
}

TEST_F(MasterRoundTrip, WriteToEepRestoresTheFormatMarker) {
    // Zeroing the 16 marker bytes and encoding must write "VelkCloneFormat3" back.
    PokeFill(0x2D30, 0x00, 16);
    master.WriteToEep();
    const ByteString marker = Bytes(0x2D30, 16);
    EXPECT_EQ(std::string(marker.begin(), marker.end()), "VelkCloneFormat3");
}

// A fresh document is a fixed point of the codec: encoding it again, or decoding and encoding
// it, changes no byte.
TEST(MasterFactoryImage, FreshDocumentIsStableForEveryVersion) {
    // Covers versions 0 to 15, each with both inhibit options off and on. A fresh image must
    // survive both WriteToEep alone and ReadFromEep followed by WriteToEep byte for byte, without
    // setting the edit flag.
    for (std::int16_t version = 0; version <= 15; ++version) {
        for (std::int16_t inhibit = 0; inhibit <= 1; ++inhibit) {
            SCOPED_TRACE("version " + std::to_string(version) + " inhibit " +
                         std::to_string(inhibit));
            clsRig_Master master;
            master.MatrixObj().setMtxVerNo(version);
            master.MatrixObj().setMtxTxInh50(inhibit);
            master.MatrixObj().setMtxTxInh220(inhibit);
            master.Init_MakeInitial();
            EXPECT_FALSE(master.Radio().EditOn());
            const clsZazEeprom fresh = master.Radio().eepImage;
            master.WriteToEep();
            EXPECT_TRUE(master.Radio().eepImage.IsSameAs(fresh));
            master.ReadFromEep();
            master.WriteToEep();
            EXPECT_TRUE(master.Radio().eepImage.IsSameAs(fresh));
            EXPECT_FALSE(master.Radio().EditOn());
        }
    }
}

TEST(MasterFactoryImage, BuiltFromTheBandPlan) {
    clsRig_Master master;
    master.MatrixObj().setMtxVerNo(5);
    master.MatrixObj().setMtxTxInh50(1);
    master.Init_MakeInitial();
    // Band 2 is inhibited, so memory channel 0 holds the 144 MHz record of version 5.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(0)).FreqOp_Pure(), 14601000);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(1)).FreqOp_Pure(), 22200000);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(2)).FreqOp_Pure(), 44000000);
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(3)).AppearCh());
    // With this version and option set, only memories 0 to 2 are filled, scan edge 1 is shown and
    // TV 0 is empty.
    EXPECT_EQ(master.Channel(ChannelRef::OfEntry(ChListType::kVfo, 13)).ModeNo_Pure(),
              1); // VFO B band 3: WFM
    EXPECT_TRUE(master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 1)).AppearCh());
    EXPECT_FALSE(master.Channel(ChannelRef::OfEntry(ChListType::kTv, 0)).AppearCh());
}

// ---- Clone data file

TEST(MasterFile, SavedFileLoadsBackIdenticalAndUnedited) {
    // A saved file loads byte for byte into another master of the same version. A decode–encode
    // cycle reproduces the image, and a further encode leaves the edit flag clear.
    TempFolder dir;
    clsRig_Master saver;
    saver.MatrixObj().setMtxVerNo(1);
    saver.Init_MakeInitial();
    clsRig_Ch& channel = saver.Channel(ChannelRef::Memory(10));
    InUseAt(channel, 11800833);
    channel.setName("AIR");
    channel.setBank_Pure(4);
    saver.PresetTv(4);
    saver.CommonObj().setComment("my radio");
    saver.WriteToEep();
    ASSERT_EQ(saver.FileSave(dir.file("a.kln")), 0);

    clsRig_Master loader;
    loader.MatrixObj().setMtxVerNo(1);
    loader.Init_MakeInitial();
    ASSERT_EQ(loader.FileLoad(dir.file("a.kln")), 0);
    EXPECT_TRUE(loader.Radio().eepImage.IsSameAs(saver.Radio().eepImage));
    // What the window does after a load: decode, encode, clear the edit flag.
    loader.ReadFromEep();
    loader.WriteToEep();
    loader.Radio().setEditOn(false);
    EXPECT_TRUE(loader.Radio().eepImage.IsSameAs(saver.Radio().eepImage));
    loader.WriteToEep();
    EXPECT_FALSE(loader.Radio().EditOn());
    EXPECT_EQ(ChannelFields::Of(loader.Channel(ChannelRef::Memory(10))),
              ChannelFields::Of(saver.Channel(ChannelRef::Memory(10))));
    // The comment comes back padded with spaces to 16 characters.
    EXPECT_EQ(loader.CommonObj().Comment(), "my radio        ");
}

// FileSave returns 1 into a missing folder and puts the system error text in FileSaveReason, which
// a successful save clears. FileLoad returns 3 for a missing file.
TEST(MasterFile, ResultCodesOfFailures) {
    TempFolder dir;
    clsRig_Master master;
    master.Init_MakeInitial();
    EXPECT_EQ(master.FileSave(dir.file("missing/a.kln")), 1);
    EXPECT_EQ(master.FileSaveReason(), "No such file or directory.");
    EXPECT_EQ(master.FileSave(dir.file("a.kln")), 0);
    EXPECT_EQ(master.FileSaveReason(), "");
    EXPECT_EQ(master.FileLoad(dir.file("absent.kln")), 3);
}

} // namespace
