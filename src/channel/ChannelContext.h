// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

class clsRig_Matrix;

// The bank table and tree of the model master, as a channel record needs them.
class IBankTable {
public:
    virtual ~IBankTable() = default;
    // Memory channel number stored in that bank slot; 500 when the slot is free.
    virtual std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const = 0;
    // First channel number (or bank number) of the list at that tree slot.
    virtual std::int16_t TreeKeyTopChNo(std::int16_t treeIndex) const = 0;
};

// The channel list the main window has on show.
class IListOnShow {
public:
    virtual ~IListOnShow() = default;
    virtual std::int16_t CurChList() const = 0;    // list type 0–5
    virtual std::int16_t CurTreeIndex() const = 0; // tree slot of that list
    virtual std::int16_t CurChNo() const = 0;      // grid row of the current channel
};

// What every channel record reaches outside itself. Owned by the model master; records keep a
// pointer to it. The band plan is required; the bank table and the list on show may be absent
// (the duplicate checks and column queries then answer false).
struct ChannelContext {
    const clsRig_Matrix* matrix = nullptr;
    const IBankTable* banks = nullptr;
    const IListOnShow* listOnShow = nullptr;
};
