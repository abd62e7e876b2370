// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintOut.h"

#include "base/Rig_Table.h"
#include "model/clsRig_Master.h"
#include "print/PrintChannelColumns.h"
#include "print/PrintSettingsTables.h"
#include "print/clsRig_Print.h"

#include <cstddef>

namespace PrintOut {
namespace {

constexpr std::int16_t kVfoATree = 2;
constexpr std::int16_t kVfoBTree = 3;
constexpr std::int16_t kFirstMemoryTree = 6;
constexpr std::int16_t kFirstBankTree = 12;
constexpr std::int16_t kScanEdgeTree = 30;
constexpr std::int16_t kCallTree = 31;
constexpr std::int16_t kTvTree = 32;

// Right-aligns a number in a field of three.
std::string Field3(int number) {
    const std::string text = std::to_string(number);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

} // namespace

std::string MemoryTitle(std::int16_t block) {
    return "Memory " + Field3(block * 100) + " - " + Field3(block * 100 + 99);
}

std::string BankTitle(std::int16_t bank) {
    const auto& letters = Rig_Table().Tbl_Bank; // "OFF", "A" … "Y"
    const std::size_t index = static_cast<std::size_t>(bank) + 1;
    return "Bank " + (bank >= 0 && index < letters.size() ? letters[index] : std::string("?"));
}

std::vector<PrintTable> Sections(clsRig_Master& master, const clsRig_Print& selection) {
    std::vector<PrintTable> sections;
    if (!selection.PrintAnswer_Pure()) {
        return sections;
    }
    const auto channels = [&](bool chosen, std::int16_t tree, const std::string& title) {
        if (chosen) {
            sections.push_back(PrintChannelColumns::ChannelTable(master, tree, title));
        }
    };
    channels(selection.PrintVfoA_Pure(), kVfoATree, "VFO A");
    channels(selection.PrintVfoB_Pure(), kVfoBTree, "VFO B");
    for (std::int16_t block = 0; block < clsRig_Print::kNumMemoryBlocks; ++block) {
        channels(selection.PrintMemory_Pure(block),
                 static_cast<std::int16_t>(kFirstMemoryTree + block), MemoryTitle(block));
    }
    for (std::int16_t bank = 0; bank < clsRig_Print::kNumBanks; ++bank) {
        channels(selection.PrintBankCh_Pure(bank), static_cast<std::int16_t>(kFirstBankTree + bank),
                 BankTitle(bank));
    }
    channels(selection.PrintScanEdge_Pure(), kScanEdgeTree, "Scan Edge");
    channels(selection.PrintCall_Pure(), kCallTree, "Call");
    channels(selection.PrintTVCh_Pure(), kTvTree, "TV Ch");
    if (selection.PrintCommon_Pure()) {
        sections.push_back(
            PrintSettingsTables::CommonTable(master.CommonObj(), master.MatrixObj().MtxVerNo()));
    }
    if (selection.PrintDTMF_Pure()) {
        // A copy, so that loading it from the image leaves the document's record alone.
        clsRig_DTMF dtmf = master.DTMFObj();
        dtmf.Eeprom_Access();
        sections.push_back(PrintSettingsTables::DtmfTable(dtmf));
    }
    return sections;
}

} // namespace PrintOut
