// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSectionList.h"
#include "print/PrintSelectionForm.h"
#include "print/clsRig_Print.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The flags of a record as one readable line: sections, then "M" + blocks, then "B" + banks.
std::string Flags(const clsRig_Print& p) {
    std::string text;
    for (bool v :
         {p.PrintVfoA_Pure(), p.PrintVfoB_Pure(), p.PrintScanEdge_Pure(), p.PrintCall_Pure(),
          p.PrintTVCh_Pure(), p.PrintCommon_Pure(), p.PrintDTMF_Pure()}) {
        text += v ? '1' : '0';
    }
    text += " M";
    // Both loops include the index equal to the constant, so each list has one flag past the boxes
    // the dialog offers. That last digit is 0 in every expected string below.
    for (std::int16_t i = 0; i <= clsRig_Print::kNumMemoryBlocks; ++i) {
        text += p.PrintMemory_Pure(i) ? '1' : '0';
    }
    text += " B";
    for (std::int16_t i = 0; i <= clsRig_Print::kNumBanks; ++i) {
        text += p.PrintBankCh_Pure(i) ? '1' : '0';
    }
    return text;
}

// kAllBanks sets the 18 banks offered and leaves the extra last flag clear.
const std::string kNoBanks = "B0000000000000000000";
const std::string kAllBanks = "B1111111111111111110";

// One case: its label, the boxes it ticks on a fresh form, and the Flags string that Ok must
// store.
struct OkCase {
    const char* what;
    std::function<void(PrintSelectionForm&)> tick;
    std::string flags;
};

TEST(PrintSelectionForm, OkStoresWhatTheBoxesStandFor) {
    using List = PrintSelectionForm::List;
    const std::vector<OkCase> cases = {
        {"nothing ticked", [](PrintSelectionForm&) {}, "0000000 M000000 " + kNoBanks},
        {"All with Memory", [](PrintSelectionForm& f) { f.setAll(true); },
         "1111111 M111110 " + kNoBanks},
        {"All with Bank",
         [](PrintSelectionForm& f) {
             f.setAll(true);
             f.setList(List::Bank);
         },
         "1111111 M000000 " + kAllBanks},
        {"All with Bank clears a ticked memory All",
         [](PrintSelectionForm& f) {
             // Memory All is ticked first, yet the bank list chosen last leaves every memory flag
             // clear.
             f.setMemoryAll(true);
             f.setAll(true);
             f.setList(List::Bank);
         },
         "1111111 M000000 " + kAllBanks},
        {"memory All alone", [](PrintSelectionForm& f) { f.setMemoryAll(true); },
         "0000000 M111110 " + kNoBanks},
        {"bank All alone", [](PrintSelectionForm& f) { f.setBankAll(true); },
         "0000000 M000000 " + kAllBanks},
        {"single boxes",
         [](PrintSelectionForm& f) {
             // By the order in Flags, section 1 is VFO B and section 6 is DTMF. Memory 4 and bank
             // 17 are the last boxes offered, giving "M000010" and a 1 in bank digit 17.
             f.setSection(1, true);
             f.setSection(6, true);
             f.setMemory(4, true);
             f.setBank(17, true);
         },
         "0100001 M000010 B0000000000000000010"},
        {"boxes outside the dialog are ignored",
         [](PrintSelectionForm& f) {
             // Section 7, memory 5, bank 18 and -1 all lie outside the boxes the dialog offers.
             f.setSection(7, true);
             f.setMemory(5, true);
             f.setBank(18, true);
             f.setBank(-1, true);
         },
         "0000000 M000000 " + kNoBanks},
    };
    for (const OkCase& c : cases) {
        PrintSelectionForm form;
        c.tick(form);
        // Anything selected exactly when OK stores a flag.
        EXPECT_EQ(form.AnythingSelected(), c.flags.find('1') != std::string::npos) << c.what;
        clsRig_Print record;
        form.Ok(record);
        // Ok sets the answer flag even when nothing was ticked.
        EXPECT_TRUE(record.PrintAnswer_Pure()) << c.what;
        EXPECT_EQ(Flags(record), c.flags) << c.what;
    }
}

TEST(PrintSelectionForm, CancelKeepsChoicesButIsNotConfirmed) {
    PrintSelectionForm form;
    form.setAll(true);
    clsRig_Print record;
    form.Ok(record);
    // Cancel acts on the record, not the form: after Ok set the answer, Cancel turns it off.
    PrintSelectionForm::Cancel(record);
    EXPECT_FALSE(record.PrintAnswer_Pure());
}

TEST(PrintSelectionForm, ResetClearsEveryBoxAndEnablesEverything) {
    PrintSelectionForm form;
    form.setAll(true);
    form.setMemoryAll(true);
    form.setBankAll(true);
    form.setSection(2, true);
    form.setMemory(0, true);
    form.setBank(5, true);
    form.setList(PrintSelectionForm::List::Bank);
    // ResetOp undoes every tick, including the three All boxes. The stored flags are then all
    // zero, and every group of boxes is enabled again.
    form.ResetOp();
    clsRig_Print record;
    form.Ok(record);
    EXPECT_EQ(Flags(record), "0000000 M000000 " + kNoBanks);
    EXPECT_TRUE(form.OthersEnabled());
    EXPECT_TRUE(form.MemoryBoxesEnabled());
    EXPECT_TRUE(form.BankBoxesEnabled());
}

TEST(PrintSelectionForm, EnableAndShowRules) {
    struct Case {
        bool all, memoryAll, bankAll;
        PrintSelectionForm::List list;
        bool others, memoryBoxes, bankBoxes, memoryShown;
    };
    using List = PrintSelectionForm::List;
    // All disables every other box, memory All only the memory boxes, and bank All only the bank
    // boxes. The list chosen decides which of the two frames is shown.
    const std::vector<Case> cases = {
        {false, false, false, List::Memory, true, true, true, true},
        {true, false, false, List::Memory, false, false, false, true},
        {false, true, false, List::Memory, true, false, true, true},
        {false, false, true, List::Bank, true, true, false, false},
        {true, true, true, List::Bank, false, false, false, false},
    };
    for (const Case& c : cases) {
        PrintSelectionForm form;
        form.setAll(c.all);
        form.setMemoryAll(c.memoryAll);
        form.setBankAll(c.bankAll);
        form.setList(c.list);
        // A label for failure messages, with the list stood for by memoryShown.
        const std::string what = std::to_string(c.all) + std::to_string(c.memoryAll) +
                                 std::to_string(c.bankAll) + std::to_string(c.memoryShown);
        EXPECT_EQ(form.OthersEnabled(), c.others) << what;
        EXPECT_EQ(form.MemoryBoxesEnabled(), c.memoryBoxes) << what;
        EXPECT_EQ(form.BankBoxesEnabled(), c.bankBoxes) << what;
        EXPECT_EQ(form.MemoryFrameShown(), c.memoryShown) << what;
        EXPECT_EQ(form.BankFrameShown(), !c.memoryShown) << what;
    }
}

TEST(PrintSectionList, NamesSelectTheirSections) {
    struct Case {
        const char* list;
        std::string flags;
    };
    // "all" selects the memory blocks but no banks, so banks come only from bank-all or single
    // bank names. mem-0 and mem-4 set the first and fifth memory digits.
    const std::vector<Case> cases = {
        {"all", "1111111 M111110 " + kNoBanks},
        {"vfo-a,vfo-b,scan-edge", "1110000 M000000 " + kNoBanks},
        {"call,tv,common,dtmf", "0001111 M000000 " + kNoBanks},
        {"mem-0,mem-4", "0000000 M100010 " + kNoBanks},
        {"mem-all", "0000000 M111110 " + kNoBanks},
        {"bank-A,bank-J,bank-Y", "0000000 M000000 B1000000010000000010"},
        {"bank-all,vfo-a", "1000000 M000000 " + kAllBanks},
        {"all,bank-all", "1111111 M111110 " + kAllBanks},
        // Names in any letter case.
        {"VFO-A,bank-b,Bank-Y,MEM-3,Scan-Edge,DTMF", "1010001 M000100 B0100000000000000010"},
        {"Mem-All,BANK-ALL,ALL", "1111111 M111110 " + kAllBanks},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto selection = PrintSectionList::Parse(c.list, error);
        ASSERT_TRUE(selection.has_value()) << c.list << ": " << error;
        EXPECT_TRUE(selection->PrintAnswer_Pure()) << c.list;
        EXPECT_EQ(Flags(*selection), c.flags) << c.list;
    }
}

TEST(PrintSectionList, UnknownOrEmptyNamesAreRefused) {
    struct Case {
        const char* list;
        const char* error;
    };
    // mem-5 and bank-I name no box, and the error quotes the name as it was written. An empty item
    // fails with the whole list quoted, including a trailing comma.
    const std::vector<Case> cases = {
        {"mem-5", "unknown section \"mem-5\""},
        {"bank-I", "unknown section \"bank-I\""},
        {"MEM-5", "unknown section \"MEM-5\""},
        {"", "empty section name in \"\""},
        {"vfo-a,,call", "empty section name in \"vfo-a,,call\""},
        {"call,", "empty section name in \"call,\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PrintSectionList::Parse(c.list, error).has_value()) << c.list;
        EXPECT_EQ(error, c.error) << c.list;
    }
}

} // namespace
