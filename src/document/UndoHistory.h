// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazEeprom.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The undo and redo stacks of the open document: whole working images, each with the name of
// the command that left it ("Delete", "Read", …). Undoing swaps the image given with the newest
// undo step and keeps what it replaced for redo, so both directions are exact byte for byte.
// A new step forgets the redo steps; beyond kMaxSteps the oldest step is dropped.
// One position of the history is the saved one (that of the last New, Load or Save): the
// document is unchanged exactly when undo and redo have brought it back there.
class UndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;

    // Forgets every step; the position reached is the saved one.
    void Clear();
    // The image before the command called label.
    void Push(const std::string& label, const clsZazEeprom& before);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoCount() const { return undo_.size(); }
    // The command the next undo (redo) takes back (does again); "" when there is none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;

    // Replaces image with the newest undo (redo) step; false, image untouched, when none.
    bool Undo(clsZazEeprom& image);
    bool Redo(clsZazEeprom& image);

    // The position reached is the saved one.
    void MarkSaved() { saved_ = undo_.size(); }
    // No position is the saved one any more (the document differs from every step).
    void ForgetSaved() { saved_.reset(); }
    bool AtSaved() const { return saved_ == undo_.size(); }

private:
    struct Step {
        std::string label;
        clsZazEeprom image;
    };
    static bool Move(std::deque<Step>& from, std::deque<Step>& to, clsZazEeprom& image);

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    // The undo count at the saved position; nothing once that position is dropped or forgotten.
    std::optional<std::size_t> saved_ = 0;
};
