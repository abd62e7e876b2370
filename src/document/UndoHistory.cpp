// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/UndoHistory.h"

#include <utility>

void UndoHistory::Clear() {
    undo_.clear();
    redo_.clear();
    lastMoved_ = {};
    saved_ = 0;
}

void UndoHistory::Push(const std::string& label, const clsZazEeprom& before,
                       const ChangePlace& place) {
    if (saved_ > undo_.size())
        saved_.reset(); // the saved position was one of the redo steps forgotten now
    redo_.clear();
    undo_.push_back(Step{label, before, place});
    while (undo_.size() > kMaxSteps) {
        undo_.pop_front();
        if (saved_ == 0u)
            saved_.reset();
        else if (saved_)
            --*saved_;
    }
}

std::string UndoHistory::UndoLabel() const {
    return undo_.empty() ? std::string() : undo_.back().label;
}

std::string UndoHistory::RedoLabel() const {
    return redo_.empty() ? std::string() : redo_.back().label;
}

bool UndoHistory::Undo(clsZazEeprom& image) {
    return Move(undo_, redo_, image);
}

bool UndoHistory::Redo(clsZazEeprom& image) {
    return Move(redo_, undo_, image);
}

// The step leaves `from`; the image it replaces goes to `to` under the same label.
bool UndoHistory::Move(std::deque<Step>& from, std::deque<Step>& to, clsZazEeprom& image) {
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    std::swap(step.image, image);
    lastMoved_ = step.place;
    to.push_back(std::move(step));
    return true;
}
