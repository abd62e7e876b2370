// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonDumper.h"

#include "JsonWriter.h"
#include "base/ChListType.h"
#include "base/ChannelRef.h"
#include "channel/clsRig_Ch.h"
#include "model/ChannelCodec.h"
#include "model/clsRig_Master.h"
#include "settings/clsRig_Common.h"
#include "settings/clsRig_DTMF.h"

#include <array>
#include <cstdint>

namespace {

// Property names of the set-mode settings, in the order of clsRig_Common::Item.
constexpr std::array<const char*, clsRig_Common::kItemCount> kCommonNames{
    "ScanResume_Pure",    "PauseScan_Pure",     "BeepAudio_Pure",
    "OperationBeep_Pure", "Backlight_Pure",     "AutoPowerOff_Pure",
    "PowerSave_Pure",     "MonitorSel_Pure",    "AutoRptJpn_Pure",
    "AutoRptUsa_Pure",    "MicFunction_Pure",   "WxAlert_Pure",
    "WxCh_Pure",          "LightPosition_Pure", "BacklightColor_Pure",
    "AutoPowerOn_Pure",   "KeyLock_Pure",       "LCDContrast_Pure",
    "TimeOutTimer_Pure",  "ActiveChannel_Pure", "CW_Pure",
    "CWMonitor_Pure",     "VfoScan_Pure",       "MemoryScan_Pure",
    "RFPower_Pure",       "RFAttenuator_Pure",  "DialSelect_Pure",
    "MemoryDisp_Pure",    "BusyLed_Pure",       "DialSpeedup_Pure",
    "Expand1_Pure",       "ScanStopBeep_Pure",  "ScanStopLight_Pure",
    "BandEdgeBeep_Pure",  "PTTLock_pure",       "OpeningMessage_Pure",
    "Expand2_Pure",       "BusyLockOut_Pure",   "Split_Pure",
    "EurDeviation_Pure",  "SkipScan_Pure",      "MemoryName_Pure",
};
// This ties kItemCount to the enum's last item. The cast from 0 .. kItemCount-1 in WriteCommon
// then stays inside the enum. kCommonNames must list one name per item, in the enum's order.
static_assert(static_cast<int>(clsRig_Common::Item::MemoryName) + 1 == clsRig_Common::kItemCount);

// Writes one object per channel with fixed keys in a fixed order. The raw "_Pure" values come
// first and the formatted FreqOp_String last.
void WriteChannel(JsonWriter& json, const clsRig_Ch& ch) {
    json.BeginObject();
    json.Field("ChIdent", ch.ChIdent());
    json.Field("AppearCh", ch.AppearCh());
    json.Field("Usable", ch.Usable());
    json.Field("IsLegalFreqOp", ch.IsLegalFreqOp());
    json.Field("FreqOp_Pure", ch.FreqOp_Pure());
    json.Field("FreqOpRef_Pure", ch.FreqOpRef_Pure());
    json.Field("DupDir_Pure", ch.DupDir_Pure());
    json.Field("FreqDup_Pure", ch.FreqDup_Pure());
    json.Field("FreqDupRef_Pure", ch.FreqDupRef_Pure());
    json.Field("Name", ch.Name());
    json.Field("TsNo_Pure", ch.TsNo_Pure());
    json.Field("ToneMode_Pure", ch.ToneMode_Pure());
    json.Field("DtcsMode_Pure", ch.DtcsMode_Pure());
    json.Field("DtcsCodeNo_Pure", ch.DtcsCodeNo_Pure());
    json.Field("RptToneNo_Pure", ch.RptToneNo_Pure());
    json.Field("CtcssToneNo_Pure", ch.CtcssToneNo_Pure());
    json.Field("Bank_Pure", ch.Bank_Pure());
    json.Field("BankCh_Pure", ch.BankCh_Pure());
    json.Field("ModeNo_Pure", ch.ModeNo_Pure());
    json.Field("TvModeNo_Pure", ch.TvModeNo_Pure());
    json.Field("SkipM_Pure", ch.SkipM_Pure());
    json.Field("SkipT_Pure", ch.SkipT_Pure());
    json.Field("FreqOp_String", ch.FreqOp_String());
    json.EndObject();
}

// Every entry the list holds in the image (the spare memory record 500 is left out).
void WriteList(JsonWriter& json, const char* key, const clsRig_Master& master,
               std::int16_t listType) {
    json.Key(key);
    json.BeginArray();
    // The count comes from the image layout for the list type. Entries 0 .. count-1 are reached
    // through ChannelRef::OfEntry, including blank ones.
    const std::int16_t count = ChannelCodec::NumEntriesInImage(listType);
    for (std::int16_t entry = 0; entry < count; ++entry) {
        WriteChannel(json, master.Channel(ChannelRef::OfEntry(listType, entry)));
    }
    json.EndArray();
}

// Writes the band plan's version and flags as one nested object under "band_plan".
void WriteBandPlan(JsonWriter& json, const clsRig_Master& master) {
    const clsRig_Matrix& matrix = master.MatrixObj();
    json.Key("band_plan");
    json.BeginObject();
    json.Field("MtxVerNo", matrix.MtxVerNo());
    json.Field("MtxExpOn", matrix.MtxExpOn());
    json.Field("MtxCellularNg", matrix.MtxCellularNg());
    json.Field("MtxTxInh50", matrix.MtxTxInh50());
    json.Field("MtxTxInh220", matrix.MtxTxInh220());
    json.EndObject();
}

void WriteCommon(JsonWriter& json, const clsRig_Common& common) {
    json.Key("common");
    json.BeginObject();
    // The index picks both the property name and the Item, so names and values line up only while
    // kCommonNames follows the enum.
    for (int i = 0; i < clsRig_Common::kItemCount; ++i) {
        json.Field(kCommonNames[i], common.Value(static_cast<clsRig_Common::Item>(i)));
    }
    // The two texts follow after all the numeric items.
    json.Field("OpeningMessage", common.OpeningMessage());
    json.Field("Comment", common.Comment());
    json.EndObject();
}

void WriteDtmf(JsonWriter& json, clsRig_DTMF& dtmf) {
    // Eeprom_Access is called first and its return is dropped. Only then are the DTMF values read.
    static_cast<void>(dtmf.Eeprom_Access());
    json.Key("dtmf");
    json.BeginObject();
    json.Field("SelectCh", dtmf.SelectCh());
    json.Field("Speed", dtmf.Speed());
    json.Key("DTMF_MR");
    json.BeginArray();
    // The memories form one array, indexed 0 .. kMemoryCount-1 in order.
    for (std::int16_t index = 0; index < clsRig_DTMF::kMemoryCount; ++index) {
        json.Value(dtmf.DTMF_MR(index));
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

std::string JsonDumper::Dump(clsRig_Master& master) {
    std::string out;
    // 512 KiB is reserved up front so the string is not regrown over and over while every list is
    // written.
    out.reserve(512 * 1024);
    JsonWriter json(out);
    json.BeginObject();
    // The top-level key order is: radio names, band_plan, vfo, memory, scan_edge, call, tv,
    // common, dtmf.
    json.Field("RadioNameM", master.Radio().RadioNameM());
    json.Field("RadionameS", master.Radio().RadionameS());
    WriteBandPlan(json, master);
    WriteList(json, "vfo", master, ChListType::kVfo);
    WriteList(json, "memory", master, ChListType::kMemory);
    WriteList(json, "scan_edge", master, ChListType::kScanEdge);
    WriteList(json, "call", master, ChListType::kCall);
    WriteList(json, "tv", master, ChListType::kTv);
    WriteCommon(json, master.CommonObj());
    WriteDtmf(json, master.DTMFObj());
    json.EndObject();
    return out;
}
