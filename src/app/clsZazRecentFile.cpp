// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clsZazRecentFile.h"

#include "app/clsZazProfileIO.h"

#include <algorithm>

namespace {
const char* const kSection = "RecentFiles";
}

// Clamping keeps a count_ left larger than maxIndex_ from indexing past entries_, and a negative
// one from reaching it.
std::int16_t clsZazRecentFile::NumIndex() const {
    return std::clamp<std::int16_t>(count_, 0, maxIndex_);
}

// A negative capacity becomes 0. resize keeps the first entries and adds empty ones, so entries_
// always holds exactly maxIndex_ slots.
void clsZazRecentFile::setMaxIndex(std::int16_t capacity) {
    maxIndex_ = std::max<std::int16_t>(capacity, 0);
    if (count_ > maxIndex_)
        count_ = 0;
    entries_.resize(static_cast<std::size_t>(maxIndex_));
}

std::string clsZazRecentFile::filename(std::int16_t i) const {
    return i >= 0 && i < NumIndex() ? entries_[static_cast<std::size_t>(i)].path : std::string();
}

std::string clsZazRecentFile::fileTitle(std::int16_t i) const {
    return i >= 0 && i < NumIndex() ? entries_[static_cast<std::size_t>(i)].title : std::string();
}

// An entry matches only when both path and title are equal. Example with capacity 4, list A B C D,
// adding C: erasing C and padding gives A B D {} with count 3. The rotation makes it {} A B D, and
// C goes in front. Adding E to a full A B C D drops the last entry, D.
void clsZazRecentFile::AddItem(const std::string& path, const std::string& title) {
    if (maxIndex_ == 0)
        return;
    const auto used = entries_.begin() + NumIndex();
    const auto same = std::find_if(
        entries_.begin(), used, [&](const Entry& e) { return e.path == path && e.title == title; });
    if (same != used) {
        entries_.erase(same);
        entries_.push_back({});
        --count_;
    }
    // Rotating the reversed range by one moves the last slot to the front and shifts all others
    // down by one.
    std::rotate(entries_.rbegin(), entries_.rbegin() + 1, entries_.rend());
    entries_.front() = {path, title};
    count_ = std::min<std::int16_t>(static_cast<std::int16_t>(NumIndex() + 1), maxIndex_);
}

// The profile keeps the section "RecentFiles" after this returns.
bool clsZazRecentFile::saveData(clsZazProfileIO& profile) const {
    profile.setSection(kSection);
    bool written = true;
    for (std::int16_t i = 0; i < maxIndex_; ++i) {
        // The call comes before `&& written`, so every slot is still written after one write
        // fails. Unused slots are written as "", which overwrites names left from a longer list.
        written = profile.saveData(nameKey(i), filename(i)) && written;
        written = profile.saveData(titleKey(i), fileTitle(i)) && written;
    }
    return written;
}

void clsZazRecentFile::loadData(clsZazProfileIO& profile) {
    profile.setSection(kSection);
    // AddItem puts each entry in front, so going from the last slot down to slot 0 leaves slot 0
    // first again. Equal pairs collapse into one entry.
    for (int i = maxIndex_ - 1; i >= 0; --i) {
        std::string path;
        std::string title;
        profile.loadData(nameKey(i), path, "");
        profile.loadData(titleKey(i), title, "");
        if (!path.empty() && !title.empty())
            AddItem(path, title);
    }
}
