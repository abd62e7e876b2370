// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"
#include "edit/EditChForm.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class clsRig_Master;

// Sets fields of the Edit Memory dialog for every selected channel in use at once: for each
// channel the dialog's form is opened, the field set to the value and OK pressed, so the same
// lists, repairs and duplicate checks apply as when the user edits the channels one by one.
// A channel that does not take the value (not offered for it, changed by the repair, refused by
// OK) is left as it was and reported; a blank row is skipped and only counted. A value no
// channel could take (an offset that is not a number, an entry no channel's list offers) is
// refused before anything is tried.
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
        // Set when nothing was tried: the list has no such field, or no channel could take
        // the value.
        std::string refusal;
        std::vector<RowNote> notTaken; // channels in use left as they were, in order
        std::size_t blankRows = 0;     // rows without a channel in use, skipped
    };
    // What a selection holds: the channels a value is set for, and the blank rows skipped.
    struct Reach {
        std::size_t inUse = 0;
        std::size_t blank = 0;
    };

    // The fields that can be set, in the order a list of them shows.
    static const std::vector<Field>& Settable();
    // "Tone Mode", "CTCSS Tone", …: the field in the messages.
    static std::string Caption(Field field);
    // The field as a list of fields names it: the grid's column header, with the Edit Memory
    // dialog's label beside it where that differs ("TS (Tuning Step)", "Mode").
    static std::string ListCaption(Field field);
    // Whether the Edit Memory dialog has the field for the node's list.
    static bool Exists(std::int16_t list, Field field);
    // The entries the dialog offers for the field to any selected channel in use, in the
    // dialog's order; empty for the offset, which is typed.
    static std::vector<std::string> Choices(clsRig_Master& master, const ChannelRows& selection,
                                            Field field);

    static Reach ReachOf(const clsRig_Master& master, const ChannelRows& selection);
    // "Set for 3 channels in use", and on a line of its own "97 blank rows skipped" when any.
    static std::string ReachText(const Reach& reach);
    // "1 blank row skipped", "97 blank rows skipped".
    static std::string BlankRowsText(std::size_t blank);
    // Why no channel of the selection could take the value (the field's own refusal of it:
    // "Enter the offset in MHz, for example 0.600.", "Tone Mode offers no "CTCSS" for these
    // channels."); empty when some channel may.
    static std::string ValueRefusal(clsRig_Master& master, const ChannelRows& selection,
                                    Field field, const std::string& value);
    // The rows that did not take the value and why, for the user ("The value was not taken
    // by 2 rows:" and a line each, the first 20 of them); empty when every channel took it.
    static std::string NotTakenText(const Result& result);

    static Result Apply(clsRig_Master& master, const ChannelRows& selection,
                        const std::vector<Assignment>& assignments);
    static Result Apply(clsRig_Master& master, const ChannelRows& selection, Field field,
                        const std::string& value) {
        return Apply(master, selection, {{field, value}});
    }
};
