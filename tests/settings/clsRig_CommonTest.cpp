// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/clsRig_Common.h"

#include "image/InitialImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Item = clsRig_Common::Item;
using Getter = std::int16_t (clsRig_Common::*)() const;
using Setter = void (clsRig_Common::*)(std::int16_t);

// Sentinel for the bit column: -1 can never be a bit index, so a row holding it is treated as a
// whole byte, with mask 0xFF and the stored value read from the byte itself.
constexpr std::int16_t kByte = -1;

// One row of the table ties a property's name, its getter and setter member pointers, its image
// address, its bit and its highest legal value, so each test can drive every property through one
// loop.
struct Placement {
    const char* name;
    Getter get;
    Setter set;
    std::int32_t address;
    std::int16_t bit; // kByte for a whole byte
    // The clamp ceiling: setters store values only within 0..maximum, and getters report raw bytes
    // above it as maximum.
    std::int16_t maximum;
};

// Expands one property name into three initializers: the stringized name for SCOPED_TRACE, the
// getter pointer and the setter pointer spelled with a "set" prefix. A row therefore names the
// property once, and a setter spelled any other way fails to compile.
#define PROP(name) #name, &clsRig_Common::name, &clsRig_Common::set##name

// Where each named property lives in the image, written out independently of the record.
const Placement kPlacements[] = {
    {PROP(ScanResume_Pure), 0x2C04, kByte, 6},
    {PROP(PauseScan_Pure), 0x2C05, kByte, 10},
    {PROP(BeepAudio_Pure), 0x2C07, kByte, 32},
    {PROP(OperationBeep_Pure), 0x2C08, kByte, 1},
    {PROP(Backlight_Pure), 0x2C09, kByte, 2},
    {PROP(BusyLed_Pure), 0x2C0A, kByte, 1},
    {PROP(AutoPowerOff_Pure), 0x2C0B, kByte, 4},
    {PROP(PowerSave_Pure), 0x2C0C, kByte, 5},
    {PROP(MonitorSel_Pure), 0x2C0D, kByte, 1},
    {PROP(DialSpeedup_Pure), 0x2C0E, kByte, 1},
    {PROP(AutoRptJpn_Pure), 0x2C0F, kByte, 1},
    {PROP(AutoRptUsa_Pure), 0x2C10, kByte, 2},
    {PROP(MicFunction_Pure), 0x2C12, kByte, 2},
    {PROP(WxAlert_Pure), 0x2C13, kByte, 1},
    {PROP(Expand1_Pure), 0x2C14, kByte, 1},
    {PROP(ScanStopBeep_Pure), 0x2C15, kByte, 1},
    {PROP(ScanStopLight_Pure), 0x2C16, kByte, 1},
    {PROP(LightPosition_Pure), 0x2C18, kByte, 2},
    {PROP(BacklightColor_Pure), 0x2C19, kByte, 2},
    {PROP(BandEdgeBeep_Pure), 0x2C1B, kByte, 1},
    {PROP(AutoPowerOn_Pure), 0x2C1C, kByte, 48},
    {PROP(KeyLock_Pure), 0x2C1D, kByte, 3},
    {PROP(PTTLock_pure), 0x2C1E, kByte, 1},
    {PROP(LCDContrast_Pure), 0x2C1F, kByte, 3},
    {PROP(OpeningMessage_Pure), 0x2C20, kByte, 1},
    {PROP(Expand2_Pure), 0x2C21, kByte, 1},
    {PROP(BusyLockOut_Pure), 0x2C23, kByte, 1},
    {PROP(TimeOutTimer_Pure), 0x2C24, kByte, 4},
    {PROP(ActiveChannel_Pure), 0x2C25, kByte, 1},
    {PROP(Split_Pure), 0x2C26, kByte, 1},
    {PROP(EurDeviation_Pure), 0x2C27, kByte, 1},
    {PROP(CWMonitor_Pure), 0x2C28, kByte, 1},
    {PROP(CW_Pure), 0x2C29, kByte, 3},
    {PROP(SkipScan_Pure), 0x2A9E, 1, 1},
    {PROP(MemoryDisp_Pure), 0x2D08, 0, 1},
    {PROP(MemoryName_Pure), 0x2D08, 1, 1},
    {PROP(DialSelect_Pure), 0x2D08, 2, 1},
    {PROP(RFPower_Pure), 0x2D08, 3, 1},
    {PROP(RFAttenuator_Pure), 0x2D08, 5, 1},
    {PROP(VfoScan_Pure), 0x2D1B, kByte, 26},
    {PROP(MemoryScan_Pure), 0x2D1C, kByte, 11},
    {PROP(WxCh_Pure), 0x2D1F, kByte, 9},
};

#undef PROP

// Every byte but `address` equal; at `address` only the bits outside `mask` are compared.
void ExpectOnlyChanged(const clsZazEeprom& before, const clsZazEeprom& after, std::int32_t address,
                       int mask) {
    // Walks the whole image and stops at the first difference. At the target address only bits
    // outside mask must match: for bit 3, mask 0x08 gives keep 0xF7, so only bit 3 may change
    // there.
    for (std::int32_t a = 0; a < before.eeSize(); ++a) {
        // The & 0xFF trims the int complement back to one byte, so ~0x08 becomes 0xF7 and not a
        // negative int.
        const int keep = a == address ? ~mask & 0xFF : 0xFF;
        ASSERT_EQ(before.ReadByte(a) & keep, after.ReadByte(a) & keep) << "address " << a;
    }
}

// Each test gets a fresh image and a record bound to it. The image is declared first, so it is
// built before the record that refers to it.
class CommonRecord : public ::testing::Test {
protected:
    clsZazEeprom image;
    clsRig_Common common{image};

    // A pattern of different bytes, so a write to the wrong place shows.
    void FillPattern() {
        // a*7+3 wraps modulo 256 when cast, so neighbouring bytes differ by 7. A setter that hits
        // the wrong address or bit then shows up as a mismatch. WriteByte returns 0 on success.
        for (std::int32_t a = 0; a < image.eeSize(); ++a) {
            ASSERT_EQ(image.WriteByte(a, static_cast<std::uint8_t>(a * 7 + 3)), 0);
        }
    }
};

// Checks that each property writes exactly its own byte or bit. It covers both ends of the
// property's range, and the stored value must be read back the same way through the raw image and
// through the getter.
TEST_F(CommonRecord, EveryPropertyWritesItsOwnPlaceOnly) {
    // The table must have one row per item; otherwise a property could escape the loop below
    // unnoticed.
    EXPECT_EQ(std::size(kPlacements), static_cast<std::size_t>(clsRig_Common::kItemCount));
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        // Refilled for each property so that values written for earlier rows cannot mask a stray
        // write.
        FillPattern();
        // A bit row allows only its own bit to change: bit 5 gives mask 0x20.
        const int mask = p.bit == kByte ? 0xFF : 1 << p.bit;
        // 0 and maximum are the two ends that setters store unchanged. For bit rows maximum is 1,
        // so both bit states are written.
        for (const std::int16_t value : {std::int16_t{0}, p.maximum}) {
            const clsZazEeprom before = image;
            (common.*p.set)(value);
            ExpectOnlyChanged(before, image, p.address, mask);
            // For a bit row the stored value is that bit shifted down to 0 or 1. For a byte row it
            // is the raw byte.
            const int stored = p.bit == kByte ? image.ReadByte(p.address)
                                              : (image.ReadByte(p.address) >> p.bit) & 1;
            EXPECT_EQ(stored, value);
            EXPECT_EQ((common.*p.get)(), value);
        }
    }
}

// Out-of-range writes clamp: maximum+1 and 32767 store maximum, and -1 stores 0. A raw byte above
// maximum also reads as maximum.
TEST_F(CommonRecord, WritesAndReadsAreClamped) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        (common.*p.set)(static_cast<std::int16_t>(p.maximum + 1));
        EXPECT_EQ((common.*p.get)(), p.maximum);
        (common.*p.set)(-1);
        EXPECT_EQ((common.*p.get)(), 0);
        (common.*p.set)(32767);
        EXPECT_EQ((common.*p.get)(), p.maximum);
        // Only byte rows are given a raw 0xFF. A one-bit row can only read 0 or 1, so no raw value
        // is out of its range.
        if (p.bit == kByte) {
            ASSERT_EQ(image.WriteByte(p.address, 0xFF), 0);
            EXPECT_EQ((common.*p.get)(), p.maximum);
            EXPECT_EQ(image.ReadByte(p.address), 0xFF); // reading never writes
        }
    }
}

TEST_F(CommonRecord, ClampExamples) {
    // 255 is above ScanResume's maximum of 6, so the getter reports 6. DisplayText shows the
    // current value for the given version, so version 1 turns that 6 into "Hold".
    ASSERT_EQ(image.WriteByte(0x2C04, 255), 0);
    EXPECT_EQ(common.ScanResume_Pure(), 6);
    EXPECT_EQ(common.DisplayText(Item::ScanResume, 1), "Hold");

    // PauseScan allows 0..10: 9 is stored as is, 11 becomes 10 and -1 becomes 0.
    common.setPauseScan_Pure(9);
    EXPECT_EQ(image.ReadByte(0x2C05), 9);
    common.setPauseScan_Pure(11);
    EXPECT_EQ(image.ReadByte(0x2C05), 10);
    common.setPauseScan_Pure(-1);
    EXPECT_EQ(image.ReadByte(0x2C05), 0);
}

TEST_F(CommonRecord, BitSettingsKeepTheirNeighbours) {
    // 0b1101'0111 has bits 0, 1, 2, 4, 6 and 7 set. RFPower (bit 3) set to 2 clamps to 1 and sets
    // bit 3 alone. Clearing RFAttenuator's already-clear bit 5 leaves the byte alone, and clearing
    // MemoryDisp clears bit 0 only. MemoryName (bit 1) and DialSelect (bit 2) still read 1.
    ASSERT_EQ(image.WriteByte(0x2D08, 0b1101'0111), 0);
    common.setRFPower_Pure(2);
    EXPECT_EQ(image.ReadByte(0x2D08), 0b1101'1111);
    common.setRFPower_Pure(0);
    EXPECT_EQ(image.ReadByte(0x2D08), 0b1101'0111);
    common.setRFAttenuator_Pure(0);
    EXPECT_EQ(image.ReadByte(0x2D08), 0b1101'0111);
    common.setMemoryDisp_Pure(0);
    EXPECT_EQ(image.ReadByte(0x2D08), 0b1101'0110);
    EXPECT_EQ(common.MemoryName_Pure(), 1);
    EXPECT_EQ(common.DialSelect_Pure(), 1);

    // 0xF2 has bit 1 set, so SkipScan reads 1. Clearing it gives 0xF0, and the other seven bits
    // stay as they were.
    ASSERT_EQ(image.WriteByte(0x2A9E, 0xF2), 0);
    EXPECT_EQ(common.SkipScan_Pure(), 1);
    common.setSkipScan_Pure(0);
    EXPECT_EQ(image.ReadByte(0x2A9E), 0xF0);
}

// The message is six bytes at 0x2C40. Text is upper-cased, cut to six characters and padded with
// spaces. Characters it cannot hold, such as '#', a tab or a lone non-ASCII byte, become one space
// each; UTF-8 input follows the rule given in the list.
TEST_F(CommonRecord, OpeningMessage) {
    struct Case {
        std::string written;
        std::string stored;
    };
    const Case cases[] = {
        {"cq dx", "CQ DX "},       {"ab#", "AB    "},    {"", "      "},
        {"HELLO WORLD", "HELLO "}, {"(+-=*/", "(+-=*/"}, {"\"a.b:\"", "\"A.B:\""},
        {"\t\xE9x", "  X   "},
        // Typed UTF-8 counts characters: accents folded, anything else one space each.
        {"\xC3\x9C" "ber", "UBER  "},                                         // Über
        {"\xC3\xBC" "n\xC3\xAF" "code", "UNICOD"},                             // ünïcode
        {"Gru\xC3\x9F" "e", "GRUSE "},                                        // Gruße
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0" "!", "      "},      // Москва!
        {"\xF0\x9F\x98\x80" "73", " 73   "},                                 // emoji, 73
        {"\xE6\x9D\xB1\xE4\xBA\xAC" "CQDXXX", "  CQDX"},                      // 東京CQDXXX
    };
    for (const Case& c : cases) {
        common.setOpeningMessage(c.written);
        // The raw bytes are checked as well as the getter, so a conversion that only happens on
        // reading cannot pass.
        const ByteString bytes = image.ReadBlock(0x2C40, 6);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.stored) << c.written;
        EXPECT_EQ(common.OpeningMessage(), c.stored) << c.written;
    }
    EXPECT_EQ(image.ReadByte(0x2C46), 0); // the byte after the message is not touched

    // Bytes the radio would not hold are shown converted.
    ASSERT_EQ(image.WriteBlock(0x2C40, {'h', 'i', 0xFF, 0x00, '#', '9'}), 0);
    EXPECT_EQ(common.OpeningMessage(), "HI   9");
}

// The comment is sixteen bytes at 0x2D20, cut and padded with spaces like the opening message.
// Unlike it, case is kept and characters such as '~' and braces pass through. A stray byte,
// including a lead byte like 0xC3 with no continuation after it, becomes one space, and the byte
// after it is still read.
TEST_F(CommonRecord, Comment) {
    struct Case {
        std::string written;
        std::string stored;
    };
    const Case cases[] = {
        {"Repeater list 2024", "Repeater list 20"},
        {"a\tb", "a b             "},
        {"", std::string(16, ' ')},
        {"~{lower} \xE9!", "~{lower}  !     "},
        {"\xC3\xBC" "n\xC3\xAF" "code", "unicode         "},                   // ünïcode
        {"Gr\xC3\xBC\xC3\x9F" "e aus Krak\xC3\xB3w", "Gruse aus Krakow"},   // Grüße aus Kraków
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85", "Zazolc gesla    "},
        {"\xD0\x9F\xD1\x80\xD0\xB8 73", "    73          "},                 // При 73
        {"CQ \xF0\x9F\x98\x80 DX \xE6\x9D\xB1", "CQ   DX         "},        // emoji, 東
        {"a\xFF\xC3" "b", "a  b            "},                                // stray bytes
    };
    for (const Case& c : cases) {
        common.setComment(c.written);
        const ByteString bytes = image.ReadBlock(0x2D20, 16);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.stored) << c.written;
        EXPECT_EQ(common.Comment(), c.stored) << c.written;
    }
    EXPECT_EQ(image.ReadByte(0x2D30), 0); // the format marker that follows is not touched

    // Erased bytes (0xFF) read back as sixteen spaces, not as text.
    ASSERT_EQ(image.FillBlock(0x2D20, 0xFF, 16), 0);
    EXPECT_EQ(common.Comment(), std::string(16, ' '));
}

// setValue selects the property by Item. DisplayText maps the value to text that can depend on the
// version: BeepAudio n shows n-1 with 0 as "Volume", AutoPowerOn counts half hours (48 × 30 min =
// 24:00), and MemoryScan 10 reads "SEL 430M" under version 1 but "SEL 440M" under version 5.
TEST_F(CommonRecord, DisplayTexts) {
    struct Case {
        Item item;
        std::int16_t value;
        std::int16_t version;
        std::string text;
    };
    const Case cases[] = {
        {Item::BeepAudio, 0, 1, "Volume"},
        {Item::BeepAudio, 1, 1, "0"},
        {Item::BeepAudio, 32, 1, "31"},
        {Item::AutoPowerOn, 1, 1, "0:30"},
        {Item::AutoPowerOn, 48, 1, "24:00"},
        {Item::VfoScan, 26, 1, "P24"},
        {Item::VfoScan, 1, 1, "Band"},
        {Item::MemoryScan, 10, 1, "SEL 430M"},
        {Item::MemoryScan, 10, 5, "SEL 440M"},
        {Item::MemoryScan, 9, 5, "SEL 300M"},
        {Item::OperationBeep, 1, 1, "ON"},
        {Item::RFPower, 1, 1, "Low"},
        {Item::AutoRptUsa, 2, 5, "Duplex & Tone"},
        {Item::WxCh, 9, 5, "WX-10"},
        {Item::CW, 3, 1, "25WPM"},
        {Item::MemoryDisp, 1, 1, "Bank"},
    };
    for (const Case& c : cases) {
        common.setValue(c.item, c.value);
        EXPECT_EQ(common.DisplayText(c.item, c.version), c.text)
            << static_cast<int>(c.item) << " = " << c.value;
    }
}

// Labels may differ from item names, as the first checks show. IsOffered depends on the version:
// in the cases below AutoRptUsa is offered at 5 but not 9, while AutoRptJpn is offered at 0 and 9
// but not at 1 or 5.
TEST(CommonRecordStatic, LabelsAndVersionRules) {
    EXPECT_EQ(clsRig_Common::Label(Item::EurDeviation), "FM Narrow");
    EXPECT_EQ(clsRig_Common::Label(Item::MicFunction), "QM-12B Function");
    EXPECT_EQ(clsRig_Common::Label(Item::CWMonitor), "Morse Code Synthesizer");
    EXPECT_EQ(clsRig_Common::Label(Item::ActiveChannel), "Active Band");
    EXPECT_EQ(clsRig_Common::Label(Item::AutoRptUsa), "Auto Repeater");
    // Casting 0..kItemCount-1 to Item relies on the items being numbered consecutively from 0.
    // Every one must have a label.
    for (int i = 0; i < clsRig_Common::kItemCount; ++i) {
        EXPECT_FALSE(clsRig_Common::Label(static_cast<Item>(i)).empty()) << i;
    }

    struct Case {
        Item item;
        std::int16_t version;
        bool offered;
    };
    const Case cases[] = {
        {Item::WxAlert, 5, true},    {Item::WxAlert, 15, false},   {Item::WxCh, 0, false},
        {Item::AutoRptUsa, 5, true}, {Item::AutoRptUsa, 9, false}, {Item::AutoRptJpn, 0, true},
        {Item::AutoRptJpn, 9, true}, {Item::AutoRptJpn, 5, false}, {Item::AutoRptJpn, 1, false},
        {Item::ScanResume, 3, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clsRig_Common::IsOffered(c.item, c.version), c.offered)
            << static_cast<int>(c.item) << " version " << c.version;
    }
}

// The factory set-mode defaults as the record reads them.
TEST(CommonRecordFactory, ReadsTheFactoryDefaults) {
    clsZazEeprom image;
    // Fills the image with the version 5 factory contents. The record is const, so these checks
    // also show the getters and DisplayText work on a const record.
    Let_Initial_Eep(image, 5, true, true, true, true);
    const clsRig_Common common(image);
    EXPECT_EQ(common.DisplayText(Item::ScanResume, 5), "2 sec");
    EXPECT_EQ(common.DisplayText(Item::PauseScan, 5), "10 sec");
    EXPECT_EQ(common.DisplayText(Item::Backlight, 5), "Auto");
    EXPECT_EQ(common.DisplayText(Item::PowerSave, 5), "Auto");
    EXPECT_EQ(common.DisplayText(Item::LCDContrast, 5), "3");
    EXPECT_EQ(common.DisplayText(Item::CW, 5), "20WPM");
    EXPECT_EQ(common.SkipScan_Pure(), 1);
    EXPECT_EQ(common.OpeningMessage_Pure(), 1);
    EXPECT_EQ(common.OpeningMessage(), " VELK ");
    EXPECT_EQ(common.Comment(), std::string(16, ' '));
}

} // namespace
