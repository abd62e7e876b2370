// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvExport.h"

#include "base/ChListType.h"
#include "csv/ChannelCsvColumns.h"
#include "csv/CsvText.h"
#include "model/ListNames.h"
#include "model/clsRig_Master.h"

#include <vector>

namespace {

constexpr std::int16_t kMemoryChannels = 500;
constexpr std::int16_t kFreeSlot = 500;

std::vector<std::string> Header(std::size_t count) {
    std::vector<std::string> header;
    for (std::size_t i = 0; i < count; ++i) {
        header.emplace_back(ChannelCsvColumns::All()[i].header);
    }
    return header;
}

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
    if (ListNames::Folded(name) == kAllMemory) {
        return std::int16_t{-1};
    }
    return ListNames::SlotOf(name);
}

ChannelCsvExport::Result ChannelCsvExport::Export(const clsRig_Master& master,
                                                  std::int16_t treeSlot, bool withBanks) {
    const std::size_t columnCount =
        withBanks ? ChannelCsvColumns::All().size() : ChannelCsvColumns::kStandardCount;
    Result result;
    result.text = CsvText::WriteRecord(Header(columnCount));
    if (treeSlot < 0) {
        for (std::int16_t ch = 0; ch < kMemoryChannels; ++ch) {
            AddRow(result, master, master.MrChUnit(ch), ch, columnCount);
        }
        return result;
    }
    const std::int16_t listType = ChannelTree::TreeKeyChListType(treeSlot);
    const std::int16_t top = ChannelTree::TreeKeyTopChNo(treeSlot);
    const std::int16_t rows = ChannelTree::NumChOfChListType(listType);
    for (std::int16_t row = 0; row < rows; ++row) {
        int location = row;
        if (listType == ChListType::kMemory) {
            location = top + row;
        } else if (listType == ChListType::kBank) {
            location = master.Bank_Used(top, row);
            if (location == kFreeSlot) {
                continue;
            }
        }
        AddRow(result, master, master.ChUnit(treeSlot, row), location, columnCount);
    }
    return result;
}
