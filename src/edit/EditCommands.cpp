// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditCommands.h"

#include "base/ChListType.h"
#include "edit/ChannelOrder.h"
#include "model/clsRig_Master.h"

#include <algorithm>

namespace {

constexpr std::int16_t kMemoryChannels = 500;

bool IsBankList(ChannelAt at) {
    return at.ListType() == ChListType::kBank;
}

std::int16_t EntryOf(ChannelAt at, std::int16_t row) {
    return static_cast<std::int16_t>(at.Top() + row);
}

} // namespace

// ---- Enabled states

EditCommands::Enables EditCommands::EnablesAt(const clsRig_Master& master, ChannelAt at) const {
    Enables on;
    if (!at.Valid()) {
        return on;
    }
    const clsRig_Ch& current = master.ChUnit(at.treeIndex, at.row);
    if (!current.Usable()) {
        return on;
    }
    on.editMemory = true;
    if (IsBankList(at)) {
        on.clear = current.ClearEnable();
        return on;
    }
    on.copy = true;
    on.paste = !clipboard_.empty() && current.CopyEnabledFrom(&clipboard_.front());
    on.clear = on.del = on.insert = current.ClearEnable();
    return on;
}

bool EditCommands::IsEnabled(const clsRig_Master& master, ChannelAt at, int entry) const {
    const Enables on = EnablesAt(master, at);
    switch (entry) {
    case kEditMemory:
        return on.editMemory;
    case kCopy:
        return on.copy;
    case kPaste:
        return on.paste;
    case kClear:
        return on.clear;
    case kDelete:
        return on.del;
    case kInsert:
        return on.insert;
    default:
        return false;
    }
}

EditCommands::SelectionEnables EditCommands::EnablesFor(const clsRig_Master& master,
                                                        const ChannelRows& selection) const {
    SelectionEnables on;
    if (selection.empty()) {
        return on;
    }
    const Enables first = EnablesAt(master, selection.First());
    on.edit.editMemory = selection.rows.size() == 1 && first.editMemory;
    on.edit.insert = selection.rows.size() == 1 && first.insert;
    on.edit.paste = first.paste;
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        const ChannelAt at = selection.At(i);
        const Enables row = EnablesAt(master, at);
        on.edit.copy = on.edit.copy || row.copy;
        on.edit.clear = on.edit.clear || row.clear;
        on.edit.del = on.edit.del || row.del;
        const clsRig_Ch& channel = master.ChUnit(at.treeIndex, at.row);
        const bool inUse = channel.Usable() && channel.AppearCh();
        on.setField = on.setField || inUse;
        on.removeFromBank = on.removeFromBank || (IsBankList(at) && inUse);
    }
    on.moveUp = !ChannelOrder::MoveRefused(master, selection, ChannelOrder::Direction::Up);
    on.moveDown = !ChannelOrder::MoveRefused(master, selection, ChannelOrder::Direction::Down);
    on.sort = !ChannelOrder::SortRefused(master, selection);
    return on;
}

// ---- Edit Memory

std::int16_t EditCommands::FirstFreeMemoryCh(const clsRig_Master& master, ChannelAt at) {
    if (!IsBankList(at)) {
        return 0;
    }
    for (std::int16_t ch = 0; ch < kMemoryChannels; ++ch) {
        if (!master.MrChUnit(ch).AppearCh()) {
            return ch;
        }
    }
    return kMemoryChannels;
}

std::optional<EditCommands::EditSession>
EditCommands::BeginEdit(const clsRig_Master& master, ChannelAt at, std::string& refusal) {
    refusal.clear();
    const clsRig_Ch& current = master.ChUnit(at.treeIndex, at.row);
    const std::int16_t firstFree = FirstFreeMemoryCh(master, at);
    if (!current.AppearCh() && firstFree == kMemoryChannels) {
        refusal = kMsgAllUsed;
        return std::nullopt;
    }
    EditSession session{current, firstFree, !current.AppearCh()};
    // A decoded empty channel keeps bank A slot 0 as raw values; it must not come back in it.
    if (!current.AppearCh()) {
        session.workCopy.setBank_Pure(clsRig_Ch::kNoBank);
        session.workCopy.setBankCh_Pure(0);
    }
    return session;
}

bool EditCommands::FinishEdit(clsRig_Master& master, ChannelAt at, const clsRig_Ch& edited,
                              std::int16_t writeChNo) {
    if (!at.Valid()) {
        return false;
    }
    if (!IsBankList(at)) {
        const std::int16_t entry = EntryOf(at, at.row);
        clsRig_Ch& target = master.ChUnit(at.treeIndex, at.row);
        target = edited;
        master.Set1Ch(target, at.ListType(), entry);
        master.Get1Ch(target, at.ListType(), entry);
        return true;
    }
    const std::int16_t bank = at.Top();
    const std::int16_t occupant = master.Bank_Used(bank, at.row);
    clsRig_Ch record = edited;
    record.setBank_Pure(bank);
    record.setBankCh_Pure(at.row);
    if (!record.AppearCh()) {
        writeChNo = occupant;
    } else if (occupant != kMemoryChannels && occupant != writeChNo) {
        // The slot moves to another memory channel: the one holding it leaves the bank first,
        // so the slot is neither held twice nor lost.
        clsRig_Ch& leaving = master.MrChUnit(occupant);
        leaving.setBank_Pure(clsRig_Ch::kNoBank);
        master.Set1Ch(leaving, ChListType::kMemory, occupant);
    }
    if (writeChNo < 0 || writeChNo >= kMemoryChannels) {
        return false;
    }
    master.Set1Ch(record, ChListType::kMemory, writeChNo);
    master.Get1Ch(master.MrChUnit(writeChNo), ChListType::kMemory, writeChNo);
    // The spare record stood in for a free slot; it must read as empty again.
    master.Get1Ch(master.MrChUnit(clsRig_Master::kSpareMemoryCh), ChListType::kMemory,
                  clsRig_Master::kSpareMemoryCh);
    return true;
}

// ---- Copy and paste

void EditCommands::Copy(const clsRig_Master& master, ChannelAt at) {
    CopyRows(master, ChannelRows::Of(at));
}

void EditCommands::CopyRows(const clsRig_Master& master, const ChannelRows& selection) {
    std::vector<clsRig_Ch> copied;
    for (const std::int16_t row : selection.rows) {
        const clsRig_Ch& current = master.ChUnit(selection.treeIndex, row);
        if (!current.Usable()) {
            continue;
        }
        copied.push_back(current);
        copied.back().CopyFull(current);
    }
    if (!copied.empty()) {
        clipboard_ = std::move(copied);
    }
}

bool EditCommands::PasteAsks(const clsRig_Master& master, ChannelAt at) {
    return master.ChUnit(at.treeIndex, at.row).AppearCh();
}

bool EditCommands::PasteRowsAsks(const clsRig_Master& master, ChannelAt at) const {
    const auto end = std::min<int>(at.row + ClipboardRows(), at.Count());
    for (int row = std::max<int>(at.row, 0); row < end; ++row) {
        if (master.ChUnit(at.treeIndex, static_cast<std::int16_t>(row)).AppearCh()) {
            return true;
        }
    }
    return false;
}

std::int16_t EditCommands::PasteRowsNotFitting(ChannelAt at) const {
    const int below = at.row + ClipboardRows() - at.Count();
    return static_cast<std::int16_t>(std::clamp<int>(below, 0, ClipboardRows()));
}

bool EditCommands::Paste(clsRig_Master& master, ChannelAt at) const {
    return PasteRows(master, at).changed;
}

EditCommands::PasteOutcome EditCommands::PasteRows(clsRig_Master& master, ChannelAt at) const {
    PasteOutcome outcome;
    if (!IsEnabled(master, at, kPaste)) {
        return outcome;
    }
    outcome.notFitting = PasteRowsNotFitting(at);
    const auto fitting = static_cast<std::size_t>(ClipboardRows() - outcome.notFitting);
    for (std::size_t i = 0; i < fitting; ++i) {
        clsRig_Ch& target = master.ChUnit(at.treeIndex, static_cast<std::int16_t>(at.row + i));
        if (!target.Usable() || !target.CopyEnabledFrom(&clipboard_[i])) {
            ++outcome.skipped;
            continue;
        }
        target.CopyData(clipboard_[i]);
        ++outcome.pasted;
    }
    outcome.changed = outcome.pasted > 0;
    return outcome;
}

// ---- Clear, delete, insert, remove from bank

bool EditCommands::Clear(clsRig_Master& master, ChannelAt at) {
    return ClearRows(master, ChannelRows::Of(at));
}

bool EditCommands::ClearRows(clsRig_Master& master, const ChannelRows& selection) {
    bool changed = false;
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        changed = ClearOne(master, selection.At(i)) || changed;
    }
    return changed;
}

bool EditCommands::ClearOne(clsRig_Master& master, ChannelAt at) {
    if (!at.Valid()) {
        return false;
    }
    clsRig_Ch& current = master.ChUnit(at.treeIndex, at.row);
    if (!current.ClearEnable() || !current.Usable()) {
        return false;
    }
    if (IsBankList(at)) {
        const std::int16_t holder = master.Bank_Used(at.Top(), at.row);
        if (holder >= kMemoryChannels) {
            return false; // a free slot: nothing to empty
        }
        clsRig_Ch& memory = master.MrChUnit(holder);
        memory.setAppearCh(false);
        master.Set1Ch(memory, ChListType::kMemory, holder);
        master.Get1Ch(memory, ChListType::kMemory, holder);
    } else {
        const std::int16_t entry = EntryOf(at, at.row);
        current.setAppearCh(false);
        master.Set1Ch(current, at.ListType(), entry);
        master.Get1Ch(current, at.ListType(), entry);
    }
    return true;
}

bool EditCommands::Delete(clsRig_Master& master, ChannelAt at) {
    return DeleteRows(master, ChannelRows::Of(at));
}

bool EditCommands::DeleteRows(clsRig_Master& master, const ChannelRows& selection) {
    if (selection.empty() || IsBankList(selection.First())) {
        return false;
    }
    const std::int16_t node = selection.treeIndex;
    std::vector<bool> removed(static_cast<std::size_t>(selection.First().Count()), false);
    std::int16_t first = -1;
    for (const std::int16_t row : selection.rows) {
        const clsRig_Ch& channel = master.ChUnit(node, row);
        if (channel.ClearEnable() && channel.Usable()) {
            removed[static_cast<std::size_t>(row)] = true;
            first = first < 0 ? row : first;
        }
    }
    if (first < 0) {
        return false;
    }
    // The rows that stay, from the first removed one down, close up in order.
    std::vector<clsRig_Ch> staying;
    for (auto row = static_cast<std::size_t>(first); row < removed.size(); ++row) {
        if (!removed[row]) {
            staying.push_back(master.ChUnit(node, static_cast<std::int16_t>(row)));
        }
    }
    for (auto row = static_cast<std::size_t>(first); row < removed.size(); ++row) {
        clsRig_Ch& target = master.ChUnit(node, static_cast<std::int16_t>(row));
        const std::size_t index = row - static_cast<std::size_t>(first);
        if (index < staying.size()) {
            target.CopyData(staying[index]);
        } else {
            target.setAppearCh(false);
        }
    }
    return true;
}

bool EditCommands::RemoveFromBank(clsRig_Master& master, const ChannelRows& selection) {
    if (selection.empty() || !IsBankList(selection.First())) {
        return false;
    }
    const std::int16_t bank = selection.First().Top();
    bool changed = false;
    for (const std::int16_t row : selection.rows) {
        const std::int16_t holder = master.Bank_Used(bank, row);
        if (holder >= kMemoryChannels) {
            continue;
        }
        master.MrChUnit(holder).setBank_Pure(clsRig_Ch::kNoBank);
        changed = true;
    }
    return changed;
}

bool EditCommands::InsertRefused(const clsRig_Master& master, ChannelAt at) {
    return master.ChUnit(at.treeIndex, at.Count() - 1).AppearCh();
}

bool EditCommands::Insert(clsRig_Master& master, ChannelAt at) {
    if (!at.Valid() || IsBankList(at) || !master.ChUnit(at.treeIndex, at.row).ClearEnable() ||
        InsertRefused(master, at)) {
        return false;
    }
    for (std::int16_t i = at.Count() - 1; i > at.row; --i) {
        master.ChUnit(at.treeIndex, i).CopyData(master.ChUnit(at.treeIndex, i - 1));
    }
    master.ChUnit(at.treeIndex, at.row).setAppearCh(false);
    return true;
}
