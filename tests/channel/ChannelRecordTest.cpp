// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelFixture.h"

#include <climits>
#include <functional>
#include <string>

namespace {

using ChannelRecord = ChannelTest;

// One small field: how to store a raw value and how to read it back.
struct FieldCase {
    // Label printed with each failure; the same field appears in several rows with different raw
    // values, so rows are told apart by name plus raw value.
    const char* name;
    // Setter stored through a member-function pointer; it takes the raw value as given, so
    // out-of-range values reach the record unchanged.
    std::function<void(clsRig_Ch&, std::int16_t)> set;
    // Getter read back through a member-function pointer; the expected values below show the
    // getter, not the setter, limits or hides the value.
    std::function<std::int16_t(const clsRig_Ch&)> get;
    std::int16_t raw;
    // Expected reading while the record is not in use; in most rows it is the field's new-record
    // value (4, 8, 18 or 0), but a negative raw value can read 0 instead, as FreqOpRef -2 and
    // CtcssToneNo -1 show.
    std::int16_t whenEmpty;
    // Expected reading once in use, e.g. DupDir 5 reads 2 and BankCh 150 reads 99, so too-large
    // values are limited rather than zeroed.
    std::int16_t whenInUse;
};

std::vector<FieldCase> ReadBackCases() {
    using R = clsRig_Ch;
    // TsNo 13 and ModeNo 3 read 0 here even in use; Version0OffersAutoStepAndMode shows they read
    // back as themselves only while the plan version is 0. Bank 30 reads 18 in use, while Bank -1
    // reads 0 in use and 18 when empty.
    return {
        {"FreqOpRef", &R::setFreqOpRef_Pure, &R::FreqOpRef_Pure, 7, 4, 4},
        {"FreqOpRef", &R::setFreqOpRef_Pure, &R::FreqOpRef_Pure, -2, 0, 0},
        {"FreqDupRef", &R::setFreqDupRef_Pure, &R::FreqDupRef_Pure, 5, 4, 4},
        {"DupDir", &R::setDupDir_Pure, &R::DupDir_Pure, 5, 0, 2},
        {"DupDir", &R::setDupDir_Pure, &R::DupDir_Pure, -1, 0, 0},
        {"TsNo", &R::setTsNo_Pure, &R::TsNo_Pure, 12, 0, 12},
        {"TsNo", &R::setTsNo_Pure, &R::TsNo_Pure, 13, 0, 0}, // "Auto" only for version 0
        {"TsNo", &R::setTsNo_Pure, &R::TsNo_Pure, -1, 0, 0},
        {"ToneMode", &R::setToneMode_Pure, &R::ToneMode_Pure, 9, 0, 3},
        {"DtcsMode", &R::setDtcsMode_Pure, &R::DtcsMode_Pure, 4, 0, 3},
        {"DtcsCodeNo", &R::setDtcsCodeNo_Pure, &R::DtcsCodeNo_Pure, 200, 0, 103},
        {"DtcsCodeNo", &R::setDtcsCodeNo_Pure, &R::DtcsCodeNo_Pure, -5, 0, 0},
        {"RptToneNo", &R::setRptToneNo_Pure, &R::RptToneNo_Pure, 60, 8, 49},
        {"CtcssToneNo", &R::setCtcssToneNo_Pure, &R::CtcssToneNo_Pure, -1, 8, 0},
        {"CtcssToneNo", &R::setCtcssToneNo_Pure, &R::CtcssToneNo_Pure, 20, 8, 20},
        {"Bank", &R::setBank_Pure, &R::Bank_Pure, 30, 18, 18},
        {"Bank", &R::setBank_Pure, &R::Bank_Pure, -1, 18, 0},
        {"BankCh", &R::setBankCh_Pure, &R::BankCh_Pure, 150, 0, 99},
        {"ModeNo", &R::setModeNo_Pure, &R::ModeNo_Pure, 3, 0, 0}, // "Auto" only for version 0
        {"ModeNo", &R::setModeNo_Pure, &R::ModeNo_Pure, 2, 0, 2},
        {"ModeNo", &R::setModeNo_Pure, &R::ModeNo_Pure, -4, 0, 0},
        {"TvModeNo", &R::setTvModeNo_Pure, &R::TvModeNo_Pure, 2, 0, 1},
        {"SkipM", &R::setSkipM_Pure, &R::SkipM_Pure, 3, 0, 2},
        {"SkipT", &R::setSkipT_Pure, &R::SkipT_Pure, 5, 0, 1},
    };
}

// A record built from the context alone starts unused, with ident 0, tone numbers 8, bank 18, and
// blank bank-channel and name texts.
TEST_F(ChannelRecord, NewRecordIsEmpty) {
    const clsRig_Ch record(&context);
    EXPECT_FALSE(record.AppearCh());
    EXPECT_EQ(record.ChIdent(), 0);
    EXPECT_EQ(record.FreqOp_Pure(), 0);
    EXPECT_EQ(record.RptToneNo_Pure(), 8);
    EXPECT_EQ(record.CtcssToneNo_Pure(), 8);
    EXPECT_EQ(record.Bank_Pure(), 18);
    EXPECT_EQ(record.BankCh_String(), "");
    EXPECT_EQ(record.Name(), "");
}

TEST_F(ChannelRecord, RawValuesReadBackEmptyOrLimited) {
    for (const auto& c : ReadBackCases()) {
        // A fresh record per row, so one row's stored value cannot leak into the next.
        clsRig_Ch record = InUse(10, 14500000);
        // The raw value is stored while the record is empty, where setters do not repair it;
        // making it in use afterwards shows what the same stored value reads as.
        record.setAppearCh(false);
        c.set(record, c.raw);
        EXPECT_EQ(c.get(record), c.whenEmpty) << c.name << " raw " << c.raw << " empty";
        // Only the use flag changes between the two checks, so any difference comes from the
        // in-use reading or its repair, not from a new value.
        record.setAppearCh(true);
        EXPECT_EQ(c.get(record), c.whenInUse) << c.name << " raw " << c.raw << " in use";
    }
}

TEST_F(ChannelRecord, Version0OffersAutoStepAndMode) {
    // The plan version is set before InUse so that any repair while building the record already
    // sees version 0.
    plan.setMtxVerNo(0);
    clsRig_Ch record = InUse(10, 14500000);
    record.setTsNo_Pure(13);
    record.setModeNo_Pure(3);
    EXPECT_EQ(record.TsNo_String(), "Auto");
    EXPECT_EQ(record.ModeNo_String(), "Auto");
    // Switching the plan's version changes only how the stored 13 and 3 read; no setter runs in
    // between.
    plan.setMtxVerNo(1); // the raw values stay; they read back as 0 under another version
    EXPECT_EQ(record.TsNo_Pure(), 0);
    EXPECT_EQ(record.ModeNo_Pure(), 0);
    // Back under version 0 the step reads 13 again, which proves the raw value survived the
    // version-1 reading.
    plan.setMtxVerNo(0);
    EXPECT_EQ(record.TsNo_Pure(), 13);
}

TEST_F(ChannelRecord, FrequenciesReadBackWhetherInUseOrNot) {
    clsRig_Ch record = InUse(10, 14500000);
    record.setFreqDup_Pure(60000);
    record.setAppearCh(false);
    EXPECT_EQ(record.FreqOp_Pure(), 14500000); // the operating frequency is not gated
    // Unlike the operating frequency, the offset is hidden while empty, and its text form follows
    // that hidden 0.
    EXPECT_EQ(record.FreqDup_Pure(), 0);
    EXPECT_EQ(record.FreqDup_String(), "   0.000000");
    record.setAppearCh(true);
    EXPECT_EQ(record.FreqDup_Pure(), 60000);
}

// Values set on an empty record stay raw; making it in use repairs them: 14512346 (145.12346 MHz
// in 10 Hz units) snaps to the nearest raster point 14512500, and step 3 is dropped to 0 outside
// band 0.
TEST_F(ChannelRecord, EmptyRecordIsNotRepairedUntilInUse) {
    clsRig_Ch record = Record(10);
    record.setFreqOp_Pure(14512346);
    record.setTsNo_Pure(3);
    EXPECT_EQ(record.FreqOp_Pure(), 14512346);
    record.setAppearCh(true);
    EXPECT_EQ(record.FreqOp_Pure(), 14512500);
    EXPECT_EQ(record.TsNo_Pure(), 0); // 9 kHz outside band 0
}

// TV channels (ident 15) snap to 2500-unit (25 kHz) points: 4001249 has remainder 1249 and rounds
// down to 4000000, while 4001250 is exactly half and rounds up. Their top is 99997500; other
// idents stop at 99999000, and negative values become 0.
TEST_F(ChannelRecord, HealSnapsAndClampsFrequencies) {
    const struct {
        std::int16_t ident;
        std::int32_t frequency;
        std::int32_t healed;
    } cases[] = {
        {15, 99998800, 99997500},                         // TV: 25 kHz rounding above the top
        {15, 4001249, 4000000},   {15, 4001250, 4002500}, // exact half rounds upward
        {15, INT_MAX, 99997500},  {15, -3000, 0},           {10, 100000000, 99999000},
        {10, 99999999, 99999000}, {10, INT_MAX, 99999000},  {10, -5, 0},
        {10, INT_MIN, 0},         {10, 11801667, 11801666}, {4, 11801667, 11801666},
        {10, 53100, 53100},
    };
    // InUse already repairs the record it builds, so the first read shows the repaired frequency.
    for (const auto& c : cases) {
        EXPECT_EQ(InUse(c.ident, c.frequency).FreqOp_Pure(), c.healed)
            << "ident " << c.ident << " frequency " << c.frequency;
    }
}

// The offset is capped at 15999500 and negatives become 0, then it is snapped in the operating
// frequency's band: 625 stays at 145 MHz but becomes 1000 at 855 MHz, and 833 stays in the 118 MHz
// air band.
TEST_F(ChannelRecord, HealCapsAndSnapsTheOffset) {
    const struct {
        std::int32_t operating;
        std::int32_t offset;
        std::int32_t healed;
    } cases[] = {
        {14500000, 20000000, 15999500}, {14500000, -100, 0},
        {14500000, 625, 625},           {85500000, 625, 1000},
        {85500000, 15999500, 15999500}, {11800000, 833, 833},
    };
    for (const auto& c : cases) {
        clsRig_Ch record = InUse(10, c.operating);
        // The record is already in use, so this setter repairs the offset at once.
        record.setFreqDup_Pure(c.offset);
        EXPECT_EQ(record.FreqDup_Pure(), c.healed) << c.operating << " " << c.offset;
    }
}

// Steps the frequency's band cannot use are replaced: at 855 MHz steps 0 to 3 become 4, step 3
// survives only at 0.531 MHz, and step 2 only at 118 MHz.
TEST_F(ChannelRecord, HealRepairsStepsTheBandCannotTune) {
    const struct {
        std::int32_t frequency;
        std::int16_t step;
        std::int16_t healed;
    } cases[] = {
        {85500000, 0, 4}, {85500000, 1, 4}, {85500000, 5, 5}, {14500000, 3, 0}, {53100, 3, 3},
        {11800000, 2, 2}, {14500000, 2, 0}, {85500000, 2, 4}, {85500000, 3, 4}, {14500000, 1, 1},
    };
    for (const auto& c : cases) {
        clsRig_Ch record = InUse(10, c.frequency);
        record.setTsNo_Pure(c.step);
        EXPECT_EQ(record.TsNo_Pure(), c.healed) << c.frequency << " step " << c.step;
    }
}

TEST_F(ChannelRecord, HealRepairsWithTheBandTheFrequencySnappedInto) {
    // 549.99999 MHz lies in band 8 but snaps to 550 MHz, the start of band 9.
    clsRig_Ch record = Record(10);
    // The record is put in use before the setters, so each later setter repairs immediately and in
    // this order.
    record.setAppearCh(true);
    record.setTsNo_Pure(0);
    record.setFreqOp_Pure(54999999);
    // 54999999 snaps up to 55000000, and the step repair follows the band of that snapped value,
    // turning step 0 into 4.
    EXPECT_EQ(record.FreqOp_Pure(), 55000000);
    EXPECT_EQ(record.TsNo_Pure(), 4);

    // Moving to 0.531 MHz first puts the record in band 0, where step 3 is accepted, so the next
    // frequency change is what removes it.
    record.setFreqOp_Pure(53100);
    record.setTsNo_Pure(3);
    record.setFreqOp_Pure(162499); // to 1.625 MHz, band 1: no 9 kHz step there
    EXPECT_EQ(record.FreqOp_Pure(), 162500);
    EXPECT_EQ(record.TsNo_Pure(), 0);
}

// Mode 1 survives only in certain ranges: it reverts to 0 at 30 MHz, 430 MHz and 39.995 MHz but
// stays at 40, 145 and 600 MHz; ident 15 keeps it even at 300 MHz.
TEST_F(ChannelRecord, WideFmOnlyInsideTvRanges) {
    const struct {
        std::int16_t ident;
        std::int32_t frequency;
        std::int16_t healed;
    } cases[] = {
        {10, 30000000, 0},
        {10, 43000000, 0},
        {10, 3999500, 0},
        {10, 4000000, 1},
        {10, 14500000, 1},
        {10, 60000000, 1},
        {15, 30000000, 1}, // TV channels keep their stored mode
    };
    for (const auto& c : cases) {
        clsRig_Ch record = InUse(c.ident, c.frequency);
        record.setModeNo_Pure(1);
        EXPECT_EQ(record.ModeNo_Pure(), c.healed) << c.ident << " " << c.frequency;
    }
}

// Heal settles in one call: running it again changes nothing, and the result obeys the rules.
TEST_F(ChannelRecord, HealIsSettledAfterEveryAssignment) {
    // The frequencies include values just below band boundaries, off-raster points, and the
    // extremes -1 and INT_MAX, so the one repair pass also has to settle band changes caused by
    // its own snapping.
    const std::int32_t frequencies[] = {-1,       0,        53100,    53200,    162499,   3499999,
                                        7599999,  10799999, 11801667, 13599999, 14512346, 54999999,
                                        55000001, 85500625, 99999999, INT_MAX};
    const std::int32_t offsets[] = {0, 625, 833, 1667, 60000, 15999999};
    // This covers 3 versions, 4 idents, 16 frequencies, 6 offsets and steps 0 to 13, where 13 is
    // the version-0 "Auto" step. ASSERT stops at the first unsettled combination.
    for (const std::int16_t version : {0, 1, 15}) {
        plan.setMtxVerNo(version);
        for (const std::int16_t ident : {4, 9, 10, 15}) {
            for (const std::int32_t frequency : frequencies) {
                for (const std::int32_t offset : offsets) {
                    for (std::int16_t step = 0; step < 14; ++step) {
                        // The offset is set before the frequency, so the last repair runs after a
                        // possible band change and must also re-snap the offset.
                        clsRig_Ch record = Record(ident);
                        record.setAppearCh(true);
                        record.setTsNo_Pure(step);
                        record.setModeNo_Pure(1);
                        record.setFreqDup_Pure(offset);
                        record.setFreqOp_Pure(frequency);
                        // The second Heal runs on a copy; any field that differs afterwards means
                        // the setters left the record unsettled.
                        clsRig_Ch again = record;
                        again.Heal();
                        const auto where = ::testing::Message()
                                           << "version " << version << " ident " << ident << " f "
                                           << frequency << " dup " << offset << " step " << step;
                        ASSERT_EQ(again.FreqOp_Pure(), record.FreqOp_Pure()) << where;
                        ASSERT_EQ(again.FreqDup_Pure(), record.FreqDup_Pure()) << where;
                        ASSERT_EQ(again.TsNo_Pure(), record.TsNo_Pure()) << where;
                        ASSERT_EQ(again.ModeNo_Pure(), record.ModeNo_Pure()) << where;
                        // The band is looked up from the repaired frequency, because the step
                        // rules apply to the band the value ended in.
                        const std::int16_t band = plan.GetBandNoOfFreq(record.FreqOp_Pure());
                        // TV channels are exempt from the step rules, just as they keep mode 1
                        // outside the usual ranges.
                        if (ident != 15) {
                            const std::int16_t ts = record.TsNo_Pure();
                            // Band 9 has no step 0 or 1, step 3 exists only in band 0, and step 2
                            // only in band 4, matching HealRepairsStepsTheBandCannotTune.
                            ASSERT_FALSE(band == 9 && (ts == 0 || ts == 1)) << where;
                            ASSERT_FALSE(band != 0 && ts == 3) << where;
                            ASSERT_FALSE(band != 4 && ts == 2) << where;
                        }
                        ASSERT_GE(record.FreqOp_Pure(), 0) << where;
                        // 99999000 is the general top; TV channels stop lower, at 99997500, so
                        // this bound holds for every ident.
                        ASSERT_LE(record.FreqOp_Pure(), 99999000) << where;
                        ASSERT_LE(record.FreqDup_Pure(), 15999500) << where;
                    }
                }
            }
        }
    }
}

// Names are upper-cased, and each unshown character becomes one space before the cut to six
// places. Trailing spaces are then dropped: "ab(d)#xyz" becomes "AB(D) XYZ", is cut to "AB(D) "
// and reads "AB(D)"; likewise "~!@" reads empty.
TEST_F(ChannelRecord, NamesReadBackAsTheRadioShowsThem) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"ab(d)#xyz", "AB(D)"}, {"a b   ", "A B"}, {"", ""},        {"ABCDEFGH", "ABCDEF"},
        {"  AB", "  AB"},       {"x\"y", "X\"Y"},  {"a\tb", "A B"}, {"+-=*/:", "+-=*/:"},
        {"09 .", "09 ."},       {"~!@", ""},
        // Typed UTF-8: six characters, not six bytes; accents folded, the rest one space each.
        {"\xC3\xA9", "E"},                                    // é
        {"\xC3\x9C" "ber Caf\xC3\xA9", "UBER C"},             // Über Café
        {"Stra\xC3\x9F" "e", "STRASE"},                       // Straße: ß takes one place
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "LODZ"},             // Łódź
        {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "ZAZOLC"},       // zażółć
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", ""}, // Москва: six spaces
        {"\xD0\x90\xD0\x91" "12", "  12"},                    // АБ12
        {"\xE6\x9D\xB1\xE4\xBA\xAC" "A", "  A"},              // 東京A
        {"ab\xF0\x9F\x98\x80" "cdefg", "AB CDE"},              // one emoji, one place
        {"\xE2\x80\x9C" "DX\xE2\x80\x9D\xE2\x80\x93" "1", "\"DX\"-1"}, // “DX”–1
        {"A\xFF\xFE" "B", "A  B"},                             // two stray bytes, two places
        {"\xE2\x82" "AB", " AB"},                              // a cut-off sequence, one place
        {"\xC0\xAF" "AB", "  AB"},                             // overlong "/": two bad bytes
        {"ABCDEF\xC3\xBC", "ABCDEF"},                         // the seventh character is cut
    };
    for (const auto& c : cases) {
        clsRig_Ch record = InUse(10, 14500000);
        record.setName(c.stored);
        EXPECT_EQ(record.Name(), c.shown) << '"' << c.stored << '"';
        record.setAppearCh(false);
        // An empty record hides its name, whatever was stored.
        EXPECT_EQ(record.Name(), "");
    }
}

// Legality depends on the plan version, the cellular flag and the channel's ident together, so the
// plan is reconfigured for each row before the record is built.
TEST_F(ChannelRecord, LegalityByKindOfChannel) {
    const struct {
        std::int16_t version;
        std::int16_t cellularNg;
        std::int16_t ident;
        std::int32_t frequency;
        bool legal;
    } cases[] = {
        {0, 0, 5, 14500000, true},   {0, 0, 4, 14500000, false}, // VFO of another band
        {0, 0, 10, 25300000, false}, {0, 0, 10, 84000000, true},
        {0, 1, 10, 84000000, false}, // blocked cellular range
        {2, 0, 10, 8800000, false},  {2, 0, 14, 14500000, true},
        {2, 0, 13, 14500000, true},  {2, 0, 12, 43000000, true},
        {2, 0, 15, 8800000, true}, // TV channels need only the TV ranges
        {2, 0, 15, 30000000, false}, {0, 1, 15, 84000000, false},
        {0, 1, 15, 82000000, false}, // TV ranges end at 809.99999 MHz
        {0, 0, 15, 82000000, true},  {15, 0, 9, 99999000, true},
    };
    for (const auto& c : cases) {
        plan.setMtxVerNo(c.version);
        plan.setMtxCellularNg(c.cellularNg);
        clsRig_Ch record = InUse(c.ident, c.frequency);
        // This guards that the repair did not move the frequency, so legality is judged on exactly
        // the listed value.
        ASSERT_EQ(record.FreqOp_Pure(), c.frequency);
        EXPECT_EQ(record.IsLegalFreqOp(), c.legal)
            << "version " << c.version << " ident " << c.ident << " " << c.frequency;
        // After FullCare the record stays in use only when its frequency was legal.
        record.FullCare();
        EXPECT_EQ(record.AppearCh(), c.legal);
    }
}

// A full copy carries ident, use state, frequencies, duplex, name, tone and skip, but resets the
// bank to 18 and blanks the bank-channel text; bank 0 displays as "A".
TEST_F(ChannelRecord, CopyFullDropsTheBank) {
    clsRig_Ch source = InUse(10, 14500625);
    source.setBank_Pure(0);
    source.setBankCh_Pure(12);
    source.setName("rpt1");
    source.setDupDir_Pure(1);
    source.setFreqDup_Pure(60000);
    source.setCtcssToneNo_Pure(20);
    source.setSkipM_Pure(2);
    ASSERT_EQ(source.Bank_String(), "A");

    // The target starts blank, so every field checked below must come from the source.
    clsRig_Ch copy(&context);
    copy.CopyFull(source);
    EXPECT_EQ(copy.ChIdent(), 10);
    EXPECT_TRUE(copy.AppearCh());
    EXPECT_EQ(copy.Bank_Pure(), 18);
    EXPECT_EQ(copy.BankCh_String(), "");
    EXPECT_EQ(copy.FreqOp_Pure(), 14500625);
    EXPECT_EQ(copy.FreqDup_Pure(), 60000);
    EXPECT_EQ(copy.DupDir_Pure(), 1);
    EXPECT_EQ(copy.Name(), "RPT1");
    EXPECT_EQ(copy.CtcssToneNo_Pure(), 20);
    EXPECT_EQ(copy.SkipM_Pure(), 2);
}

// CopyData keeps the target's ident 15, so the copied 14501250 is repaired as a TV frequency:
// remainder 1250 is exactly half of 2500 and rounds up to 14502500.
TEST_F(ChannelRecord, CopyDataRepairsForTheTargetKind) {
    clsRig_Ch source = InUse(10, 14501250);
    source.setModeNo_Pure(2);
    source.setBank_Pure(3);

    clsRig_Ch tv = InUse(15, 60000000);
    tv.CopyData(source);
    EXPECT_EQ(tv.ChIdent(), 15);
    EXPECT_EQ(tv.FreqOp_Pure(), 14502500); // TV channels sit on 25 kHz points
    EXPECT_EQ(tv.Bank_Pure(), 3);          // only a full copy drops the bank

    // The offset snaps in the band of the newly copied operating frequency.
    clsRig_Ch air = InUse(10, 11800833);
    air.setFreqDup_Pure(833);
    clsRig_Ch target = InUse(10, 85500000);
    // Had the offset been snapped in the target's old 855 MHz band, 833 would become 1000; keeping
    // 833 shows the newly copied 118 MHz frequency decides the band.
    target.CopyData(air);
    EXPECT_EQ(target.FreqOp_Pure(), 11800833);
    EXPECT_EQ(target.FreqDup_Pure(), 833);
}

// Copying from an empty source makes the target empty too; the raw frequency is copied, but the
// tone number is the source's empty reading, not its raw 30.
TEST_F(ChannelRecord, CopyDataOfAnEmptyChannelEmptiesTheTarget) {
    clsRig_Ch source = Record(10);
    source.setFreqOp_Pure(14500000);
    source.setRptToneNo_Pure(30);
    clsRig_Ch target = InUse(10, 43000000);
    target.setRptToneNo_Pure(2);
    target.CopyData(source);
    EXPECT_FALSE(target.AppearCh());
    EXPECT_EQ(target.FreqOp_Pure(), 14500000);
    target.setAppearCh(true);
    EXPECT_EQ(target.RptToneNo_Pure(), 8); // the source's empty reading was copied
}

TEST_F(ChannelRecord, CopyEnabledByGroupAndClearability) {
    const struct {
        std::int16_t target;
        std::int16_t source;
        bool sourceInUse;
        bool enabled;
    } cases[] = {
        {10, 13, true, true},  {10, 12, true, true}, {12, 10, false, false}, {10, 10, false, true},
        {0, 5, false, false},  {0, 5, true, true},   {14, 10, true, false},  {15, 15, false, true},
        {15, 10, true, false}, {11, 3, true, true},  {99, 0, true, true},    {13, 12, false, true},
    };
    // Each row builds both records from an ident only; the result depends on the two idents and on
    // whether the source is in use.
    for (const auto& c : cases) {
        const clsRig_Ch target = Record(c.target);
        clsRig_Ch source = Record(c.source);
        source.setAppearCh(c.sourceInUse);
        EXPECT_EQ(target.CopyEnabledFrom(&source), c.enabled)
            << c.target << " from " << c.source << " in use " << c.sourceInUse;
    }
    // A null source is refused outright.
    EXPECT_FALSE(Record(10).CopyEnabledFrom(nullptr));
}

TEST_F(ChannelRecord, ClearableAndUsableKinds) {
    // Usable answers depend on the plan version, so version 2 is fixed for every row.
    plan.setMtxVerNo(2);
    const struct {
        std::int16_t ident;
        bool clearable;
        bool usable;
    } cases[] = {
        {0, false, true},  {3, false, false}, {4, false, false}, {5, false, true},
        {9, false, false}, {10, true, true},  {11, false, true}, {12, false, true},
        {13, true, true},  {14, true, true},  {15, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Record(c.ident).ClearEnable(), c.clearable) << c.ident;
        EXPECT_EQ(Record(c.ident).Usable(), c.usable) << c.ident;
    }
}

// Without a context the record still snaps 14512346 to 14512500 and calls it legal, while both
// double-check queries answer false.
TEST(ChannelRecordWithoutContext, UsesTheUnknownVersionPlanAndAnswersFalse) {
    clsRig_Ch record;
    record.setChIdent(10);
    record.setAppearCh(true);
    record.setFreqOp_Pure(14512346);
    EXPECT_EQ(record.FreqOp_Pure(), 14512500);
    EXPECT_TRUE(record.IsLegalFreqOp());
    EXPECT_FALSE(record.Bank_Double_Check(0, 0, ChannelRef::Memory(1)));
    EXPECT_FALSE(record.Ch_Double_Check(0, ChannelRef::InBank(0, 0)));
}

} // namespace
