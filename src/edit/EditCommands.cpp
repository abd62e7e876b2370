// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditCommands.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "edit/ChannelOrder.h"
#include "model/clsRig_Master.h"

#include <algorithm>

namespace {

// Also the value FirstFreeMemoryCh returns when every memory channel is in use, which BeginEdit
// tests for.
constexpr auto kMemoryChannels = static_cast<std::int16_t>(MemoryMap::kMemoryCount);

bool IsBankList(ChannelRef at) {
    return at.ListType() == ChListType::kBank;
}

} // namespace

// ---- Enabled states

EditCommands::Enables EditCommands::EnablesAt(const clsRig_Master& master, ChannelRef at) const {
    Enables on;
    // An invalid row or an unusable channel leaves every command off.
    if (!at.Valid()) {
        return on;
    }
    const clsRig_Ch& current = master.Channel(at);
    if (!current.Usable()) {
        return on;
    }
    on.editMemory = true;
    // In a bank list only Edit Memory and Clear can be on; copy, paste, delete and insert stay off
    // there.
    if (IsBankList(at)) {
        on.clear = current.ClearEnable();
        return on;
    }
    on.copy = true;
    // Paste is tested against the first clipboard record only. Later records are checked row by
    // row when pasting.
    on.paste = !clipboard_.empty() && current.CopyEnabledFrom(&clipboard_.front());
    on.clear = on.del = on.insert = current.ClearEnable();
    return on;
}

bool EditCommands::IsEnabled(const clsRig_Master& master, ChannelRef at, int entry) const {
    const Enables on = EnablesAt(master, at);
    // Any other entry reads as disabled.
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
    // Edit Memory and Insert need exactly one row. Paste follows the first row only, since pasting
    // starts there.
    on.edit.editMemory = selection.rows.size() == 1 && first.editMemory;
    on.edit.insert = selection.rows.size() == 1 && first.insert;
    on.edit.paste = first.paste;
    // Copy, clear and delete are on when any row allows them. Set Field is on when any usable row
    // is in use, and Remove from Bank when any such row is in a bank list.
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        const ChannelRef at = selection.At(i);
        const Enables row = EnablesAt(master, at);
        on.edit.copy = on.edit.copy || row.copy;
        on.edit.clear = on.edit.clear || row.clear;
        on.edit.del = on.edit.del || row.del;
        const clsRig_Ch& channel = master.Channel(at);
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

std::int16_t EditCommands::FirstFreeMemoryCh(const clsRig_Master& master, ChannelRef at) {
    // Outside bank lists the row itself is written, so no free channel is searched for and 0 is
    // returned.
    if (!IsBankList(at)) {
        return 0;
    }
    // Returns the lowest free channel. Example: with memory channels 0 to 4 in use and 5 empty, 5
    // is returned.
    for (std::int16_t ch = 0; ch < kMemoryChannels; ++ch) {
        if (!master.Channel(ChannelRef::Memory(ch)).AppearCh()) {
            return ch;
        }
    }
    return kMemoryChannels;
}

std::optional<EditCommands::EditSession>
EditCommands::BeginEdit(const clsRig_Master& master, ChannelRef at, std::string& refusal) {
    refusal.clear();
    const clsRig_Ch& current = master.Channel(at);
    const std::int16_t firstFree = FirstFreeMemoryCh(master, at);
    // Only an empty row needs a free memory channel; a row in use can always be edited.
    if (!current.AppearCh() && firstFree == kMemoryChannels) {
        refusal = kMsgAllUsed;
        return std::nullopt;
    }
    // The work copy starts as the row's record. The last value is true for an empty row.
    EditSession session{current, firstFree, !current.AppearCh()};
    // A decoded empty channel keeps bank A slot 0 as raw values; it must not come back in it.
    if (!current.AppearCh()) {
        session.workCopy.setBank_Pure(clsRig_Ch::kNoBank);
        session.workCopy.setBankCh_Pure(0);
    }
    return session;
}

bool EditCommands::FinishEdit(clsRig_Master& master, ChannelRef at, const clsRig_Ch& edited,
                              std::int16_t writeChNo) {
    if (!at.Valid()) {
        return false;
    }
    // Outside bank lists the edited record is stored at its own row.
    if (!IsBankList(at)) {
        return master.Store(at, edited);
    }
    const std::int16_t bank = at.Top();
    const std::int16_t occupant = master.Bank_Used(bank, at.row);
    clsRig_Ch record = edited;
    // The record is tied to this bank and slot, whatever the dialog's bank fields held.
    record.setBank_Pure(bank);
    record.setBankCh_Pure(at.row);
    // Emptying a bank slot writes the empty record to the memory channel that held the slot.
    if (!record.AppearCh()) {
        writeChNo = occupant;
    } else if (occupant != Banks::kFreeSlot && occupant != writeChNo) {
        // The slot moves to another memory channel: the one holding it leaves the bank first,
        // so the slot is neither held twice nor lost.
        const ChannelRef leaving = ChannelRef::Memory(occupant);
        clsRig_Ch left = master.Channel(leaving);
        left.setBank_Pure(clsRig_Ch::kNoBank);
        master.Store(leaving, left);
    }
    if (!master.Store(ChannelRef::Memory(writeChNo), record)) {
        return false;
    }
    // The spare record stood in for a free slot; it must read as empty again.
    master.EmptySpare();
    return true;
}

// ---- Copy and paste

void EditCommands::Copy(const clsRig_Master& master, ChannelRef at) {
    CopyRows(master, ChannelRows::Of(at));
}

void EditCommands::CopyRows(const clsRig_Master& master, const ChannelRows& selection) {
    std::vector<clsRig_Ch> copied;
    // Unusable rows are skipped. The clipboard is replaced only when something was copied, so a
    // selection of only unusable rows keeps the earlier clipboard.
    for (const std::int16_t row : selection.rows) {
        const clsRig_Ch& current = master.Channel({selection.list, row});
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

bool EditCommands::PasteAsks(const clsRig_Master& master, ChannelRef at) {
    // Pasting onto a row in use overwrites it, so the caller asks first.
    return master.Channel(at).AppearCh();
}

std::int16_t EditCommands::PasteRowsNotFitting(ChannelRef at) const {
    // Example: with 100 rows, pasting 5 records at row 98 gives 98 + 5 - 100 = 3 records that do
    // not fit, so 2 are pasted. A negative result means all records fit and becomes 0.
    const int below = at.row + ClipboardRows() - at.Rows();
    return static_cast<std::int16_t>(std::clamp<int>(below, 0, ClipboardRows()));
}

bool EditCommands::Paste(clsRig_Master& master, ChannelRef at) const {
    return PasteRows(master, at).changed;
}

ChannelRows EditCommands::PasteTargets(ChannelRef at) const {
    std::vector<std::int16_t> rows;
    // These are the same rows PasteRows writes: consecutive rows from at.row.
    const int fitting = ClipboardRows() - PasteRowsNotFitting(at);
    for (int i = 0; i < fitting; ++i) {
        rows.push_back(static_cast<std::int16_t>(at.row + i));
    }
    return ChannelRows::Of(at.list, std::move(rows));
}

EditCommands::PasteOutcome EditCommands::PasteRows(clsRig_Master& master, ChannelRef at) const {
    PasteOutcome outcome;
    // Nothing is pasted when the first row does not allow paste.
    if (!IsEnabled(master, at, kPaste)) {
        return outcome;
    }
    outcome.notFitting = PasteRowsNotFitting(at);
    const auto fitting = static_cast<std::size_t>(ClipboardRows() - outcome.notFitting);
    // Record i goes to row at.row + i. A row that is unusable or refuses its record is counted as
    // skipped, and the next record still goes to the next row, so records do not shift up.
    for (std::size_t i = 0; i < fitting; ++i) {
        clsRig_Ch& target = master.Channel({at.list, static_cast<std::int16_t>(at.row + i)});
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

bool EditCommands::Clear(clsRig_Master& master, ChannelRef at) {
    return ClearRows(master, ChannelRows::Of(at));
}

bool EditCommands::ClearRows(clsRig_Master& master, const ChannelRows& selection) {
    bool changed = false;
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        // ClearOne is called before the ||, so each row is cleared even after an earlier row
        // changed something.
        changed = ClearOne(master, selection.At(i)) || changed;
    }
    return changed;
}

bool EditCommands::ClearOne(clsRig_Master& master, ChannelRef at) {
    if (!at.Valid()) {
        return false;
    }
    clsRig_Ch& current = master.Channel(at);
    // Only a clearable, usable channel is emptied.
    if (!current.ClearEnable() || !current.Usable()) {
        return false;
    }
    // A bank row is a slot, so the memory channel holding it is emptied instead, stored from this
    // row's record marked as not in use.
    if (IsBankList(at)) {
        const std::int16_t holder = master.Bank_Used(at.Top(), at.row);
        if (holder == Banks::kFreeSlot) {
            return false; // a free slot: nothing to empty
        }
        at = ChannelRef::Memory(holder);
    }
    clsRig_Ch emptied = current;
    emptied.setAppearCh(false);
    return master.Store(at, emptied);
}

bool EditCommands::Delete(clsRig_Master& master, ChannelRef at) {
    return DeleteRows(master, ChannelRows::Of(at));
}

bool EditCommands::DeleteRows(clsRig_Master& master, const ChannelRows& selection) {
    // Delete closes up rows, and a bank list has fixed slots, so bank lists are refused, as is an
    // empty selection.
    if (selection.empty() || IsBankList(selection.First())) {
        return false;
    }
    const std::int16_t node = selection.list;
    // removed marks the rows that can be emptied. first is the first such row in the selection's
    // order, and rows before it are left alone.
    std::vector<bool> removed(static_cast<std::size_t>(selection.First().Rows()), false);
    std::int16_t first = -1;
    for (const std::int16_t row : selection.rows) {
        const clsRig_Ch& channel = master.Channel({node, row});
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
            staying.push_back(master.Channel({node, static_cast<std::int16_t>(row)}));
        }
    }
    for (auto row = static_cast<std::size_t>(first); row < removed.size(); ++row) {
        clsRig_Ch& target = master.Channel({node, static_cast<std::int16_t>(row)});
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
        // Free slots are skipped. For each holder, the bank is set to none in the master's record
        // itself.
        const std::int16_t holder = master.Bank_Used(bank, row);
        if (holder == Banks::kFreeSlot) {
            continue;
        }
        master.Channel(ChannelRef::Memory(holder)).setBank_Pure(clsRig_Ch::kNoBank);
        changed = true;
    }
    return changed;
}

bool EditCommands::InsertRefused(const clsRig_Master& master, ChannelRef at) {
    // Insert pushes every row down by one, so it is refused when the last row is in use and would
    // be pushed out.
    return master.Channel({at.list, static_cast<std::int16_t>(at.Rows() - 1)}).AppearCh();
}

bool EditCommands::Insert(clsRig_Master& master, ChannelRef at) {
    // Insert is refused in bank lists, on a row that cannot be cleared, and when the last row is
    // in use.
    if (!at.Valid() || IsBankList(at) || !master.Channel(at).ClearEnable() ||
        InsertRefused(master, at)) {
        return false;
    }
    // Rows are copied from the bottom up, so each row is copied on before it is overwritten.
    // Example: inserting at row 2 of 6 copies row 4 to 5, 3 to 4 and 2 to 3, then empties row 2.
    for (std::int16_t i = at.Rows() - 1; i > at.row; --i) {
        master.Channel({at.list, i})
            .CopyData(master.Channel({at.list, static_cast<std::int16_t>(i - 1)}));
    }
    master.Channel(at).setAppearCh(false);
    return true;
}
