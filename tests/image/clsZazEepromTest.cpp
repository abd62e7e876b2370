// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/clsZazEeprom.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The size every default-constructed image is expected to have. 11584 is 0x2D40, so the last valid
// address is 0x2D3F, the top address that later tests write.
constexpr std::int32_t kSize = 11584;

// An image whose byte at address a is (a * 7 + 3) & FF, so misplaced bytes show up.
clsZazEeprom PatternedImage() {
    clsZazEeprom image;
    for (std::int32_t a = 0; a < image.eeSize(); ++a) {
        // The cast keeps only the low eight bits: address 37 gives 262, which is stored as 6.
        // EXPECT rather than ASSERT lets the loop fill every remaining address even after a
        // refused write.
        EXPECT_EQ(image.WriteByte(a, static_cast<std::uint8_t>(a * 7 + 3)), 0);
    }
    return image;
}

// Reading the whole image with one ReadBlock also shows that a block spanning exactly the full
// size comes back unclipped.
TEST(clsZazEeprom, StartsWith11584ZeroBytes) {
    const clsZazEeprom image;
    ASSERT_EQ(image.eeSize(), kSize);
    const ByteString all = image.ReadBlock(0, kSize);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kSize));
    for (const auto byte : all) {
        ASSERT_EQ(byte, 0);
    }
}

// Each address must either pass all four accessors or fail all four. Writes return 0 on success
// and 1 on refusal, and a refused read yields 0. 0xA5 has bit 0 set, so a valid ReadBit(…, 0)
// gives 1.
TEST(clsZazEeprom, ByteAccessChecksTheAddress) {
    struct Case {
        std::int32_t address;
        bool valid;
    };
    // The INT32 extremes check that the range test does not overflow. 0x8000 lies well above the
    // last address, 0x2D3F.
    const Case cases[] = {{0, true},   {1, true},       {kSize - 1, true},  {kSize, false},
                          {-1, false}, {0x8000, false}, {INT32_MIN, false}, {INT32_MAX, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        clsZazEeprom image;
        EXPECT_EQ(image.WriteByte(c.address, 0xA5), c.valid ? 0 : 1);
        EXPECT_EQ(image.ReadByte(c.address), c.valid ? 0xA5 : 0);
        EXPECT_EQ(image.ReadBit(c.address, 0), c.valid ? 1 : 0);
        // Bit 1 of 0xA5 is clear, so this write really changes the byte when the address is valid.
        EXPECT_EQ(image.WriteBit(c.address, 1, true), c.valid ? 0 : 1);
        if (!c.valid) {
            // A refused address must leave every byte and the size untouched, not merely the
            // addressed byte.
            EXPECT_TRUE(image.IsSameAs(clsZazEeprom()));
        }
    }
}

// Setting or clearing a bit changes only that bit's mask. For example, 0x5A is 01011010: setting
// bit 2 gives 01011110 (0x5E) and clearing bit 4 gives 01001010 (0x4A). Cases such as 0x08 with
// bit 3 set stay unchanged.
TEST(clsZazEeprom, BitsChangeOnlyTheirOwnMask) {
    struct Case {
        std::uint8_t before;
        std::int16_t bit;
        bool value;
        std::uint8_t after;
    };
    const Case cases[] = {
        {0x00, 3, true, 0x08},  {0x08, 3, true, 0x08},  {0x08, 3, false, 0x00},
        {0x00, 3, false, 0x00}, {0xFF, 0, false, 0xFE}, {0xFF, 7, false, 0x7F},
        {0x00, 7, true, 0x80},  {0x5A, 2, true, 0x5E},  {0x5A, 4, false, 0x4A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << int(c.before) << " bit " << c.bit);
        clsZazEeprom image;
        ASSERT_EQ(image.WriteByte(100, c.before), 0);
        EXPECT_EQ(image.WriteBit(100, c.bit, c.value), 0);
        EXPECT_EQ(image.ReadByte(100), c.after);
        EXPECT_EQ(image.ReadBit(100, c.bit), c.value ? 1 : 0);
        // The zero neighbours at 99 and 101 show the bit write did not spill into adjacent bytes.
        EXPECT_EQ(image.ReadByte(99), 0);
        EXPECT_EQ(image.ReadByte(101), 0);
    }
}

TEST(clsZazEeprom, BitNumberOutsideTheByteIsRefused) {
    clsZazEeprom image;
    ASSERT_EQ(image.WriteByte(5, 0xFF), 0);
    // The byte at 5 is 0xFF, so a read returning 0 proves the bit number itself was refused. The
    // list covers values just past 7, values near a 32-bit shift width, and the int16 minimum.
    for (const std::int16_t bit : {-1, 8, 31, 32, 1000, INT16_MIN}) {
        SCOPED_TRACE(bit);
        EXPECT_EQ(image.ReadBit(5, bit), 0);
        EXPECT_EQ(image.WriteBit(5, bit, false), 1);
        EXPECT_EQ(image.ReadByte(5), 0xFF);
    }
}

// FillBlock and WriteBlock must accept and refuse the same ranges. A zero length is accepted from
// 1 up to kSize−1 but refused at start 0 and at kSize. Negative lengths and start+length sums
// beyond kSize are refused.
TEST(clsZazEeprom, BlockRangeTest) {
    struct Case {
        std::int32_t start;
        std::int32_t length;
        bool accepted;
    };
    const Case cases[] = {
        {kSize - 4, 4, true},  {kSize - 4, 5, false}, {0, kSize, true},
        {0, kSize + 1, false}, {1, kSize, false},     {-1, 2, false},
        {kSize, 1, false},     {0, 0, false}, // last address −1
        {1, 0, true},          {kSize - 1, 0, true},  {kSize, 0, false},
        {100, -5, false},      {INT32_MAX, 2, false}, {10, INT32_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        clsZazEeprom filled;
        EXPECT_EQ(filled.FillBlock(c.start, 0xEE, c.length), c.accepted ? 0 : 1);
        clsZazEeprom written;
        // A ByteString is built only for lengths that fit, so the negative and INT32_MAX lengths
        // skip WriteBlock. kSize+1 is still built so that its refusal is checked.
        if (c.length >= 0 && c.length <= kSize + 1) {
            const ByteString block(static_cast<std::size_t>(c.length), 0xEE);
            EXPECT_EQ(written.WriteBlock(c.start, block), c.accepted ? 0 : 1);
            // Both images must match whether the block was accepted or refused, so the two entry
            // points give identical results.
            EXPECT_TRUE(written.IsSameAs(filled));
        }
        if (!c.accepted) {
            EXPECT_TRUE(filled.IsSameAs(clsZazEeprom())) << "a refused block changed the image";
            continue;
        }
        for (std::int32_t a = 0; a < kSize; ++a) {
            // Accepted cases all have start+length ≤ kSize, so this sum cannot overflow.
            const bool inside = a >= c.start && a < c.start + c.length;
            ASSERT_EQ(filled.ReadByte(a), inside ? 0xEE : 0) << "address " << a;
        }
    }
}

TEST(clsZazEeprom, WriteBlockStoresBytesInOrder) {
    clsZazEeprom image;
    // 0x2D3C is kSize−4, so the four bytes end exactly at the last address.
    ASSERT_EQ(image.WriteBlock(0x2D3C, ByteString{1, 2, 3, 4}), 0);
    // Starting the read one byte lower proves that nothing was written below the start and that
    // the bytes kept their order.
    EXPECT_EQ(image.ReadBlock(0x2D3B, 5), (ByteString{0, 1, 2, 3, 4}));
}

// ReadBlock clips the request to the image instead of refusing it. For example, start −3 with
// length 5 covers −3..1, so only addresses 0 and 1 come back. Start −10 with length 5 ends at −6
// and returns nothing. The INT32 cases must also return an empty block rather than wrap around.
TEST(clsZazEeprom, ReadBlockReturnsOnlyTheValidPart) {
    const clsZazEeprom image = PatternedImage();
    struct Case {
        std::int32_t start;
        std::int32_t length;
        std::int32_t firstValid;
        std::int32_t validLength;
    };
    const Case cases[] = {
        {10, 0, 0, 0},
        {10, 3, 10, 3},
        {kSize - 2, 5, kSize - 2, 2},
        {-3, 5, 0, 2},
        {-10, 5, 0, 0},
        {kSize, 4, 0, 0},
        {0, -1, 0, 0},
        {-5, kSize + 10, 0, kSize},
        {INT32_MAX, INT32_MAX, 0, 0},
        {INT32_MIN, INT32_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        const ByteString block = image.ReadBlock(c.start, c.length);
        // The size is checked with ASSERT first, so the indexing below never reads past the block.
        ASSERT_EQ(block.size(), static_cast<std::size_t>(c.validLength));
        for (std::int32_t i = 0; i < c.validLength; ++i) {
            EXPECT_EQ(block[static_cast<std::size_t>(i)], image.ReadByte(c.firstValid + i));
        }
    }
}

TEST(clsZazEeprom, WritingBackABlockJustReadChangesNothing) {
    const clsZazEeprom original = PatternedImage();
    clsZazEeprom image = PatternedImage();
    // Starts step by 997 (0, 997, 1994, …), and the last length per start reaches exactly to the
    // end, so writes overlap blocks written earlier.
    for (std::int32_t start = 0; start < kSize; start += 997) {
        for (const std::int32_t length : {1, 31, 32, 1000, kSize - start}) {
            // All values are below kSize, so this sum cannot overflow int32.
            if (start + length > kSize) {
                continue;
            }
            ASSERT_EQ(image.WriteBlock(start, image.ReadBlock(start, length)), 0);
        }
    }
    EXPECT_TRUE(image.IsSameAs(original));
}

TEST(clsZazEeprom, AssigningTheSizeClearsEveryByte) {
    // seteeSize zeroes every byte even when the size stays 11584. It also accepts 0 and sizes
    // above the default.
    for (const std::int32_t size : {kSize, 16, 0, kSize + 100}) {
        SCOPED_TRACE(size);
        clsZazEeprom image = PatternedImage();
        image.seteeSize(size);
        ASSERT_EQ(image.eeSize(), size);
        const ByteString all = image.ReadBlock(0, size);
        EXPECT_EQ(all, ByteString(static_cast<std::size_t>(size), 0));
    }
    clsZazEeprom image;
    // A negative size clamps to 0, after which even address 0 is refused.
    image.seteeSize(-5);
    EXPECT_EQ(image.eeSize(), 0);
    EXPECT_EQ(image.WriteByte(0, 1), 1);
}

TEST(clsZazEeprom, CopyFromTakesSizeAndEveryByte) {
    const clsZazEeprom source = PatternedImage();
    clsZazEeprom target;
    target.seteeSize(20);
    // CopyFrom takes the source's size too, growing this 20-byte image to 11584. The copy to
    // `small` checks the shrinking direction.
    target.CopyFrom(source);
    EXPECT_EQ(target.eeSize(), kSize);
    EXPECT_TRUE(target.IsSameAs(source));
    EXPECT_EQ(target.ReadBlock(0, kSize), source.ReadBlock(0, kSize));

    clsZazEeprom small;
    small.seteeSize(3);
    target.CopyFrom(small);
    EXPECT_EQ(target.eeSize(), 3);

    clsZazEeprom self = PatternedImage();
    // Copying an image onto itself must keep both its size and its bytes.
    self.CopyFrom(self);
    EXPECT_TRUE(self.IsSameAs(source)) << "copying an image onto itself lost its contents";
}

TEST(clsZazEeprom, IsSameAsComparesSizeAndEveryByte) {
    const clsZazEeprom base = PatternedImage();
    for (const std::int32_t address : {0, 1, 5000, kSize - 1}) {
        clsZazEeprom other = PatternedImage();
        // XOR with 1 flips bit 0, so the byte always differs from the pattern. Each of the first,
        // second, middle and last addresses is tried, and the comparison is checked in both
        // directions.
        ASSERT_EQ(other.WriteByte(address, static_cast<std::uint8_t>(other.ReadByte(address) ^ 1)),
                  0);
        EXPECT_FALSE(other.IsSameAs(base)) << "difference at " << address;
        EXPECT_FALSE(base.IsSameAs(other));
    }

    clsZazEeprom shorter;
    shorter.seteeSize(10);
    clsZazEeprom longer;
    longer.seteeSize(11);
    EXPECT_FALSE(shorter.IsSameAs(longer)) << "a zero prefix is not the same image";
    EXPECT_FALSE(longer.IsSameAs(shorter));

    clsZazEeprom empty1;
    clsZazEeprom empty2;
    empty1.seteeSize(0);
    empty2.seteeSize(0);
    // Two zero-size images compare equal, since there are no bytes to differ.
    EXPECT_TRUE(empty1.IsSameAs(empty2));
}

} // namespace
