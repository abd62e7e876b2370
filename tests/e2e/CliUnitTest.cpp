// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's own pieces in-process: the JSON writer and the argument parser.
#include "CliJson.h"
#include "CliOptions.h"
#include "JsonWriter.h"
#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"
#include "image/InitialImage.h"
#include "model/clsRig_Master.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CliJsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases{
        {"", "\"\""},
        {"CQ DX", "\"CQ DX\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\radio", "\"C:\\\\radio\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {"\xb5\xff", "\"\\u00b5\\u00ff\""},
        {"/", "\"/\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonWriter::Quote(c.text), c.quoted);
        const auto parsed = JsonReader::Parse(c.quoted);
        ASSERT_TRUE(parsed.has_value()) << c.quoted;
        EXPECT_EQ(parsed->text, c.text) << c.quoted;
    }
}

TEST(CliJsonWriter, Utf8TextsBecomeOneEscapePerCharacter) {
    struct Case {
        std::string text;
        std::string quoted;
        std::string readBack; // what the test reader makes of it
    };
    const std::vector<Case> cases{
        {"\xC3\x9C"
         "ber \"x\"",
         "\"\\u00dcber \\\"x\\\"\"",
         "\xDC"
         "ber \"x\""},
        {"View \xE2\x96\xB8 Common", "\"View \\u25b8 Common\"", "View \xE2\x96\xB8 Common"},
        {"\xF0\x9F\x93\xBB", "\"\\ud83d\\udcfb\"", "\xF0\x9F\x93\xBB"},
        // Bytes that start no valid character: a lone lead byte, a stray continuation byte, an
        // overlong form and a cut-off sequence at the end.
        {"\xC3x\x80\xC0\xAF\xE2\x96", "\"\\u00c3x\\u0080\\u00c0\\u00af\\u00e2\\u0096\"",
         "\xC3x\x80\xC0\xAF\xE2\x96"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonWriter::QuoteUtf8(c.text), c.quoted);
        const auto parsed = JsonReader::Parse(c.quoted);
        ASSERT_TRUE(parsed.has_value()) << c.quoted;
        EXPECT_EQ(parsed->text, c.readBack) << c.quoted;
    }
}

// The commas are checked by parsing rather than by comparing strings. The reader refuses trailing
// or missing commas, so a misplaced one fails here.
TEST(CliJsonWriter, NestsObjectsAndArraysWithCommasInTheRightPlaces) {
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Field("name", std::string("A\"B"));
    json.Field("count", std::int32_t{-7});
    // The int16_t overload is covered only by its key appearing; its value is not read back.
    json.Field("small", std::int16_t{3});
    json.Field("on", true);
    json.Key("empty");
    json.BeginArray();
    json.EndArray();
    json.Key("list");
    json.BeginArray();
    for (int i = 0; i < 3; ++i) {
        json.BeginObject();
        json.Field("i", std::int32_t{i});
        json.EndObject();
    }
    json.EndArray();
    json.Key("inner");
    json.BeginObject();
    json.EndObject();
    json.EndObject();

    // The finished document ends with a newline.
    EXPECT_EQ(out.back(), '\n');
    const auto parsed = JsonReader::Parse(out);
    ASSERT_TRUE(parsed.has_value()) << out;
    // Keys() gives the members in written order, so this also checks that nothing was dropped or
    // reordered.
    EXPECT_EQ(parsed->Keys(),
              (std::vector<std::string>{"name", "count", "small", "on", "empty", "list", "inner"}));
    EXPECT_EQ(parsed->Find("name")->text, "A\"B");
    EXPECT_EQ(parsed->Find("count")->number, -7);
    EXPECT_TRUE(parsed->Find("on")->flag);
    EXPECT_TRUE(parsed->Find("empty")->items.empty());
    ASSERT_EQ(parsed->Find("list")->items.size(), 3u);
    EXPECT_EQ(parsed->Find("list")->items[2].Find("i")->number, 2);
    EXPECT_EQ(parsed->Find("inner")->kind, JsonValue::Kind::Object);
}

// The reader must refuse what the writer must never produce, or the e2e check means nothing.
TEST(CliJsonReader, RefusesInvalidJson) {
    const std::vector<std::string> invalid{
        "",    "{",     "{\"a\":1,}",  "[1,]",       "\"raw\ttab\"", "\"bad \\x\"",
        "01",  "{a:1}", "{\"a\":1}{}", "[1 2]",      "\"\\u12\"",    "{\"a\":1,\"a\":2}",
        "tru", "-",     "1.",          "\"unclosed",
    };
    for (const std::string& text : invalid) {
        EXPECT_FALSE(JsonReader::Parse(text).has_value()) << text;
    }
    // Whitespace around the value, a negative number with an exponent, null and false must all be
    // accepted.
    EXPECT_TRUE(JsonReader::Parse(" {\"a\": [1, -2.5e3, null, false]} \n").has_value());
}

// Values are given both as "--name value" and as "--name=value". The second argument to Parse
// allows the verb-specific extras, here -o and --json.
TEST(CliOptionsParse, TakesBandPlanOptionsInBothSpellings) {
    CliOptions options;
    ASSERT_TRUE(options.Parse({"in.kln", "--radio-version", "2", "--exp=1", "--cellular-ng", "0",
                               "--tx-inh50=1", "--tx-inh220", "1", "--profile", "p.ini", "-o",
                               "out.kln", "--json"},
                              {.output = true, .json = true}))
        << options.error();
    EXPECT_EQ(options.BandPlan().MtxVerNo, std::int16_t{2});
    EXPECT_EQ(options.BandPlan().MtxExpOn, std::int16_t{1});
    EXPECT_EQ(options.BandPlan().MtxCellularNg, std::int16_t{0});
    EXPECT_EQ(options.BandPlan().MtxTxInh50, std::int16_t{1});
    EXPECT_EQ(options.BandPlan().MtxTxInh220, std::int16_t{1});
    EXPECT_EQ(options.Profile(), "p.ini");
    EXPECT_EQ(options.Output(), "out.kln");
    EXPECT_TRUE(options.Json());
    EXPECT_EQ(options.Positional(), std::vector<std::string>{"in.kln"});
}

// Everything after "--" is positional, even text that looks like an option. Options never given
// stay empty optionals, and Json() stays false.
TEST(CliOptionsParse, LeavesUnsetOptionsEmptyAndKeepsFilesAfterDoubleDash) {
    CliOptions options;
    ASSERT_TRUE(options.Parse({"--", "--json", "-o"}, {.output = true, .json = true}));
    EXPECT_FALSE(options.BandPlan().MtxVerNo.has_value());
    EXPECT_FALSE(options.BandPlan().MtxTxInh220.has_value());
    EXPECT_FALSE(options.Output().has_value());
    EXPECT_FALSE(options.Json());
    EXPECT_EQ(options.Positional(), (std::vector<std::string>{"--json", "-o"}));
}

// The empty set of extras makes --json and -o unknown options. A radio version of 16 or -1 is
// refused, and so are text with trailing characters and an empty value.
TEST(CliOptionsParse, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    const std::vector<Case> cases{
        {{"--radio-version", "16"}, "--radio-version"},
        {{"--radio-version", "-1"}, "--radio-version"},
        {{"--radio-version", "2x"}, "--radio-version"},
        {{"--radio-version", ""}, "--radio-version"},
        {{"--exp", "2"}, "--exp"},
        {{"--tx-inh50"}, "needs a value"},
        {{"--cellular-ng=yes"}, "--cellular-ng"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--json"}, "unknown option --json"}, // the verb does not take it
        {{"-o", "x"}, "unknown option -o"},
        {{"--help=1"}, "takes no value"},
        {{"--profile="}, "needs a file name"},
        // Numbers too large for 32 bits are refused, not cut to 1.
        {{"--radio-version", "4294967297"}, "--radio-version"},
        {{"--exp=4294967297"}, "--exp"},
    };
    for (const Case& c : cases) {
        CliOptions options;
        // The first argument names the failing case in the test output.
        EXPECT_FALSE(options.Parse(c.args, {})) << c.args.front();
        EXPECT_NE(options.error().find(c.errorPart), std::string::npos) << options.error();
    }
}

// 65537 and 4294967297 would each wrap to 1 in 16 and 32 bits, and the 20-digit number overflows
// 64 bits. Each must be refused with the same message quoting the raw text.
TEST(CliOptionsParse, RefusesAMemoryChannelThatWouldWrap) {
    for (const char* at : {"500", "65537", "4294967297", "99999999999999999999"}) {
        CliOptions options;
        EXPECT_FALSE(options.Parse({"--at", at}, {.csvImport = true})) << at;
        EXPECT_EQ(options.error(), "option --at takes a memory channel from 0 to 499, not \"" +
                                       std::string(at) + "\"");
    }
    CliOptions options;
    // The top of the range, 499, is accepted and kept as an int16_t.
    ASSERT_TRUE(options.Parse({"--at", "499"}, {.csvImport = true})) << options.error();
    EXPECT_EQ(options.At(), std::int16_t{499});
}

// The start-up path the window shares: identity, band plan from profile and options, factory image.
TEST(AppStartupStart, TakesTheBandPlanFromTheProfileUnlessChosen) {
    struct Case {
        const char* profileText; // nullptr: no profile file
        BandPlanOptions chosen;
        // These are the matrix values expected after start-up.
        std::int16_t version, expOn, inh220;
    };
    // With no profile and no choice, the result is version 15 and zeros. Otherwise the profile's
    // V=2 and T22=1 are used. Choices override the profile one field at a time, and a choice alone
    // applies when there is no profile.
    const std::vector<Case> cases{
        {nullptr, {}, 15, 0, 0},
        {"[M_Property]\r\nM_Property_V=2\r\nM_Property_T22=1\r\n", {}, 2, 0, 1},
        {"[M_Property]\r\nM_Property_V=2\r\nM_Property_T22=1\r\n",
         {.MtxVerNo = 0, .MtxExpOn = 1, .MtxCellularNg = {}, .MtxTxInh50 = {}, .MtxTxInh220 = 0},
         0,
         1,
         0},
        {nullptr,
         {.MtxVerNo = 9, .MtxExpOn = {}, .MtxCellularNg = {}, .MtxTxInh50 = {}, .MtxTxInh220 = {}},
         9,
         0,
         0},
    };
    for (const Case& c : cases) {
        // Each case gets a new folder, so one case's profile cannot leak into the next.
        TempFolder folder;
        const std::string profilePath = folder.file("Tesrna.ini");
        if (c.profileText != nullptr) {
            TempFolder::write(profilePath, c.profileText);
        }
        // The profile is prepared with its path before Start uses it, the same order the fixture's
        // Model follows.
        clsZazProfileIO profile;
        AppStartup::PrepareProfile(profile, profilePath);
        clsRig_Master master;
        AppStartup::Start(master, profile, c.chosen);

        const clsRig_Matrix& matrix = master.MatrixObj();
        EXPECT_EQ(matrix.MtxVerNo(), c.version);
        EXPECT_EQ(matrix.MtxExpOn(), c.expOn);
        EXPECT_EQ(matrix.MtxTxInh220(), c.inh220);
        // The section is "Tessarn" whatever the case.
        EXPECT_EQ(profile.Section(), "Tessarn");

        clsZazRadio& radio = master.Radio();
        EXPECT_EQ(radio.RadioNameM(), "2507");
        EXPECT_EQ(radio.RadionameS(), "0001");
        EXPECT_EQ(radio.cloneWriteAdrList(), "0000-2D3F,");
        // The options were in place before the factory image was built, and the document was
        // made from that image (decoded and encoded once) and is unedited.
        clsZazEeprom factory;
        // The expected image is built from the same matrix values. The fourth argument is true
        // only when inh220 is 0 and VfoAppear(6) holds.
        Let_Initial_Eep(factory, c.version, matrix.VfoAppear(2), matrix.VfoAppear(5),
                        c.inh220 == 0 && matrix.VfoAppear(6), matrix.VfoAppear(8));
        EXPECT_TRUE(radio.eepInitial.IsSameAs(factory));
        EXPECT_FALSE(radio.EditOn());
        // Memory channel 0 must appear in the freshly made document.
        EXPECT_TRUE(master.Channel(ChannelRef::Memory(0)).AppearCh());
    }
}

} // namespace
