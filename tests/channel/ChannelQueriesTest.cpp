// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelFixture.h"

namespace {

using ChannelQueries = ChannelTest;

// Checks what a channel record reports through the fixture's band plan and FakeBanks. FakeBanks'
// map gives the channel held in a (bank, slot) and treats any missing slot as free. The tests
// cover which columns exist in which list, whether a bank slot or a memory channel is already
// taken, and the display texts of a channel in use and of an empty one.
TEST_F(ChannelQueries, ColumnsFollowTheListNotTheRecord) {
    // ItemExistsBase is static and depends only on item and list. Item 21 exists in list 5 but not
    // in list 6, and -1 and 22 are refused in list 1.
    const struct {
        std::int16_t item;
        std::int16_t list;
        bool exists;
    } cases[] = {
        {0, 0, true},   {1, 5, true},   {2, 3, true},   {21, 5, true},  {21, 6, false},
        {4, 4, true},   {4, 5, false},  {17, 0, true},  {13, 5, false}, {7, 0, false},
        {7, 5, true},   {14, 1, true},  {15, 2, false}, {16, 2, true},  {16, 1, false},
        {18, 5, true},  {18, 4, false}, {19, 1, true},  {19, 2, true},  {19, 3, false},
        {20, 5, true},  {20, 1, false}, {3, 1, false},  {6, 1, false},  {22, 1, false},
        {-1, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clsRig_Ch::ItemExistsBase(c.item, c.list), c.exists)
            << "item " << c.item << " list " << c.list;
    }
}

// A slot counts as taken only when it holds a channel other than the one being edited. Channel 105
// in its own slot does not count, channels 200 and 0 do, and a free slot never does. The check
// runs only for a memory row, and only when a bank table is present.
TEST_F(ChannelQueries, BankSlotTakenByAnotherChannel) {
    banks.used[{0, 3}] = 105; // the channel being edited
    banks.used[{0, 4}] = 200;
    banks.used[{17, 99}] = 0;
    const ChannelRef edited = ChannelRef::Memory(105);
    const clsRig_Ch record = Record(10);
    EXPECT_FALSE(record.Bank_Double_Check(0, 3, edited));
    EXPECT_TRUE(record.Bank_Double_Check(0, 4, edited));
    EXPECT_TRUE(record.Bank_Double_Check(17, 99, edited));
    EXPECT_FALSE(record.Bank_Double_Check(0, 5, edited)); // free slot

    // Only while a memory row is edited.
    EXPECT_FALSE(record.Bank_Double_Check(0, 4, ChannelRef::InBank(0, 5)));
    const ChannelContext noBanks{&plan, nullptr};
    EXPECT_FALSE(clsRig_Ch(&noBanks).Bank_Double_Check(0, 4, edited));
}

// A channel counts as already banked when any slot of any bank holds it, here slot 99 of bank 17
// and slot 0 of bank 0.
TEST_F(ChannelQueries, MemoryChannelAlreadyInSomeBank) {
    banks.used[{17, 99}] = 200;
    banks.used[{0, 0}] = 7;
    const ChannelRef edited = ChannelRef::InBank(3, 10);
    const clsRig_Ch record = Record(10);
    EXPECT_TRUE(record.Ch_Double_Check(200, edited));
    EXPECT_TRUE(record.Ch_Double_Check(7, edited));
    EXPECT_FALSE(record.Ch_Double_Check(201, edited));
    // Only while a bank row is edited.
    EXPECT_FALSE(record.Ch_Double_Check(200, ChannelRef::Memory(200)));
}

// Each field shows its table entry at the stored index: duplex 2 is +Dup, step 5 is 12.5k, DTCS
// code 103 is the last one, 754, and tone 49 is 254.1. Frequencies are printed in MHz to six
// decimals in 11 columns, so 14512500 shows as 145.125000 with a leading space.
TEST_F(ChannelQueries, DisplayTextsOfAChannelInUse) {
    clsRig_Ch record = InUse(10, 14512500);
    record.setDupDir_Pure(2);
    record.setFreqDup_Pure(60000);
    record.setTsNo_Pure(5);
    record.setToneMode_Pure(2);
    record.setDtcsMode_Pure(3);
    record.setDtcsCodeNo_Pure(103);
    record.setRptToneNo_Pure(49);
    record.setCtcssToneNo_Pure(0);
    record.setBank_Pure(17);
    record.setBankCh_Pure(7);
    record.setModeNo_Pure(2);
    record.setTvModeNo_Pure(1);
    record.setSkipM_Pure(2);
    record.setSkipT_Pure(1);

    EXPECT_EQ(record.FreqOp_String(), " 145.125000");
    EXPECT_EQ(record.FreqDup_String(), "   0.600000");
    EXPECT_EQ(record.DupDir_String(), "+Dup");
    EXPECT_EQ(record.TsNo_String(), "12.5k");
    EXPECT_EQ(record.ToneMode_String(), "TSQL");
    EXPECT_EQ(record.DtcsMode_String(), "BOTH R");
    EXPECT_EQ(record.DtcsCodeNo_String(), "754");
    EXPECT_EQ(record.RptToneNo_String(), "254.1");
    EXPECT_EQ(record.CtcssToneNo_String(), "67.0");
    // The bank value is a code, not a position: Tbl_BankCode gives code 17 to Y.
    EXPECT_EQ(record.Bank_String(), "Y");
    EXPECT_EQ(record.BankCh_String(), "7");
    EXPECT_EQ(record.ModeNo_String(), "AM");
    EXPECT_EQ(record.TvModeNo_String(), "AM");
    EXPECT_EQ(record.SkipM_StrList(), "M+P");
    EXPECT_EQ(record.SkipM_StrMenu(), "Program & Memory");
    EXPECT_EQ(record.SkipT_StrList(), "Skip");
    EXPECT_EQ(record.SkipT_StrMenu(), "Skip");

    // Code 18 means no bank, so the bank channel is blank. Code 0 is A and shows its channel 0.
    record.setBank_Pure(18);
    EXPECT_EQ(record.Bank_String(), "OFF");
    EXPECT_EQ(record.BankCh_String(), "");
    record.setBank_Pure(0);
    record.setBankCh_Pure(0);
    EXPECT_EQ(record.Bank_String(), "A");
    EXPECT_EQ(record.BankCh_String(), "0");
}

// Once the channel is not in use, every field except the frequency shows its empty default
// whatever is stored. Duplex 1 shows OFF, the offset shows zero, the bank shows OFF, and both
// tones show 88.5.
TEST_F(ChannelQueries, DisplayTextsOfAnEmptyChannel) {
    clsRig_Ch record = InUse(10, 14512500);
    record.setDupDir_Pure(1);
    record.setBank_Pure(4);
    record.setBankCh_Pure(40);
    record.setSkipM_Pure(1);
    record.setAppearCh(false);
    EXPECT_EQ(record.FreqOp_String(), " 145.125000");
    EXPECT_EQ(record.DupDir_String(), "OFF");
    EXPECT_EQ(record.FreqDup_String(), "   0.000000");
    EXPECT_EQ(record.TsNo_String(), "5k");
    EXPECT_EQ(record.ToneMode_String(), "OFF");
    EXPECT_EQ(record.DtcsMode_String(), "BOTH N");
    EXPECT_EQ(record.DtcsCodeNo_String(), "023");
    EXPECT_EQ(record.RptToneNo_String(), "88.5");
    EXPECT_EQ(record.CtcssToneNo_String(), "88.5");
    EXPECT_EQ(record.Bank_String(), "OFF");
    EXPECT_EQ(record.BankCh_String(), "");
    EXPECT_EQ(record.ModeNo_String(), "FM");
    EXPECT_EQ(record.TvModeNo_String(), "WFM");
    EXPECT_EQ(record.SkipM_StrList(), "");
    EXPECT_EQ(record.SkipM_StrMenu(), "OFF");
    EXPECT_EQ(record.SkipT_StrList(), "");
    EXPECT_EQ(record.SkipT_StrMenu(), "OFF");
}

} // namespace
