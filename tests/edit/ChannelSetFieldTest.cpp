// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "edit/ChannelSetField.h"

#include <vector>

namespace {

constexpr std::int32_t k145 = 14550000;
// 43300000 in 10 Hz units is 433 MHz.
constexpr std::int32_t k433 = 43300000;
using F = EditChForm;
using A = ChannelSetField::Assignment;
using Strings = std::vector<std::string>;

// Memory 2 is left blank, so a selection of {1,2,3} always includes one blank row.
class ChannelSetFieldTest : public EditTest {
protected:
    // Memory 1 at 145.5 MHz, 2 blank, 3 at 433 MHz in bank B slot 5, 0 in bank A slot 0.
    void SetUp() override {
        // The fixture's own set-up runs first; the tests call SetUp again after StartVersion to
        // rebuild these channels.
        EditTest::SetUp();
        PutMemory(0, k145, 0, 0);
        PutMemory(1, k145);
        PutMemory(3, k433, 1, 5);
    }

    // Collects the note texts in the order they were reported, so a comparison also checks their
    // order.
    static Strings Texts(const ChannelSetField::Result& result) {
        Strings texts;
        for (const auto& note : result.notTaken) {
            texts.push_back(note.text);
        }
        return texts;
    }
};

// Blank rows are skipped and counted, not reported one by one as refusals.
TEST_F(ChannelSetFieldTest, EveryChannelInUseTakesTheValueOrIsReported) {
    // The repaired-step case shows that when every channel would change the value, nothing is
    // written and changed is false. In the WFM case, memory 1 at 145.5 MHz takes the mode, but
    // memory 3 at 433 MHz would be turned into FM, so only memory 3 is reported.
    const struct {
        const char* what;
        std::vector<A> assignments;
        bool changed;
        Strings notes;
    } cases[] = {
        {"tone mode and tone", {{F::kToneMode, "TSQL"}, {F::kCtcssToneNo, "88.5"}}, true, {}},
        {"a step the repair changes",
         {{F::kTuningStep, "9k"}},
         false,
         {"Memory 001: Tuning Step 9k is not taken at 145.500000 MHz (it would be 5k); left as "
          "it was",
          "Memory 003: Tuning Step 9k is not taken at 433.000000 MHz (it would be 5k); left as "
          "it was"}},
        {"wide FM outside the broadcast band",
         {{F::kModeNo, "WFM"}},
         true,
         {"Memory 003: Mode WFM is not taken at 433.000000 MHz (it would be FM); left as it "
          "was"}},
        {"duplex and offset", {{F::kDupDir, "+Dup"}, {F::kFreqDup, "0.6"}}, true, {}},
    };
    for (const auto& c : cases) {
        StartVersion(1);
        SetUp();
        const ByteString before = Image();
        const ChannelSetField::Result result = InChange([&](clsRig_Master& m) {
            return ChannelSetField::Apply(m, ChannelRows::Of(Node::kMem0, {1, 2, 3}),
                                          c.assignments);
        });
        EXPECT_EQ(result.refusal, "") << c.what;
        EXPECT_EQ(result.changed, c.changed) << c.what;
        // Changed must match whether the image bytes actually differ.
        EXPECT_EQ(result.changed, Image() != before) << c.what;
        EXPECT_EQ(Texts(result), c.notes) << c.what;
        // Row 2 is blank in every case, so exactly one blank row is counted.
        EXPECT_EQ(result.blankRows, 1u) << c.what;
        SCOPED_TRACE(c.what);
        ExpectImageSettled();
    }
}

// Ctrl+A on a list of three channels in use and a step two of them cannot take: the report
// names those two, and the 97 blank rows are one count beside it.
TEST_F(ChannelSetFieldTest, AWholeListReportsItsChannelsAndCountsItsBlankRows) {
    PutMemory(50, 14550000);
    PutMemory(60, 14500000);
    std::vector<std::int16_t> all;
    for (std::int16_t row = 0; row < 100; ++row) {
        all.push_back(row);
    }
    const ChannelRows list = ChannelRows::Of(Node::kMem0, all);
    const ChannelSetField::Reach reach = ChannelSetField::ReachOf(master, list);
    // Memories 0, 1, 3, 50 and 60 are in use, which gives 5; the other 95 of the 100 rows are
    // blank.
    EXPECT_EQ(reach.inUse, 5u);
    EXPECT_EQ(reach.blank, 95u);
    EXPECT_EQ(ChannelSetField::ReachText(reach),
              "Set for 5 channels in use\r\n95 blank rows skipped");
    const auto result = InChange(
        [&](clsRig_Master& m) { return ChannelSetField::Apply(m, list, F::kTuningStep, "9k"); });
    EXPECT_EQ(result.blankRows, 95u);
    // A heading with the row count, then one note per channel in row order, each on its own CR-LF
    // line.
    EXPECT_EQ(ChannelSetField::NotTakenText(result),
              "The value was not taken by 5 rows:"
              "\r\nMemory 000: Tuning Step 9k is not taken at 145.500000 MHz (it would be 5k); "
              "left as it was"
              "\r\nMemory 001: Tuning Step 9k is not taken at 145.500000 MHz (it would be 5k); "
              "left as it was"
              "\r\nMemory 003: Tuning Step 9k is not taken at 433.000000 MHz (it would be 5k); "
              "left as it was"
              "\r\nMemory 050: Tuning Step 9k is not taken at 145.500000 MHz (it would be 5k); "
              "left as it was"
              "\r\nMemory 060: Tuning Step 9k is not taken at 145.000000 MHz (it would be 5k); "
              "left as it was");
    // Counts of one use the singular; a blank count of zero adds no second line.
    EXPECT_EQ(ChannelSetField::ReachText({1, 0}), "Set for 1 channel in use");
    EXPECT_EQ(ChannelSetField::BlankRowsText(1), "1 blank row skipped");
    // With no notes the text is empty, with no heading.
    EXPECT_EQ(ChannelSetField::NotTakenText({}), "");
}

// Name has no caption because it cannot be set for several channels at once; that case is the
// refusal tested below.
TEST_F(ChannelSetFieldTest, FieldsAreNamedAsTheGridWithTheDialogsLabelWhereItDiffers) {
    const std::pair<F::Field, const char*> cases[] = {
        {F::kToneMode, "Tone (Tone/Tone Squelch/DTCS)"},
        {F::kRptToneNo, "RPT (TONE)"},
        {F::kCtcssToneNo, "CTCSS (TSQL)"},
        {F::kDtcsCodeNo, "DTCS (DTCS Code)"},
        {F::kDtcsMode, "Polarity (DTCS Polarity)"},
        {F::kTuningStep, "TS (Tuning Step)"},
        {F::kSkipM, "Skip"},
        {F::kModeNo, "Mode"},
        {F::kDupDir, "Dup (Duplex)"},
        {F::kFreqDup, "Offset Freq."},
        {F::kBank, "Bank"},
        {F::kName, ""}, // not set for several channels
    };
    for (const auto& [field, caption] : cases) {
        EXPECT_EQ(ChannelSetField::ListCaption(field), caption) << field;
    }
}

// The dialog's texts are stored as these raw values: TSQL as tone mode 2, 88.5 as CTCSS number 8,
// +Dup as duplex 2, and 0.6 MHz as 60000 in 10 Hz units.
TEST_F(ChannelSetFieldTest, StoredValuesAreTheDialogs) {
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
                    return ChannelSetField::Apply(m, ChannelRows::Of(Node::kMem0, {1, 3}),
                                                  {{F::kToneMode, "TSQL"},
                                                   {F::kCtcssToneNo, "88.5"},
                                                   {F::kDupDir, "+Dup"},
                                                   {F::kFreqDup, "0.6"},
                                                   {F::kTuningStep, "25k"}});
                }).changed);
    for (const std::int16_t ch : {1, 3}) {
        const clsRig_Ch& c = master.Channel(ChannelRef::Memory(ch));
        EXPECT_EQ(c.ToneMode_Pure(), 2) << ch;
        EXPECT_EQ(c.CtcssToneNo_Pure(), 8) << ch;
        EXPECT_EQ(c.DupDir_Pure(), 2) << ch;
        EXPECT_EQ(c.FreqDup_Pure(), 60000) << ch;
        EXPECT_EQ(c.TsNo_String(), "25k") << ch;
    }
    // Memory 3 keeps bank B slot 5 because bank was not among the fields set.
    EXPECT_EQ(master.Channel(ChannelRef::Memory(3)).Bank_Pure(), 1); // fields not named stay
    EXPECT_EQ(master.Bank_Used(1, 5), 3);
}

// Bank A slots 0 (memory 0) and 1 (memory 4) are taken before the change.
TEST_F(ChannelSetFieldTest, ChannelsJoiningABankTakeFreeSlots) {
    PutMemory(4, k145, 0, 1); // bank A slots 0 and 1 are taken
    PutMemory(5, k433);
    const auto result = InChange([&](clsRig_Master& m) {
        return ChannelSetField::Apply(m, ChannelRows::Of(Node::kMem0, {1, 3, 4, 5}), F::kBank, "A");
    });
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.notTaken.empty());
    // Memory 1 takes the first free slot, 2, and memory 5 takes the next one, 3. Memory 3 keeps
    // its slot number 5, which is free in bank A, and its old bank B slot reads 500 once vacated.
    EXPECT_EQ(master.Bank_Used(0, 2), 1);
    EXPECT_EQ(master.Bank_Used(0, 5), 3); // from bank B, keeping its slot number
    EXPECT_EQ(master.Bank_Used(0, 1), 4); // already in bank A: stays
    EXPECT_EQ(master.Bank_Used(0, 3), 5);
    EXPECT_EQ(master.Bank_Used(1, 5), 500);

    // OFF takes the channels out of their bank and empties their slots.
    ASSERT_TRUE(
        InChange([&](clsRig_Master& m) {
            return ChannelSetField::Apply(m, ChannelRows::Of(Node::kMem0, {1, 3}), F::kBank, "OFF");
        }).changed);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(1)).Bank_Pure(), kNoBank);
    EXPECT_EQ(master.Bank_Used(0, 2), 500);
    ExpectImageSettled();
}

// Memories 100–199 fill bank C's slots 0–99, leaving no free slot for memory 1.
TEST_F(ChannelSetFieldTest, AFullBankIsReportedPerChannel) {
    for (std::int16_t ch = 100; ch < 200; ++ch) {
        master.Channel(ChannelRef::Memory(ch)).setAppearCh(true);
        master.Channel(ChannelRef::Memory(ch)).setFreqOp_Pure(k145);
        master.Channel(ChannelRef::Memory(ch)).setBank_Pure(2);
        master.Channel(ChannelRef::Memory(ch)).setBankCh_Pure(static_cast<std::int16_t>(ch - 100));
    }
    Settle();
    const auto result = InChange([&](clsRig_Master& m) {
        return ChannelSetField::Apply(m, ChannelRows::Of(Node::kMem0, {1}), F::kBank, "C");
    });
    // The only channel is reported per channel rather than as a refusal, so nothing changes.
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(Texts(result), Strings{"Memory 001: bank C has no free channel; left as it was"});
}

// A refusal is a single message for the whole request, unlike the per-channel notes. It comes with
// no notes and leaves the image byte for byte as it was. The offset limit is 159.995 MHz, so 200
// is refused.
TEST_F(ChannelSetFieldTest, RefusedWithoutTouchingAnything) {
    const struct {
        const char* what;
        ChannelRows rows;
        A assignment;
        std::string refusal;
    } cases[] = {
        {"a field the list lacks",
         ChannelRows::Of(Node::kVfoA, {2}),
         {F::kSkipM, "Memory"},
         "This list has no field Skip."},
        {"the bank of a bank list",
         ChannelRows::Of(Node::kBankB, {5}),
         {F::kBank, "A"},
         "This list has no field Bank."},
        {"a name is not set for many",
         ChannelRows::Of(Node::kMem0, {1}),
         {F::kName, "X"},
         "This field is not set for several channels at once."},
        {"a value the list never shows",
         ChannelRows::Of(Node::kMem0, {1, 3}),
         {F::kToneMode, "CTCSS"},
         "Tone Mode offers no \"CTCSS\" for these channels."},
        {"nothing selected", {}, {F::kToneMode, "TSQL"}, "No channel or no field is chosen."},
        {"an offset that is no number",
         ChannelRows::Of(Node::kMem0, {1, 2, 3}),
         {F::kFreqDup, "abc"},
         "Enter the offset in MHz, for example 0.600."},
        {"an offset above the top",
         ChannelRows::Of(Node::kMem0, {1}),
         {F::kFreqDup, "200"},
         "Enter an offset of at most 159.995 MHz."},
    };
    // The cases share one state; since none of them changes anything, each starts from the same
    // image.
    for (const auto& c : cases) {
        const ByteString before = Image();
        const auto result = InChange(
            [&](clsRig_Master& m) { return ChannelSetField::Apply(m, c.rows, {c.assignment}); });
        EXPECT_EQ(result.refusal, c.refusal) << c.what;
        EXPECT_FALSE(result.changed) << c.what;
        EXPECT_TRUE(result.notTaken.empty()) << c.what;
        EXPECT_EQ(Image(), before) << c.what;
    }
}

// Bank B row 5 resolves to memory 3, so the value is written to that memory channel ("Memory" is
// stored as SkipM 1). The slot itself still points to channel 3.
TEST_F(ChannelSetFieldTest, BankRowsSetTheMemoryChannel) {
    ASSERT_TRUE(InChange([&](clsRig_Master& m) {
                    return ChannelSetField::Apply(m, ChannelRows::Of(Node::kBankB, {4, 5}),
                                                  F::kSkipM, "Memory");
                }).changed);
    EXPECT_EQ(master.Channel(ChannelRef::Memory(3)).SkipM_Pure(), 1);
    EXPECT_EQ(master.Bank_Used(1, 5), 3);
    ExpectImageSettled();
}

TEST_F(ChannelSetFieldTest, ChoicesAreTheDialogsForTheSelection) {
    // A VFO row offers all 13 tuning steps, while VFO row 1 offers only FM and AM as modes.
    EXPECT_EQ(
        ChannelSetField::Choices(master, ChannelRows::Of(Node::kVfoA, {0, 4}), F::kTuningStep),
        (Strings{"5k", "6.25k", "8.33k", "9k", "10k", "12.5k", "15k", "20k", "25k", "30k", "50k",
                 "100k", "200k"}));
    EXPECT_EQ(ChannelSetField::Choices(master, ChannelRows::Of(Node::kVfoA, {1}), F::kModeNo),
              (Strings{"FM", "AM"}));
    // A blank row offers no choices, and the offset is typed rather than picked, so it offers none
    // either.
    EXPECT_EQ(ChannelSetField::Choices(master, ChannelRows::Of(Node::kMem0, {2}), F::kModeNo),
              Strings{}); // a blank row offers nothing
    EXPECT_EQ(ChannelSetField::Choices(master, ChannelRows::Of(Node::kMem0, {1}), F::kFreqDup),
              Strings{});
    // The 11 settable fields are those in the caption table above, without Name.
    EXPECT_EQ(ChannelSetField::Settable().size(), 11u);
    // The Tv list has a Skip field but no tone mode.
    EXPECT_TRUE(ChannelSetField::Exists(Node::kTv, F::kSkipM));
    EXPECT_FALSE(ChannelSetField::Exists(Node::kTv, F::kToneMode));
}

} // namespace
