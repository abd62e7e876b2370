// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazEeprom.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Where a change was made: a tree node of the window and rows of its list, so that undoing or
// redoing the change can show the rows it touched. A treeIndex below 0 means nowhere in
// particular (a change to the settings or the whole image).
struct ChangePlace {
    std::int16_t treeIndex = -1;
    std::vector<std::int16_t> rows;
    bool Known() const { return treeIndex >= 0; }
    bool operator==(const ChangePlace&) const = default;
};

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
    // The image before the command called label, made at place.
    void Push(const std::string& label, const clsZazEeprom& before, const ChangePlace& place = {});

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoCount() const { return undo_.size(); }
    // The command the next undo (redo) takes back (does again); "" when there is none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;

    // Replaces image with the newest undo (redo) step; false, image untouched, when none.
    bool Undo(clsZazEeprom& image);
    bool Redo(clsZazEeprom& image);
    // Where the step just undone or redone was made (nowhere before the first undo or redo).
    const ChangePlace& LastMovedPlace() const { return lastMoved_; }

    // The position reached is the saved one.
    void MarkSaved() { saved_ = undo_.size(); }
    // No position is the saved one any more (the document differs from every step).
    void ForgetSaved() { saved_.reset(); }
    bool AtSaved() const { return saved_ == undo_.size(); }

private:
    struct Step {
        std::string label;
        clsZazEeprom image;
        ChangePlace place;
    };
    bool Move(std::deque<Step>& from, std::deque<Step>& to, clsZazEeprom& image);

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    ChangePlace lastMoved_;
    // The undo count at the saved position; nothing once that position is dropped or forgotten.
    std::optional<std::size_t> saved_ = 0;
};
