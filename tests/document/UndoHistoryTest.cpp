// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/UndoHistory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// An image whose first byte tells it apart.
clsZazEeprom Marked(std::uint8_t mark) {
    clsZazEeprom image;
    static_cast<void>(image.WriteByte(0, mark));
    return image;
}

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
    EXPECT_FALSE(history.Undo(image));
    EXPECT_EQ(image.ReadByte(0), 1);

    ASSERT_TRUE(history.Redo(image));
    ASSERT_TRUE(history.Redo(image));
    EXPECT_EQ(image.ReadByte(0), 3);
    EXPECT_FALSE(history.Redo(image));
    EXPECT_EQ(history.UndoLabel(), "B");
}

TEST(UndoHistoryTest, DropsTheOldestStepBeyondTheLimitAndClearForgetsAll) {
    UndoHistory history;
    for (std::size_t n = 0; n <= UndoHistory::kMaxSteps; ++n)
        history.Push(std::to_string(n), Marked(static_cast<std::uint8_t>(n)));
    EXPECT_EQ(history.UndoCount(), UndoHistory::kMaxSteps);

    clsZazEeprom image = Marked(0xFF);
    while (history.Undo(image)) {
    }
    EXPECT_EQ(image.ReadByte(0), 1) << "step 0 was dropped";
    EXPECT_EQ(history.RedoLabel(), "1");

    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoLabel(), "");
}

} // namespace
