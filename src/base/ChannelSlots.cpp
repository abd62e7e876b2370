// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ChannelSlots.h"

#include "base/Banks.h"
#include "base/MemoryMap.h"
#include "base/Rig_Table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::int16_t kVfoBands = 10;
constexpr std::int16_t kMemoryPerList = 100;
// Integer division drops any remainder. Build's slot count (six leading nodes, these lists, the
// bank folder, 18 banks, three trailing lists) must equal ChannelSlots::kCount, which At checks
// against.
constexpr std::int16_t kMemoryLists = MemoryMap::kMemoryCount / kMemoryPerList;

// The titles of Tbl_Section, in its order.
enum class Section : std::size_t { VfoA, VfoB, ScanEdge, Call, Tv };

const std::string& Title(Section section) {
    return Rig_Table().Tbl_Section[static_cast<std::size_t>(section)];
}

// A folder keeps listType kNone and 0 rows, so IsList is false and no row of it is valid.
ChannelSlot Folder(std::string key) {
    ChannelSlot slot;
    slot.key = std::move(key);
    return slot;
}

ChannelSlot List(std::string key, std::int16_t listType, std::int16_t top, std::string name,
                 std::string caption, std::string printTitle) {
    // The index -1 is replaced by the slot's position at the end of Build.
    return {-1,
            std::move(key),
            listType,
            top,
            ChannelSlots::RowsOf(listType),
            std::move(name),
            std::move(caption),
            std::move(printTitle)};
}

// "  0- 99", "100-199": the range of a memory list as the tree shows it.
std::string MemoryRange(std::int16_t top) {
    const auto padded = [](int number) {
        const std::string text = std::to_string(number);
        // Left-pads to three characters with spaces, giving "  0- 99".
        return std::string(3 - text.size(), ' ') + text;
    };
    return padded(top) + "-" + padded(top + kMemoryPerList - 1);
}

std::vector<ChannelSlot> Build() {
    using namespace ChListType;
    const RigTables& t = Rig_Table();
    std::vector<ChannelSlot> slots = {
        Folder("3,3,TR|Dravian"),
        Folder("2,2,TR->VFO|VFO"),
        List("1,1,VFO->A|A", kVfo, 0, "vfo-a", "VFO A", Title(Section::VfoA)),
        List("1,1,VFO->B|B", kVfo, kVfoBands, "vfo-b", "VFO B", Title(Section::VfoB)),
        Folder("2,2,TR->Mch|Memory CH"),
        Folder("2,2,Mch->Allch|All"),
    };
    // The tops are 0, 100, 200 and so on. Tbl_MemoryRange is indexed by the list's number.
    for (std::int16_t list = 0; list < kMemoryLists; ++list) {
        const auto top = static_cast<std::int16_t>(list * kMemoryPerList);
        const std::string range = MemoryRange(top);
        slots.push_back(List("1,1,Allch->" + range + "|" + range, kMemory, top,
                             "mem-" + std::to_string(list), "Memory",
                             t.Tbl_MemoryRange[static_cast<std::size_t>(list)]));
    }
    slots.push_back(Folder("2,2,Mch->BankCH|Bank"));
    for (std::int16_t bank = 0; bank < Banks::kCount; ++bank) {
        // The letter for bank code 0 is read from Tbl_Bank position 1, so the letters are offset
        // by one from the codes.
        const std::string& letter = t.Tbl_Bank[static_cast<std::size_t>(bank) + 1];
        const std::string& title = t.Tbl_BankTitle[static_cast<std::size_t>(bank)];
        slots.push_back(List("1,1,BankCH->" + title + "|" + title, kBank, bank, "bank-" + letter,
                             title, title));
    }
    slots.push_back(List("1,1,TR->Pch|Program scan edge", kScanEdge, 0, "scan-edge",
                         "Program scan edge", Title(Section::ScanEdge)));
    slots.push_back(List("1,1,TR->Call|Call", kCall, 0, "call", "Call", Title(Section::Call)));
    slots.push_back(List("1,1,TR->MnTV|TV", kTv, 0, "tv", "TV", Title(Section::Tv)));
    // After this, each slot's index equals its position in All(), which Find and Named return.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].index = static_cast<std::int16_t>(i);
    }
    return slots;
}

} // namespace

std::string ChannelSlot::Text() const {
    const std::size_t bar = key.find('|');
    // A key without "|" (the empty slot from At) gives "".
    return bar == std::string::npos ? std::string() : key.substr(bar + 1);
}

const std::vector<ChannelSlot>& ChannelSlots::All() {
    // Built once, on the first call. Later calls return the same vector.
    static const std::vector<ChannelSlot> slots = Build();
    return slots;
}

const ChannelSlot& ChannelSlots::At(std::int16_t index) {
    // Outside the tree, a shared default slot is returned: index -1, kNone, 0 rows. Callers such
    // as ChannelRef then see 0 rows and treat every row as invalid.
    static const ChannelSlot outside;
    if (index < 0 || index >= kCount) {
        return outside;
    }
    return All()[static_cast<std::size_t>(index)];
}

std::int16_t ChannelSlots::RowsOf(std::int16_t listType) {
    // The array is indexed by list type kVfo … kTv (0–5). kNone and any other value give 0.
    static constexpr std::array<std::int16_t, 6> rows = {kVfoBands,
                                                         kMemoryPerList,
                                                         Banks::kSlots,
                                                         MemoryMap::kScanEdgeCount,
                                                         MemoryMap::kCallCount,
                                                         MemoryMap::kTvCount};
    if (listType < 0 || static_cast<std::size_t>(listType) >= rows.size()) {
        return 0;
    }
    return rows[static_cast<std::size_t>(listType)];
}

std::optional<std::int16_t> ChannelSlots::Find(std::int16_t listType, std::int16_t top) {
    // A linear scan in tree order; the first matching list wins. Folders are skipped even though
    // their top is 0.
    for (const ChannelSlot& slot : All()) {
        if (slot.IsList() && slot.listType == listType && slot.top == top) {
            return slot.index;
        }
    }
    return std::nullopt;
}

std::string ChannelSlots::Folded(std::string text) {
    // Converting to unsigned char keeps negative char values out of std::tolower, which does not
    // accept them.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::int16_t> ChannelSlots::Named(const std::string& name) {
    const std::string wanted = Folded(name);
    for (const ChannelSlot& slot : All()) {
        // Folders have empty names and are skipped, so an empty name never matches a folder.
        if (slot.IsList() && Folded(slot.name) == wanted) {
            return slot.index;
        }
    }
    return std::nullopt;
}
