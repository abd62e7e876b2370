// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditFixture.h"

#include "edit/EditChForm.h"
#include "edit/EditCommands.h"

#include <functional>

namespace {

// Exercises the Edit Memory form. Each case opens the form as the command does: Open asks
// EditCommands::BeginEdit for a session and resets the form from it. The case then reads the
// choice lists, texts and enabled states, or changes boxes with setText, setSelection or
// SelectText. Finally it calls Ok and inspects the result, the message and the channel copy it
// leaves, or calls Cancel. Several tests run a table of cases through one loop, and each failure
// is labelled with its case's description.
constexpr std::int32_t k145 = 14550000;
// Frequencies are kept in units of 10 Hz: k145 reads back in the form as 145.500000 and k146 as
// 146.000000.
constexpr std::int32_t k146 = 14600000;

using Strings = std::vector<std::string>;
using F = EditChForm;

// Adds to the EditTest fixture, which supplies master, StartVersion and PutMemory, a way to open
// the form on any row.
class EditChFormTest : public EditTest {
protected:
    // The form as the Edit Memory command opens it on that row.
    EditChForm Open(ChannelRef at) {
        // The form is built on the master and row first but holds the channel only after Reset, so
        // what Reset takes from the session decides every box.
        EditChForm form(master, at);
        std::string refusal;
        // BeginEdit refuses some rows, such as a free bank slot when every memory channel is used;
        // these tests open only rows it accepts, and print the refusal text if one is not.
        const auto session = EditCommands::BeginEdit(master, at, refusal);
        EXPECT_TRUE(session.has_value()) << refusal;
        // Reset takes the work copy, the memory channel a bank row would write to, and whether the
        // Select CH box is offered.
        form.Reset(session->workCopy, session->newChNo, session->selectChEnable);
        return form;
    }
};

// One row of the list table: the failure label, the image version, the row to open, the field
// whose entries are read, and the entries expected in order.
struct ListCase {
    const char* what;
    std::int16_t version;
    ChannelRef at;
    F::Field field;
    Strings expected;
};

// The tuning step, mode and skip lists depend on the kind of row and, for VFO rows, on the band;
// on version 0, Auto is appended to the memory steps and to the mode lists.
TEST_F(EditChFormTest, StepModeAndSkipListsFollowTheChannelKindAndVersion) {
    const Strings steps = {"5k",  "6.25k", "8.33k", "9k",  "10k",  "12.5k", "15k",
                           "20k", "25k",   "30k",   "50k", "100k", "200k"};
    // Version 0 adds Auto after the last step, so the expected order is the version 1 list
    // followed by Auto.
    Strings stepsAuto = steps;
    stepsAuto.push_back("Auto");
    const Strings common = {"10k", "12.5k", "15k", "20k", "25k", "30k", "50k", "100k", "200k"};
    // VFO bands share the steps from 10k upward and differ only in the steps before them; with
    // prepends a band's own head, so band 0 gives 5k, 6.25k, 9k, then 10k through 200k.
    auto with = [&common](Strings head) {
        head.insert(head.end(), common.begin(), common.end());
        return head;
    };
    // A VFO row has no skip choice at all, so its expected list is empty rather than OFF alone.
    const std::vector<ListCase> cases = {
        {"memory steps", 1, {Node::kMem0, 0}, F::kTuningStep, steps},
        {"memory steps with Auto on version 0", 0, {Node::kMem0, 0}, F::kTuningStep, stepsAuto},
        {"VFO band 4 offers 8.33k",
         1,
         {Node::kVfoA, 4},
         F::kTuningStep,
         with({"5k", "6.25k", "8.33k"})},
        {"VFO band 0 offers 9k", 1, {Node::kVfoA, 0}, F::kTuningStep, with({"5k", "6.25k", "9k"})},
        {"VFO band 9 lacks 5k and 6.25k", 1, {Node::kVfoA, 9}, F::kTuningStep, common},
        {"VFO band 1 modes", 1, {Node::kVfoA, 1}, F::kModeNo, {"FM", "AM"}},
        {"VFO band 7 modes with Auto", 0, {Node::kVfoA, 7}, F::kModeNo, {"FM", "AM", "Auto"}},
        {"VFO band 2 modes", 1, {Node::kVfoA, 2}, F::kModeNo, {"FM", "WFM", "AM"}},
        {"memory modes with Auto", 0, {Node::kMem0, 0}, F::kModeNo, {"FM", "WFM", "AM", "Auto"}},
        {"TV modes", 1, {Node::kTv, 0}, F::kModeNo, {"WFM", "AM"}},
        {"memory skips", 1, {Node::kMem0, 0}, F::kSkipM, {"OFF", "Memory", "Program & Memory"}},
        {"bank skips", 1, {Node::kBankA, 0}, F::kSkipM, {"OFF", "Memory", "Program & Memory"}},
        {"TV skips", 1, {Node::kTv, 0}, F::kSkipM, {"OFF", "Skip"}},
        {"VFO has no skip", 1, {Node::kVfoA, 2}, F::kSkipM, {}},
    };
    for (const ListCase& c : cases) {
        // The version is started again in each pass, so the form is opened on an image of that
        // case's version.
        StartVersion(c.version);
        EXPECT_EQ(Open(c.at).Entries(c.field), c.expected) << c.what;
    }
}

// Boxes a row kind does not use read as empty text or kNoSelection, and the Select CH box is shown
// only on bank rows.
TEST_F(EditChFormTest, FieldsOutsideTheListAreBlanked) {
    EditChForm vfo = Open({Node::kVfoA, 2});
    EXPECT_EQ(vfo.Text(F::kName), "");
    EXPECT_EQ(vfo.Selection(F::kBank), F::kNoSelection);
    EXPECT_EQ(vfo.Text(F::kSelectCh), "");
    // A VFO has no name box at all, which is not the same as an empty one.
    EXPECT_FALSE(vfo.Exists(F::kName));
    EditChForm tv = Open({Node::kTv, 0});
    EXPECT_EQ(tv.Selection(F::kDupDir), F::kNoSelection);
    EXPECT_EQ(tv.Selection(F::kTuningStep), F::kNoSelection);
    EditChForm bank = Open({Node::kBankA, 0});
    EXPECT_TRUE(bank.SelectChShown());
    // In a fresh image, channel 0 is the first free memory channel, and BeginEdit proposes the
    // first free channel for a free slot.
    EXPECT_EQ(bank.Text(F::kSelectCh), "0");
    EXPECT_FALSE(Open({Node::kMem0, 0}).SelectChShown());
}

TEST_F(EditChFormTest, ShowsTheChannelAsTheGridDoes) {
    // Bank index 2 is listed as C, and the lowercase name comes back in capitals, as the grid
    // shows it.
    PutMemory(4, k145, 2, 17, "rpt");
    EditChForm form = Open({Node::kMem0, 4});
    EXPECT_EQ(form.Text(F::kFreqOp), "145.500000");
    EXPECT_EQ(form.Text(F::kName), "RPT");
    // Selection is an index into Entries, so indexing the bank list reads the chosen letter.
    EXPECT_EQ(form.Entries(F::kBank)[static_cast<std::size_t>(form.Selection(F::kBank))], "C");
    EXPECT_EQ(form.Text(F::kBankCh), "17");
}

// Emptying a memory row's frequency greys every box Ok would not store, leaving only the
// frequency. A VFO cannot be emptied, so its boxes stay enabled.
TEST_F(EditChFormTest, EmptyingTheFrequencyGreysWhatOkWillNotStore) {
    PutMemory(4, k145);
    EditChForm memory = Open({Node::kMem0, 4});
    EXPECT_TRUE(memory.Enabled(F::kDupDir));
    // Two spaces count as empty, so the text is trimmed before the form decides.
    memory.setText(F::kFreqOp, "  ");
    for (F::Field f : {F::kDupDir, F::kName, F::kTuningStep, F::kBank, F::kModeNo, F::kSkipM}) {
        EXPECT_FALSE(memory.Enabled(f)) << f;
    }
    EXPECT_TRUE(memory.Enabled(F::kFreqOp));

    EditChForm vfo = Open({Node::kVfoA, 2});
    vfo.setText(F::kFreqOp, "");
    EXPECT_TRUE(vfo.Enabled(F::kDupDir));
    EXPECT_TRUE(vfo.Enabled(F::kModeNo));
}

TEST_F(EditChFormTest, BankOffGreysTheBankChannel) {
    PutMemory(4, k145);
    EditChForm form = Open({Node::kMem0, 4});
    // Selection 0 of the bank list is OFF, which greys the bank channel box; choosing A enables it
    // again.
    form.setSelection(F::kBank, 0);
    EXPECT_FALSE(form.Enabled(F::kBankCh));
    ASSERT_TRUE(form.SelectText(F::kBank, "A"));
    EXPECT_TRUE(form.Enabled(F::kBankCh));
}

// ReadNumber reads the digits at the start of the text, stops at the first non-digit and keeps the
// last three. So 1234 gives 234, 99999 gives 999 and 12a gives 12. Empty text, or a leading letter
// or space, gives 0.
TEST_F(EditChFormTest, NumbersReadTheirLastThreeLeadingDigits) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1234", 234}, {"12a", 12}, {"", 0}, {"a12", 0}, {"007", 7}, {"99999", 999}, {" 5", 0}};
    for (const auto& [text, expected] : cases) {
        // 007 reads as 7 because leading zeros add nothing to the value.
        EXPECT_EQ(EditChForm::ReadNumber(text), expected) << '"' << text << '"';
    }
}

// A store case: the row to open, the edits made through the form, the result Ok should give, and
// checks run on the form's channel afterwards.
struct StoreCase {
    const char* what;
    ChannelRef at;
    std::function<void(EditChForm&)> edit;
    EditChForm::OkResult result;
    std::function<void(const clsRig_Ch&)> check;
};

// Ok turns the boxes into the record. List choices become record numbers, texts in MHz become 10
// Hz units, and names are capitalised. Some choices are replaced: WFM outside the TV ranges, and
// 9k at 145 MHz.
TEST_F(EditChFormTest, OkStoresTheFieldsByTheRecordsRules) {
    using R = EditChForm::OkResult;
    const std::vector<StoreCase> cases = {
        {"VFO band 1: AM is mode 2",
         {Node::kVfoA, 1},
         [](EditChForm& f) { ASSERT_TRUE(f.SelectText(F::kModeNo, "AM")); },
         R::Stored,
         [](const clsRig_Ch& c) { EXPECT_EQ(c.ModeNo_Pure(), 2); }},
        {"WFM outside the TV ranges stores FM",
         {Node::kMem0, 4},
         [](EditChForm& f) {
             // 433.0 MHz lies outside the TV ranges, so a WFM choice is stored as FM, mode 0.
             f.setText(F::kFreqOp, "433.0");
             ASSERT_TRUE(f.SelectText(F::kModeNo, "WFM"));
         },
         R::Stored,
         [](const clsRig_Ch& c) { EXPECT_EQ(c.ModeNo_Pure(), 0); }},
        {"9k at 145 MHz is repaired to 5k",
         {Node::kMem0, 4},
         [](EditChForm& f) { ASSERT_TRUE(f.SelectText(F::kTuningStep, "9k")); },
         R::Stored,
         [](const clsRig_Ch& c) { EXPECT_EQ(c.TsNo_Pure(), 0); }},
        {"offset, duplex, tone and name",
         {Node::kMem0, 4},
         [](EditChForm& f) {
             ASSERT_TRUE(f.SelectText(F::kDupDir, "+Dup"));
             // 0.6 MHz is stored as 60000 in 10 Hz units; +Dup is stored as 2, TSQL as 2, and the
             // 100.0 tone as number 12.
             f.setText(F::kFreqDup, "0.6");
             ASSERT_TRUE(f.SelectText(F::kToneMode, "TSQL"));
             ASSERT_TRUE(f.SelectText(F::kCtcssToneNo, "100.0"));
             f.setText(F::kName, "club");
         },
         R::Stored,
         [](const clsRig_Ch& c) {
             EXPECT_EQ(c.DupDir_Pure(), 2);
             EXPECT_EQ(c.FreqDup_Pure(), 60000);
             EXPECT_EQ(c.ToneMode_Pure(), 2);
             EXPECT_EQ(c.CtcssToneNo_Pure(), 12);
             EXPECT_EQ(c.Name(), "CLUB");
         }},
        {"empty frequency empties a memory channel",
         {Node::kMem0, 4},
         [](EditChForm& f) { f.setText(F::kFreqOp, " "); },
         R::Emptied,
         [](const clsRig_Ch& c) { EXPECT_FALSE(c.AppearCh()); }},
        {"a TV channel has no offset box and stores none",
         {Node::kTv, 0},
         [](EditChForm& f) { f.setText(F::kFreqOp, "471.25"); },
         R::Stored,
         [](const clsRig_Ch& c) {
             // 471.25 MHz is stored as 47125000, and the TV record keeps an offset of 0 because
             // the row has no offset box.
             EXPECT_EQ(c.FreqOp_Pure(), 47125000);
             EXPECT_EQ(c.FreqDup_Pure(), 0);
         }},
        {"a comma separates the decimals",
         {Node::kMem0, 4},
         [](EditChForm& f) {
             // Surrounding spaces are ignored and a comma works as the decimal sign: 145,6125
             // gives 14561250 and 0,6 gives 60000.
             f.setText(F::kFreqOp, " 145,6125 ");
             f.setText(F::kFreqDup, "0,6");
         },
         R::Stored,
         [](const clsRig_Ch& c) {
             EXPECT_EQ(c.FreqOp_Pure(), 14561250);
             EXPECT_EQ(c.FreqDup_Pure(), 60000);
         }},
        {"skip on a memory channel",
         {Node::kMem0, 4},
         [](EditChForm& f) { ASSERT_TRUE(f.SelectText(F::kSkipM, "Program & Memory")); },
         R::Stored,
         [](const clsRig_Ch& c) { EXPECT_EQ(c.SkipM_Pure(), 2); }},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from version 1 with channel 4 at 145.5 MHz, so no earlier case's store
        // can shape a later one.
        StartVersion(1);
        PutMemory(4, k145);
        EditChForm form = Open(c.at);
        c.edit(form);
        EXPECT_EQ(form.Ok(), c.result);
        // Channel is read whatever Ok returned, so the checks see the form's copy as Ok left it.
        c.check(form.Channel());
    }
}

// A frequency or offset that is not a number in range is refused before anything else is
// checked; the form names the box, keeps every text and leaves the work copy as it was.
TEST_F(EditChFormTest, FrequencyOrOffsetThatIsNoNumberInRangeIsRefused) {
    constexpr const char* kNotAFrequency = "Enter the frequency in MHz, for example 145.500.";
    // Each case names the box, the text typed into it, and the message Ok must give.
    const struct {
        const char* what;
        ChannelRef at;
        F::Field field;
        const char* text;
        const char* message;
    } cases[] = {
        {"letters", {Node::kMem0, 4}, F::kFreqOp, "abc", kNotAFrequency},
        {"an exponent", {Node::kMem0, 4}, F::kFreqOp, "1e3", kNotAFrequency},
        {"a sign", {Node::kMem0, 4}, F::kFreqOp, "-1", kNotAFrequency},
        {"above the radio's range",
         {Node::kMem0, 4},
         F::kFreqOp,
         "5000",
         "Enter a frequency of at most 999.990 MHz."},
        {"an offset that is no number",
         {Node::kMem0, 4},
         F::kFreqDup,
         "0.6.1",
         "Enter the offset in MHz, for example 0.600."},
        {"an offset above the limit",
         {Node::kMem0, 4},
         F::kFreqDup,
         "200",
         "Enter an offset of at most 159.995 MHz."},
        {"an empty offset",
         {Node::kMem0, 4},
         F::kFreqDup,
         "",
         "Enter the offset in MHz, for example 0.600."},
        // A VFO or the first scan edges cannot be emptied: no frequency is no channel there.
        {"an empty VFO", {Node::kVfoA, 2}, F::kFreqOp, " ", kNotAFrequency},
        {"an empty first scan edge", {Node::kScanEdge, 0}, F::kFreqOp, "", kNotAFrequency},
        {"no number before a taken bank slot", {Node::kMem0, 7}, F::kFreqOp, "abc", kNotAFrequency},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Channel 3 holds bank A slot 5, channel 4 is a plain channel, and channel 7 is at 146
        // MHz. Opened on channel 7, the last case therefore meets both a bad frequency and a taken
        // slot.
        PutMemory(3, k145, 0, 5);
        PutMemory(4, k145);
        PutMemory(7, k146);
        EditChForm form = Open(c.at);
        const clsRig_Ch before = form.Channel();
        // Rows with no bank box skip the choice of A; the or keeps the assertion true for them.
        ASSERT_TRUE(form.SelectText(F::kBank, "A") || !form.Exists(F::kBank));
        form.setText(F::kBankCh, "5"); // bank A slot 5 is taken by channel 3
        // The typed name must survive the refusal, like the bad text itself.
        form.setText(F::kName, "typed");
        // The bad text is entered after the taken slot is set up. The number message, not the slot
        // message, is expected, which shows the number check runs first.
        form.setText(c.field, c.text);
        EXPECT_EQ(form.Ok(), EditChForm::OkResult::Refused);
        EXPECT_EQ(form.Message(), c.message);
        EXPECT_EQ(form.RefusedEntry(), c.field);
        EXPECT_EQ(form.Text(c.field), c.text);
        // Comparing every field with the copy taken before any edit shows that a refused Ok leaves
        // the work copy unchanged.
        EXPECT_EQ(ChannelFields::Of(form.Channel()), ChannelFields::Of(before));
    }
}

// ReadingNote explains how a bank channel or Select CH text that is not plain digits in range will
// be read. It stays empty when the text reads as typed or the box is not read at all.
TEST_F(EditChFormTest, BankNumbersThatAreNotPlainDigitsInRangeSayWhatTheyReadAs) {
    PutMemory(4, k145);
    EditChForm memory = Open({Node::kMem0, 4});
    ASSERT_TRUE(memory.SelectText(F::kBank, "A"));
    const struct {
        const char* text;
        const char* note;
    } bankChannels[] = {
        {"5", ""},
        {"099", ""},
        {"0005", ""},
        {"1234", "\"1234\" is read as 99."}, // 234, then the highest bank channel
        {"12a", "\"12a\" is read as 12."},
        {"", "\"\" is read as 0."},
        {" 7", "\" 7\" is read as 0."},
        {"100", "\"100\" is read as 99."},
    };
    // Leading zeros, as in 099 and 0005, give no note because the value read equals the value
    // typed; bank channels read above 99 are lowered to 99.
    for (const auto& c : bankChannels) {
        memory.setText(F::kBankCh, c.text);
        EXPECT_EQ(memory.ReadingNote(F::kBankCh), c.note) << '"' << c.text << '"';
    }
    memory.setSelection(F::kBank, 0); // "OFF": the box is not read
    EXPECT_EQ(memory.ReadingNote(F::kBankCh), "");
    EXPECT_EQ(memory.ReadingNote(F::kSelectCh), ""); // no Select CH on this list

    // Row 2 of bank A is a free slot in this image, since channel 4 has no bank.
    EditChForm slot = Open({Node::kBankA, 2});
    slot.setText(F::kSelectCh, "1234");
    EXPECT_EQ(slot.ReadingNote(F::kSelectCh), ""); // an empty slot left empty reads nothing
    slot.setText(F::kFreqOp, "145.6");
    // Select CH accepts channels up to 499, so 499 gives no note while 500 is read as 499.
    slot.setText(F::kSelectCh, "499");
    EXPECT_EQ(slot.ReadingNote(F::kSelectCh), "");
    slot.setText(F::kSelectCh, "1234");
    // With a frequency entered, the slot is read again: 1234 keeps its last three digits, 234,
    // which lies in range.
    EXPECT_EQ(slot.ReadingNote(F::kSelectCh), "\"1234\" is read as 234.");
    slot.setText(F::kSelectCh, "500");
    EXPECT_EQ(slot.ReadingNote(F::kSelectCh), "\"500\" is read as 499.");
}

// A bank slot held by another channel is refused with a message naming the bank and slot. The
// typed name and the shown frequency stay as they were.
TEST_F(EditChFormTest, TakenBankSlotIsRefusedWithItsMessage) {
    PutMemory(3, k145, 0, 5);
    PutMemory(7, k146);
    EditChForm form = Open({Node::kMem0, 7});
    ASSERT_TRUE(form.SelectText(F::kBank, "A"));
    form.setText(F::kBankCh, "5");
    form.setText(F::kName, "typed");
    EXPECT_EQ(form.Ok(), EditChForm::OkResult::Refused);
    EXPECT_EQ(form.Message(), "Bank:A - CH:5  is used.\r\n\r\n");
    EXPECT_EQ(form.Text(F::kName), "typed");
    // 146.000000 is channel 7's frequency in the form's six-decimal format.
    EXPECT_EQ(form.Text(F::kFreqOp), "146.000000");

    EditChForm own = Open({Node::kMem0, 3}); // its own slot is no duplicate
    EXPECT_EQ(own.Ok(), EditChForm::OkResult::Stored);
}

// For a bank row, Select CH may not name a memory channel that is in use or that holds another
// bank slot. The text is checked as ReadNumber reads it, so 1009 is refused as channel 9.
TEST_F(EditChFormTest, TakenMemoryChannelForABankSlotIsRefused) {
    // Channel 7 holds bank B slot 0 and channel 9 is in use without a bank.
    PutMemory(7, k145, 1, 0);
    PutMemory(9, k146);
    struct Case {
        const char* typed;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"7", "CH:7  is used.\r\n\r\n"},    // held by bank B
        {"9", "CH:9  is used.\r\n\r\n"},    // in use, would be overwritten
        {"1009", "CH:9  is used.\r\n\r\n"}, // read as 9
    };
    for (const Case& c : cases) {
        EditChForm form = Open({Node::kBankA, 2});
        form.setText(F::kFreqOp, "145.6");
        form.setText(F::kSelectCh, c.typed);
        EXPECT_EQ(form.Ok(), EditChForm::OkResult::Refused) << c.typed;
        EXPECT_EQ(form.Message(), c.message) << c.typed;
    }
    EditChForm form = Open({Node::kBankA, 2});
    form.setText(F::kFreqOp, "145.6");
    form.setText(F::kSelectCh, "1234");
    // 1234 reads as 234, a free channel, so Ok stores and WriteChNo names 234 as the channel to
    // write.
    EXPECT_EQ(form.Ok(), EditChForm::OkResult::Stored);
    EXPECT_EQ(form.WriteChNo(), 234);
}

// Cancel drops the typed texts: PushCancel then reports the cancel, and the form's channel matches
// the master's channel 4 field by field.
TEST_F(EditChFormTest, CancelLeavesTheWorkCopyUntouched) {
    PutMemory(4, k145, 0, 0, "keep");
    EditChForm form = Open({Node::kMem0, 4});
    form.setText(F::kFreqOp, "146.0");
    form.setText(F::kName, "other");
    form.Cancel();
    EXPECT_TRUE(form.PushCancel());
    EXPECT_EQ(ChannelFields::Of(form.Channel()),
              ChannelFields::Of(master.Channel(ChannelRef::Memory(4))));
}

} // namespace
