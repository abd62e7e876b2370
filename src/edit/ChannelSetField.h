// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"
#include "edit/EditChForm.h"

#include <cstdint>
#include <string>
#include <vector>

class clsRig_Master;

// Sets fields of the Edit Memory dialog for every selected channel in use at once: for each
// channel the dialog's form is opened, the field set to the value and OK pressed, so the same
// lists, repairs and duplicate checks apply as when the user edits the channels one by one.
// A channel that does not take the value (not offered for it, changed by the repair, refused by
// OK) is left as it was and reported, as is a blank row.
//
// The bank takes a bank letter or "OFF": a channel put into a bank keeps its slot number when
// that slot is free there and otherwise takes the bank's lowest free slot, so that several
// channels can join one bank together.
class ChannelSetField {
public:
    using Field = EditChForm::Field;

    struct Assignment {
        Field field = Field::kToneMode;
        std::string value; // what the dialog's list shows ("TSQL", "88.5") or the offset typed
    };
    struct RowNote {
        std::int16_t row = 0;
        std::string text; // "Memory 012: Tuning Step 8.33k is not offered …"
    };
    struct Result {
        bool changed = false;
        // Set when nothing was tried: the list has no such field, or no channel in use offers
        // the value.
        std::string refusal;
        std::vector<RowNote> notTaken; // rows left as they were, in order
    };

    // The fields that can be set, in the order a list of them shows.
    static const std::vector<Field>& Settable();
    // "Tone Mode", "CTCSS Tone", …
    static std::string Caption(Field field);
    // Whether the Edit Memory dialog has the field for the node's list.
    static bool Exists(std::int16_t list, Field field);
    // The entries the dialog offers for the field to any selected channel in use, in the
    // dialog's order; empty for the offset, which is typed.
    static std::vector<std::string> Choices(clsRig_Master& master, const ChannelRows& selection,
                                            Field field);

    static Result Apply(clsRig_Master& master, const ChannelRows& selection,
                        const std::vector<Assignment>& assignments);
    static Result Apply(clsRig_Master& master, const ChannelRows& selection, Field field,
                        const std::string& value) {
        return Apply(master, selection, {{field, value}});
    }
};
