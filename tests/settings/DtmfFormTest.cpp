// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DtmfForm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Image addresses: the channel selection byte, the speed byte, the first of the 16-byte DTMF
// memories, and the TV channel flags that follow the memories.
constexpr std::int32_t kSelectCh = 0x2A95;
constexpr std::int32_t kSpeed = 0x2C11;
constexpr std::int32_t kMemories = 0x2AA0;
constexpr std::int32_t kTvFlags = 0x2B40;

class DtmfDialogForm : public ::testing::Test {
protected:
    clsZazEeprom image;
    clsRig_DTMF record{image};
    DtmfForm form;

    // Each test starts from a form loaded from an empty record.
    void SetUp() override { form.Load(record); }
};

// Typed digits as the box and the list show them and as OK stores them.
TEST_F(DtmfDialogForm, TypedDigitsAreFilteredShownAndStored) {
    struct Case {
        std::string typed;
        std::string shown;
        ByteString stored; // then FF up to 16 bytes
    };
    // Digits store as 0-9, A-D as 0x0A-0x0D, * as 0x0E and # as 0x0F. Letters are upper-cased,
    // other characters are dropped, and input is cut at 16 digits. Typed E and F show as * and #,
    // since they store as the same bytes.
    const Case cases[] = {
        {"12*#ab", "12*#AB", {0x01, 0x02, 0x0E, 0x0F, 0x0A, 0x0B}},
        {"G-1 2", "12", {0x01, 0x02}},
        {"12345678901234567890",
         "1234567890123456",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},
        {"EF", "*#", {0x0E, 0x0F}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Memory 4 is chosen so the typed digits go to D4, and its line in the memory list shows
        // them.
        form.ChooseMemory(4);
        form.setDigitsText(c.typed);
        EXPECT_EQ(form.DigitsText(), c.shown);
        EXPECT_EQ(form.MemoryLines()[4], "D4 " + c.shown);
        form.Apply(record);
        ByteString expected = c.stored;
        expected.resize(16, 0xFF);
        EXPECT_EQ(image.ReadBlock(kMemories + 4 * 16, 16), expected);
    }
}

// Out-of-range bytes load as the last option. Channel 20 becomes 10 ("D9") and speed 7 becomes 3
// ("500msec").
TEST_F(DtmfDialogForm, LoadingClampsSelectionAndSpeed) {
    ASSERT_EQ(image.WriteByte(kSelectCh, 20), 0);
    ASSERT_EQ(image.WriteByte(kSpeed, 7), 0);
    form.Load(record);
    EXPECT_EQ(form.SelectCh(), 10);
    EXPECT_EQ(form.Speed(), 3);
    EXPECT_EQ(DtmfForm::ChannelOptions()[10], "D9");
    EXPECT_EQ(DtmfForm::SpeedOptions()[3], "500msec");
}

TEST_F(DtmfDialogForm, ChoosingAMemoryShowsItsDigits) {
    form.setDigits(0, "911");
    form.setDigits(9, "*0#");
    form.setDigits(3, "");
    struct Case {
        int row;
        std::int16_t writeCh;
        std::string shown;
    };
    // Rows are clamped to 0..9: -1 chooses D0 and 12 chooses D9. An empty memory shows an empty
    // box.
    const Case cases[] = {{9, 9, "*0#"}, {-1, 0, "911"}, {12, 9, "*0#"}, {3, 3, ""}};
    for (const Case& c : cases) {
        form.ChooseMemory(c.row);
        EXPECT_EQ(form.WriteCh(), c.writeCh) << c.row;
        EXPECT_EQ(form.DigitsText(), c.shown) << c.row;
    }
}

// The form edits a copy: nothing reaches the image until Apply, and Apply writes only the
// selection, the speed and the memories — never the TV channel flags from 2B40 on.
TEST_F(DtmfDialogForm, OnlyApplyWritesAndOnlyItsOwnBytes) {
    // Writes a varied byte pattern over the whole image, so any byte Apply writes wrongly differs
    // from the copy.
    for (std::int32_t a = 0; a < image.eeSize(); ++a) {
        ASSERT_EQ(image.WriteByte(a, static_cast<std::uint8_t>(a * 7 + 3)), 0);
    }
    const clsZazEeprom before = image;
    form.Load(record);
    form.setSelectCh(4);
    form.setSpeed(2);
    form.setDigits(9, "123");
    // Load and the setters change only the form's copy. The image is still the same as before.
    EXPECT_TRUE(image.IsSameAs(before));

    form.Apply(record);
    for (std::int32_t a = 0; a < image.eeSize(); ++a) {
        // Only these bytes may change: the selection, the speed and the ten memories. The TV flags
        // start right after the memories.
        const bool own = a == kSelectCh || a == kSpeed || (a >= kMemories && a < kTvFlags);
        if (!own) {
            ASSERT_EQ(image.ReadByte(a), before.ReadByte(a)) << std::hex << a;
        }
    }
    EXPECT_EQ(image.ReadByte(kSelectCh), 4);
    EXPECT_EQ(image.ReadByte(kSpeed), 2);
    // D9, the last memory, occupies the 16 bytes just below the TV flags. "123" is stored as 1, 2,
    // 3.
    EXPECT_EQ(image.ReadBlock(kTvFlags - 16, 3), ByteString({1, 2, 3}));
}

} // namespace
