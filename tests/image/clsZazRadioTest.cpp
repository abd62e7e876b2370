// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/clsZazRadio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Radio whose factory image holds (a * 3 + 1) & FF at address a and whose working image is
// all zero, so every reset shows up as a changed byte.
class RadioTest : public testing::Test {
protected:
    // The factory image eepInitial gets (a*3+1)&FF at each address, so address 1 holds 4. ASSERT
    // inside SetUp returns only from SetUp, leaving the rest unfilled and the test marked failed.
    void SetUp() override {
        for (std::int32_t a = 0; a < radio.eepInitial.eeSize(); ++a) {
            ASSERT_EQ(radio.eepInitial.WriteByte(a, static_cast<std::uint8_t>(a * 3 + 1)), 0);
        }
    }

    // Writes go to the working image eepImage only. A failed ASSERT ends this helper, not the
    // calling test.
    void Poke(std::int32_t address, std::uint8_t value) {
        ASSERT_EQ(radio.eepImage.WriteByte(address, value), 0);
    }

    clsZazRadio radio;
};

// A new radio has names "0000", an empty write list, editing off, and all four images at 11584
// bytes.
TEST_F(RadioTest, StartsWithDefaultNamesEmptyListAndNoEdit) {
    EXPECT_EQ(radio.RadioNameM(), "0000");
    EXPECT_EQ(radio.RadionameS(), "0000");
    EXPECT_EQ(radio.cloneWriteAdrList(), "");
    EXPECT_FALSE(radio.EditOn());
    for (const clsZazEeprom* image :
         {&radio.eepImage, &radio.eepBackup, &radio.eepInitial, &radio.eepCompare}) {
        EXPECT_EQ(image->eeSize(), 11584);
    }
}

// Each entry is the start and end as four uppercase hex digits joined by a dash and ended by a
// comma, appended in call order. 11583 prints as 2D3F, and 0x12345 keeps only its low four digits,
// 2345. The Add before Clear proves that Clear empties the list.
TEST_F(RadioTest, WriteListEntries) {
    struct Case {
        std::int32_t start;
        std::int32_t end;
        const char* entry;
    };
    const Case cases[] = {
        {0, 11583, "0000-2D3F,"},
        {0x1A, 0xABC, "001A-0ABC,"},
        {0xFFFF, 0x12345, "FFFF-2345,"},
        {5, 5, "0005-0005,"},
    };
    std::string expected;
    radio.cloneWriteAdrList_Add(1, 2);
    radio.cloneWriteAdrList_Clear();
    EXPECT_EQ(radio.cloneWriteAdrList(), "");
    for (const Case& c : cases) {
        radio.cloneWriteAdrList_Add(c.start, c.end);
        expected += c.entry;
        EXPECT_EQ(radio.cloneWriteAdrList(), expected);
    }
}

// setEditOn(false) snapshots eepImage. EditOn becomes true once the image differs from that
// snapshot and stays true afterward. Writing 55 then back to 00 keeps the flag set.
// Re-snapshotting while 77 is present makes 00 the difference.
TEST_F(RadioTest, EditFlagFollowsTheSnapshot) {
    radio.setEditOn(false);
    EXPECT_FALSE(radio.EditOn());

    Poke(1234, 0x55);
    EXPECT_TRUE(radio.EditOn());
    Poke(1234, 0x00);
    EXPECT_TRUE(radio.EditOn()) << "an edit undone by hand keeps the flag";

    radio.setEditOn(false);
    EXPECT_FALSE(radio.EditOn());
    Poke(1234, 0x77);
    radio.setEditOn(false); // snapshot now holds the 77
    EXPECT_FALSE(radio.EditOn());
    Poke(1234, 0x00);
    EXPECT_TRUE(radio.EditOn());
}

TEST_F(RadioTest, AssigningTrueKeepsTheSnapshot) {
    radio.setEditOn(false);
    // Nothing changed since the false call, so the snapshot still equals the image even though the
    // flag now reads true.
    radio.setEditOn(true);
    EXPECT_TRUE(radio.EditOn());
    EXPECT_TRUE(radio.eepCompare.IsSameAs(radio.eepImage));
}

TEST_F(RadioTest, CheckEditOnNoticesAChange) {
    radio.setEditOn(false);
    Poke(0, 1);
    // CheckEditOn latches the flag while the change is present, so undoing the change later does
    // not clear it.
    radio.CheckEditOn();
    Poke(0, 0);
    EXPECT_TRUE(radio.EditOn()) << "the flag set by CheckEditOn must stay set";
}

TEST_F(RadioTest, BackupAndRestoreGiveBackTheImage) {
    Poke(10, 0x10);
    Poke(11583, 0x20);
    radio.setEditOn(false);
    // This copy is a separate value, so later pokes to eepImage leave it unchanged.
    const clsZazEeprom before = radio.eepImage;

    // Taking a backup leaves the edit flag alone. Changes made after it, including the 0x200 bytes
    // filled at 0x100, must not reach eepBackup.
    radio.Eep_Backup();
    EXPECT_FALSE(radio.EditOn());
    Poke(10, 0x99);
    ASSERT_EQ(radio.eepImage.FillBlock(0x100, 0xAB, 0x200), 0);
    EXPECT_TRUE(radio.eepBackup.IsSameAs(before));
    EXPECT_TRUE(radio.EditOn());

    radio.Eep_Restore();
    EXPECT_TRUE(radio.eepImage.IsSameAs(before));
    EXPECT_TRUE(radio.EditOn()) << "restore must not clear the flag";
}

TEST_F(RadioTest, RestoreTakesTheBackupSize) {
    radio.Eep_Backup();
    // After the image shrinks to 10 bytes, Eep_Restore brings back the backup's 11584-byte size
    // along with its bytes.
    radio.eepImage.seteeSize(10);
    radio.Eep_Restore();
    EXPECT_EQ(radio.eepImage.eeSize(), 11584);
}

TEST_F(RadioTest, InitAllCopiesTheFactoryImage) {
    radio.Eep_InitAll();
    EXPECT_TRUE(radio.eepImage.IsSameAs(radio.eepInitial));
}

// Eep_InitBlock copies factory bytes over [start, start+length) only when the whole range is
// valid; otherwise nothing changes. 11580+4 ends exactly at 11584 and is applied, while 11580+5 is
// one past the end and is refused.
TEST_F(RadioTest, InitBlockReplacesExactlyTheBlock) {
    struct Case {
        std::int32_t start;
        std::int32_t length;
        bool applied;
    };
    const Case cases[] = {
        {0x100, 0x20, true}, {0, 1, true},   {11580, 4, true}, {0, 11584, true},
        {11580, 5, false},   {-1, 4, false}, {50, 0, true},    {50, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        // seteeSize zeroes the image, so each case starts clean and earlier cases do not
        // accumulate.
        radio.eepImage.seteeSize(11584);
        radio.Eep_InitBlock(c.start, c.length);
        for (std::int32_t a = 0; a < 11584; ++a) {
            const bool inside = c.applied && a >= c.start && a < c.start + c.length;
            ASSERT_EQ(radio.eepImage.ReadByte(a), inside ? radio.eepInitial.ReadByte(a) : 0)
                << "address " << a;
        }
    }
}

TEST_F(RadioTest, InitByteAndBitTouchOnlyTheirTarget) {
    // 0x2D3F is the last address, and its neighbour at 0x2D3E must stay zero.
    radio.Eep_InitByte(0x2D3F);
    EXPECT_EQ(radio.eepImage.ReadByte(0x2D3F), radio.eepInitial.ReadByte(0x2D3F));
    EXPECT_EQ(radio.eepImage.ReadByte(0x2D3E), 0);

    // Factory byte at 1 is 04: bit 2 set, bit 0 clear.
    Poke(1, 0x01);
    // Poked 01 with factory bit 2 (set) gives 05. Then factory bit 0 (clear) gives 04.
    radio.Eep_InitBit(1, 2);
    EXPECT_EQ(radio.eepImage.ReadByte(1), 0x05);
    radio.Eep_InitBit(1, 0);
    EXPECT_EQ(radio.eepImage.ReadByte(1), 0x04);

    const clsZazEeprom before = radio.eepImage;
    // An out-of-range address or bit number must leave the image exactly as it was.
    radio.Eep_InitByte(11584);
    radio.Eep_InitBit(-1, 0);
    radio.Eep_InitBit(1, 8);
    EXPECT_TRUE(radio.eepImage.IsSameAs(before));
}

TEST_F(RadioTest, SameAsInitBlock) {
    // The image now matches the factory at 0x2D30..0x2D3F and is zero everywhere else.
    ASSERT_EQ(radio.eepImage.WriteBlock(0x2D30, radio.eepInitial.ReadBlock(0x2D30, 16)), 0);
    struct Case {
        std::int32_t start;
        std::int32_t length;
        bool same;
    };
    // Zero or negative lengths compare as the same. Ranges past the end or below 0 do not. 0x2D2F
    // differs because the factory byte there is (11567*3+1)&FF = 0x8E, while the image holds 0.
    const Case cases[] = {
        {0x2D30, 16, true},  {0x2D30, 1, true},  {0x2D2F, 2, false},
        {0x2D3F, 1, true},   {0, 0, true},       {5, -1, true},
        {0x2D30, 17, false}, {0x2D40, 1, false}, {-1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        EXPECT_EQ(radio.Eep_SameAsInitBlock(c.start, c.length), c.same);
    }
    // The factory byte at 0x2D35 is (11573*3+1)&FF = 0xA0, so writing 0 there makes the block
    // differ.
    Poke(0x2D35, 0);
    EXPECT_FALSE(radio.Eep_SameAsInitBlock(0x2D30, 16));
}

} // namespace
