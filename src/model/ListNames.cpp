// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ListNames.h"

#include "base/ChListType.h"
#include "base/Rig_Table.h"
#include "model/ChannelTree.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

std::string NameFromTree(std::int16_t slot) {
    const std::int16_t top = ChannelTree::TreeKeyTopChNo(slot);
    switch (ChannelTree::TreeKeyChListType(slot)) {
    case ChListType::kVfo:
        return top == 0 ? "vfo-a" : "vfo-b";
    case ChListType::kMemory:
        return "mem-" + std::to_string(top / 100);
    case ChListType::kBank:
        return "bank-" + Rig_Table().Tbl_Bank[static_cast<std::size_t>(top) + 1];
    case ChListType::kScanEdge:
        return "scan-edge";
    case ChListType::kCall:
        return "call";
    case ChListType::kTv:
        return "tv";
    default:
        return {};
    }
}

// Every list as (name, tree slot), in the order of the tree.
const std::vector<std::pair<std::string, std::int16_t>>& Table() {
    static const std::vector<std::pair<std::string, std::int16_t>> table = [] {
        std::vector<std::pair<std::string, std::int16_t>> lists;
        for (std::int16_t slot = 0; slot < ChannelTree::kNumTreeSlots; ++slot) {
            std::string name = NameFromTree(slot);
            if (!name.empty()) {
                lists.emplace_back(std::move(name), slot);
            }
        }
        return lists;
    }();
    return table;
}

// The text the tree shows for the node: what follows "|" in its key.
std::string NodeCaption(std::int16_t slot) {
    const std::string key = ChannelTree::TreeKeyStr(slot);
    return key.substr(key.find('|') + 1);
}

// "mem" of "mem-0"; empty for a name that is no member of a run.
std::string RunOf(const std::string& name) {
    const std::size_t dash = name.find('-');
    return dash != std::string::npos && name.size() == dash + 2 ? name.substr(0, dash)
                                                                : std::string();
}

} // namespace

std::string ListNames::Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ListNames::NameOf(std::int16_t slot) {
    for (const auto& [name, known] : Table()) {
        if (known == slot) {
            return name;
        }
    }
    return {};
}

std::optional<std::int16_t> ListNames::SlotOf(const std::string& name) {
    const std::string wanted = Folded(name);
    for (const auto& [known, slot] : Table()) {
        if (Folded(known) == wanted) {
            return slot;
        }
    }
    return std::nullopt;
}

std::string ListNames::RowCaption(std::int16_t slot, std::int16_t row) {
    const std::int16_t listType = ChannelTree::TreeKeyChListType(slot);
    const std::string number = ChannelTree::ChNoStr(listType, slot, row);
    switch (listType) {
    case ChListType::kVfo:
        return (ChannelTree::TreeKeyTopChNo(slot) == 0 ? "VFO A " : "VFO B ") + number;
    case ChListType::kMemory:
        return "Memory " + number;
    case ChListType::kBank:
        return NodeCaption(slot) + " " + number; // "Bank A"
    case ChListType::kScanEdge:
        return "Program scan edge " + number;
    case ChListType::kCall:
        return "Call " + number;
    case ChListType::kTv:
        return "TV " + number;
    default:
        return {};
    }
}

namespace {

// The caption of entry in the first node of the list type whose rows hold it: a node's rows
// begin at its top number (a bank code for a bank node, whose one row is the entry itself).
std::string CaptionOfEntry(std::int16_t listType, std::int16_t top, std::int16_t row) {
    for (std::int16_t slot = 0; slot < ChannelTree::kNumTreeKey; ++slot) {
        if (ChannelTree::TreeKeyChListType(slot) == listType &&
            ChannelTree::TreeKeyTopChNo(slot) == top && row >= 0 &&
            row < ChannelTree::NumChOfChListType(listType)) {
            return ListNames::RowCaption(slot, row);
        }
    }
    return {};
}

} // namespace

std::string ListNames::MemoryCaption(std::int16_t channel) {
    const std::int16_t rows = ChannelTree::NumChOfChListType(ChListType::kMemory);
    if (channel < 0) {
        return {};
    }
    return CaptionOfEntry(ChListType::kMemory, static_cast<std::int16_t>(channel / rows * rows),
                          static_cast<std::int16_t>(channel % rows));
}

std::string ListNames::BankCaption(std::int16_t bank, std::int16_t bankCh) {
    return CaptionOfEntry(ChListType::kBank, bank, bankCh);
}

const std::vector<std::string>& ListNames::All() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& entry : Table()) {
            list.push_back(entry.first);
        }
        return list;
    }();
    return names;
}

std::string ListNames::Summary() {
    const std::vector<std::string>& names = All();
    std::string text;
    for (std::size_t first = 0; first < names.size();) {
        const std::string run = RunOf(names[first]);
        std::size_t last = first;
        while (!run.empty() && last + 1 < names.size() && RunOf(names[last + 1]) == run) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + names[first];
        if (last > first + 1) {
            text += " ... " + names[last];
        } else if (last == first + 1) {
            text += ", " + names[last];
        }
        first = last + 1;
    }
    return text;
}
