// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ImageChanges.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "base/MemoryMap.h"
#include "model/BankTable.h"
#include "model/ChannelCodec.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <set>

namespace {

// Equal when both images give the same bytes for the block; every comparison in this file goes
// through here.
bool SameBytes(const clsZazEeprom& a, const clsZazEeprom& b, std::int32_t start,
               std::int32_t length) {
    return a.ReadBlock(start, length) == b.ReadBlock(start, length);
}

// Whether the entry's record or flags differ.
bool EntryDiffers(const clsZazEeprom& a, const clsZazEeprom& b, std::int16_t list,
                  std::int16_t entry) {
    // A record and its skip flags lie at separate addresses, so both are compared, and a change to
    // either marks the row.
    return !SameBytes(a, b, ChannelCodec::EeAdr_Ch(list, entry), ChannelCodec::RecordSize(list)) ||
           !SameBytes(a, b, ChannelCodec::EeAdr_Skip(list, entry), ChannelCodec::FlagSize(list));
}

// The areas of the image that hold settings rather than channels.
struct Area {
    std::int32_t start;
    std::int32_t length;
};
constexpr Area kSettingAreas[] = {
    {MemoryMap::kSetModePart1, MemoryMap::kSetModePart1Length},
    {MemoryMap::kDtmfMemories, MemoryMap::kDtmfMemoryCount* MemoryMap::kDtmfMemoryLength},
    {MemoryMap::kSetModePart2, MemoryMap::kSetModePart2Length},
    {MemoryMap::kOpeningMessage, MemoryMap::kOpeningMessageLength},
    {MemoryMap::kSetModePart3, MemoryMap::kSetModePart3Length},
    {MemoryMap::kComment, MemoryMap::kCommentLength},
};

// Banks are not among these lists: their rows are found from the bank table after the list
// entries.
constexpr std::int16_t kLists[] = {ChListType::kVfo, ChListType::kMemory, ChListType::kScanEdge,
                                   ChListType::kCall, ChListType::kTv};

} // namespace

// Rows of other lists are skipped, and sorting gives ascending row numbers whatever order rows
// holds.
std::vector<std::int16_t> ImageChanges::RowsOf(std::int16_t list) const {
    std::vector<std::int16_t> found;
    for (const ChannelRef& at : rows) {
        if (at.list == list) {
            found.push_back(at.row);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

ImageChanges ImageChanges::Between(const clsZazEeprom& before, const BankTable& banksBefore,
                                   const clsRig_Master& now) {
    const clsZazEeprom& after = now.Radio().eepImage;
    // The set drops a row found twice and orders rows by ChannelRef's comparison; that order is
    // kept when the rows are copied out.
    std::set<ChannelRef> rows;
    std::set<std::int16_t> memory; // memory channels that differ
    for (const std::int16_t list : kLists) {
        for (std::int16_t entry = 0; entry < ChannelCodec::NumEntriesInImage(list); ++entry) {
            if (EntryDiffers(before, after, list, entry)) {
                rows.insert(ChannelRef::OfEntry(list, entry));
                if (list == ChListType::kMemory) {
                    memory.insert(entry);
                }
            }
        }
    }
    for (std::int16_t bank = 0; bank < Banks::kCount; ++bank) {
        for (std::int16_t slot = 0; slot < Banks::kSlots; ++slot) {
            // A bank row counts as changed when another memory channel now holds the slot, or when
            // the same one does but its bytes changed. For example, a slot held by memory 12
            // before and after, with 12's record edited, is marked too. This check needs the
            // changed memory entries already collected, so the list loops must run first.
            const std::int16_t holder = now.Bank_Used(bank, slot);
            if (holder != banksBefore.Bank_Used(bank, slot) || memory.contains(holder)) {
                rows.insert(ChannelRef::InBank(bank, slot));
            }
        }
    }
    ImageChanges changes;
    changes.rows.assign(rows.begin(), rows.end());
    // any_of stops at the first area whose bytes differ.
    changes.settings =
        std::any_of(std::begin(kSettingAreas), std::end(kSettingAreas), [&](const Area& area) {
            return !SameBytes(before, after, area.start, area.length);
        });
    return changes;
}
