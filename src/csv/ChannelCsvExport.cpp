// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvExport.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "base/ChannelRef.h"
#include "base/MemoryMap.h"
#include "csv/ChannelCsvColumns.h"
#include "csv/CsvText.h"
#include "model/clsRig_Master.h"

#include <vector>

namespace {

// Collects the header names of the first count columns in the order of All(). With count equal to
// kStandardCount (20), Bank and BankCh are left off, so the header always has the same width as
// the rows AddRow writes with that count.
std::vector<std::string> Header(std::size_t count) {
    std::vector<std::string> header;
    for (std::size_t i = 0; i < count; ++i) {
        header.emplace_back(ChannelCsvColumns::All()[i].header);
    }
    return header;
}

// Appends one CSV record for the channel unless it is not usable or not in use as a channel. Every
// column's writer gets the same context (location and the master's matrix), and rows counts only
// the records actually written.
void AddRow(ChannelCsvExport::Result& result, const clsRig_Master& master, const clsRig_Ch& ch,
            int location, std::size_t columnCount) {
    if (!ch.Usable() || !ch.AppearCh()) {
        return;
    }
    const ChannelCsvExportContext context{location, &master.MatrixObj()};
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < columnCount; ++i) {
        fields.push_back(ChannelCsvColumns::All()[i].write(ch, context));
    }
    result.text += CsvText::WriteRecord(fields);
    ++result.rows;
}

} // namespace

std::optional<std::int16_t> ChannelCsvExport::TreeSlotOfList(const std::string& name) {
    if (ChannelSlots::Folded(name) == kAllMemory) {
        return std::int16_t{-1};
    }
    return ChannelSlots::Named(name);
}

ChannelCsvExport::Result ChannelCsvExport::Export(const clsRig_Master& master,
                                                  std::int16_t treeSlot, bool withBanks) {
    const std::size_t columnCount =
        withBanks ? ChannelCsvColumns::All().size() : ChannelCsvColumns::kStandardCount;
    Result result;
    // The header is written even when no channel qualifies, so the text always has at least the
    // header line and rows may be 0.
    result.text = CsvText::WriteRecord(Header(columnCount));
    // A negative slot (TreeSlotOfList gives -1 for "memory") walks every memory channel by number,
    // and each channel's number is its Location.
    if (treeSlot < 0) {
        for (std::int16_t ch = 0; ch < MemoryMap::kMemoryCount; ++ch) {
            AddRow(result, master, master.Channel(ChannelRef::Memory(ch)), ch, columnCount);
        }
        return result;
    }
    const ChannelSlot& list = ChannelSlots::At(treeSlot);
    for (std::int16_t row = 0; row < list.rows; ++row) {
        const ChannelRef at{treeSlot, row};
        int location = row;
        // Location depends on the list type: a memory list gives the channel's entry, and a bank
        // list gives the memory channel held in that bank row. Any other list gives the row index.
        if (list.listType == ChListType::kMemory) {
            location = at.Entry();
        } else if (list.listType == ChListType::kBank) {
            location = master.Bank_Used(list.top, row);
            // Empty bank rows produce no CSV row at all, so a bank list with 3 used slots out of
            // 100 exports 3 rows.
            if (location == Banks::kFreeSlot) {
                continue;
            }
        }
        AddRow(result, master, master.Channel(at), location, columnCount);
    }
    return result;
}
