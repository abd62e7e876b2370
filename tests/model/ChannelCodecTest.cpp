// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterFixture.h"

#include "base/ChListType.h"

#include <array>
#include <functional>
#include <vector>

namespace {

using Record = std::array<int, 16>;
using Getter = std::function<std::int32_t(const clsRig_Ch&)>;

// 145 MHz on the 5 kHz grid, both tones 88.5 Hz, name ABCDEF.
constexpr Record kBase = {0x48, 0x71, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0x80, 0x20, 'A',  'B',  'C',  'D',  'E',  'F'};

// Copies kBase and overwrites the listed byte indexes. A later pair for the same index overwrites
// an earlier one.
Record With(std::initializer_list<std::pair<int, int>> changes) {
    Record record = kBase;
    for (const auto& [index, value] : changes) {
        record[static_cast<std::size_t>(index)] = value;
    }
    return record;
}

// One decoding case: a label for the failure message, the 16 record bytes, the two flag bytes, the
// field getter, and the expected value.
struct DecodeCase {
    const char* what;
    Record record;
    std::array<int, 2> flags;
    Getter get;
    std::int32_t expected;
};

Getter Op() {
    return [](const clsRig_Ch& c) { return c.FreqOp_Pure(); };
}
Getter Dup() {
    return [](const clsRig_Ch& c) { return c.FreqDup_Pure(); };
}
Getter Appear() {
    return [](const clsRig_Ch& c) { return c.AppearCh() ? 1 : 0; };
}
// Wraps an int16 member getter so all cases compare as int32. Appear above maps the bool to 1 or 0
// in the same way.
Getter Of(std::int16_t (clsRig_Ch::*getter)() const) {
    return [getter](const clsRig_Ch& c) { return (c.*getter)(); };
}

class ChannelCodec_ : public MasterTest {
protected:
    // Every test starts from version 1, which the "mode Auto outside version 0" case depends on.
    void SetUp() override { StartVersion(1); }

    // Pokes all 16 record bytes and both flag bytes of a memory entry, then decodes that entry
    // into the master's channel. Because every byte is rewritten, a case never inherits bytes from
    // the previous case. The channel is returned by reference, so tests can edit it and store it
    // back.
    clsRig_Ch& Decode(const Record& record, std::array<int, 2> flags, int entry = 20) {
        for (int i = 0; i < 16; ++i) {
            Poke(MemoryRecord(entry) + i, {record[static_cast<std::size_t>(i)]});
        }
        Poke(MemoryFlags(entry), {flags[0], flags[1]});
        clsRig_Ch& channel = master.Channel(ChannelRef::Memory(static_cast<std::int16_t>(entry)));
        master.Get1Ch(channel, ChListType::kMemory, static_cast<std::int16_t>(entry));
        return channel;
    }

    // A memory channel in use at that frequency, every other field at its empty value.
    clsRig_Ch& InUse(std::int32_t frequency, int entry = 20) {
        // Flags 1F 00 decode as present with no bank. Setting the frequency afterward replaces the
        // one kBase encodes.
        clsRig_Ch& channel = Decode(kBase, {0x1F, 0x00}, entry);
        channel.setFreqOp_Pure(frequency);
        return channel;
    }
};

TEST_F(ChannelCodec_, DecodesMemoryRecordFields) {
    using R = clsRig_Ch;
    // Bytes 0-2 hold a little-endian count: kBase's 0x007148 is 29000, and 29000 × 5 kHz = 145
    // MHz, held in 10 Hz units as 14500000. Count 14161 on 8.33 kHz gives 118008.33 kHz →
    // 11800833. Count 100 on 9 kHz gives 900 kHz → 90000. Byte 5 of 0x78 is 120 × 5 kHz = 600 kHz
    // → 60000. Both oversized offsets come back as 15999500. In tone bits 0-2 the lowest set bit
    // wins, so 0x07→1, 0x06→2 and 0x04→3.
    const std::vector<DecodeCase> cases = {
        {"5 kHz grid", kBase, {0x1F, 0}, Op(), 14500000},
        {"8.33 kHz count 14161",
         With({{0, 0x51}, {1, 0x37}, {3, 0x03}}),
         {0x1F, 0},
         Op(),
         11800833},
        {"8.33 kHz count 14162 snaps back",
         With({{0, 0x52}, {1, 0x37}, {3, 0x03}}),
         {0x1F, 0},
         Op(),
         11801666},
        {"reference 7 reads as 9 kHz", With({{0, 100}, {1, 0}, {3, 0x07}}), {0x1F, 0}, Op(), 90000},
        {"largest count is limited",
         With({{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0x07}}),
         {0x1F, 0},
         Op(),
         99999000},
        {"offset count 32768 is unsigned", With({{6, 0x80}}), {0x1F, 0}, Dup(), 15999500},
        {"offset count FFFF on 9 kHz",
         With({{3, 0x20}, {5, 0xFF}, {6, 0xFF}}),
         {0x1F, 0},
         Dup(),
         15999500},
        {"offset 600 kHz", With({{5, 0x78}}), {0x1F, 0}, Dup(), 60000},
        {"tone bits 0-2 set: lowest wins", With({{4, 0x07}}), {0x1F, 0}, Of(&R::ToneMode_Pure), 1},
        {"tone bits 1-2 set", With({{4, 0x06}}), {0x1F, 0}, Of(&R::ToneMode_Pure), 2},
        {"tone bit 2", With({{4, 0x04}}), {0x1F, 0}, Of(&R::ToneMode_Pure), 3},
        {"both duplex bits: minus wins", With({{4, 0x60}}), {0x1F, 0}, Of(&R::DupDir_Pure), 1},
        {"plus duplex", With({{4, 0x40}}), {0x1F, 0}, Of(&R::DupDir_Pure), 2},
        {"DTCS polarity", With({{3, 0xC0}}), {0x1F, 0}, Of(&R::DtcsMode_Pure), 3},
        {"DTCS code 200", With({{7, 200}}), {0x1F, 0}, Of(&R::DtcsCodeNo_Pure), 103},
        {"step 14", With({{8, 0x8E}}), {0x1F, 0}, Of(&R::TsNo_Pure), 0},
        {"step 5", With({{8, 0x95}, {9, 0x51}}), {0x1F, 0}, Of(&R::TsNo_Pure), 5},
        {"repeater tone from two bytes",
         With({{8, 0x95}, {9, 0x51}}),
         {0x1F, 0},
         Of(&R::RptToneNo_Pure),
         25},
        {"CTCSS tone", With({{8, 0x95}, {9, 0x51}}), {0x1F, 0}, Of(&R::CtcssToneNo_Pure), 20},
        {"tones above the table",
         With({{8, 0xF0}, {9, 0xFF}}),
         {0x1F, 0},
         Of(&R::CtcssToneNo_Pure),
         49},
        {"mode AM", With({{4, 0x10}}), {0x1F, 0}, Of(&R::ModeNo_Pure), 2},
        {"mode Auto outside version 0", With({{4, 0x18}}), {0x1F, 0}, Of(&R::ModeNo_Pure), 0},
        {"flag 1F: present", kBase, {0x1F, 0}, Appear(), 1},
        {"flag 1F: no bank", kBase, {0x1F, 0}, Of(&R::Bank_Pure), 18},
        {"flag 05 12: bank 5", kBase, {0x05, 12}, Of(&R::Bank_Pure), 5},
        {"flag 05 12: slot 12", kBase, {0x05, 12}, Of(&R::BankCh_Pure), 12},
        {"bank 25 is no bank", kBase, {0x19, 0}, Of(&R::Bank_Pure), 18},
        {"slot 200", kBase, {0x05, 200}, Of(&R::BankCh_Pure), 99},
        {"skip", kBase, {0x3F, 0}, Of(&R::SkipM_Pure), 1},
        {"program skip wins", kBase, {0x7F, 0}, Of(&R::SkipM_Pure), 2},
        {"flag 9F: absent", kBase, {0x9F, 0}, Appear(), 0},
        {"absent at 495 kHz + 9 kHz x byte 0", With({{0, 10}}), {0x9F, 0}, Op(), 58500},
        {"absent: repeater tone 8", kBase, {0x80, 0}, Of(&R::RptToneNo_Pure), 8},
    };
    // Each case reuses entry 20. Decode rewrites the whole record and flags, so the cases stay
    // independent.
    for (const DecodeCase& c : cases) {
        // An absent record with byte 0 of 10 decodes as 495 + 9 × 10 = 585 kHz → 58500. DTCS code
        // 200 clamps to 103, bank 25 reads as 18 (no bank), and slot 200 reads as 99.
        EXPECT_EQ(c.get(Decode(c.record, c.flags)), c.expected) << c.what;
    }
}

TEST_F(ChannelCodec_, ErasedRecordIsAbsentAt162kHz) {
    Record erased;
    erased.fill(0xFF);
    // An all-0xFF record and flags decode as absent with the empty values: frequency 162000, both
    // tones 8, bank 18 (no bank), and an empty name.
    const clsRig_Ch& channel = Decode(erased, {0xFF, 0xFF});
    EXPECT_FALSE(channel.AppearCh());
    EXPECT_EQ(channel.FreqOp_Pure(), 162000);
    EXPECT_EQ(channel.RptToneNo_Pure(), 8);
    EXPECT_EQ(channel.CtcssToneNo_Pure(), 8);
    EXPECT_EQ(channel.Bank_Pure(), 18);
    EXPECT_EQ(channel.Name(), "");
}

TEST_F(ChannelCodec_, NameBytesOutsidePrintableAsciiReadAsSpaces) {
    const Record record =
        With({{10, 'a'}, {11, 'b'}, {12, 0x01}, {13, '('}, {14, 0x7F}, {15, '~'}});
    // 'a' and 'b' read as uppercase and 0x01 reads as a space. The expected name ends at '(', so
    // the last two bytes add nothing to it.
    EXPECT_EQ(Decode(record, {0x1F, 0}).Name(), "AB (");
}

TEST_F(ChannelCodec_, VfoModeComesFromByte10OutsideTheTvRanges) {
    struct Case {
        int entry;
        int count; // 5 kHz steps
        int byte4, byte10;
        std::int16_t mode;
    } cases[] = {
        {7, 74000, 0x00, 0x10, 2},  // 370 MHz: outside, byte 10 holds AM
        {5, 29000, 0x10, 0x00, 2},  // 145 MHz: inside, byte 4 holds AM
        {3, 17600, 0x08, 0x00, 1},  // 88 MHz WFM as the codec writes it
        {13, 17600, 0x08, 0x08, 1}, // 88 MHz WFM as the factory writes it (VFO B)
    };
    for (const Case& c : cases) {
        const std::int32_t at = VfoRecord(c.entry);
        // Writes the count's low, middle and high bytes, then a zero byte 3 and byte 4. For
        // example, 74000 is 0x012110, poked as 10 21 01.
        Poke(at, {c.count & 0xFF, (c.count >> 8) & 0xFF, c.count >> 16, 0, c.byte4});
        Poke(at + 10, {c.byte10});
        clsRig_Ch& vfo = master.Channel(
            ChannelRef::OfEntry(ChListType::kVfo, static_cast<std::int16_t>(c.entry)));
        master.Get1Ch(vfo, ChListType::kVfo, static_cast<std::int16_t>(c.entry));
        EXPECT_TRUE(vfo.AppearCh()) << c.entry;
        EXPECT_EQ(vfo.ModeNo_Pure(), c.mode) << c.entry;
    }
}

TEST_F(ChannelCodec_, TvRecordDecoding) {
    clsRig_Ch& tv = master.Channel(ChannelRef::OfEntry(ChListType::kTv, 4));
    // The byte after the four-byte name field is cleared first? No: the flag byte 0x02 here
    // decodes as present with skip 1, and the name bytes read uppercase.
    Poke(TvRecord(4), {0x01, 0xFF, 0xFF, 0xFF, 'a', 'b', '1', '2'});
    Poke(kTvFlags + 4, {0x02});
    master.Get1Ch(tv, ChListType::kTv, 4);
    EXPECT_TRUE(tv.AppearCh());
    EXPECT_EQ(tv.FreqOp_Pure(), 99997500); // a huge count stays a 25 kHz point in range
    EXPECT_EQ(tv.TvModeNo_Pure(), 1);
    EXPECT_EQ(tv.SkipT_Pure(), 1);
    EXPECT_EQ(tv.Name(), "AB12");

    // Hidden: the record keeps what it held.
    Poke(TvRecord(4), {0x00, 0x00, 0x00, 0x00, 'X', 'X', 'X', 'X'});
    // Flag 0x01 marks the entry hidden. Decoding it keeps the frequency and name from the previous
    // decode and reports TV mode 0.
    Poke(kTvFlags + 4, {0x01});
    master.Get1Ch(tv, ChListType::kTv, 4);
    EXPECT_FALSE(tv.AppearCh());
    EXPECT_EQ(tv.FreqOp_Pure(), 99997500);
    EXPECT_EQ(tv.TvModeNo_Pure(), 0); // read back as empty
    // Marking the channel present first matters because the erased-record test shows an absent
    // channel's name as empty.
    tv.setAppearCh(true);
    EXPECT_EQ(tv.Name(), "AB12");
}

TEST_F(ChannelCodec_, EncodesFieldsAsTheyReadBack) {
    // Out-of-range values are stored the way decoding clamps them: DTCS code 200 is written as
    // 103. Bank 25 means no bank, so the flags become 1F 00 and slot 40 is dropped. "ab" is
    // upper-cased and padded with spaces to six bytes.
    clsRig_Ch& channel = InUse(14500000);
    channel.setTsNo_Pure(14);
    channel.setDtcsCodeNo_Pure(200);
    channel.setBank_Pure(25);
    channel.setBankCh_Pure(40);
    channel.setToneMode_Pure(3);
    channel.setDtcsMode_Pure(2);
    channel.setRptToneNo_Pure(60);
    channel.setCtcssToneNo_Pure(49);
    channel.setModeNo_Pure(2);
    channel.setDupDir_Pure(1);
    channel.setName("ab");
    master.Set1Ch(channel, ChListType::kMemory, 20);
    const ByteString expected = {0x48, 0x71, 0x00, 0x80, 0x34, 0x00, 0x00, 103,
                                 0x10, 0xC7, 'A',  'B',  ' ',  ' ',  ' ',  ' '};
    EXPECT_EQ(Bytes(MemoryRecord(20), 16), expected);
    EXPECT_EQ(Bytes(MemoryFlags(20), 2), (ByteString{0x1F, 0x00}));
}

// Set1Ch picks a step base for the frequency and the offset, stores both in the Ref fields, and
// packs the counts on those bases. For example, 145.00625 MHz / 6.25 kHz = 23201 = 0x5AA1 and 600
// kHz / 6.25 = 96 = 0x60. 605 kHz is not a multiple of 6.25 kHz, so the offset falls back to base
// 0: 605 / 5 = 121 = 0x79. Byte 4's 0x40 is the plus direction.
TEST_F(ChannelCodec_, StoresTheStepBasesBeforePacking) {
    struct Case {
        std::int32_t op, dup;
        std::int16_t opRef, dupRef;
        ByteString bytes0to6;
    } cases[] = {
        // 145.00625 MHz +0.6 MHz: both on 6.25 kHz, counts 23201 and 96.
        {14500625, 60000, 1, 1, {0xA1, 0x5A, 0x00, 0x09, 0x40, 0x60, 0x00}},
        // 145.00625 MHz +0.605 MHz: no common base.
        {14500625, 60500, 1, 0, {0xA1, 0x5A, 0x00, 0x01, 0x40, 0x79, 0x00}},
        // 118.00833 MHz: 8.33 kHz count 14161, the zero offset on the same base.
        {11800833, 0, 3, 3, {0x51, 0x37, 0x00, 0x1B, 0x40, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        clsRig_Ch& channel = InUse(c.op);
        channel.setDupDir_Pure(2);
        channel.setFreqDup_Pure(c.dup);
        master.Set1Ch(channel, ChListType::kMemory, 20);
        EXPECT_EQ(channel.FreqOpRef_Pure(), c.opRef) << c.op;
        EXPECT_EQ(channel.FreqDupRef_Pure(), c.dupRef) << c.op;
        EXPECT_EQ(Bytes(MemoryRecord(20), 7), c.bytes0to6) << c.op;
    }
}

TEST_F(ChannelCodec_, VfoRecordsCarryTheModeInByte10WithWfmAsFm) {
    struct Case {
        int entry;
        std::int32_t frequency;
        std::int16_t mode;
        int byte4, byte10;
    } cases[] = {{3, 8800000, 1, 0x08, 0x00}, {10, 162000, 2, 0x10, 0x10}, {8, 43000000, 0, 0, 0}};
    for (const Case& c : cases) {
        clsRig_Ch& vfo = master.Channel(
            ChannelRef::OfEntry(ChListType::kVfo, static_cast<std::int16_t>(c.entry)));
        vfo.setFreqOp_Pure(c.frequency);
        vfo.setModeNo_Pure(c.mode);
        vfo.setName("NAME");
        // Filling bytes 10-15 with 0xAA first shows that Set1Ch overwrites byte 10 and zeroes
        // bytes 11-15 even though a name was set.
        PokeFill(VfoRecord(c.entry) + 10, 0xAA, 6);
        master.Set1Ch(vfo, ChListType::kVfo, static_cast<std::int16_t>(c.entry));
        const ByteString record = Bytes(VfoRecord(c.entry), 16);
        // WFM at 88 MHz is written as 0x08 in byte 4 with 0 in byte 10. AM at 162000 sets 0x10 in
        // both bytes, and mode 0 at 430 MHz leaves both zero.
        EXPECT_EQ(record[4], c.byte4) << c.entry;
        EXPECT_EQ(record[10], c.byte10) << c.entry;
        EXPECT_EQ(ByteString(record.begin() + 11, record.end()), ByteString(5, 0)) << c.entry;
    }
}

TEST_F(ChannelCodec_, TvRecordEncoding) {
    clsRig_Ch& tv = master.Channel(ChannelRef::OfEntry(ChListType::kTv, 9));
    tv.setAppearCh(true);
    tv.setFreqOp_Pure(55250000);
    tv.setTvModeNo_Pure(1);
    tv.setSkipT_Pure(1);
    tv.setName("abcdef");
    master.Set1Ch(tv, ChListType::kTv, 9);
    // Byte 0 is the TV mode, bytes 1-3 hold 0x01AFA4 (110500) little-endian, and the name keeps
    // only its first four letters, upper-cased. The flag byte 0x02 carries present with skip 1.
    EXPECT_EQ(Bytes(TvRecord(9), 8), (ByteString{0x01, 0xA4, 0xAF, 0x01, 'A', 'B', 'C', 'D'}));
    EXPECT_EQ(Peek(kTvFlags + 9), 0x02);

    tv.setAppearCh(false);
    master.Set1Ch(tv, ChListType::kTv, 9);
    // Hiding rewrites only the flag byte to 0x01, leaving the record bytes as they were.
    EXPECT_EQ(Peek(kTvFlags + 9), 0x01);
    EXPECT_EQ(Bytes(TvRecord(9), 8), (ByteString{0x01, 0xA4, 0xAF, 0x01, 'A', 'B', 'C', 'D'}));
}

// Storing an absent channel either zeroes the record and writes flags 9F 00, or copies the factory
// record and flags back. Scan edge 2 is cleared but scan edge 1 is restored, so the choice depends
// on the entry, not only on the list.
TEST_F(ChannelCodec_, AbsentChannelsAreClearedOrReturnToTheFactoryRecord) {
    const clsZazEeprom& factory = master.Radio().eepInitial;
    struct Case {
        std::int16_t list, entry;
        std::int32_t record, flags; // flags 0: none
        bool cleared;
    } cases[] = {
        {ChListType::kMemory, 0, kMemory, kMemoryFlags, true},
        {ChListType::kScanEdge, 2, kScanEdge + 32, kScanEdgeFlags + 4, true},
        {ChListType::kCall, 1, kCall + 16, kCallFlags + 2, true},
        {ChListType::kScanEdge, 1, kScanEdge + 16, kScanEdgeFlags + 2, false},
        {ChListType::kVfo, 12, kVfo + 16 * 12, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Filling with 0x55 first makes both zeroing and restoring visible, since neither leaves
        // 0x55 in place.
        PokeFill(c.record, 0x55, 16);
        if (c.flags != 0) {
            Poke(c.flags, {0x55, 0x55});
        }
        clsRig_Ch& channel = master.Channel(ChannelRef::OfEntry(c.list, c.entry));
        channel.setAppearCh(false);
        master.Set1Ch(channel, c.list, c.entry);
        if (c.cleared) {
            EXPECT_EQ(Bytes(c.record, 16), ByteString(16, 0));
            EXPECT_EQ(Bytes(c.flags, 2), (ByteString{0x9F, 0x00}));
        } else {
            EXPECT_EQ(Bytes(c.record, 16), factory.ReadBlock(c.record, 16));
            if (c.flags != 0) {
                EXPECT_EQ(Bytes(c.flags, 2), factory.ReadBlock(c.flags, 2));
            }
        }
    }
}

TEST_F(ChannelCodec_, ScanEdgesAndCallsKeepNoBankOrSkip) {
    clsRig_Ch& edge = master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, 4));
    edge.setAppearCh(true);
    edge.setFreqOp_Pure(14400000);
    edge.setBank_Pure(2);
    edge.setSkipM_Pure(2);
    master.Set1Ch(edge, ChListType::kScanEdge, 4);
    // Scan edges ignore the bank and skip settings and always write flags 1F 00. Bank 2 slot 0
    // stays unregistered, which Bank_Used reports as 500.
    EXPECT_EQ(Bytes(kScanEdgeFlags + 8, 2), (ByteString{0x1F, 0x00}));
    EXPECT_EQ(master.Bank_Used(2, 0), 500);
}

TEST_F(ChannelCodec_, MovingAChannelFreesItsOldSlot) {
    clsRig_Ch& channel = InUse(14500000, 3);
    channel.setBank_Pure(0);
    channel.setBankCh_Pure(0);
    master.Set1Ch(channel, ChListType::kMemory, 3);
    EXPECT_EQ(master.Bank_Used(0, 0), 3);
    channel.setBank_Pure(1);
    channel.setBankCh_Pure(5);
    channel.setSkipM_Pure(1);
    // Moving entry 3 frees bank 0 slot 0 (500 again) and registers bank 1 slot 5. The flag byte
    // 0x21 combines the skip bit 0x20 with bank 1, and 0x05 is the slot.
    master.Set1Ch(channel, ChListType::kMemory, 3);
    EXPECT_EQ(master.Bank_Used(0, 0), 500);
    EXPECT_EQ(master.Bank_Used(1, 5), 3);
    EXPECT_EQ(Bytes(MemoryFlags(3), 2), (ByteString{0x21, 0x05}));
}

TEST_F(ChannelCodec_, StoredSlotBeyondTheBankPacksAsSlot99) {
    // Slot 200 decodes as 99, so writing back stores 99 and registers entry 20 at bank 5 slot 99.
    Decode(kBase, {0x05, 200});
    master.WriteToEep();
    EXPECT_EQ(Bytes(MemoryFlags(20), 2), (ByteString{0x05, 99}));
    EXPECT_EQ(master.Bank_Used(5, 99), 20);
}

TEST_F(ChannelCodec_, OnlyEntriesOfTheRightKindAndRangeAreWritten) {
    // Set1Ch must refuse a TV channel written to the memory list, any write to the bank list,
    // spare memory entry 500, and entry −1. None of these refused writes may change the image.
    const clsZazEeprom before = image();
    clsRig_Ch& tv = master.Channel(ChannelRef::OfEntry(ChListType::kTv, 0));
    tv.setAppearCh(true);
    tv.setFreqOp_Pure(55250000);
    master.Set1Ch(tv, ChListType::kMemory, 0); // wrong kind for the list
    master.Set1Ch(master.Channel(ChannelRef::Memory(0)), ChListType::kBank, 0);
    clsRig_Ch& spare = master.Channel(ChannelRef::Memory(500));
    spare.setAppearCh(true);
    spare.setFreqOp_Pure(14500000);
    master.Set1Ch(spare, ChListType::kMemory, 500); // would alias scan edge 0
    master.Set1Ch(master.Channel(ChannelRef::Memory(0)), ChListType::kMemory, -1);
    EXPECT_TRUE(image().IsSameAs(before));
}

TEST_F(ChannelCodec_, SpareMemoryChannelAlwaysDecodesEmpty) {
    master.ReadFromEep();
    const clsRig_Ch& spare = master.Channel(ChannelRef::Memory(500));
    EXPECT_FALSE(spare.AppearCh());
    // Memory 500 has no record of its own, so after ReadFromEep it decodes like an erased record:
    // absent at 162000.
    EXPECT_EQ(spare.FreqOp_Pure(), 162000);
}

TEST(ChannelCodecAddresses, RecordsAndFlagsOfEveryList) {
    struct Case {
        std::int16_t list, entry;
        std::int32_t record, flags;
    } cases[] = {
        {0, 0, 0x26C0, 0},
        {0, 19, 0x27F0, 0},
        {0, 20, 0, 0},
        {1, 0, 0x0000, 0x2260},
        {1, 499, 0x1F30, 0x2646},
        {1, 500, 0, 0},
        {2, 0, 0, 0},
        {3, 49, 0x2250, 0x26AA},
        {4, 4, 0x2840, 0x26B6},
        {5, 0, 0x2850, 0x2B40},
        {5, 69, 0x2A78, 0x2B85},
        {6, 0, 0, 0},
        {-1, 0, 0, 0},
        {1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // Invalid lists and entries, and lists without records, give address 0. List 1 uses
        // 16-byte records from 0 and 2-byte flags from 0x2260, so entry 499 sits at 499×16 =
        // 0x1F30 with flags at 0x2260+998 = 0x2646. List 5 uses 8-byte records and 1-byte flags,
        // so entry 69 sits at 0x2850+0x228 = 0x2A78 with flags at 0x2B85.
        EXPECT_EQ(clsRig_Master::EeAdr_Ch(c.list, c.entry), c.record) << c.list << "/" << c.entry;
        EXPECT_EQ(clsRig_Master::EeAdr_Skip(c.list, c.entry), c.flags) << c.list << "/" << c.entry;
    }
}

} // namespace
