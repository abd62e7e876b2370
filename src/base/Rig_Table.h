// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The fixed vocabulary of the radio. Every table is zero-based: the index is the value stored
// in the image or in a record. Built once on first use, read-only afterwards.
struct RigTables {
    using Strings = std::vector<std::string>;
    using Numbers = std::vector<std::int16_t>;

    // Channel fields
    Strings Tbl_Bank;     // "OFF", "A" … "Y" (19)
    Numbers Tbl_BankCode; // 18, 0, 1, … 17 (19): bank code of each Tbl_Bank entry
    Strings Tbl_DupDir;
    Strings Tbl_ToneMode;
    Strings Tbl_DtcsMode;
    Strings Tbl_DtcsCode; // 104 three-digit codes
    Strings Tbl_Tone;     // 50 CTCSS tones
    Strings Tbl_Ts;
    Strings Tbl_Mode;
    Strings Tbl_ModeNoWfm;
    Strings Tbl_TvMode;
    Strings Tbl_SkipTList;
    Strings Tbl_SkipTMenu;
    Strings Tbl_SkipMList;
    Strings Tbl_SkipMMenu;

    // Character sets
    std::string Tbl_NameChars;
    std::string Tbl_NameLower;
    std::string Tbl_HexChars;
    std::string Tbl_HexLower;
    std::string Tbl_DtmfStar;
    std::string Tbl_DtmfHash;

    // Set-mode value lists
    Strings Tbl_ComScanResume;
    Strings Tbl_ComPauseScan;
    Strings Tbl_ComBeepAudio;
    Strings Tbl_ComBacklight;
    Strings Tbl_ComAutoPowerOff;
    Strings Tbl_ComPowerSave;
    Strings Tbl_ComMonitor;
    Strings Tbl_ComOnOff;
    Strings Tbl_ComAutoRpt;
    Strings Tbl_ComWxCh;
    Strings Tbl_ComMicMode;
    Strings Tbl_ComLightPosition;
    Strings Tbl_ComBacklightColor;
    Strings Tbl_ComAutoPowerOn;
    Strings Tbl_ComKeyLock;
    Strings Tbl_ComLcdContrast;
    Strings Tbl_ComTimeOut;
    Strings Tbl_ComActiveBand;
    Strings Tbl_ComKeySpeed;
    Strings Tbl_ComVfoScan; // 28 slots, the last one empty
    Strings Tbl_ComMemoryScan;
    Strings Tbl_ComRfPower;
    Strings Tbl_ComDialSelect;
    Strings Tbl_ComMemoryDisp;
    Strings Tbl_OnOff;

    // DTMF value lists
    Strings Tbl_DtmfCh;
    Strings Tbl_DtmfSpeed;

    // Tree and print tables
    Strings Tbl_Section;
    Strings Tbl_MemoryRange;
    Strings Tbl_BankTitle;
    Strings Tbl_PrintOrder;
    Numbers Tbl_MemoryRangeKey;
    Numbers Tbl_BankKey;
};

// The one set of tables, built on the first call.
const RigTables& Rig_Table();
