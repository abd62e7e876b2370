// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clsZazProfileIO.h"
#include "app/clsZazRecentFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The titles are collected for indexes 0 to `NumIndex() - 1`, which is newest first.
std::vector<std::string> titles(const clsZazRecentFile& list) {
    std::vector<std::string> out;
    for (std::int16_t i = 0; i < list.NumIndex(); ++i)
        out.push_back(list.fileTitle(i));
    return out;
}

// The path is always "/d/" followed by the title, so within these tests an equal title means an
// equal path.
void add(clsZazRecentFile& list, const std::string& title) {
    list.AddItem("/d/" + title, title);
}

TEST(RecentFile, NewestFirstWithoutDuplicatesAndAtMostFour) {
    clsZazRecentFile list;
    for (const char* t : {"a.kln", "b.kln", "c.kln", "d.kln", "e.kln"})
        add(list, t);
    // A fifth file with room for four drops the oldest, "a.kln".
    EXPECT_EQ(titles(list), (std::vector<std::string>{"e.kln", "d.kln", "c.kln", "b.kln"}));

    add(list, "c.kln"); // moves up, no duplicate
    EXPECT_EQ(titles(list), (std::vector<std::string>{"c.kln", "e.kln", "d.kln", "b.kln"}));
    add(list, "b.kln"); // the last one moves up too
    EXPECT_EQ(titles(list), (std::vector<std::string>{"b.kln", "c.kln", "e.kln", "d.kln"}));
    EXPECT_EQ(list.filename(0), "/d/b.kln");
    // Indexes past the end and negative indexes give an empty string rather than failing.
    EXPECT_EQ(list.filename(4), "");
    EXPECT_EQ(list.fileTitle(-1), "");

    // Same title in another folder is another file; so is a name differing in letter case.
    list.AddItem("/other/b.kln", "b.kln");
    list.AddItem("/d/B.kln", "B.kln");
    // Two new entries push out "e.kln" and "d.kln". All three "b.kln" variants stay, because
    // entries differ by full path, and letter case counts.
    EXPECT_EQ(titles(list), (std::vector<std::string>{"B.kln", "b.kln", "b.kln", "c.kln"}));
}

TEST(RecentFile, CapacityBelowCountEmptiesTheList) {
    clsZazRecentFile list;
    add(list, "a.kln");
    add(list, "b.kln");
    // A capacity equal to the count keeps both entries.
    list.setMaxIndex(2);
    EXPECT_EQ(list.NumIndex(), 2);
    // A capacity below the count empties the whole list rather than dropping only the oldest
    // entry.
    list.setMaxIndex(1);
    EXPECT_EQ(list.NumIndex(), 0);
    EXPECT_EQ(list.fileTitle(0), "");
}

TEST(RecentFile, ProfileRoundTripKeepsOrderAndWritesEmptySlots) {
    TempFolder temp;
    clsZazProfileIO profile;
    profile.setFullPath(temp.file("Tesrna.ini"));

    clsZazRecentFile list;
    add(list, "old.kln");
    add(list, "new.kln");
    // All four slots are written, with empty values for unused ones. Slot 0 holds the newest file.
    ASSERT_TRUE(list.saveData(profile));
    EXPECT_EQ(TempFolder::read(profile.GetMyProfile()),
              "[RecentFiles]\n"
              "RecentFileName(0)=/d/new.kln\nRecentFileTitle(0)=new.kln\n"
              "RecentFileName(1)=/d/old.kln\nRecentFileTitle(1)=old.kln\n"
              "RecentFileName(2)=\nRecentFileTitle(2)=\n"
              "RecentFileName(3)=\nRecentFileTitle(3)=\n");

    clsZazRecentFile loaded;
    // The empty slots 2 and 3 are not loaded, so two entries come back in their saved order.
    loaded.loadData(profile);
    EXPECT_EQ(titles(loaded), (std::vector<std::string>{"new.kln", "old.kln"}));
}

TEST(RecentFile, LoadSkipsSlotsWithoutPathOrTitle) {
    TempFolder temp;
    clsZazProfileIO profile;
    profile.setFullPath(temp.file("Tesrna.ini"));
    TempFolder::write(profile.GetMyProfile(),
                      "[RecentFiles]\n"
                      "RecentFileName(0)=/d/a.kln\nRecentFileTitle(0)=a.kln\n"
                      "RecentFileName(1)=/d/b.kln\nRecentFileTitle(1)=\n"
                      "RecentFileName(2)=\nRecentFileTitle(2)=c.kln\n"
                      "RecentFileName(3)=/d/d.kln\nRecentFileTitle(3)=d.kln\n");
    clsZazRecentFile list;
    list.loadData(profile);
    // A slot is loaded only when both its path and its title are non-empty. The slots that remain
    // keep their order.
    EXPECT_EQ(titles(list), (std::vector<std::string>{"a.kln", "d.kln"}));
}

} // namespace
