// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/PasteQuestion.h"

#include "base/TextTrim.h"
#include "edit/EditCommands.h"
#include "model/clsRig_Master.h"

// Keeps, in target order, only the rows whose channel is in use (AppearCh); empty rows are
// overwritten without asking.
std::vector<std::int16_t> PasteQuestion::OverwrittenRows(const clsRig_Master& master,
                                                         const ChannelRows& targets) {
    std::vector<std::int16_t> rows;
    for (const std::int16_t row : targets.rows) {
        if (master.Channel({targets.list, row}).AppearCh()) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::string PasteQuestion::Text(const clsRig_Master& master, const ChannelRows& targets) {
    const std::vector<std::int16_t> rows = OverwrittenRows(master, targets);
    if (rows.empty()) {
        return {};
    }
    // The overwrite sentence comes first, then one CRLF-separated line per overwritten row. For
    // example, a row with frequency "145.500000" and a blank name gives "Memory 005: 145.500000",
    // with no trailing space.
    std::string text = EditCommands::kMsgOverwrite;
    for (const std::int16_t row : rows) {
        const clsRig_Ch& channel = master.Channel({targets.list, row});
        std::string line = ChannelRef{targets.list, row}.Caption() + ": " +
                           TextTrim::Both(channel.FreqOp_String());
        const std::string name = TextTrim::Both(channel.Name());
        // The name is added only when it is not blank after trimming both ends.
        text += "\r\n" + (name.empty() ? line : line + " " + name);
    }
    return text;
}
