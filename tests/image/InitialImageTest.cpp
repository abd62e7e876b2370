// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/InitialImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each record area holds 16-byte records and has a flag area of 2 bytes per record. kVfoB lies 160
// bytes (10 records) after kVfoA, and kCall lies 20 records after kVfoA, so the two VFO areas
// together span 320 bytes.
constexpr std::int32_t kMemory = 0x0000, kMemoryFlags = 0x2260;
constexpr std::int32_t kScanEdge = 0x1F40, kScanEdgeFlags = 0x2648;
constexpr std::int32_t kCall = 0x2800, kCallFlags = 0x26AE;
constexpr std::int32_t kVfoA = 0x26C0, kVfoB = 0x2760;
// Mode values as Decode extracts them from bits 3 and 4 of record byte 4.
enum { FM = 0, WFM = 1, AM = 2, AUTO = 3 };

// All band switches default to on, so Factory(v) is the full image for version v.
clsZazEeprom Factory(std::int16_t version, bool b2 = true, bool b5 = true, bool b6 = true,
                     bool b8 = true) {
    clsZazEeprom image;
    Let_Initial_Eep(image, version, b2, b5, b6, b8);
    return image;
}

// Raw bytes are copied into a string so that text regions can be compared with literals.
std::string Text(const clsZazEeprom& image, std::int32_t address, std::int32_t length) {
    const ByteString bytes = image.ReadBlock(address, length);
    return std::string(bytes.begin(), bytes.end());
}

// A 16-byte record read back by its layout: frequency and offset in 10 Hz from 5 kHz counts.
struct Decoded {
    std::int32_t freq;
    std::int32_t offset;
    int mode;
    int step;
};

// The frequency is bytes 0 to 2 little-endian and the offset bytes 5 and 6, each times 500.
// Example: 5100000 is stored as 10200 = 0x27D8, that is bytes D8 27 00. The mode is bits 3 and 4
// of byte 4 and the step is the low nibble of byte 8.
Decoded Decode(const clsZazEeprom& image, std::int32_t address) {
    auto b = [&](int i) { return static_cast<std::int32_t>(image.ReadByte(address + i)); };
    return {(b(0) | b(1) << 8 | b(2) << 16) * 500, (b(5) | b(6) << 8) * 500, (b(4) >> 3) & 3,
            b(8) & 0x0F};
}

// Separate expectations report every mismatching field of a record, each labelled by where.
void ExpectRecord(const clsZazEeprom& image, std::int32_t address, const Decoded& want,
                  const std::string& where) {
    const Decoded got = Decode(image, address);
    EXPECT_EQ(got.freq, want.freq) << where;
    EXPECT_EQ(got.offset, want.offset) << where;
    EXPECT_EQ(got.mode, want.mode) << where;
    EXPECT_EQ(got.step, want.step) << where;
}

// Fixed regions: marker, comment, opening message and set-mode defaults.
TEST(InitialImage, FixedRegionsForEveryVersion) {
    // Every version from 0 to 15 must share these fixed regions.
    for (std::int16_t version = 0; version <= 15; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        const clsZazEeprom image = Factory(version);
        // 0x2D40 is 11584 bytes, the count the erased-byte test starts from.
        EXPECT_EQ(image.eeSize(), 0x2D40);
        EXPECT_EQ(Text(image, 0x2D30, 16), "VelkCloneFormat3");
        EXPECT_EQ(Text(image, 0x2D20, 16), std::string(16, ' '));
        EXPECT_EQ(Text(image, 0x2C40, 6), " VELK ");
        // Set-mode part 1 ends in F2 01, part 2 starts 00 00 00 00 02 04, part 3 byte 1 is 08.
        EXPECT_EQ(image.ReadByte(0x2A95), 0x01);
        EXPECT_EQ(image.ReadByte(0x2A9E), 0xF2);
        EXPECT_EQ(image.ReadByte(0x2A9F), 0x01);
        EXPECT_EQ(image.ReadByte(0x2C04), 0x02);
        EXPECT_EQ(image.ReadByte(0x2C05), 0x04);
        EXPECT_EQ(image.ReadByte(0x2C2A), 0x00);
        EXPECT_EQ(image.ReadByte(0x2C2B), 0xFF);
        EXPECT_EQ(image.ReadByte(0x2D01), 0x08);
        EXPECT_EQ(image.ReadByte(0x2D1F), 0x00);
    }
}

// Only these four part-3 bytes vary by version. Versions 1 and 13 match, and so do 5, 7 and 15,
// while 8 differs from 9 and 10 only in 2D11.
TEST(InitialImage, SetModePart3DependsOnVersion) {
    struct Case {
        std::int16_t version;
        int byte0;  // 2D00
        int byte0A; // 2D0A
        int byte0D; // 2D0D
        int byte11; // 2D11
    };
    const Case cases[] = {
        {0, 0x0D, 0x03, 0xC0, 0x00}, {1, 0x08, 0x00, 0xC0, 0x40},  {13, 0x08, 0x00, 0xC0, 0x40},
        {5, 0x06, 0x00, 0xB0, 0x40}, {7, 0x06, 0x00, 0xB0, 0x40},  {8, 0x07, 0x00, 0xC0, 0x00},
        {9, 0x07, 0x00, 0xC0, 0x40}, {10, 0x07, 0x00, 0xC0, 0x40}, {15, 0x06, 0x00, 0xB0, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        const clsZazEeprom image = Factory(c.version);
        EXPECT_EQ(image.ReadByte(0x2D00), c.byte0);
        EXPECT_EQ(image.ReadByte(0x2D0A), c.byte0A);
        EXPECT_EQ(image.ReadByte(0x2D0D), c.byte0D);
        EXPECT_EQ(image.ReadByte(0x2D11), c.byte11);
    }
}

// Version 1 with every band: 3 memory and call channels, 8 scan edges. Outside the written
// regions every byte is FF, the TV area included.
TEST(InitialImage, EverythingElseIsErased) {
    const clsZazEeprom image = Factory(1);
    struct Region {
        std::int32_t start;
        std::int32_t length;
    };
    // The three set-mode regions also cover the fixed text. 0x2C00 + 0x46 ends just past the
    // opening message at 0x2C40, and 0x2D00 + 0x40 reaches the image end, covering the comment at
    // 0x2D20 and the marker at 0x2D30.
    const std::vector<Region> written = {
        {kMemory, 3 * 16}, {kMemoryFlags, 3 * 2}, {kScanEdge, 8 * 16}, {kScanEdgeFlags, 8 * 2},
        {kCall, 3 * 16},   {kCallFlags, 3 * 2},   {kVfoA, 20 * 16},    {0x2A80, 32},
        {0x2C00, 0x46},    {0x2D00, 0x40},
    };
    auto isWritten = [&](std::int32_t address) {
        for (const Region& r : written) {
            if (address >= r.start && address < r.start + r.length) {
                return true;
            }
        }
        return false;
    };
    int erased = 0;
    for (std::int32_t address = 0; address < image.eeSize(); ++address) {
        if (!isWritten(address)) {
            ASSERT_EQ(image.ReadByte(address), 0xFF) << "address " << address;
            ++erased;
        }
    }
    // The regions add up to 48 + 6 + 128 + 16 + 48 + 6 + 320 + 32 + 70 + 64 = 738 bytes, so every
    // other byte of the 11584 must have been checked as FF.
    EXPECT_EQ(erased, 11584 - 738); // 738 bytes lie in the regions above
    // The first loop already covers this range; checking it again gives failures a "TV area"
    // label. Its stretch from 0x2A80 to 0x2A9F is set-mode part 1 and is skipped.
    for (std::int32_t address = 0x2850; address <= 0x2B85; ++address) {
        if (address < 0x2A80 || address > 0x2A9F) {
            ASSERT_EQ(image.ReadByte(address), 0xFF) << "TV area " << address;
        }
    }
}

// The fixed fields of every factory record: 5 kHz grids, no tones, tone indices 8, blank name.
TEST(InitialImage, RecordFixedFields) {
    const clsZazEeprom image = Factory(1);
    // A sample of records: memory channels 0 and 2, scan edge 1 and call channel 1.
    for (std::int32_t address : {kMemory, kMemory + 32, kScanEdge + 16, kCall + 16}) {
        SCOPED_TRACE("address " + std::to_string(address));
        EXPECT_EQ(image.ReadByte(address + 3), 0x00);
        // Masking out 0x18 removes the mode bits, so the rest of byte 4 must be zero.
        EXPECT_EQ(image.ReadByte(address + 4) & ~0x18, 0x00);
        EXPECT_EQ(image.ReadByte(address + 7), 0x00);
        EXPECT_EQ(image.ReadByte(address + 8) >> 4, 8);
        // 8 << 2 is 32, a tone index of 8 held in bits 2 and up of byte 9.
        EXPECT_EQ(image.ReadByte(address + 9), 8 << 2);
        EXPECT_EQ(Text(image, address + 10, 6), "      ");
    }
    // VFO record of band 3 (88 MHz WFM): byte 10 carries the mode, bytes 11–15 are zero.
    const std::int32_t band3 = kVfoA + 3 * 16;
    // WFM << 3 is 8, the mode in bits 3 and 4 of byte 4; byte 10 of a VFO record carries the same
    // value.
    EXPECT_EQ(image.ReadByte(band3 + 4), WFM << 3);
    EXPECT_EQ(image.ReadByte(band3 + 10), WFM << 3);
    EXPECT_EQ(image.ReadBlock(band3 + 11, 5), ByteString(5, 0));
    EXPECT_EQ(image.ReadByte(band3 + 9), 8 << 2);
}

TEST(InitialImage, DecodedFactoryRecords) {
    struct Case {
        std::int16_t version;
        std::int32_t address;
        Decoded want;
    };
    const Case cases[] = {
        // memory channels, one per band
        {1, kMemory + 0, {5100000, 50000, FM, 7}},
        {1, kMemory + 16, {14500000, 60000, FM, 8}},
        {1, kMemory + 32, {43000000, 760000, FM, 8}},
        {5, kMemory + 0, {5100000, 50000, FM, 7}},
        {5, kMemory + 16, {14601000, 60000, FM, 6}},
        {5, kMemory + 32, {22200000, 60000, FM, 6}},
        {5, kMemory + 48, {44000000, 500000, FM, 8}},
        {0, kMemory + 32, {43300000, 500000, AUTO, 13}},
        {6, kMemory + 0, {5010000, 100000, FM, 8}},
        {9, kMemory + 0, {5200000, 200000, FM, 7}},
        // call channels hold the same records
        {3, kCall + 32, {43200000, 460000, FM, 8}},
        {2, kCall + 32, {43000000, 160000, FM, 8}},
        // program scan edges
        {0, kScanEdge + 16, {99998000, 0, AUTO, 13}},
        {1, kScanEdge + 0, {49500, 0, AM, 3}},
        {5, kScanEdge + 0, {50000, 0, AM, 4}},
        {5, kScanEdge + 9 * 16, {45000000, 500000, FM, 8}},
        {6, kScanEdge + 3 * 16, {5397500, 100000, FM, 8}},
        {2, kScanEdge + 16, {44000000, 160000, FM, 8}},
        {2, kScanEdge + 6 * 16, {43000000, 160000, FM, 8}},
        {8, kScanEdge + 3 * 16, {5020000, 0, FM, 7}},
        {13, kScanEdge + 0, {14400000, 60000, FM, 8}},
        {14, kScanEdge + 0, {5000000, 50000, FM, 7}},
        // VFO band records
        {1, kVfoA + 0 * 16, {162000, 0, AM, 3}},
        {1, kVfoA + 3 * 16, {8800000, 0, WFM, 10}},
        {1, kVfoA + 9 * 16, {85000000, 0, FM, 5}},
        {0, kVfoA + 3 * 16, {7600000, 0, AUTO, 13}},
        {0, kVfoA + 8 * 16, {43300000, 500000, AUTO, 13}},
        {5, kVfoA + 0 * 16, {162000, 0, AM, 4}},
        {5, kVfoA + 5 * 16, {14601000, 60000, FM, 6}},
        {5, kVfoA + 6 * 16, {22200000, 60000, FM, 6}},
        {8, kVfoA + 6 * 16, {22200000, 0, FM, 7}},
        {9, kVfoA + 6 * 16, {22200000, 60000, FM, 7}},
        {11, kVfoA + 2 * 16, {5100000, 0, FM, 7}},
        {13, kVfoA + 2 * 16, {5000000, 0, FM, 7}},
        {4, kVfoA + 8 * 16, {43000000, 760000, FM, 8}},
    };
    // A fresh image is built for each case, so the cases cannot affect one another.
    for (const Case& c : cases) {
        ExpectRecord(Factory(c.version), c.address, c.want,
                     "version " + std::to_string(c.version) + " address " +
                         std::to_string(c.address));
    }
}

// Flag pairs: 1F (in use, no bank) then the erased byte; unused entries stay FF.
TEST(InitialImage, FlagsMarkExactlyTheWrittenRecords) {
    struct Case {
        std::int16_t version;
        std::int32_t flags;
        int used;
    };
    const Case cases[] = {
        {1, kMemoryFlags, 3},    {5, kMemoryFlags, 4},    {1, kCallFlags, 3},
        {5, kCallFlags, 4},      {1, kScanEdgeFlags, 8},  {5, kScanEdgeFlags, 10},
        {10, kScanEdgeFlags, 4}, {13, kScanEdgeFlags, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + " flags " + std::to_string(c.flags));
        const clsZazEeprom image = Factory(c.version);
        for (int r = 0; r < c.used; ++r) {
            // A used entry is 1F followed by the erased byte FF.
            EXPECT_EQ(image.ReadByte(c.flags + 2 * r), 0x1F);
            EXPECT_EQ(image.ReadByte(c.flags + 2 * r + 1), 0xFF);
        }
        // The pair just after the last used one must stay erased, so no record beyond the count is
        // marked.
        EXPECT_EQ(image.ReadByte(c.flags + 2 * c.used), 0xFF);
    }
}

TEST(InitialImage, BandSwitchesChooseTheChannels) {
    struct Case {
        std::int16_t version;
        bool b2, b5, b6, b8;
        std::vector<std::int32_t> freqs; // memory channels 0, 1, … in order
    };
    const Case cases[] = {
        {1, true, true, true, true, {5100000, 14500000, 43000000}}, // no band 6 outside version 5
        {1, false, true, true, true, {14500000, 43000000}},
        {5, true, true, false, true, {5100000, 14601000, 44000000}},
        {5, false, false, true, false, {22200000}},
        {15, true, false, true, true, {5100000, 22200000, 44000000}},
        {0, false, false, false, false, {}},
    };
    // Switching a band off removes its channel and moves the later ones up, in the same order, in
    // both the memory and the call areas.
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + " switches " + std::to_string(c.b2) +
                     std::to_string(c.b5) + std::to_string(c.b6) + std::to_string(c.b8));
        const clsZazEeprom image = Factory(c.version, c.b2, c.b5, c.b6, c.b8);
        const int n = static_cast<int>(c.freqs.size());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Decode(image, kMemory + 16 * i).freq, c.freqs[static_cast<std::size_t>(i)]);
            EXPECT_EQ(Decode(image, kCall + 16 * i).freq, c.freqs[static_cast<std::size_t>(i)]);
            EXPECT_EQ(image.ReadByte(kMemoryFlags + 2 * i), 0x1F);
        }
        // The record after the last written channel stays fully erased in both areas, as do the
        // matching flags.
        EXPECT_EQ(image.ReadBlock(kMemory + 16 * n, 16), ByteString(16, 0xFF));
        EXPECT_EQ(image.ReadBlock(kCall + 16 * n, 16), ByteString(16, 0xFF));
        EXPECT_EQ(image.ReadByte(kMemoryFlags + 2 * n), 0xFF);
        EXPECT_EQ(image.ReadByte(kCallFlags + 2 * n), 0xFF);
    }
}

TEST(InitialImage, SwitchesLeaveVfoAndScanEdgesAlone) {
    const clsZazEeprom all = Factory(5);
    const clsZazEeprom none = Factory(5, false, false, false, false);
    // 320 bytes covers VFO A and B together and 160 bytes covers 10 scan edges; neither may depend
    // on the band switches.
    EXPECT_EQ(all.ReadBlock(kVfoA, 320), none.ReadBlock(kVfoA, 320));
    EXPECT_EQ(all.ReadBlock(kScanEdge, 160), none.ReadBlock(kScanEdge, 160));
}

TEST(InitialImage, VfoAAndVfoBAreIdentical) {
    for (std::int16_t version = 0; version <= 15; ++version) {
        const clsZazEeprom image = Factory(version);
        // 160 bytes is the 10 records of each VFO area; the second check rules out two equally
        // erased areas passing.
        EXPECT_EQ(image.ReadBlock(kVfoA, 160), image.ReadBlock(kVfoB, 160)) << version;
        EXPECT_NE(image.ReadBlock(kVfoA, 160), ByteString(160, 0xFF)) << version;
    }
}

// 15 means "not known yet"; a value the band plan would not hold is treated the same way.
TEST(InitialImage, UnknownVersionsUseVersion5Data) {
    // Band 5 is switched off in every image here, so the comparison also covers the switch
    // handling of unknown versions.
    const clsZazEeprom five = Factory(5, true, false, true, true);
    // -1 and 200 go in as int16 values and must fall back like 15 and 16.
    for (std::int16_t version : {15, 16, 200, -1}) {
        EXPECT_TRUE(Factory(version, true, false, true, true).IsSameAs(five)) << version;
    }
    // Version 7 matches version 5 in the part-3 bytes tested above, yet its image must differ
    // somewhere, so it is not handled as unknown.
    EXPECT_FALSE(Factory(7).IsSameAs(Factory(5)));
}

TEST(InitialImage, ReplacesEveryEarlierByte) {
    clsZazEeprom image;
    // With every byte set to 0x5A first, matching Factory(3) afterwards shows that every byte,
    // erased ones included, is rewritten.
    ASSERT_EQ(image.FillBlock(0, 0x5A, image.eeSize()), 0);
    Let_Initial_Eep(image, 3, true, true, true, true);
    EXPECT_TRUE(image.IsSameAs(Factory(3)));

    clsZazEeprom small;
    // Even after its size is set to 100, the image must end equal to a fresh factory image by
    // IsSameAs.
    small.seteeSize(100);
    Let_Initial_Eep(small, 3, true, true, true, true);
    EXPECT_TRUE(small.IsSameAs(Factory(3)));
}

} // namespace
