// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/EditChForm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsRig_Master;

// One cell of the channel grid edited in place: the Edit Memory dialog's form on the row's
// channel with one field typed or picked, then the form's OK, so the record's repair, the
// duplicate checks and their messages are the dialog's own. What OK accepted is stored with
// EditCommands::FinishEdit, as the dialog's edits are. One edit serves an editor from its
// opening to its close: a refused value may be followed by another.
class GridCellEdit {
public:
    enum class Outcome { Stored, Emptied, Unchanged, Refused };

    // The form field a grid item edits; none for the channel number, band and filler columns.
    static std::optional<EditChForm::Field> FieldOf(std::int16_t item);

    // The master must outlive the edit.
    GridCellEdit(clsRig_Master& master, ChannelRef at, std::int16_t item);

    // Whether the dialog would let the user change this field of the row's channel now (a blank
    // channel offers its frequency only).
    bool Editable() const;
    // A text box (frequency, offset, name, bank channel, Select CH) rather than a list.
    bool IsText() const;
    // What the editor starts with: the box's text, or the selected entry of the list.
    std::string Text() const;
    // The list's entries, exactly the dialog's; empty for a text box.
    std::vector<std::string> Choices() const;

    // Puts the text into the field and runs OK. Stored and Emptied: Channel() and WriteChNo()
    // are what to store. Refused: Message() says why (also for a text that is not one of the
    // list's entries, or a cell that cannot be edited). Unchanged: the text is what the editor
    // started with (Text() when the edit was made); nothing to store.
    Outcome Set(const std::string& text);
    const std::string& Message() const { return message_; }
    const clsRig_Ch& Channel() const { return form_.Channel(); }
    std::int16_t WriteChNo() const { return form_.WriteChNo(); }
    // Stores what Set accepted into the row, as the dialog's OK is stored.
    bool Store(clsRig_Master& master) const;

private:
    ChannelRef at_;
    std::optional<EditChForm::Field> field_;
    bool open_ = false; // the row's channel could be given to the form
    EditChForm form_;
    std::string start_; // the text the editor starts with
    std::string message_;
};
