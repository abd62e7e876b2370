// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditCommands.h"

#include "base/ChListType.h"
#include "model/clsRig_Master.h"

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
    on.paste = clipboard_.has_value() && current.CopyEnabledFrom(&*clipboard_);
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
        Settle(master);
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
    Settle(master);
    return true;
}

// ---- Copy and paste

void EditCommands::Copy(const clsRig_Master& master, ChannelAt at) {
    const clsRig_Ch& current = master.ChUnit(at.treeIndex, at.row);
    if (!clipboard_) {
        clipboard_.emplace(current);
    }
    clipboard_->CopyFull(current);
}

bool EditCommands::PasteAsks(const clsRig_Master& master, ChannelAt at) {
    return master.ChUnit(at.treeIndex, at.row).AppearCh();
}

bool EditCommands::Paste(clsRig_Master& master, ChannelAt at) const {
    if (!IsEnabled(master, at, kPaste)) {
        return false;
    }
    master.ChUnit(at.treeIndex, at.row).CopyData(*clipboard_);
    Settle(master);
    return true;
}

// ---- Clear, delete, insert

bool EditCommands::Clear(clsRig_Master& master, ChannelAt at) {
    if (!at.Valid()) {
        return false;
    }
    clsRig_Ch& current = master.ChUnit(at.treeIndex, at.row);
    if (!current.ClearEnable()) {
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
    Settle(master);
    return true;
}

bool EditCommands::Delete(clsRig_Master& master, ChannelAt at) {
    if (!at.Valid() || IsBankList(at) || !master.ChUnit(at.treeIndex, at.row).ClearEnable()) {
        return false;
    }
    const std::int16_t count = at.Count();
    for (std::int16_t i = at.row; i < count - 1; ++i) {
        master.ChUnit(at.treeIndex, i).CopyData(master.ChUnit(at.treeIndex, i + 1));
    }
    master.ChUnit(at.treeIndex, count - 1).setAppearCh(false);
    master.WriteToEep();
    Settle(master);
    return true;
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
    Settle(master);
    return true;
}

void EditCommands::Settle(clsRig_Master& master) {
    master.WriteToEep();
    master.ReadFromEep();
}
