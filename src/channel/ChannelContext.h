// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

class clsRig_Matrix;

// The bank table of the model master, as a channel record's duplicate checks need it.
class IBankTable {
public:
    virtual ~IBankTable() = default;
    // Memory channel number stored in that bank slot; 500 when the slot is free.
    virtual std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const = 0;
};

// What every channel record reaches outside itself. Owned by the model master; records keep a
// pointer to it. The band plan is required; the bank table may be absent (the duplicate checks
// then answer false).
struct ChannelContext {
    const clsRig_Matrix* matrix = nullptr;
    const IBankTable* banks = nullptr;
};
