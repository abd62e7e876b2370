// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Rig_Table.h"

namespace {

using Strings = RigTables::Strings;
using Numbers = RigTables::Numbers;

// "<prefix><first>" … "<prefix><last>" with plain decimal numbers.
void appendNumbered(Strings& table, const std::string& prefix, int first, int last,
                    const std::string& suffix = "") {
    // Both ends are inclusive: ("P", 0, 24) appends the 25 entries P0 to P24.
    for (int n = first; n <= last; ++n) {
        table.push_back(prefix + std::to_string(n) + suffix);
    }
}

// Inclusive and counted in int: (6, 10) gives 6, 7, 8, 9, 10.
Numbers numberRange(std::int16_t first, std::int16_t last) {
    Numbers numbers;
    for (int n = first; n <= last; ++n) {
        numbers.push_back(static_cast<std::int16_t>(n));
    }
    return numbers;
}

Strings dtcsCodes() {
    return {"023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
            "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
            "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
            "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
            "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
            "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
            "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526",
            "532", "546", "565", "606", "612", "624", "627", "631", "632", "654", "662", "664",
            "703", "712", "723", "731", "732", "734", "743", "754"};
}

Strings ctcssTones() {
    return {"67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
            "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8",
            "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8",
            "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2",
            "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7",
            "229.1", "233.6", "241.8", "250.3", "254.1"};
}

void fillChannelFields(RigTables& t) {
    t.Tbl_Bank = {"OFF", "A", "B", "C", "D", "E", "F", "G", "H", "J",
                  "L",   "N", "O", "P", "Q", "R", "T", "U", "Y"};
    // "OFF" is stored as 18 (no bank); the letters are codes 0 … 17 in order.
    t.Tbl_BankCode = {18};
    // With the leading 18 the code list has 19 entries and lines up with Tbl_Bank index for index:
    // "A" at index 1 has code 0.
    const Numbers letterCodes = numberRange(0, 17);
    t.Tbl_BankCode.insert(t.Tbl_BankCode.end(), letterCodes.begin(), letterCodes.end());

    t.Tbl_DupDir = {"OFF", "-Dup", "+Dup"};
    t.Tbl_ToneMode = {"OFF", "Tone", "TSQL", "DTCS"};
    t.Tbl_DtcsMode = {"BOTH N", "TN-RR", "TR-RN", "BOTH R"};
    t.Tbl_DtcsCode = dtcsCodes();
    t.Tbl_Tone = ctcssTones();
    t.Tbl_Ts = {"5k",  "6.25k", "8.33k", "9k",  "10k",  "12.5k", "15k",
                "20k", "25k",   "30k",   "50k", "100k", "200k",  "Auto"};
    t.Tbl_Mode = {"FM", "WFM", "AM", "Auto"};
    // Built from Tbl_Mode, so it must follow that assignment; its indices differ from Tbl_Mode's,
    // as "AM" is 1 here but 2 there.
    t.Tbl_ModeNoWfm = {t.Tbl_Mode[0], t.Tbl_Mode[2], t.Tbl_Mode[3]};
    t.Tbl_TvMode = {"WFM", "AM"};
    // The List and Menu tables share indices: the List text is the short form, empty for index 0,
    // the Menu text the spelled-out one.
    t.Tbl_SkipTList = {"", "Skip"};
    t.Tbl_SkipTMenu = {"OFF", "Skip"};
    t.Tbl_SkipMList = {"", "M", "M+P"};
    t.Tbl_SkipMMenu = {"OFF", "Memory", "Program & Memory"};
}

void fillCharacterSets(RigTables& t) {
    // The set that RadioText::NameCharacters keeps; a lower-case letter is mapped by its position
    // in Tbl_NameLower, which must stay in alphabetical order for 'A' plus that position to be
    // right.
    t.Tbl_NameChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-=*/():. \"";
    t.Tbl_NameLower = "abcdefghijklmnopqrstuvwxyz";
    t.Tbl_HexChars = "0123456789ABCDEF";
    t.Tbl_HexLower = "abcdef";
    t.Tbl_DtmfStar = "*";
    t.Tbl_DtmfHash = "#";
}

// "OFF", then the half hours 0:30 … 24:00: entry k is k/2 hours and ":30" or ":00".
Strings autoPowerOnTimes() {
    // 49 entries: k = 1 gives "0:30", k = 2 gives "1:00", k = 48 gives "24:00".
    Strings times = {"OFF"};
    for (int k = 1; k <= 48; ++k) {
        times.push_back(std::to_string(k / 2) + (k % 2 == 1 ? ":30" : ":00"));
    }
    return times;
}

void fillScanAndPowerLists(RigTables& t) {
    t.Tbl_ComScanResume = {"0 sec", "1 sec", "2 sec", "3 sec", "4 sec", "5 sec", "Hold"};
    t.Tbl_ComPauseScan = {"2 sec",  "4 sec",  "6 sec",  "8 sec",  "10 sec", "12 sec",
                          "14 sec", "16 sec", "18 sec", "20 sec", "Hold"};
    t.Tbl_ComBeepAudio = {"Volume"};
    // 33 entries: "Volume" at index 0, then the levels 0 to 31 at indices 1 to 32.
    appendNumbered(t.Tbl_ComBeepAudio, "", 0, 31);
    t.Tbl_ComBacklight = {"OFF", "ON", "Auto"};
    t.Tbl_ComAutoPowerOff = {"OFF", "30 min", "60 min", "90 min", "120 min"};
    t.Tbl_ComPowerSave = {"OFF", "1:1", "1:4", "1:8", "1:16", "Auto"};
    t.Tbl_ComMonitor = {"Push", "Hold"};
    t.Tbl_ComOnOff = {"OFF", "ON"};
    t.Tbl_ComAutoRpt = {"OFF", "Duplex Only", "Duplex & Tone"};
    // Cleared first so the list holds just the ten channels built below.
    t.Tbl_ComWxCh.clear();
    for (int n = 1; n <= 10; ++n) {
        // Numbers below 10 get a leading zero: "WX-01" to "WX-09", then "WX-10".
        t.Tbl_ComWxCh.push_back(n < 10 ? "WX-0" + std::to_string(n) : "WX-" + std::to_string(n));
    }
    t.Tbl_ComMicMode = {"Simple", "Normal 1", "Normal 2"};
    t.Tbl_ComLightPosition = {"LCD", "KEY", "ALL"};
    t.Tbl_ComBacklightColor = {"Green", "Orange", "Red"};
    t.Tbl_ComAutoPowerOn = autoPowerOnTimes();
}

void fillKeyAndScanLists(RigTables& t) {
    t.Tbl_ComKeyLock = {"Normal", "No SQL", "No VOL", "ALL"};
    t.Tbl_ComLcdContrast = {"1", "2", "3", "4"};
    t.Tbl_ComTimeOut = {"OFF", "1 min", "3 min", "5 min", "10 min"};
    t.Tbl_ComActiveBand = {"Single", "ALL"};
    t.Tbl_ComKeySpeed = {"10WPM", "15WPM", "20WPM", "25WPM"};
    // 28 slots: "ALL", "Band", "P0" … "P24", and one empty slot at the end.
    t.Tbl_ComVfoScan = {"ALL", "Band"};
    appendNumbered(t.Tbl_ComVfoScan, "P", 0, 24);
    // emplace_back adds the empty 28th slot after 2 names and 25 programs.
    t.Tbl_ComVfoScan.emplace_back();
    t.Tbl_ComMemoryScan = {"ALL",     "Bank",     "SEL BC",   "SEL 5M",   "SEL 50M",  "SEL WFM",
                           "SEL AIR", "SEL 144M", "SEL 220M", "SEL 300M", "SEL 430M", "SEL 800M"};
    t.Tbl_ComRfPower = {"High", "Low"};
    t.Tbl_ComDialSelect = {"Normal", "VOL"};
    t.Tbl_ComMemoryDisp = {"Ch", "Bank"};
    t.Tbl_OnOff = {"OFF", "ON"};
}

void fillDtmfLists(RigTables& t) {
    t.Tbl_DtmfCh = {"Tone Call"};
    // 11 entries: "Tone Call" at index 0, then D0 to D9.
    appendNumbered(t.Tbl_DtmfCh, "D", 0, 9);
    t.Tbl_DtmfSpeed = {"100msec", "200msec", "300msec", "500msec"};
}

void fillTreeAndPrint(RigTables& t) {
    t.Tbl_Section = {"VFO A", "VFO B", "Scan Edge", "Call", "TV Ch", "Common", "DTMF"};
    t.Tbl_MemoryRange = {"Memory   0 -  99", "Memory 100 - 199", "Memory 200 - 299",
                         "Memory 300 - 399", "Memory 400 - 499"};
    t.Tbl_BankTitle.clear();
    // Starts at 1 to leave out "OFF", giving 18 titles "Bank A" to "Bank Y"; it reads Tbl_Bank, so
    // fillChannelFields must have run before.
    for (std::size_t i = 1; i < t.Tbl_Bank.size(); ++i) {
        t.Tbl_BankTitle.push_back("Bank " + t.Tbl_Bank[i]);
    }
    t.Tbl_PrintOrder = {"Memory", "Bank"};
    // Five keys, 6 to 10, one per Tbl_MemoryRange entry.
    t.Tbl_MemoryRangeKey = numberRange(6, 10);
    // 18 keys, 12 to 29, one per Tbl_BankTitle entry.
    t.Tbl_BankKey = numberRange(12, 29);
}

// fillTreeAndPrint reads Tbl_Bank, so it must stay after fillChannelFields.
RigTables buildTables() {
    RigTables t;
    fillChannelFields(t);
    fillCharacterSets(t);
    fillScanAndPowerLists(t);
    fillKeyAndScanLists(t);
    fillDtmfLists(t);
    fillTreeAndPrint(t);
    return t;
}

} // namespace

const RigTables& Rig_Table() {
    // A function-local static: built on the first call, with C++ guaranteeing one initialization
    // even when threads race, then shared by reference.
    static const RigTables tables = buildTables();
    return tables;
}
