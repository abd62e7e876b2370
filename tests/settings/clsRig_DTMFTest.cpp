// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/clsRig_DTMF.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ten 16-byte digit memories start here, D0 at 0x2AA0 through D9 ending at 0x2B3F.
constexpr std::int32_t kMemories = 0x2AA0;

// Builds the raw form of one memory: one byte per digit value, then 0xFF up to 16 bytes. So {1, 2}
// becomes 1, 2 and fourteen 0xFF bytes.
ByteString DigitsThenErased(ByteString digits) {
    digits.resize(16, 0xFF);
    return digits;
}

// The image is declared before the record that refers to it, so it is constructed first.
class DtmfRecord : public ::testing::Test {
protected:
    clsZazEeprom image;
    clsRig_DTMF dtmf{image};
};

// FilterDigits keeps 0-9, keeps A-F in either case as upper case, turns '*' into E and '#' into F,
// drops everything else, then keeps the first 16.
TEST(DtmfFilter, TypedTextBecomesDigits) {
    struct Case {
        std::string typed;
        std::string digits;
    };
    const Case cases[] = {
        {"12*#ab", "12EFAB"},
        {"0123456789ABCDEF", "0123456789ABCDEF"},
        {"abcdef", "ABCDEF"},
        {"G-1 2\t3", "123"},
        {"gh xyz", ""},
        {"", ""},
        {"11112222333344445555", "1111222233334444"},
        {"--1111222233334444**", "1111222233334444"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clsRig_DTMF::FilterDigits(c.typed), c.digits) << c.typed;
    }
}

TEST_F(DtmfRecord, StoresDigitsEndedByFF) {
    dtmf.setDTMF_MR(0, "12*#ab");
    dtmf.setDTMF_MR(9, "0123456789ABCDEF");
    // setDTMF_MR changes only the record; setEeprom_Access(0) is the step that writes the
    // selection, speed and memories into the image.
    dtmf.setEeprom_Access(0);
    EXPECT_EQ(image.ReadBlock(kMemories, 16), DigitsThenErased({1, 2, 0xE, 0xF, 0xA, 0xB}));
    EXPECT_EQ(image.ReadBlock(kMemories + 16, 16), ByteString(16, 0xFF)); // empty D1
    EXPECT_EQ(image.ReadBlock(kMemories + 9 * 16, 16),
              ByteString({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// Storing touches the selection, the speed and the digit area, nothing else — in particular
// not the TV channel flags from 2B40 on.
TEST_F(DtmfRecord, StoringTouchesOnlyItsOwnBytes) {
    for (std::int32_t a = 0; a < image.eeSize(); ++a) {
        // a*13+1 gives every byte a distinct neighbour, so any write outside the owned bytes
        // shows.
        ASSERT_EQ(image.WriteByte(a, static_cast<std::uint8_t>(a * 13 + 1)), 0);
    }
    const clsZazEeprom before = image;
    // The getter form loads from the image; here it returns 1.
    ASSERT_EQ(dtmf.Eeprom_Access(), 1);
    EXPECT_TRUE(image.IsSameAs(before)); // loading writes nothing
    dtmf.setDTMF_MR(3, "999");
    dtmf.setEeprom_Access(0);
    for (std::int32_t a = 0; a < image.eeSize(); ++a) {
        // Owned bytes: the selection at 0x2A95, the speed at 0x2C11 and the 160-byte memory area
        // (10 × 16).
        const bool owned = a == 0x2A95 || a == 0x2C11 || (a >= 0x2AA0 && a <= 0x2B3F);
        if (!owned) {
            ASSERT_EQ(image.ReadByte(a), before.ReadByte(a)) << "address " << a;
        }
    }
}

// Raw selection 20 clamps to 10 and speed 7 clamps to 3. Loading also resets WriteCh from 4 to 0.
// In D1, 0x3C keeps its low nibble C, 0xFE gives E, and 0xFF ends the digits, so 0x05 is never
// read. D2 has no 0xFF and yields 16 digits.
TEST_F(DtmfRecord, LoadsAndClamps) {
    ASSERT_EQ(image.WriteByte(0x2A95, 20), 0);
    ASSERT_EQ(image.WriteByte(0x2C11, 7), 0);
    ASSERT_EQ(image.FillBlock(kMemories, 0xFF, 160), 0);
    ASSERT_EQ(image.WriteBlock(kMemories + 16, {0x01, 0x3C, 0xFE, 0xFF, 0x05}), 0); // D1
    ASSERT_EQ(image.FillBlock(kMemories + 32, 0x07, 16), 0);                        // D2 full
    dtmf.setWriteCh(4);

    EXPECT_EQ(dtmf.Eeprom_Access(), 1);
    EXPECT_EQ(dtmf.SelectCh(), 10);
    EXPECT_EQ(dtmf.Speed(), 3);
    EXPECT_EQ(dtmf.WriteCh(), 0);
    EXPECT_EQ(dtmf.DTMF_MR(0), "");
    EXPECT_EQ(dtmf.DTMF_MR(1), "1CE"); // low four bits; FF ends the digits
    EXPECT_EQ(dtmf.DTMF_MR(2), std::string(16, '7'));
    // A selection of n shows as D(n-1): 10 → "D9", and 4 → "D3" below.
    EXPECT_EQ(dtmf.SelectCh_String(), "D9");
    EXPECT_EQ(dtmf.Speed_String(), "500msec");
}

TEST_F(DtmfRecord, StoreClampsSelectionAndSpeed) {
    struct Case {
        std::int16_t select, speed;
        int storedSelect, storedSpeed;
    };
    // Stored selection clamps to 0..10 and speed to 0..3.
    const Case cases[] = {{0, 0, 0, 0}, {10, 3, 10, 3}, {11, 4, 10, 3}, {-1, -5, 0, 0}};
    for (const Case& c : cases) {
        dtmf.setSelectCh(c.select);
        dtmf.setSpeed(c.speed);
        dtmf.setEeprom_Access(0);
        EXPECT_EQ(image.ReadByte(0x2A95), c.storedSelect) << c.select;
        EXPECT_EQ(image.ReadByte(0x2C11), c.storedSpeed) << c.speed;
    }
}

TEST_F(DtmfRecord, RoundTripThroughTheImage) {
    dtmf.setSelectCh(4);
    dtmf.setSpeed(2);
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        // Memory i gets i+1 copies of digit i plus '#', which is stored as F. The longest, D9, is
        // 11 digits, so none is cut.
        dtmf.setDTMF_MR(i, std::string(static_cast<std::size_t>(i + 1), "0123456789"[i]) + "#");
    }
    dtmf.setDTMF_MR(5, "");
    dtmf.setEeprom_Access(0);

    clsRig_DTMF loaded(image);
    ASSERT_EQ(loaded.Eeprom_Access(), 1);
    EXPECT_EQ(loaded.SelectCh(), 4);
    EXPECT_EQ(loaded.Speed(), 2);
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        EXPECT_EQ(loaded.DTMF_MR(i), dtmf.DTMF_MR(i)) << i;
    }
    EXPECT_EQ(loaded.DTMF_MR(0), "0F");
    EXPECT_EQ(loaded.DTMF_MR(5), "");
    EXPECT_EQ(loaded.SelectCh_String(), "D3");
    EXPECT_EQ(loaded.Speed_String(), "300msec");
}

// Digits reach the record only filtered, so the image never receives a non-digit.
TEST_F(DtmfRecord, MemoriesHoldOnlyDigits) {
    // The dash, space and 'g' are dropped and '*' becomes E. Forty fives are cut to 16.
    dtmf.setDTMF_MR(2, "1-2 g*");
    EXPECT_EQ(dtmf.DTMF_MR(2), "12E");
    dtmf.setDTMF_MR(2, std::string(40, '5'));
    EXPECT_EQ(dtmf.DTMF_MR(2), std::string(16, '5'));

    // Indices outside 0..9 are ignored when written and read as empty. 0x2B40, just past D9, stays
    // zero on the fresh image.
    dtmf.setDTMF_MR(10, "123");
    dtmf.setDTMF_MR(-1, "123");
    EXPECT_EQ(dtmf.DTMF_MR(10), "");
    EXPECT_EQ(dtmf.DTMF_MR(-1), "");
    dtmf.setEeprom_Access(0);
    EXPECT_EQ(image.ReadByte(0x2B40), 0); // nothing written past D9

    // A memory line is "D<n> " followed by the digits, so an empty memory still ends in a space.
    EXPECT_EQ(dtmf.MemoryLine(2), "D2 " + std::string(16, '5'));
    EXPECT_EQ(dtmf.MemoryLine(0), "D0 ");
}

} // namespace
