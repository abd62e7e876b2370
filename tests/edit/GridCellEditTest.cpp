// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "base/GridItem.h"
#include "base/Rig_Table.h"
#include "edit/GridCellEdit.h"

namespace {

constexpr std::int32_t k145 = 14550000;
constexpr std::int32_t k146 = 14600000;
using Outcome = GridCellEdit::Outcome;

// Memory 3 is at 145.5 MHz in bank A slot 5 named CLUB. Memory 7 is at 146.0 MHz with no bank and
// no name. Row 9 stays blank.
class GridCellEditTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        PutMemory(3, k145, 0, 5, "CLUB"); // bank A slot 5
        PutMemory(7, k146);
    }
};

// What each cell offers: a box, a list of exactly the dialog's entries, or nothing.
TEST_F(GridCellEditTest, CellsOfferTheDialogsBoxesAndLists) {
    // The list cells must offer the very tables that the dialog's choice boxes use.
    const RigTables& t = Rig_Table();
    const struct {
        const char* what;
        ChannelRef at;
        std::int16_t item;
        bool editable;
        bool text;
        std::string start;
        std::vector<std::string> choices;
    } cases[] = {
        {"frequency", {Node::kMem0, 7}, GridItem::kFrequency, true, true, "146.000000", {}},
        {"name", {Node::kMem0, 3}, GridItem::kName, true, true, "CLUB", {}},
        {"tone mode", {Node::kMem0, 7}, GridItem::kTone, true, false, "OFF", t.Tbl_ToneMode},
        {"bank", {Node::kMem0, 3}, GridItem::kBank, true, false, "A", t.Tbl_Bank},
        {"bank channel", {Node::kMem0, 3}, GridItem::kBankCh, true, true, "5", {}},
        {"bank channel without a bank", {Node::kMem0, 7}, GridItem::kBankCh, false, true, "", {}},
        {"channel number", {Node::kMem0, 7}, GridItem::kChNo, false, false, "", {}},
        {"a blank channel's frequency", {Node::kMem0, 9}, GridItem::kFrequency, true, true, "", {}},
        {"a blank channel's name", {Node::kMem0, 9}, GridItem::kName, false, true, "", {}},
        {"a bank slot's memory channel",
         {Node::kBankA, 5},
         GridItem::kSelectCh,
         true,
         true,
         "3",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A cell on which Set was never called shows the stored value as its start text. The
        // frequency is shown with six decimals. A blank row's frequency can be typed, to put the
        // row in use, but its name cannot. The bank channel can be typed only while the channel
        // has a bank.
        const GridCellEdit cell(master, c.at, c.item);
        EXPECT_EQ(cell.Editable(), c.editable);
        EXPECT_EQ(cell.IsText(), c.text);
        EXPECT_EQ(cell.Text(), c.start);
        EXPECT_EQ(cell.Choices(), c.choices);
    }
}

// A typed value goes through the dialog's OK: its repair, its refusals and their messages.
TEST_F(GridCellEditTest, SetRunsTheDialogsRulesAndStoresWhatTheyAccept) {
    const struct {
        const char* what;
        ChannelRef at;
        std::int16_t item;
        const char* text;
        Outcome outcome;
        std::string message;
    } cases[] = {
        {"a name, repaired", {Node::kMem0, 7}, GridItem::kName, "simplex2", Outcome::Stored, ""},
        {"a frequency", {Node::kMem0, 7}, GridItem::kFrequency, "145.55", Outcome::Stored, ""},
        {"a tone mode", {Node::kMem0, 7}, GridItem::kTone, "TSQL", Outcome::Stored, ""},
        {"a blank channel's frequency",
         {Node::kMem0, 9},
         GridItem::kFrequency,
         "145.6",
         Outcome::Stored,
         ""},
        {"the same text", {Node::kMem0, 3}, GridItem::kName, "CLUB", Outcome::Unchanged, ""},
        {"an emptied frequency", {Node::kMem0, 7}, GridItem::kFrequency, "", Outcome::Emptied, ""},
        {"no frequency",
         {Node::kMem0, 7},
         GridItem::kFrequency,
         "abc",
         Outcome::Refused,
         "Enter the frequency in MHz, for example 145.500."},
        {"no tone mode",
         {Node::kMem0, 7},
         GridItem::kTone,
         "LOUD",
         Outcome::Refused,
         "\"LOUD\" is not one of the choices."},
        {"a bank", {Node::kMem0, 7}, GridItem::kBank, "A", Outcome::Stored, ""},
        {"the channel number",
         {Node::kMem0, 7},
         GridItem::kChNo,
         "8",
         Outcome::Refused,
         "This cell cannot be edited."},
    };
    // Set stores nothing, so every case starts from the setup image. "Stored" means the text
    // passed the rules and Store would write it. Typing the current text gives Unchanged, and an
    // empty frequency gives Emptied rather than a refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ByteString before = Image();
        GridCellEdit cell(master, c.at, c.item);
        EXPECT_EQ(cell.Set(c.text), c.outcome);
        EXPECT_EQ(cell.Message(), c.message);
        EXPECT_EQ(Image(), before) << "Set alone stores nothing";
    }
}

// Each Set is followed by Store inside a change, and the next cell is built on the records that
// the change left.
TEST_F(GridCellEditTest, StoredCellsReachTheRecordsAndDuplicatesAreRefused) {
    GridCellEdit name(master, {Node::kMem0, 7}, GridItem::kName);
    ASSERT_EQ(name.Set("simplex2"), Outcome::Stored);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) { return name.Store(m); }));
    // "simplex2" is repaired to six upper-case characters.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(7)).Name(), "SIMPLE");
    EXPECT_EQ(master.Channel(ChannelRef::Memory(7)).FreqOp_Pure(), k146) << "the other fields stay";

    GridCellEdit bank(master, {Node::kMem0, 7}, GridItem::kBank);
    ASSERT_EQ(bank.Set("A"), Outcome::Stored);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) { return bank.Store(m); }));
    GridCellEdit slot(master, {Node::kMem0, 7}, GridItem::kBankCh);
    // Memory 7 is now in bank A, but slot 5 there is held by memory 3, so the slot is refused.
    // This message ends in CRLF pairs, unlike the script's form of it.
    EXPECT_EQ(slot.Set("5"), Outcome::Refused);
    EXPECT_EQ(slot.Message(), "Bank:A - CH:5  is used.\r\n\r\n");

    GridCellEdit emptied(master, {Node::kMem0, 3}, GridItem::kFrequency);
    ASSERT_EQ(emptied.Set(""), Outcome::Emptied);
    ASSERT_TRUE(InChange([&](clsRig_Master& m) { return emptied.Store(m); }));
    EXPECT_FALSE(master.Channel(ChannelRef::Memory(3)).AppearCh());
    EXPECT_EQ(master.Bank_Used(0, 5), 500) << "the emptied channel left its bank slot";
    // After the three stores, the records and image must still agree both ways.
    ExpectImageSettled();
}

} // namespace
