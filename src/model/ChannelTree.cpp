// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelTree.h"

#include "base/ChListType.h"
#include "base/GridItem.h"

#include <array>
#include <vector>

namespace {

struct TreeNode {
    std::string key;
    std::int16_t listType = ChListType::kNone;
    std::int16_t top = 0;
};

constexpr char kBankLetters[] = "ABCDEFGHJLNOPQRTUY"; // bank codes 0–17
constexpr std::int16_t kMemoryPerNode = 100;
constexpr std::int16_t kMemoryNodes = 5;

// The tree in slot order; slots 33–42 stay empty folders.
std::vector<TreeNode> BuildTree() {
    using namespace ChListType;
    std::vector<TreeNode> tree = {
        {"3,3,TR|Dravian", kNone, 0},        {"2,2,TR->VFO|VFO", kNone, 0},
        {"1,1,VFO->A|A", kVfo, 0},           {"1,1,VFO->B|B", kVfo, 10},
        {"2,2,TR->Mch|Memory CH", kNone, 0}, {"2,2,Mch->Allch|All", kNone, 0},
    };
    for (std::int16_t node = 0; node < kMemoryNodes; ++node) {
        const std::int16_t top = static_cast<std::int16_t>(node * kMemoryPerNode);
        const std::string first = std::to_string(top);
        const std::string last = std::to_string(top + kMemoryPerNode - 1);
        const std::string range = std::string(3 - first.size(), ' ') + first + "-" +
                                  std::string(3 - last.size(), ' ') + last;
        tree.push_back({"1,1,Allch->" + range + "|" + range, kMemory, top});
    }
    tree.push_back({"2,2,Mch->BankCH|Bank", kNone, 0});
    for (std::int16_t bank = 0; kBankLetters[bank] != '\0'; ++bank) {
        const std::string name = std::string("Bank ") + kBankLetters[bank];
        tree.push_back({"1,1,BankCH->" + name + "|" + name, kBank, bank});
    }
    tree.push_back({"1,1,TR->Pch|Program scan edge", kScanEdge, 0});
    tree.push_back({"1,1,TR->Call|Call", kCall, 0});
    tree.push_back({"1,1,TR->MnTV|TV", kTv, 0});
    tree.resize(ChannelTree::kNumTreeSlots);
    return tree;
}

const TreeNode& NodeAt(std::int16_t slot) {
    static const std::vector<TreeNode> tree = BuildTree();
    static const TreeNode outside;
    if (slot < 0 || slot >= ChannelTree::kNumTreeSlots) {
        return outside;
    }
    return tree[static_cast<std::size_t>(slot)];
}

// Grid columns of each list type 0–6, in order; the unused slots hold kNoItem.
using ColumnRow = std::vector<std::int16_t>;
const std::array<ColumnRow, 7>& Columns() {
    using namespace GridItem;
    static const std::array<ColumnRow, 7> columns = {{
        {kBand, kFrequency, kDup, kOffsetFreq, kTs, kTone, kRptTone, kCtcss, kDtcs, kPolarity,
         kMode, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kBank, kBankCh, kMode, kSkip, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kSelectCh, kMode, kSkip, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kMode, kFiller},
        {kChNo, kFrequency, kDup, kOffsetFreq, kName, kTs, kTone, kRptTone, kCtcss, kDtcs,
         kPolarity, kMode, kFiller},
        {kName, kFrequency, kTvMode, kTvSkip, kFiller},
        {},
    }};
    return columns;
}

const ColumnRow* ColumnsOf(std::int16_t listType) {
    if (listType < 0 || static_cast<std::size_t>(listType) >= Columns().size()) {
        return nullptr;
    }
    return &Columns()[static_cast<std::size_t>(listType)];
}

// The last `width` characters of the zero-padded decimal number.
std::string Padded(int number, std::size_t width) {
    const std::string text = std::string(width - 1, '0') + std::to_string(number);
    return text.substr(text.size() - width);
}

} // namespace

std::string ChannelTree::TreeKeyStr(std::int16_t slot) {
    return NodeAt(slot).key;
}

std::int16_t ChannelTree::TreeKeyChListType(std::int16_t slot) {
    return NodeAt(slot).listType;
}

std::int16_t ChannelTree::TreeKeyTopChNo(std::int16_t slot) {
    return NodeAt(slot).top;
}

std::int16_t ChannelTree::ItemNoOfChListType(std::int16_t listType, std::int16_t column) {
    const ColumnRow* row = ColumnsOf(listType);
    if (row == nullptr || column < 0 || static_cast<std::size_t>(column) >= row->size()) {
        return kNoItem;
    }
    return (*row)[static_cast<std::size_t>(column)];
}

std::int16_t ChannelTree::NumItemNoOfChListType(std::int16_t listType) {
    const ColumnRow* row = ColumnsOf(listType);
    return row == nullptr ? 0 : static_cast<std::int16_t>(row->size());
}

std::string ChannelTree::ChItemName(std::int16_t item) {
    static const std::array<const char*, 22> captions = {
        "CH  ",    "BAND",         "Frequency        ",
        nullptr,   "Dup  ",        "Offset Freq.   ",
        nullptr,   "Name        ", "TS     ",
        "Tone   ", "RPT    ",      "CTCSS",
        "DTCS",    "Polarity",     "Bank",
        "CH  ",    "Select CH",    "Mode   ",
        "Mode   ", "Skip   ",      "Skip   ",
        "",
    };
    if (item < 0 || static_cast<std::size_t>(item) >= captions.size() ||
        captions[static_cast<std::size_t>(item)] == nullptr) {
        return "*Error   ";
    }
    return captions[static_cast<std::size_t>(item)];
}

std::int16_t ChannelTree::NumChOfChListType(std::int16_t listType) {
    static constexpr std::array<std::int16_t, 7> rows = {10, 100, 100, 50, 5, 70, 0};
    if (listType < 0 || static_cast<std::size_t>(listType) >= rows.size()) {
        return 0;
    }
    return rows[static_cast<std::size_t>(listType)];
}

std::string ChannelTree::ChNoStr(std::int16_t listType, std::int16_t slot, std::int16_t row) {
    switch (listType) {
    case ChListType::kVfo:
    case ChListType::kBank:
    case ChListType::kCall:
    case ChListType::kTv:
        return Padded(row, 2);
    case ChListType::kMemory:
        return Padded(TreeKeyTopChNo(slot) + row, 3);
    case ChListType::kScanEdge:
        return Padded(row / 2, 2) + (row % 2 == 0 ? "A" : "B");
    default:
        return "";
    }
}
