// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"

#include <cstdint>
#include <vector>

class BankTable;
class clsRig_Master;
class clsZazEeprom;

// What differs between two states of a document, as the user sees it: the rows of the channel
// lists whose channel is another (a bank row also when the memory channel holding its slot
// changed or another one holds it) and whether any set-mode setting, DTMF memory, the opening
// message or the comment did. Found from the image bytes and bank table of each state, so
// whatever command made the change, nothing it touched is missed.
struct ImageChanges {
    std::vector<ChannelRef> rows; // in tree order, each once
    bool settings = false;

    bool empty() const { return rows.empty() && !settings; }
    // The rows of the list at that tree index, ascending.
    std::vector<std::int16_t> RowsOf(std::int16_t list) const;

    // Between the image and bank table before and what the master holds now (its working image
    // and bank table, decoded and settled).
    static ImageChanges Between(const clsZazEeprom& before, const BankTable& banksBefore,
                                const clsRig_Master& now);
};
