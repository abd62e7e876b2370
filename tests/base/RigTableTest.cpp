// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Rig_Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// Checks the one shared RigTables returned by Rig_Table(): how many entries each table has, that
// numeric tables line up with their text tables, and selected texts at the indices that channel
// fields and menus store. TableSize pairs a printed name with a pointer to one Strings member and
// its entry count, so a single loop can check every text table through t.*table.
struct TableSize {
    const char* name;
    // A pointer to a data member; applying it to any RigTables instance with .* selects that
    // table.
    const RigTables::Strings RigTables::*table;
    std::size_t size;
};

// Every string table with the number of entries the stored indices rely on.
const TableSize kStringTableSizes[] = {
    {"Tbl_Bank", &RigTables::Tbl_Bank, 19},
    {"Tbl_DupDir", &RigTables::Tbl_DupDir, 3},
    {"Tbl_ToneMode", &RigTables::Tbl_ToneMode, 4},
    {"Tbl_DtcsMode", &RigTables::Tbl_DtcsMode, 4},
    {"Tbl_DtcsCode", &RigTables::Tbl_DtcsCode, 104},
    {"Tbl_Tone", &RigTables::Tbl_Tone, 50},
    {"Tbl_Ts", &RigTables::Tbl_Ts, 14},
    {"Tbl_Mode", &RigTables::Tbl_Mode, 4},
    {"Tbl_ModeNoWfm", &RigTables::Tbl_ModeNoWfm, 3},
    {"Tbl_TvMode", &RigTables::Tbl_TvMode, 2},
    {"Tbl_SkipTList", &RigTables::Tbl_SkipTList, 2},
    {"Tbl_SkipTMenu", &RigTables::Tbl_SkipTMenu, 2},
    {"Tbl_SkipMList", &RigTables::Tbl_SkipMList, 3},
    {"Tbl_SkipMMenu", &RigTables::Tbl_SkipMMenu, 3},
    {"Tbl_ComScanResume", &RigTables::Tbl_ComScanResume, 7},
    {"Tbl_ComPauseScan", &RigTables::Tbl_ComPauseScan, 11},
    {"Tbl_ComBeepAudio", &RigTables::Tbl_ComBeepAudio, 33},
    {"Tbl_ComBacklight", &RigTables::Tbl_ComBacklight, 3},
    {"Tbl_ComAutoPowerOff", &RigTables::Tbl_ComAutoPowerOff, 5},
    {"Tbl_ComPowerSave", &RigTables::Tbl_ComPowerSave, 6},
    {"Tbl_ComMonitor", &RigTables::Tbl_ComMonitor, 2},
    {"Tbl_ComOnOff", &RigTables::Tbl_ComOnOff, 2},
    {"Tbl_ComAutoRpt", &RigTables::Tbl_ComAutoRpt, 3},
    {"Tbl_ComWxCh", &RigTables::Tbl_ComWxCh, 10},
    {"Tbl_ComMicMode", &RigTables::Tbl_ComMicMode, 3},
    {"Tbl_ComLightPosition", &RigTables::Tbl_ComLightPosition, 3},
    {"Tbl_ComBacklightColor", &RigTables::Tbl_ComBacklightColor, 3},
    {"Tbl_ComAutoPowerOn", &RigTables::Tbl_ComAutoPowerOn, 49},
    {"Tbl_ComKeyLock", &RigTables::Tbl_ComKeyLock, 4},
    {"Tbl_ComLcdContrast", &RigTables::Tbl_ComLcdContrast, 4},
    {"Tbl_ComTimeOut", &RigTables::Tbl_ComTimeOut, 5},
    {"Tbl_ComActiveBand", &RigTables::Tbl_ComActiveBand, 2},
    {"Tbl_ComKeySpeed", &RigTables::Tbl_ComKeySpeed, 4},
    {"Tbl_ComVfoScan", &RigTables::Tbl_ComVfoScan, 28},
    {"Tbl_ComMemoryScan", &RigTables::Tbl_ComMemoryScan, 12},
    {"Tbl_ComRfPower", &RigTables::Tbl_ComRfPower, 2},
    {"Tbl_ComDialSelect", &RigTables::Tbl_ComDialSelect, 2},
    {"Tbl_ComMemoryDisp", &RigTables::Tbl_ComMemoryDisp, 2},
    {"Tbl_OnOff", &RigTables::Tbl_OnOff, 2},
    {"Tbl_DtmfCh", &RigTables::Tbl_DtmfCh, 11},
    {"Tbl_DtmfSpeed", &RigTables::Tbl_DtmfSpeed, 4},
    {"Tbl_Section", &RigTables::Tbl_Section, 7},
    {"Tbl_MemoryRange", &RigTables::Tbl_MemoryRange, 5},
    {"Tbl_BankTitle", &RigTables::Tbl_BankTitle, 18},
    {"Tbl_PrintOrder", &RigTables::Tbl_PrintOrder, 2},
};

TEST(RigTable, EveryStringTableHasItsSize) {
    const RigTables& t = Rig_Table();
    for (const TableSize& expected : kStringTableSizes) {
        EXPECT_EQ((t.*expected.table).size(), expected.size) << expected.name;
    }
    // The numeric tables run parallel to text tables of the same length: 19 bank codes to 19 bank
    // texts, and 5 and 18 keys to the 5 memory range texts and the 18 bank titles.
    EXPECT_EQ(t.Tbl_BankCode.size(), 19u);
    EXPECT_EQ(t.Tbl_MemoryRangeKey.size(), 5u);
    EXPECT_EQ(t.Tbl_BankKey.size(), 18u);
}

TEST(RigTable, IsBuiltOnceAndSharedByEveryCaller) {
    // The same address on both calls means every caller gets one object, not a fresh copy.
    EXPECT_EQ(&Rig_Table(), &Rig_Table());
}

// Tbl_BankCode maps a position in Tbl_Bank to a stored code. OFF at position 0 is code 18, and the
// letter at position i is code i - 1, so A is 0 and Y at position 18 is 17.
TEST(RigTable, BankCodesPutOffLastAndLettersInOrder) {
    const RigTables& t = Rig_Table();
    EXPECT_EQ(t.Tbl_Bank.front(), "OFF");
    EXPECT_EQ(t.Tbl_BankCode.front(), 18);
    EXPECT_EQ(t.Tbl_Bank.back(), "Y");
    EXPECT_EQ(t.Tbl_BankCode.back(), 17);
    for (std::size_t i = 1; i < t.Tbl_BankCode.size(); ++i) {
        EXPECT_EQ(t.Tbl_BankCode[i], static_cast<std::int16_t>(i - 1)) << t.Tbl_Bank[i];
    }
    EXPECT_EQ(t.Tbl_Bank[9], "J"); // no I, K, M, S, V, W, X on the radio
    EXPECT_EQ(t.Tbl_Bank[10], "L");
}

// Every code has exactly three digits, so text order equals numeric order and is_sorted checks
// ascending values. In a sorted list any repeat would sit next to its twin, so finding no equal
// neighbours proves all 104 codes are distinct.
TEST(RigTable, DtcsCodesAreDistinctThreeDigitOctalTexts) {
    const RigTables::Strings& codes = Rig_Table().Tbl_DtcsCode;
    EXPECT_EQ(codes.front(), "023");
    EXPECT_EQ(codes.back(), "754");
    for (const std::string& code : codes) {
        ASSERT_EQ(code.size(), 3u) << code;
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
            return c >= '0' && c <= '7';
        })) << code;
    }
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

// Tones are compared as numbers through stod, not as text, because as strings 100.0 would sort
// before 67.0.
TEST(RigTable, TonesAreAscendingWithOneDecimal) {
    const RigTables::Strings& tones = Rig_Table().Tbl_Tone;
    EXPECT_EQ(tones[0], "67.0");
    EXPECT_EQ(tones[8], "88.5"); // the tone of an empty channel
    EXPECT_EQ(tones[12], "100.0");
    EXPECT_EQ(tones[49], "254.1");
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const std::string& tone = tones[i];
        // One decimal means the dot is second from the end, as in 67.0 where it sits at index 2 of
        // 4.
        EXPECT_EQ(tone[tone.size() - 2], '.') << tone;
        if (i > 0) {
            EXPECT_LT(std::stod(tones[i - 1]), std::stod(tone)) << tone;
        }
    }
}

TEST(RigTable, ChannelFieldTextsAtTheirIndices) {
    const RigTables& t = Rig_Table();
    EXPECT_EQ(t.Tbl_DupDir, (RigTables::Strings{"OFF", "-Dup", "+Dup"}));
    EXPECT_EQ(t.Tbl_DtcsMode, (RigTables::Strings{"BOTH N", "TN-RR", "TR-RN", "BOTH R"}));
    EXPECT_EQ(t.Tbl_Ts[2], "8.33k");
    EXPECT_EQ(t.Tbl_Ts[13], "Auto");
    EXPECT_EQ(t.Tbl_ModeNoWfm, (RigTables::Strings{"FM", "AM", "Auto"}));
    // Index 0 of the tone skip list text is empty. Index 2 of the memory skip is the short M+P in
    // the list and is spelled out in the menu.
    EXPECT_EQ(t.Tbl_SkipTList[0], "");
    EXPECT_EQ(t.Tbl_SkipMList[2], "M+P");
    EXPECT_EQ(t.Tbl_SkipMMenu[2], "Program & Memory");
}

TEST(RigTable, NameCharactersIncludeSpaceAndQuote) {
    const RigTables& t = Rig_Table();
    // There are 47 name characters, with the ten digits first, a space at 45 and a double quote at
    // 46. The lower-case table has 26 entries.
    ASSERT_EQ(t.Tbl_NameChars.size(), 47u);
    EXPECT_EQ(t.Tbl_NameChars[45], ' ');
    EXPECT_EQ(t.Tbl_NameChars[46], '"');
    EXPECT_EQ(t.Tbl_NameChars.substr(0, 10), "0123456789");
    EXPECT_EQ(t.Tbl_NameLower.size(), 26u);
    EXPECT_TRUE(std::all_of(t.Tbl_NameLower.begin(), t.Tbl_NameLower.end(),
                            [](unsigned char c) { return std::islower(c); }));
    EXPECT_EQ(t.Tbl_HexChars, "0123456789ABCDEF");
    EXPECT_EQ(t.Tbl_HexLower, "abcdef");
    EXPECT_EQ(t.Tbl_DtmfStar, "*");
    EXPECT_EQ(t.Tbl_DtmfHash, "#");
}

// Some tables follow a pattern checked at its ends. Beep audio is Volume, then 0 to 31. Auto power
// on is OFF, then steps of 30 minutes, so index 19 is 570 minutes or 9:30 and index 48 is 24:00.
// VFO scan is ALL, Band, then P0 to P24 and one empty entry.
TEST(RigTable, BuiltSetModeEntries) {
    const RigTables& t = Rig_Table();
    struct Case {
        const RigTables::Strings& table;
        std::size_t index;
        const char* text;
    };
    const Case cases[] = {
        {t.Tbl_ComBeepAudio, 0, "Volume"},
        {t.Tbl_ComBeepAudio, 1, "0"},
        {t.Tbl_ComBeepAudio, 32, "31"},
        {t.Tbl_ComAutoPowerOn, 0, "OFF"},
        {t.Tbl_ComAutoPowerOn, 1, "0:30"},
        {t.Tbl_ComAutoPowerOn, 2, "1:00"},
        {t.Tbl_ComAutoPowerOn, 19, "9:30"},
        {t.Tbl_ComAutoPowerOn, 48, "24:00"},
        {t.Tbl_ComVfoScan, 0, "ALL"},
        {t.Tbl_ComVfoScan, 1, "Band"},
        {t.Tbl_ComVfoScan, 2, "P0"},
        {t.Tbl_ComVfoScan, 26, "P24"},
        {t.Tbl_ComVfoScan, 27, ""},
        {t.Tbl_ComWxCh, 0, "WX-01"},
        {t.Tbl_ComWxCh, 9, "WX-10"},
        {t.Tbl_ComPauseScan, 10, "Hold"},
        {t.Tbl_ComMemoryScan, 11, "SEL 800M"},
        {t.Tbl_ComAutoRpt, 2, "Duplex & Tone"},
        {t.Tbl_DtmfCh, 0, "Tone Call"},
        {t.Tbl_DtmfCh, 10, "D9"},
        {t.Tbl_DtmfSpeed, 3, "500msec"},
    };
    for (const Case& c : cases) {
        // ASSERT_LT ends the test before an index beyond its table is read.
        ASSERT_LT(c.index, c.table.size()) << c.text;
        EXPECT_EQ(c.table[c.index], c.text) << "index " << c.index;
    }
}

// Memory range titles pad the lower bound to three columns, and the key tables hold the numbers
// paired with the range and bank titles.
TEST(RigTable, TreeAndPrintTables) {
    const RigTables& t = Rig_Table();
    EXPECT_EQ(t.Tbl_MemoryRange[0], "Memory   0 -  99");
    EXPECT_EQ(t.Tbl_MemoryRange[4], "Memory 400 - 499");
    EXPECT_EQ(t.Tbl_BankTitle.front(), "Bank A");
    EXPECT_EQ(t.Tbl_BankTitle.back(), "Bank Y");
    EXPECT_EQ(t.Tbl_MemoryRangeKey, (RigTables::Numbers{6, 7, 8, 9, 10}));
    EXPECT_EQ(t.Tbl_BankKey.front(), 12);
    EXPECT_EQ(t.Tbl_BankKey.back(), 29);
    EXPECT_EQ(t.Tbl_Section[2], "Scan Edge");
    EXPECT_EQ(t.Tbl_Section[6], "DTMF");
}

} // namespace
