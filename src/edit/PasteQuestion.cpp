// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/PasteQuestion.h"

#include "base/TextTrim.h"
#include "edit/EditCommands.h"
#include "model/clsRig_Master.h"

#include <algorithm>

std::vector<std::int16_t> PasteQuestion::OverwrittenRows(const clsRig_Master& master,
                                                         ChannelRef first, int count) {
    std::vector<std::int16_t> rows;
    const int end = std::min<int>(first.row + count, first.Rows());
    for (int row = std::max<int>(first.row, 0); row < end; ++row) {
        if (master.Channel({first.list, static_cast<std::int16_t>(row)}).AppearCh()) {
            rows.push_back(static_cast<std::int16_t>(row));
        }
    }
    return rows;
}

std::string PasteQuestion::Text(const clsRig_Master& master, ChannelRef first, int count) {
    const std::vector<std::int16_t> rows = OverwrittenRows(master, first, count);
    if (rows.empty()) {
        return {};
    }
    std::string text = EditCommands::kMsgOverwrite;
    for (const std::int16_t row : rows) {
        const clsRig_Ch& channel = master.Channel({first.list, row});
        std::string line = ChannelRef{first.list, row}.Caption() + ": " +
                           TextTrim::Both(channel.FreqOp_String());
        const std::string name = TextTrim::Both(channel.Name());
        text += "\r\n" + (name.empty() ? line : line + " " + name);
    }
    return text;
}
