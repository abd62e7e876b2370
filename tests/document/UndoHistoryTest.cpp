// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/UndoHistory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// An image whose first byte tells it apart.
clsZazEeprom Marked(std::uint8_t mark) {
    // The cast discards WriteByte's return value; only byte 0 is set, so ReadByte(0) alone tells
    // each image apart.
    clsZazEeprom image;
    static_cast<void>(image.WriteByte(0, mark));
    return image;
}

// Undo swaps: the caller's image (mark 3) is kept for Redo and the last pushed image (mark 2)
// comes back; UndoLabel then names the next step to undo ("A") and RedoLabel the one just undone
// ("B").
TEST(UndoHistoryTest, UndoAndRedoSwapImagesUnderTheirLabels) {
    UndoHistory history;
    history.Push("A", Marked(1));
    history.Push("B", Marked(2));
    clsZazEeprom image = Marked(3);

    ASSERT_TRUE(history.Undo(image));
    EXPECT_EQ(image.ReadByte(0), 2);
    EXPECT_EQ(history.UndoLabel(), "A");
    EXPECT_EQ(history.RedoLabel(), "B");
    ASSERT_TRUE(history.Undo(image));
    EXPECT_EQ(image.ReadByte(0), 1);
    // With nothing left to undo, Undo returns false and leaves the image as it was (mark 1).
    EXPECT_FALSE(history.Undo(image));
    EXPECT_EQ(image.ReadByte(0), 1);

    ASSERT_TRUE(history.Redo(image));
    ASSERT_TRUE(history.Redo(image));
    // Two redos bring back mark 3, the image held when the first Undo ran, so no state is lost
    // across the round trip.
    EXPECT_EQ(image.ReadByte(0), 3);
    EXPECT_FALSE(history.Redo(image));
    EXPECT_EQ(history.UndoLabel(), "B");
}

TEST(UndoHistoryTest, DropsTheOldestStepBeyondTheLimitAndClearForgetsAll) {
    UndoHistory history;
    // The loop pushes kMaxSteps + 1 steps (0 through kMaxSteps), one over the limit, so exactly
    // one step must be dropped.
    for (std::size_t n = 0; n <= UndoHistory::kMaxSteps; ++n)
        history.Push(std::to_string(n), Marked(static_cast<std::uint8_t>(n)));
    EXPECT_EQ(history.UndoCount(), UndoHistory::kMaxSteps);

    clsZazEeprom image = Marked(0xFF);
    while (history.Undo(image)) {
    }
    // Undoing all the way ends at mark 1: step 0's image was the oldest and is gone.
    EXPECT_EQ(image.ReadByte(0), 1) << "step 0 was dropped";
    EXPECT_EQ(history.RedoLabel(), "1");

    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoLabel(), "");
}

TEST(UndoHistoryTest, TheSavedPositionMovesWithDroppedStepsUntilItIsDroppedItself) {
    UndoHistory history;
    EXPECT_TRUE(history.AtSaved()) << "a fresh history is at the saved position";
    history.Push("0", Marked(0));
    // Marking after one push means the saved position sits between step 0 and step 1, so it is
    // reached again when only step "0" is left to undo.
    history.MarkSaved(); // after one step
    for (std::size_t n = 1; n < UndoHistory::kMaxSteps; ++n)
        history.Push(std::to_string(n), Marked(static_cast<std::uint8_t>(n)));

    clsZazEeprom image = Marked(0xFF);
    while (history.UndoLabel() != "0")
        ASSERT_TRUE(history.Undo(image));
    EXPECT_TRUE(history.AtSaved());

    while (history.Redo(image)) {
    }
    // Steps 0 to kMaxSteps - 1 fill the history; this push drops step 0, so the saved position
    // shifts down by one to the fully undone state.
    history.Push("full", Marked(0xFE)); // drops step 0: the saved position is now the first
    while (history.Undo(image)) {
    }
    EXPECT_TRUE(history.AtSaved());

    while (history.Redo(image)) {
    }
    // This push drops step 1 as well, which takes the saved position with it; no undo depth can
    // match it again, and only Clear restores AtSaved.
    history.Push("more", Marked(0xFD)); // drops the saved position itself
    while (history.Undo(image)) {
        EXPECT_FALSE(history.AtSaved());
    }
    EXPECT_FALSE(history.AtSaved());
    history.Clear();
    EXPECT_TRUE(history.AtSaved());
}

} // namespace
