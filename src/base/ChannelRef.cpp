// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ChannelRef.h"

namespace {

// The last `width` characters of the zero-padded decimal number.
std::string Padded(int number, std::size_t width) {
    // A prefix of width − 1 zeros, then keeping the last width characters. Padded(5, 3) gives
    // "005". Padded(105, 3) gives "105".
    const std::string text = std::string(width - 1, '0') + std::to_string(number);
    return text.substr(text.size() - width);
}

} // namespace

std::int16_t ChannelRef::Entry() const {
    if (!Valid()) {
        return -1;
    }
    switch (ListType()) {
    case ChListType::kVfo:
    case ChListType::kMemory:
        // Example: the memory list 100-199 at row 5 gives 105, and VFO B (top 10) at row 3 gives
        // 13.
        return static_cast<std::int16_t>(Top() + row);
    case ChListType::kScanEdge:
    case ChListType::kCall:
    case ChListType::kTv:
        return row;
    default:
        return -1;
    }
}

std::string ChannelRef::Number() const {
    switch (ListType()) {
    case ChListType::kVfo:
    case ChListType::kBank:
    case ChListType::kCall:
    case ChListType::kTv:
        return Padded(row, 2);
    case ChListType::kMemory:
        return Padded(Top() + row, 3);
    case ChListType::kScanEdge:
        // Each scan-edge pair takes two rows. Row 49 is "24B".
        return Padded(row / 2, 2) + (row % 2 == 0 ? "A" : "B");
    default:
        return "";
    }
}

std::string ChannelRef::Caption() const {
    return Valid() ? Slot().caption + " " + Number() : std::string();
}

ChannelRef ChannelRef::OfEntry(std::int16_t listType, std::int16_t entry) {
    // A bank row names no image entry of its own, so OfEntry has no bank answer.
    if (listType == ChListType::kBank || entry < 0) {
        return {};
    }
    const bool numbered = listType == ChListType::kVfo || listType == ChListType::kMemory;
    const std::int16_t rows = ChannelSlots::RowsOf(listType);
    if (rows == 0) {
        return {};
    }
    // For VFO and memory lists, top is the entry rounded down to a multiple of the list's rows.
    // Entry 250 gives top 200 and row 50. Entry 700 matches no list, so the list is -1, which has
    // 0 rows and is invalid.
    const auto top = static_cast<std::int16_t>(numbered ? entry / rows * rows : 0);
    const std::optional<std::int16_t> list = ChannelSlots::Find(listType, top);
    const ChannelRef at{list.value_or(-1), static_cast<std::int16_t>(entry - top)};
    return at.Valid() ? at : ChannelRef{};
}

ChannelRef ChannelRef::Memory(std::int16_t channel) {
    return OfEntry(ChListType::kMemory, channel);
}

ChannelRef ChannelRef::InBank(std::int16_t bank, std::int16_t slot) {
    // The bank code serves as the top of the bank list.
    const ChannelRef at{ChannelSlots::Find(ChListType::kBank, bank).value_or(-1), slot};
    return at.Valid() ? at : ChannelRef{};
}
