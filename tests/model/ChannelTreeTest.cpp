// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterFixture.h"

#include "app/clsZazProfileIO.h"
#include "base/IProfileStore.h"
#include "support/TempFolder.h"

#include <map>
#include <set>

namespace {

// Looks up each tree slot through ChannelSlots::At and compares its key, list type and top.
// Folders and the indices 33, 42, 43 and -1, which lie outside the tree, all give an empty key,
// list type 6 and top 0.
TEST(ChannelTree, TreeSlots) {
    struct Case {
        std::int16_t slot;
        const char* key;
        // top is added to a row to reach the list entry. For example, slot 10 starts at memory 400
        // and slot 3 at VFO entry 10. For bank slots it is the bank index, so bank L is 9 and bank
        // Y is 17.
        std::int16_t listType, top;
    } cases[] = {
        {0, "3,3,TR|Dravian", 6, 0},
        {1, "2,2,TR->VFO|VFO", 6, 0},
        {3, "1,1,VFO->B|B", 0, 10},
        {4, "2,2,TR->Mch|Memory CH", 6, 0},
        {6, "1,1,Allch->  0- 99|  0- 99", 1, 0},
        {10, "1,1,Allch->400-499|400-499", 1, 400},
        {11, "2,2,Mch->BankCH|Bank", 6, 0},
        {12, "1,1,BankCH->Bank A|Bank A", 2, 0},
        {21, "1,1,BankCH->Bank L|Bank L", 2, 9},
        {29, "1,1,BankCH->Bank Y|Bank Y", 2, 17},
        {30, "1,1,TR->Pch|Program scan edge", 3, 0},
        {31, "1,1,TR->Call|Call", 4, 0},
        {32, "1,1,TR->MnTV|TV", 5, 0},
        {33, "", 6, 0},
        {42, "", 6, 0},
        {43, "", 6, 0},
        {-1, "", 6, 0},
    };
    for (const Case& c : cases) {
        const ChannelSlot& slot = ChannelSlots::At(c.slot);
        // Streaming the slot index after each expectation labels a failure with the case that
        // broke.
        EXPECT_EQ(slot.key, c.key) << c.slot;
        EXPECT_EQ(slot.listType, c.listType) << c.slot;
        EXPECT_EQ(slot.top, c.top) << c.slot;
    }
    // The tree has 33 slots, numbered 0 to 32, so index 33 in the table above is already outside
    // it.
    EXPECT_EQ(ChannelSlots::All().size(), 33u);
}

// For list types 0 to 6 this checks the number of grid columns, the number of rows in the list,
// and how a column position maps to a caption item. Types outside that range have no columns and
// no rows.
TEST(ChannelTree, ColumnsAndCaptions) {
    // counts[i] is the column count of list type i. Type 6 has no columns, so its loop pass only
    // checks the past-the-end item.
    const std::int16_t counts[] = {12, 16, 15, 13, 13, 5, 0};
    const std::int16_t rows[] = {10, 100, 100, 50, 5, 70, 0};
    for (std::int16_t list = 0; list <= 6; ++list) {
        EXPECT_EQ(clsRig_Master::NumItemNoOfChListType(list), counts[list]) << list;
        EXPECT_EQ(ChannelSlots::RowsOf(list), rows[list]) << list;
        // Asking for the column one past the last gives item 22, whose caption below is the error
        // text.
        EXPECT_EQ(clsRig_Master::ItemNoOfChListType(list, counts[list]), 22) << list;
        if (counts[list] > 0) {
            // The last column of each list type that has columns is item 21, whose caption is
            // empty.
            EXPECT_EQ(clsRig_Master::ItemNoOfChListType(list, counts[list] - 1), 21) << list;
        }
    }
    // Column 0 of type 5 is item 7 ("Name"), and column 11 of type 2 is item 16 ("Select CH"). So
    // the mapping from column to item is per type, not a fixed offset.
    EXPECT_EQ(clsRig_Master::ItemNoOfChListType(5, 0), 7);
    EXPECT_EQ(clsRig_Master::ItemNoOfChListType(2, 11), 16);
    // Type 7 is past the table and behaves like a column past the end, giving item 22.
    EXPECT_EQ(clsRig_Master::ItemNoOfChListType(7, 0), 22);
    EXPECT_EQ(clsRig_Master::NumItemNoOfChListType(-1), 0);
    EXPECT_EQ(ChannelSlots::RowsOf(7), 0);

    // Captions are padded with trailing spaces to fixed widths. Items 3, 6, 22 and -1 have no
    // caption of their own and all return the same error text.
    struct Caption {
        std::int16_t item;
        const char* text;
    } captions[] = {{0, "CH  "},       {2, "Frequency        "},
                    {3, "*Error   "},  {5, "Offset Freq.   "},
                    {6, "*Error   "},  {7, "Name        "},
                    {16, "Select CH"}, {18, "Mode   "},
                    {20, "Skip   "},   {21, ""},
                    {22, "*Error   "}, {-1, "*Error   "}};
    for (const Caption& c : captions) {
        EXPECT_EQ(clsRig_Master::ChItemName(c.item), c.text) << c.item;
    }
}

// The number text depends on the list type. Memory ranges print three digits with the slot's top
// added: slot 7 row 5 gives "105". Scan edges pair rows into a number and a letter: row 49 gives
// 49/2 = 24 and, being odd, "B". The other lists print the row in two digits.
TEST(ChannelTree, ChannelNumberTexts) {
    struct Case {
        std::int16_t listType, slot, row;
        const char* text;
    } cases[] = {
        {0, 3, 3, "03"},  {1, 7, 5, "105"},  {1, 10, 99, "499"}, {1, 6, 0, "000"},
        {2, 12, 7, "07"}, {3, 30, 0, "00A"}, {3, 30, 49, "24B"}, {3, 30, 1, "00B"},
        {4, 31, 4, "04"}, {5, 32, 69, "69"}, {6, 0, 1, ""},      {-1, 0, 1, ""},
    };
    for (const Case& c : cases) {
        const ChannelRef at{c.slot, c.row};
        // Number() is compared only when the ref's list type equals the case's type; otherwise an
        // empty text is compared. The case {-1, 0, 1} therefore passes on the type mismatch, while
        // {6, 0, 1} calls Number() on a folder and must itself return "".
        EXPECT_EQ(at.ListType() == c.listType ? at.Number() : "", c.text)
            << c.listType << "/" << c.slot << "/" << c.row;
    }
}

using MasterRecords = MasterTest;

// After the fixture's reset, ChIdent reports these values. VFO entries 0 and 9 give their own
// index, but entry 15 gives 5. Scan edge entries 0–1 give 12 and entries 2–49 give 13. The spare
// record Memory(500) reports 10, like real memories.
TEST_F(MasterRecords, IdentitiesAfterReset) {
    struct Case {
        // The case holds a reference, so each record is looked up once when the array is built and
        // is then read in place.
        const clsRig_Ch& record;
        std::int16_t ident;
    } cases[] = {
        {master.Channel(ChannelRef::OfEntry(ChListType::kVfo, 0)), 0},
        {master.Channel(ChannelRef::OfEntry(ChListType::kVfo, 9)), 9},
        {master.Channel(ChannelRef::OfEntry(ChListType::kVfo, 15)), 5},
        {master.Channel(ChannelRef::Memory(0)), 10},
        {master.Channel(ChannelRef::Memory(500)), 10},
        {master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 0)), 12},
        {master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 1)), 12},
        {master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 2)), 13},
        {master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 49)), 13},
        {master.Channel(ChannelRef::OfEntry(ChListType::kCall, 4)), 14},
        {master.Channel(ChannelRef::OfEntry(ChListType::kTv, 69)), 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record.ChIdent(), c.ident);
    }
}

// Tree nodes {slot, row} resolve to the very same record objects as direct list lookups, with the
// slot's top added to the row. For example, {10, 99} gives memory 400 + 99 = 499 and {3, 5} gives
// VFO entry 10 + 5 = 15.
TEST_F(MasterRecords, ChannelOfEveryKindOfNode) {
    StartVersion(1);
    EXPECT_EQ(&master.Channel({10, 99}), &master.Channel(ChannelRef::Memory(499)));
    EXPECT_EQ(&master.Channel({3, 5}), &master.Channel(ChannelRef::OfEntry(ChListType::kVfo, 15)));
    EXPECT_EQ(&master.Channel({30, 2}),
              &master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 2)));
    EXPECT_EQ(&master.Channel({31, 4}), &master.Channel(ChannelRef::OfEntry(ChListType::kCall, 4)));
    EXPECT_EQ(&master.Channel({32, 69}), &master.Channel(ChannelRef::OfEntry(ChListType::kTv, 69)));
    // A free bank slot, a folder and a row beyond the list give the empty spare record.
    const clsRig_Ch* spare = &master.Channel(ChannelRef::Memory(500));
    // Bank A row 0 holds no channel after StartVersion, so it resolves to the spare record.
    EXPECT_EQ(&master.Channel({12, 0}), spare);
    EXPECT_FALSE(spare->AppearCh());
    EXPECT_EQ(&master.Channel({0, 0}), spare);
    EXPECT_EQ(&master.Channel({2, 25}), spare);
    EXPECT_EQ(&master.Channel(ChannelRef::Memory(501)), spare);
    // A negative entry also yields the spare record rather than reaching before the list.
    EXPECT_EQ(&master.Channel(ChannelRef::OfEntry(ChListType::kVfo, -1)), spare);
}

// Reset keeps the record objects in place, so addresses taken earlier stay valid. It empties their
// contents and frees the bank table.
TEST_F(MasterRecords, ResetKeepsRecordAddressesAndEmptiesThem) {
    StartVersion(1);
    const clsRig_Ch* first = &master.Channel(ChannelRef::Memory(0));
    ASSERT_TRUE(first->AppearCh());
    master.Channel(ChannelRef::Memory(5)).setName("X");
    // This puts memory 7 into bank 2, slot 2. After Reset that slot must read 500 again, the free
    // value.
    master.setBank_Used(2, 2, 7);
    master.Reset();
    EXPECT_EQ(&master.Channel(ChannelRef::Memory(0)), first);
    EXPECT_FALSE(first->AppearCh());
    EXPECT_EQ(master.Bank_Used(2, 2), 500);
}

// Ch_Double_Check consults the master's bank table rather than only the record. With memory 123
// placed in bank 4 slot 9, it is true for 123 and false for 124 when given a bank row. It is false
// when given a memory ref instead.
TEST_F(MasterRecords, RecordsReachTheMastersBankTable) {
    master.setBank_Used(4, 9, 123);
    const ChannelRef bankRow = ChannelRef::InBank(0, 0);
    EXPECT_TRUE(master.Channel(ChannelRef::Memory(0)).Ch_Double_Check(123, bankRow));
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(0)).Ch_Double_Check(124, bankRow));
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(0)).Ch_Double_Check(123, ChannelRef::Memory(0)));
}

// The table holds banks 0 to 17 with slots 0 to 99. Writes outside those bounds are dropped, and
// reads outside them return 500, the free value. Init_Bank frees every slot again.
TEST(BankTable, IndicesOutsideTheTableAreFreeAndIgnored) {
    BankTable table;
    table.setBank_Used(17, 99, 42);
    EXPECT_EQ(table.Bank_Used(17, 99), 42);
    // {31, 255} checks a pair past both bounds at once, while the other pairs each cross a single
    // bound.
    for (auto [bank, slot] : {std::pair{18, 0}, {0, 100}, {-1, 0}, {0, -1}, {31, 255}}) {
        table.setBank_Used(static_cast<std::int16_t>(bank), static_cast<std::int16_t>(slot), 7);
        EXPECT_EQ(table.Bank_Used(static_cast<std::int16_t>(bank), static_cast<std::int16_t>(slot)),
                  500);
    }
    table.Init_Bank();
    EXPECT_EQ(table.Bank_Used(17, 99), 500);
}

// ---- Band-plan options in the profile

class MasterProfile : public ::testing::Test {
protected:
    // Each test gets its own temporary folder with the profile file "Tesrna.ini". The section is
    // preset to "OPTION" so tests can check that loading and saving put it back.
    void SetUp() override {
        ASSERT_TRUE(folder_.ok());
        profile.setPath(folder_.folder());
        profile.setName("Tesrna.ini");
        profile.setSection("OPTION");
    }
    // Writes raw INI text into the exact file the profile resolves to, so a test decides which
    // keys exist.
    void WriteProfile(const std::string& text) { TempFolder::write(profile.GetMyProfile(), text); }
    static void SetOptions(clsRig_Matrix& m, std::int16_t v, std::int16_t t5, std::int16_t t22,
                           std::int16_t e, std::int16_t c) {
        m.setMtxVerNo(v);
        m.setMtxTxInh50(t5);
        m.setMtxTxInh220(t22);
        m.setMtxExpOn(e);
        m.setMtxCellularNg(c);
    }
    // Returns the options in the same order as SetOptions takes them, so one vector compares all
    // five.
    static std::vector<std::int16_t> Options(const clsRig_Matrix& m) {
        return {m.MtxVerNo(), m.MtxTxInh50(), m.MtxTxInh220(), m.MtxExpOn(), m.MtxCellularNg()};
    }

    TempFolder folder_;
    clsZazProfileIO profile;
    clsRig_Master master;
};

// With no file, loadData replaces every option with its fallback: version 15 and zero for the
// rest. Values set beforehand do not survive.
TEST_F(MasterProfile, NoProfileGivesVersion15AndNoOptions) {
    SetOptions(master.MatrixObj(), 3, 1, 1, 1, 1);
    master.loadData(profile);
    EXPECT_EQ(Options(master.MatrixObj()), (std::vector<std::int16_t>{15, 0, 0, 0, 0}));
    EXPECT_EQ(profile.Section(), "OPTION");
}

// The options are read from section "M_Property" under keys ending in V, T5, T22, E and C. CRLF
// line ends work here and plain LF in the next test.
TEST_F(MasterProfile, StoredOptionsAreReadByTheirKeys) {
    WriteProfile("[M_Property]\r\nM_Property_V=7\r\nM_Property_T5=1\r\nM_Property_T22=0\r\n"
                 "M_Property_E=0\r\nM_Property_C=1\r\n");
    master.loadData(profile);
    EXPECT_EQ(Options(master.MatrixObj()), (std::vector<std::int16_t>{7, 1, 0, 0, 1}));
}

// Out-of-range values are limited: -4 for the version gives 0, and 99999 for T5 gives 1. The
// non-numeric C and the absent T22 and E all read as 0.
TEST_F(MasterProfile, ValuesAreLimitedOrFallBack) {
    WriteProfile("[M_Property]\nM_Property_V=-4\nM_Property_T5=99999\nM_Property_C=abc\n");
    master.loadData(profile);
    EXPECT_EQ(Options(master.MatrixObj()), (std::vector<std::int16_t>{0, 1, 0, 0, 0}));
}

// A save followed by a load in a fresh master reproduces all five options. saveData leaves the
// caller's section as it was.
TEST_F(MasterProfile, SavedOptionsLoadIntoAnotherMaster) {
    SetOptions(master.MatrixObj(), 9, 0, 1, 1, 0);
    ASSERT_TRUE(master.saveData(profile));
    EXPECT_EQ(profile.Section(), "OPTION");
    clsRig_Master other;
    other.loadData(profile);
    EXPECT_EQ(Options(other.MatrixObj()), (std::vector<std::int16_t>{9, 0, 1, 1, 0}));
}

// A store in memory that refuses the keys it is told to: the master through the interface alone.
class MemoryStore final : public IProfileStore {
public:
    const std::string& Section() const override { return section_; }
    void setSection(const std::string& section) override { section_ = section; }
    // A refused key returns false and stores nothing. Other keys are stored as "section/key",
    // which shows which section the master wrote into.
    bool saveData(const std::string& key, std::int16_t value) override {
        if (refused.count(key) != 0) {
            return false;
        }
        values[section_ + "/" + key] = value;
        return true;
    }
    // Always returns true. An absent key yields the fallback, so a test sees which default the
    // master supplied.
    bool loadData(const std::string& key, std::int32_t& variable, std::int32_t fallback) override {
        const auto found = values.find(section_ + "/" + key);
        variable = found == values.end() ? fallback : found->second;
        return true;
    }

    std::map<std::string, std::int32_t> values;
    std::set<std::string> refused;

private:
    // Starting at "Caller" lets tests check that the master restores the section it found.
    std::string section_ = "Caller";
};

// One refused key makes saveData return false, but the other four keys are still written into
// "M_Property" and the section is restored. A later load takes fallback 0 for the missing T5.
TEST(MasterProfileStore, ARefusedKeyFailsTheSaveButTheOtherKeysAreStillStored) {
    MemoryStore store;
    store.refused = {"M_Property_T5"};
    clsRig_Master master;
    clsRig_Matrix& m = master.MatrixObj();
    m.setMtxVerNo(9);
    m.setMtxTxInh50(1);
    m.setMtxTxInh220(1);
    m.setMtxExpOn(0);
    m.setMtxCellularNg(1);

    EXPECT_FALSE(master.saveData(store));
    EXPECT_EQ(store.Section(), "Caller");
    const std::map<std::string, std::int32_t> expected = {{"M_Property/M_Property_V", 9},
                                                          {"M_Property/M_Property_T22", 1},
                                                          {"M_Property/M_Property_E", 0},
                                                          {"M_Property/M_Property_C", 1}};
    EXPECT_EQ(store.values, expected);

    clsRig_Master other;
    other.loadData(store);
    EXPECT_EQ(store.Section(), "Caller");
    EXPECT_EQ(other.MatrixObj().MtxVerNo(), 9);
    EXPECT_EQ(other.MatrixObj().MtxTxInh50(), 0); // not stored: the fallback
    EXPECT_EQ(other.MatrixObj().MtxCellularNg(), 1);
}

} // namespace
