// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class clsZazProfileIO;

// The most recently used files, newest first, kept in the profile's "RecentFiles" section as
// "RecentFileName(i)" and "RecentFileTitle(i)". Paths compare exactly (Linux file names are
// case-sensitive), so two files whose names differ only in letter case stay separate entries.
class clsZazRecentFile {
public:
    clsZazRecentFile() { setMaxIndex(4); }

    void Clear() { count_ = 0; }
    // Entries in use, 0 … MaxIndex.
    std::int16_t NumIndex() const;
    std::int16_t MaxIndex() const { return maxIndex_; }
    // Capacity; a capacity below the current count empties the list.
    void setMaxIndex(std::int16_t capacity);
    // Path and title of entry i; "" for i outside 0 … NumIndex − 1.
    std::string filename(std::int16_t i) const;
    std::string fileTitle(std::int16_t i) const;
    // Puts (path, title) first; an equal entry further down is removed first.
    void AddItem(const std::string& path, const std::string& title);

    // Writes every slot 0 … MaxIndex − 1 (unused ones as ""). False when a write failed.
    [[nodiscard]] bool saveData(clsZazProfileIO& profile) const;
    // Reads the slots from the last to the first and adds those with a path and a title, so the
    // stored order comes back.
    void loadData(clsZazProfileIO& profile);

private:
    struct Entry {
        std::string path;
        std::string title;
    };
    static std::string nameKey(int i) { return "RecentFileName(" + std::to_string(i) + ")"; }
    static std::string titleKey(int i) { return "RecentFileTitle(" + std::to_string(i) + ")"; }

    std::vector<Entry> entries_;
    std::int16_t count_ = 0;
    std::int16_t maxIndex_ = 0;
};
