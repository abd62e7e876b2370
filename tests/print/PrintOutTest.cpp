// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintOut.h"
#include "model/clsRig_Master.h"
#include "print/PrintChannelColumns.h"
#include "print/PrintSectionList.h"
#include "print/PrintSelectionForm.h"
#include "print/PrintSettingsTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Tree numbers as ChannelTable and Channel take them to pick a list.
constexpr std::int16_t kMemoryTree0 = 6; // memory 0–99
constexpr std::int16_t kVfoATree = 2;
constexpr std::int16_t kVfoBTree = 3;
constexpr std::int16_t kBankATree = 12;

// Every test starts from the initial data of version 1. A test calls StartVersion again when it
// needs another band plan.
class PrintOutTest : public ::testing::Test {
protected:
    clsRig_Master master;

    // The version is set before Init_MakeInitial so that the initial data is built for that
    // version.
    void StartVersion(std::int16_t version) {
        master.MatrixObj().setMtxVerNo(version);
        master.Init_MakeInitial();
    }

    void SetUp() override { StartVersion(1); }

    // Reducing sections to their titles lets the whole order of a print be compared in one
    // expectation.
    static std::vector<std::string> Titles(const std::vector<PrintTable>& sections) {
        std::vector<std::string> titles;
        for (const PrintTable& t : sections) {
            titles.push_back(t.title);
        }
        return titles;
    }

    // Joining heading and width as "heading/width" checks both in one comparison. A column with a
    // blank heading gives, for example, "/2500".
    static std::vector<std::string> Headings(const PrintTable& table) {
        std::vector<std::string> headings;
        for (const PrintColumn& c : table.columns) {
            headings.push_back(c.heading + "/" + std::to_string(c.widthTwips));
        }
        return headings;
    }

    // Returns the second cell of the first row whose first cell is the label, or nullptr when no
    // row has it. Tests use nullptr to show that a row is absent and dereference only where the
    // row must exist.
    static const std::string* Value(const PrintTable& table, const std::string& label) {
        for (const auto& row : table.rows) {
            if (row.at(0) == label) {
                return &row.at(1);
            }
        }
        return nullptr;
    }
};

// Choosing the bank list clears the memory flags, so no Memory block appears. The banks are listed
// in the order the dialog offers them.
TEST_F(PrintOutTest, AllWithBankPrintsEveryBankButNoMemoryBlock) {
    PrintSelectionForm form;
    form.setAll(true);
    form.setList(PrintSelectionForm::List::Bank);
    clsRig_Print selection;
    form.Ok(selection);
    const std::vector<std::string> expected = {
        "VFO A",  "VFO B",  "Bank A",    "Bank B", "Bank C", "Bank D", "Bank E", "Bank F", "Bank G",
        "Bank H", "Bank J", "Bank L",    "Bank N", "Bank O", "Bank P", "Bank Q", "Bank R", "Bank T",
        "Bank U", "Bank Y", "Scan Edge", "Call",   "TV Ch",  "Common", "DTMF"};
    EXPECT_EQ(Titles(PrintOut::Sections(master, selection)), expected);
}

// PrintSectionList::All selects memory blocks rather than banks, so five hundred-channel blocks
// sit between VFO B and Scan Edge.
TEST_F(PrintOutTest, AllWithMemoryPrintsTheFiveBlocksInOrder) {
    const std::vector<std::string> expected = {"VFO A",
                                               "VFO B",
                                               "Memory   0 -  99",
                                               "Memory 100 - 199",
                                               "Memory 200 - 299",
                                               "Memory 300 - 399",
                                               "Memory 400 - 499",
                                               "Scan Edge",
                                               "Call",
                                               "TV Ch",
                                               "Common",
                                               "DTMF"};
    EXPECT_EQ(Titles(PrintOut::Sections(master, PrintSectionList::All())), expected);
}

// A cancelled selection still holds its flags but is not confirmed, and a confirmed one with
// nothing ticked has no flags. Both give no sections at all.
TEST_F(PrintOutTest, UnconfirmedOrEmptySelectionPrintsNothing) {
    clsRig_Print cancelled = PrintSectionList::All();
    PrintSelectionForm::Cancel(cancelled);
    EXPECT_TRUE(PrintOut::Sections(master, cancelled).empty());

    PrintSelectionForm nothing;
    clsRig_Print confirmed;
    nothing.Ok(confirmed);
    EXPECT_TRUE(PrintOut::Sections(master, confirmed).empty());
}

// Row counts: 10 rows for a VFO list, 100 for a memory block or a bank, and 70 for tree 32.
TEST_F(PrintOutTest, ChannelTablesHaveTheirListsColumnsAndRows) {
    struct Case {
        std::int16_t tree;
        std::vector<std::string> headings;
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        {kVfoATree,
         {"BAND/700", "Frequency/1200", "Duplex/700", "Offset Freq./1200", "TS/800", "Tone/800",
          "RPT Freq./1200", "CTCSS Freq./1200", "DTCS Code/1200", "DTCS Polarity/1200", "Mode/700"},
         10},
        {kMemoryTree0,
         {"CH/700", "Frequency/1200", "Duplex/700", "Offset Freq./1200", "Name/1200", "TS/800",
          "Tone/800", "RPT Freq./1200", "CTCSS Freq./1200", "DTCS Code/1200", "DTCS Polarity/1200",
          "Bank/700", "Bank CH/800", "Mode/700", "Skip/700"},
         100},
        {kBankATree,
         {"CH/700", "Frequency/1200", "Duplex/700", "Offset Freq./1200", "Name/1200", "TS/800",
          "Tone/800", "RPT Freq./1200", "CTCSS Freq./1200", "DTCS Code/1200", "DTCS Polarity/1200",
          "Select CH/900", "Mode/700", "Skip/700"},
         100},
        {32, {"Name/1200", "Frequency/1200", "Mode/700", "Skip/700"}, 70},
    };
    for (const Case& c : cases) {
        // The title is not checked here; only the columns and rows are.
        const PrintTable table = PrintChannelColumns::ChannelTable(master, c.tree, "t");
        EXPECT_EQ(Headings(table), c.headings) << c.tree;
        // Column groups after the first repeat the CH or BAND column; TV rows have none.
        EXPECT_EQ(table.repeatedColumns, c.tree == 32 ? 0u : 1u) << c.tree;
        ASSERT_EQ(table.rows.size(), c.rows) << c.tree;
        for (const auto& row : table.rows) {
            // Every row has one cell per column, with blank cells included rather than left out.
            ASSERT_EQ(row.size(), c.headings.size()) << c.tree;
        }
    }
}

TEST_F(PrintOutTest, HeadingsOfItemsWithoutAPrintColumn) {
    // Each of these items has no print column and maps to the same error heading with width 0.
    for (std::int16_t item : {3, 6, 21, 22, -1}) {
        EXPECT_EQ(PrintChannelColumns::ColumnOf(item).heading, "*Error   ") << item;
        EXPECT_EQ(PrintChannelColumns::ColumnOf(item).widthTwips, 0) << item;
    }
}

TEST_F(PrintOutTest, CellTexts) {
    // Version 0 is used so that the two assertions below hold: channel 51 gets a frequency the
    // version allows, and channel 52 one it does not.
    StartVersion(0);
    clsRig_Ch& legal = master.Channel(ChannelRef::Memory(51));
    legal.setAppearCh(true);
    legal.setFreqOp_Pure(14500000);
    legal.setName("CLUB");
    clsRig_Ch& illegal = master.Channel(ChannelRef::Memory(52));
    illegal.setAppearCh(true);
    illegal.setFreqOp_Pure(25300000);
    // Memory 50 is hidden, so its row keeps only its number.
    master.Channel(ChannelRef::Memory(50)).setAppearCh(false);
    ASSERT_TRUE(legal.IsLegalFreqOp());
    ASSERT_FALSE(illegal.IsLegalFreqOp());

    const PrintTable table = PrintChannelColumns::ChannelTable(master, kMemoryTree0, "t");
    // A blank channel: its number, then nothing.
    std::vector<std::string> blank(table.columns.size(), "");
    // The channel number prints as three digits.
    blank[0] = "050";
    EXPECT_EQ(table.rows[50], blank);
    EXPECT_EQ(table.rows[51][1], legal.FreqOp_String());
    EXPECT_EQ(table.rows[51][4], "CLUB");
    // A frequency the channel cannot legally use is marked with "(!)" after it.
    EXPECT_EQ(table.rows[52][1], illegal.FreqOp_String() + "(!)");

    // Items a list does not have print "---": a VFO has no name, a memory no select channel.
    EXPECT_EQ(PrintChannelColumns::CellText(master, {kVfoATree, 0}, 7), "---");
    EXPECT_EQ(PrintChannelColumns::CellText(master, {kMemoryTree0, 51}, 16), "---");
}

// Versions 0 and 5 have the Auto Repeater row, and only version 5 has the two WX rows.
TEST_F(PrintOutTest, CommonRowsFollowTheVersion) {
    struct Case {
        std::int16_t version;
        bool autoRepeater, weather;
    };
    for (const Case c : {Case{0, true, false}, Case{5, true, true}, Case{1, false, false}}) {
        StartVersion(c.version);
        // Two columns without headings: labels 2500 twips wide and values 3000.
        const PrintTable table = PrintSettingsTables::CommonTable(master.CommonObj(), c.version);
        EXPECT_EQ(table.title, "Common");
        EXPECT_EQ(Headings(table), (std::vector<std::string>{"/2500", "/3000"}));
        EXPECT_FALSE(table.HasHeadingRow());
        EXPECT_EQ(Value(table, "Auto Repeater") != nullptr, c.autoRepeater) << c.version;
        EXPECT_EQ(Value(table, "WX Alert") != nullptr, c.weather) << c.version;
        EXPECT_EQ(Value(table, "WX Ch") != nullptr, c.weather) << c.version;
        // 39 rows are common to every version, so version 5 has 39 + 1 + 2 = 42 rows and version 1
        // has 39.
        EXPECT_EQ(table.rows.size(), 39u + (c.autoRepeater ? 1 : 0) + (c.weather ? 2 : 0));
        EXPECT_EQ(table.rows.front().at(0), "Scan Resume");
        EXPECT_EQ(table.rows.back().at(0), "Comment");
    }
}

// The record is changed directly and the table is built from it. The expected texts are the
// display forms of the stored values, such as 1 shown as "ON".
TEST_F(PrintOutTest, CommonValuesAreTheSettingsTexts) {
    clsRig_Common& common = master.CommonObj();
    common.setComment("NET NIGHT");
    common.setOperationBeep_Pure(1);
    common.setMemoryScan_Pure(10);
    const PrintTable v5 = PrintSettingsTables::CommonTable(common, 5);
    EXPECT_EQ(*Value(v5, "Comment"), common.Comment());
    EXPECT_EQ(*Value(v5, "Operation Beep"), "ON");
    EXPECT_EQ(*Value(v5, "Memory Scan"), "SEL 440M");
    // The three-way auto repeater of version 5 and the on/off one of version 0.
    common.setAutoRptUsa_Pure(2);
    common.setAutoRptJpn_Pure(1);
    EXPECT_EQ(*Value(PrintSettingsTables::CommonTable(common, 5), "Auto Repeater"),
              common.DisplayText(clsRig_Common::Item::AutoRptUsa, 5));
    EXPECT_EQ(*Value(PrintSettingsTables::CommonTable(common, 0), "Auto Repeater"),
              common.DisplayText(clsRig_Common::Item::AutoRptJpn, 0));
}

// Values set between Eeprom_Access and setEeprom_Access(0) reach the image. The later "999" stays
// only in the record, and the print must show the stored code.
TEST_F(PrintOutTest, DtmfSectionReadsTheImageNotTheEditedRecord) {
    clsRig_DTMF& dtmf = master.DTMFObj();
    dtmf.Eeprom_Access();
    dtmf.setDTMF_MR(3, "123*#");
    dtmf.setSelectCh(4);
    dtmf.setSpeed(3);
    dtmf.setEeprom_Access(0);
    dtmf.setDTMF_MR(3, "999"); // edited, not stored

    clsRig_Print selection;
    selection.setPrintDTMF_Pure(true);
    selection.setPrintAnswer_Pure(true);
    const std::vector<PrintTable> sections = PrintOut::Sections(master, selection);
    // Only the DTMF flag and the answer are set, so exactly one section comes back.
    ASSERT_EQ(sections.size(), 1u);
    const PrintTable& table = sections[0];
    EXPECT_EQ(Headings(table), (std::vector<std::string>{"/2500", "/2500"}));
    // Twelve rows: D0 to D9, then Channel Selection, then Speed.
    ASSERT_EQ(table.rows.size(), 12u);
    EXPECT_EQ(table.rows[0].at(0), "D0");
    // The stored "123*#" prints with * as E and # as F. The select channel 4 set above prints as
    // D3, and speed 3 prints as 500msec.
    EXPECT_EQ(table.rows[3], (std::vector<std::string>{"D3", "123EF"}));
    EXPECT_EQ(table.rows[10], (std::vector<std::string>{"Channel Selection", "D3"}));
    EXPECT_EQ(table.rows[11], (std::vector<std::string>{"Speed", "500msec"}));
    // Printing leaves the unsaved edit in the record untouched.
    EXPECT_EQ(dtmf.DTMF_MR(3), "999");
}

// Over versions 0 to 15, each VFO row whose band a version cannot use prints its number as two
// digits, such as "03" for row 3, and "---" in every other column.
TEST_F(PrintOutTest, AVfoBandTheVersionLacksPrintsDashesAfterItsNumber) {
    int unusable = 0;
    for (std::int16_t version = 0; version <= 15; ++version) {
        StartVersion(version);
        for (const std::int16_t tree : {kVfoATree, kVfoBTree}) {
            const PrintTable table = PrintChannelColumns::ChannelTable(master, tree, "VFO");
            for (std::int16_t row = 0; row < 10; ++row) {
                if (master.Channel({tree, row}).Usable()) {
                    continue;
                }
                ++unusable;
                std::vector<std::string> expected(table.columns.size(), "---");
                expected[0] = "0" + std::to_string(row);
                EXPECT_EQ(table.rows[static_cast<std::size_t>(row)], expected)
                    << "version " << version << " tree " << tree << " row " << row;
            }
        }
    }
    // This guards against a run in which every band is usable and the loop checks nothing.
    EXPECT_GT(unusable, 0);
}

} // namespace
