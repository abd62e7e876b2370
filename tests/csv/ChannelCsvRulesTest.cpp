// SPDX-License-Identifier: GPL-3.0-or-later
// How rows the radio cannot hold exactly are mapped, warned about or refused.
#include "CsvFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fourteen columns; each case row below has fourteen fields in this order, so empty cells are
// written as runs of commas.
const std::string kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                            "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep";
constexpr std::int16_t kVersionAnyFrequency = 15;

struct RuleCase {
    const char* what;
    std::string row; // in the columns of kHeader, Location 1
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // Run only when the plan can be applied; left empty, the case checks the messages alone.
    std::function<void(const clsRig_Ch&)> check = {}; // what channel 1 then holds
    // Copied into ChannelCsvImportOptions::offAsSimplex for the case.
    bool offAsSimplex = false;
};

void RunCases(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh image per case, so a stored row cannot affect the next case.
        const auto master = FactoryMaster(kVersionAnyFrequency);
        ChannelCsvImportOptions options;
        options.offAsSimplex = c.offAsSimplex;
        const ChannelCsvImportPlan plan =
            ChannelCsvImport::Plan(*master, CsvLines({kHeader, c.row}), options);
        EXPECT_EQ(IssueTexts(plan.errors), c.errors);
        EXPECT_EQ(IssueTexts(plan.warnings), c.warnings);
        // Without skipBad any error leaves the row out of the plan, and a row with only warnings
        // is still planned.
        EXPECT_EQ(plan.rows.size(), c.errors.empty() ? 1u : 0u);
        if (c.check && plan.CanApply()) {
            ChannelCsvImport::Apply(*master, plan);
            master->SettleRecords(); // as the document's change does: what the image holds
            c.check(master->Channel(ChannelRef::Memory(1)));
        }
    }
}

TEST(ChannelCsvRules, SplitBecomesAnOffsetWithinOneBand) {
    RunCases({
        {"repeater up",
         "1,RPT,145.1,split,145.7,,,,,,,,,",
         {},
         {"line 2: Duplex \"split\" with transmit on 145.700000 MHz stored as + with offset "
          "0.600000 MHz"},
         [](const clsRig_Ch& ch) {
             EXPECT_EQ(ch.DupDir_Pure(), 2);
             EXPECT_EQ(ch.FreqDup_Pure(), 60000);
         }},
        {"repeater down",
         "1,RPT,439.0,split,434.0,,,,,,,,,",
         {},
         {"line 2: Duplex \"split\" with transmit on 434.000000 MHz stored as - with offset "
          "5.000000 MHz"},
         [](const clsRig_Ch& ch) {
             EXPECT_EQ(ch.DupDir_Pure(), 1);
             EXPECT_EQ(ch.FreqDup_Pure(), 500000);
         }},
        {"same frequency",
         "1,S,145.5,split,145.5,,,,,,,,,",
         {},
         {"line 2: Duplex \"split\" with transmit on 145.500000 MHz stored as simplex"},
         [](const clsRig_Ch& ch) { EXPECT_EQ(ch.DupDir_Pure(), 0); }},
        {"another band",
         "1,X,145.5,split,435.5,,,,,,,,,",
         {"line 2: Duplex \"split\" with transmit on 435.500000 MHz cannot be stored: it is in "
          "another band than 145.500000 MHz and this radio transmits in the band it receives; "
          "leave the row out or write + or - with an offset"},
         {}},
        {"beyond the largest offset",
         "1,X,600.0,split,800.0,,,,,,,,,",
         {"line 2: Duplex \"split\" with transmit on 800.000000 MHz cannot be stored: it is "
          "200.000000 MHz away and this radio's offset goes up to 159.995000 MHz; write + or - "
          "with an offset"},
         {}},
        {"no transmit frequency",
         "1,X,145.5,split,abc,,,,,,,,,",
         {"line 2: Offset \"abc\" is not a number; write it in MHz, like 0.6"},
         {}},
        {"an empty transmit frequency",
         "1,X,145.5,split, ,,,,,,,,,",
         {"line 2: Duplex \"split\" cannot be stored: the Offset (transmit frequency) is empty; "
          "write the transmit frequency there, or leave Duplex empty for simplex"},
         {}},
        // The Offset column is a frequency under split, an offset otherwise.
        {"an offset above the highest with + is refused",
         "1,X,435.0,+,435.0,,,,,,,,,",
         {"line 2: Offset \"435.0\" is above 159.995000 MHz, the highest this radio holds"},
         {}},
        {"an offset above the highest without duplex is ignored",
         "1,X,435.0,,435.0,,,,,,,,,",
         {},
         {"line 2: Offset \"435.0\" is above 159.995000 MHz, the highest this radio holds; "
          "ignored, as the row has no duplex"},
         [](const clsRig_Ch& ch) { EXPECT_EQ(ch.FreqDup_Pure(), 0); }},
    });
}

TEST(ChannelCsvRules, OffIsSimplexWhereTheRadioDoesNotTransmit) {
    const std::string refused =
        "line 2: Duplex \"off\" (transmit inhibited) cannot be stored: this radio transmits on "
        "146.520000 MHz; choose to store \"off\" as simplex (--off-as-simplex) or leave the row "
        "out";
    RunCases({
        {"weather",
         "1,WX1,162.4,off,0.0,,,,,,,,,",
         {},
         {"line 2: Duplex \"off\" stored as simplex; the radio does not transmit here"},
         [](const clsRig_Ch& ch) { EXPECT_EQ(ch.DupDir_Pure(), 0); }},
        {"marine, with an offset ignored",
         "1,M16,156.8,off,x,,,,,,,,,",
         {},
         {"line 2: Offset \"x\" is not a number; write it in MHz, like 0.6; ignored, as the row "
          "has no duplex",
          "line 2: Duplex \"off\" stored as simplex; the radio does not transmit here"}},
        {"2 m calling", "1,CALL,146.52,off,,,,,,,,,,", {refused}, {}},
        {"6 m edge",
         "1,SIX,54.0,off,,,,,,,,,,",
         {"line 2: Duplex \"off\" (transmit inhibited) cannot be stored: this radio transmits on "
          "54.000000 MHz; choose to store \"off\" as simplex (--off-as-simplex) or leave the row "
          "out"},
         {}},
        {"2 m calling, as chosen",
         "1,CALL,146.52,off,,,,,,,,,,",
         {},
         {"line 2: Duplex \"off\" stored as simplex, as chosen; the radio transmits on 146.520000 "
          "MHz"},
         [](const clsRig_Ch& ch) { EXPECT_EQ(ch.DupDir_Pure(), 0); },
         true},
    });
}

TEST(ChannelCsvRules, NarrowFmIsFmWithOneSummaryLine) {
    const auto master = FactoryMaster(kVersionAnyFrequency);
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master,
        CsvLines({"Location,Name,Frequency,Mode", "1,PMR1,446.00625,NFM", "2,PMR2,446.01875,nfm",
                  "3,FM,145.5,FM", "4,DSTAR,145.5,DV", "5,SSB,144.3,USB"}),
        {});
    const std::string narrow = "Mode \"NFM\" stored as FM; this radio sets narrow FM for all "
                               "channels at once (\"FM Narrow\")";
    // Each NFM row gets its own warning and one summary follows the per-line warnings, counting
    // the rows.
    EXPECT_EQ(IssueTexts(plan.warnings),
              (std::vector<std::string>{
                  "line 2: " + narrow, "line 3: " + narrow,
                  "2 NFM rows are stored as FM: to receive and transmit them narrow, set \"FM "
                  "Narrow\" in View \xE2\x96\xB8 Common Setting (it applies to every channel)"}));
    const std::string notOffered =
        "\" is not offered by this radio; write FM, NFM, WFM or AM, or leave the row out";
    EXPECT_EQ(IssueTexts(plan.errors),
              (std::vector<std::string>{"line 5: Mode \"DV" + notOffered,
                                        "line 6: Mode \"USB" + notOffered}));
    EXPECT_EQ(plan.narrowRows, 2);
}

TEST(ChannelCsvRules, BadCellsTheToneModeDoesNotUseAreIgnored) {
    const std::string badCode =
        "DtcsCode \"017\" is not a DTCS code this radio offers; write one of the 104 standard "
        "codes, like 023";
    const std::string badTone = "cToneFreq \"0.0\" is not a tone this radio offers; write one of "
                                "the 50 standard tones, like 88.5";
    // A bad cell is an error only when the row's Tone mode uses it; otherwise the same text is a
    // warning ending in "ignored".
    RunCases({
        {"code with no tone mode",
         "1,A,145.5,,,,,,017,,,,,",
         {},
         {"line 2: " + badCode + "; ignored, as Tone \"\" does not use it"}},
        {"tone squelch tone with Tone",
         "1,A,145.5,,,Tone,100.0,0.0,017,XX,9,Tone->X,,",
         {},
         {"line 2: " + badTone + "; ignored, as Tone \"Tone\" does not use it",
          "line 2: " + badCode + "; ignored, as Tone \"Tone\" does not use it",
          "line 2: DtcsPolarity \"XX\" is not NN, NR, RN or RR; write one of them; ignored, as "
          "Tone \"Tone\" does not use it",
          "line 2: RxDtcsCode \"9\" is not a DTCS code this radio offers; write one of the 104 "
          "standard codes, like 023; ignored, as Tone \"Tone\" does not use it",
          "line 2: CrossMode \"Tone->X\" is not a cross mode; write one like Tone->Tone; "
          "ignored, as Tone \"Tone\" does not use it"},
         [](const clsRig_Ch& ch) {
             // Tone mode 1 with rToneFreq 100.0 stored as tone 12, the bad cells leaving no trace.
             EXPECT_EQ(ch.ToneMode_Pure(), 1);
             EXPECT_EQ(ch.RptToneNo_Pure(), 12);
         }},
        {"code the DTCS row uses", "1,A,145.5,,,DTCS,,,017,,,,,", {"line 2: " + badCode}, {}},
        {"tone the TSQL row uses", "1,A,145.5,,,TSQL,,0.0,,,,,,", {"line 2: " + badTone}, {}},
    });
}

TEST(ChannelCsvRules, CrossModesWithAPlainToneModeAreMapped) {
    const std::string cannot =
        "cannot be stored: this radio offers Tone (rToneFreq sent), TSQL (one tone both ways) and "
        "DTCS (one code both ways); write one of them in Tone";
    RunCases({
        {"Tone->",
         "1,A,145.5,,,Cross,100.0,,,,,Tone->,,",
         {},
         {"line 2: Tone \"Cross\" with CrossMode \"Tone->\" stored as Tone"},
         [](const clsRig_Ch& ch) {
             EXPECT_EQ(ch.ToneMode_Pure(), 1);
             EXPECT_EQ(ch.RptToneNo_Pure(), 12);
         }},
        {"Tone->Tone, one tone",
         "1,A,145.5,,,Cross,100.0,100.0,,,,Tone->Tone,,",
         {},
         {"line 2: Tone \"Cross\" with CrossMode \"Tone->Tone\" and the same tone both ways "
          "stored as TSQL"},
         [](const clsRig_Ch& ch) {
             EXPECT_EQ(ch.ToneMode_Pure(), 2);
             EXPECT_EQ(ch.CtcssToneNo_Pure(), 12);
         }},
        {"DTCS->DTCS, one code",
         "1,A,145.5,,,Cross,,,023,NN,023,DTCS->DTCS,,",
         {},
         {"line 2: Tone \"Cross\" with CrossMode \"DTCS->DTCS\" and the same code both ways "
          "stored as DTCS"}},
        {"Tone->Tone, two tones",
         "1,A,145.5,,,Cross,100.0,123.0,,,,Tone->Tone,,",
         {"line 2: Tone \"Cross\" with CrossMode \"Tone->Tone\" " + cannot},
         {}},
        {"DTCS->",
         "1,A,145.5,,,Cross,,,023,,,DTCS->,,",
         {"line 2: Tone \"Cross\" with CrossMode \"DTCS->\" " + cannot},
         {}},
        {"Tone->DTCS",
         "1,A,145.5,,,Cross,100.0,,,,023,Tone->DTCS,,",
         {"line 2: Tone \"Cross\" with CrossMode \"Tone->DTCS\" " + cannot},
         {}},
    });
}

TEST(ChannelCsvRules, AStepTheRadioLacksBecomesTheBandDefault) {
    RunCases({
        {"13.5 kHz at 145 MHz",
         "1,A,145.5,,,,,,,,,,,13.5",
         {},
         {"line 2: TStep \"13.5\" is not a tuning step this radio offers; stored as the band's "
          "default 25k"},
         [](const clsRig_Ch& ch) { EXPECT_EQ(ch.TsNo_Pure(), 8); }},
        {"2.50 kHz on short wave",
         "1,A,7.1,,,,,,,,,,,2.50",
         {},
         {"line 2: TStep \"2.50\" is not a tuning step this radio offers; stored as the band's "
          "default 5k"}},
    });
}

TEST(ChannelCsvRules, TsqlWithoutACtoneColumnUsesRtoneFreqAndSaysSo) {
    const auto master = FactoryMaster(kVersionAnyFrequency);
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master,
        CsvLines({"Location,Name,Frequency,Tone,rToneFreq", "1,A,145.5,TSQL,100.0",
                  "2,B,145.5,Tone,100.0", "3,C,145.5,TSQL,x"}),
        {});
    EXPECT_EQ(IssueTexts(plan.warnings),
              std::vector<std::string>{"line 2: TSQL uses rToneFreq 100.0 as its tone, as the "
                                       "file has no cToneFreq column"});
    EXPECT_EQ(IssueTexts(plan.errors),
              std::vector<std::string>{"line 4: rToneFreq \"x\" is not a tone this radio offers; "
                                       "write one of the 50 standard tones, like 88.5"});
    ChannelCsvImportOptions skip;
    skip.skipBad = true;
    // A second plan with the good row alone, applied, stores TSQL (mode 2) with rToneFreq 100.0 as
    // CTCSS tone 12.
    ChannelCsvImport::Apply(
        *master,
        ChannelCsvImport::Plan(
            *master, CsvLines({"Location,Name,Frequency,Tone,rToneFreq", "1,A,145.5,TSQL,100.0"}),
            skip));
    EXPECT_EQ(master->Channel(ChannelRef::Memory(1)).ToneMode_Pure(), 2);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(1)).CtcssToneNo_Pure(), 12);
}

TEST(ChannelCsvRules, BlankAndCommentRowsAreSkippedSilently) {
    const auto master = FactoryMaster(kVersionAnyFrequency);
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master,
        CsvLines({"# exported by the club", "Location,Name,Frequency", ",,", "10,A,145.5",
                  "#11,B,145.6", "  # repeaters", "", " , , ", "12,C,145.7"}),
        {});
    EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
    EXPECT_EQ(IssueTexts(plan.warnings), std::vector<std::string>{});
    ASSERT_EQ(plan.rows.size(), 2u);
    EXPECT_EQ(plan.rows[0].line, 4);
    EXPECT_EQ(plan.rows[1].line, 9);
}

// The refusal names the band plan that decided and where it came from, since another plan may
// take the row.
TEST(ChannelCsvRules, FrequenciesOutsideTheBandPlanAreRefused) {
    const auto master = FactoryMaster(1); // 144-146 and 430-440 MHz, no 162 MHz
    ChannelCsvImportOptions options;
    // This text is placed verbatim in the refusal, naming where the band plan came from.
    options.wording.bandPlanSource = "--radio-version and the profile /home/ann/Tesrna.ini";
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master,
        CsvLines({"Location,Name,Frequency,Duplex", "1,WX,162.4,off", "2,OK,145.5,", "3,HI,5000,"}),
        options);
    EXPECT_EQ(IssueTexts(plan.errors),
              (std::vector<std::string>{
                  "line 2: this radio cannot store 162.400000 MHz: it is outside the band plan "
                  "of radio version 1 (expanded receive off) taken from --radio-version and the "
                  "profile /home/ann/Tesrna.ini; leave the row out or use --skip-bad",
                  // Beyond what any channel holds: refused before the band plan is asked.
                  "line 4: Frequency \"5000\" is above 999.990000 MHz, the highest this radio "
                  "holds"}));
    EXPECT_EQ(IssueTexts(plan.warnings), std::vector<std::string>{});
    ASSERT_EQ(plan.rows.size(), 1u);
    // Only the row in Location 2 survives; the 145.5 MHz row has an empty Duplex, which is
    // simplex.
    EXPECT_EQ(plan.rows[0].channel, 2);
}

// Names count characters, not bytes, and accented letters become their plain letter.
TEST(ChannelCsvRules, NamesCountCharactersWithAccentsFolded) {
    const auto master = FactoryMaster(kVersionAnyFrequency);
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master,
                                                             CsvLines({"Location,Name,Frequency",
                                                                       "1,\xC3\x9C"
                                                                       "ber Caf\xC3\xA9,145.5",
                                                                       "2,Caf\xC3\xA9,145.5",
                                                                       "3,\xC5\x81\xC3\xB3"
                                                                       "d\xC5\xBA,145.5"}),
                                                             {});
    // Each changed name gets a warning quoting the cell and the stored form in upper case; the
    // first name is also cut to the six characters shown.
    EXPECT_EQ(IssueTexts(plan.warnings),
              (std::vector<std::string>{"line 2: Name \"\xC3\x9C"
                                        "ber Caf\xC3\xA9\" stored as \"UBER C\"",
                                        "line 3: Name \"Caf\xC3\xA9\" stored as \"CAFE\"",
                                        "line 4: Name \"\xC5\x81\xC3\xB3"
                                        "d\xC5\xBA\" stored as \"LODZ\""}));
    ChannelCsvImport::Apply(*master, plan);
    // Apply stores the folded and shortened name given in the warning.
    EXPECT_EQ(master->Channel(ChannelRef::Memory(1)).Name(), "UBER C");
}

} // namespace
