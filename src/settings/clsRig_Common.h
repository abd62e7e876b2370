// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/MemoryMap.h"
#include "image/clsZazEeprom.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Named access to the radio's set-mode settings, its 6-character opening message and its
// 16-character comment. The record keeps no copy: every property reads or writes the image it
// was given, so a value written is at once part of what is saved or cloned.
// Number settings are clamped into their range on both paths; a bit setting touches only its
// own bit. Texts are single-byte characters, one per image byte.
class clsRig_Common {
public:
    // Every setting, in the order of the radio's interface.
    enum class Item : std::uint8_t {
        ScanResume,
        PauseScan,
        BeepAudio,
        OperationBeep,
        Backlight,
        AutoPowerOff,
        PowerSave,
        MonitorSel,
        AutoRptJpn,
        AutoRptUsa,
        MicFunction,
        WxAlert,
        WxCh,
        LightPosition,
        BacklightColor,
        AutoPowerOn,
        KeyLock,
        LCDContrast,
        TimeOutTimer,
        ActiveChannel,
        CW,
        CWMonitor,
        VfoScan,
        MemoryScan,
        RFPower,
        RFAttenuator,
        DialSelect,
        MemoryDisp,
        BusyLed,
        DialSpeedup,
        Expand1,
        ScanStopBeep,
        ScanStopLight,
        BandEdgeBeep,
        PTTLock,
        OpeningMessage,
        Expand2,
        BusyLockOut,
        Split,
        EurDeviation,
        SkipScan,
        MemoryName
    };
    static constexpr int kItemCount = 42;
    static constexpr std::size_t kOpeningMessageLength = MemoryMap::kOpeningMessageLength;
    static constexpr std::size_t kCommentLength = MemoryMap::kCommentLength;

    // The image must outlive the record (the working image of the radio identity does).
    explicit clsRig_Common(clsZazEeprom& image) : image_(&image) {}

    // Stored value, limited to 0 … Maximum(item).
    std::int16_t Value(Item item) const;
    // Stores the value limited to 0 … Maximum(item).
    void setValue(Item item, std::int16_t value);
    static std::int16_t Maximum(Item item);
    // Caption shown beside the setting ("Scan Resume", "QM-12B Function", …).
    static std::string Label(Item item);
    // Texts of the values 0 … Maximum(item), as the dialog's list offers them.
    static std::vector<std::string> ValueTexts(Item item);
    // Text of the stored value as the dialog lists and the print-out show it; check boxes read
    // "OFF" / "ON". The band-plan version names Memory Scan value 10 ("SEL 440M" for version 5).
    std::string DisplayText(Item item, std::int16_t bandPlanVersion) const;
    // Whether radios of that band-plan version have the setting: WX Alert, WX Ch and the
    // three-way Auto Repeater only version 5, the on/off Auto Repeater versions 0 and 9.
    static bool IsOffered(Item item, std::int16_t bandPlanVersion);

    std::int16_t ScanResume_Pure() const { return Value(Item::ScanResume); }
    void setScanResume_Pure(std::int16_t v) { setValue(Item::ScanResume, v); }
    std::int16_t PauseScan_Pure() const { return Value(Item::PauseScan); }
    void setPauseScan_Pure(std::int16_t v) { setValue(Item::PauseScan, v); }
    std::int16_t BeepAudio_Pure() const { return Value(Item::BeepAudio); }
    void setBeepAudio_Pure(std::int16_t v) { setValue(Item::BeepAudio, v); }
    std::int16_t OperationBeep_Pure() const { return Value(Item::OperationBeep); }
    void setOperationBeep_Pure(std::int16_t v) { setValue(Item::OperationBeep, v); }
    std::int16_t Backlight_Pure() const { return Value(Item::Backlight); }
    void setBacklight_Pure(std::int16_t v) { setValue(Item::Backlight, v); }
    std::int16_t AutoPowerOff_Pure() const { return Value(Item::AutoPowerOff); }
    void setAutoPowerOff_Pure(std::int16_t v) { setValue(Item::AutoPowerOff, v); }
    std::int16_t PowerSave_Pure() const { return Value(Item::PowerSave); }
    void setPowerSave_Pure(std::int16_t v) { setValue(Item::PowerSave, v); }
    std::int16_t MonitorSel_Pure() const { return Value(Item::MonitorSel); }
    void setMonitorSel_Pure(std::int16_t v) { setValue(Item::MonitorSel, v); }
    std::int16_t AutoRptJpn_Pure() const { return Value(Item::AutoRptJpn); }
    void setAutoRptJpn_Pure(std::int16_t v) { setValue(Item::AutoRptJpn, v); }
    std::int16_t AutoRptUsa_Pure() const { return Value(Item::AutoRptUsa); }
    void setAutoRptUsa_Pure(std::int16_t v) { setValue(Item::AutoRptUsa, v); }
    std::int16_t MicFunction_Pure() const { return Value(Item::MicFunction); }
    void setMicFunction_Pure(std::int16_t v) { setValue(Item::MicFunction, v); }
    std::int16_t WxAlert_Pure() const { return Value(Item::WxAlert); }
    void setWxAlert_Pure(std::int16_t v) { setValue(Item::WxAlert, v); }
    std::int16_t WxCh_Pure() const { return Value(Item::WxCh); }
    void setWxCh_Pure(std::int16_t v) { setValue(Item::WxCh, v); }
    std::int16_t LightPosition_Pure() const { return Value(Item::LightPosition); }
    void setLightPosition_Pure(std::int16_t v) { setValue(Item::LightPosition, v); }
    std::int16_t BacklightColor_Pure() const { return Value(Item::BacklightColor); }
    void setBacklightColor_Pure(std::int16_t v) { setValue(Item::BacklightColor, v); }
    std::int16_t AutoPowerOn_Pure() const { return Value(Item::AutoPowerOn); }
    void setAutoPowerOn_Pure(std::int16_t v) { setValue(Item::AutoPowerOn, v); }
    std::int16_t KeyLock_Pure() const { return Value(Item::KeyLock); }
    void setKeyLock_Pure(std::int16_t v) { setValue(Item::KeyLock, v); }
    std::int16_t LCDContrast_Pure() const { return Value(Item::LCDContrast); }
    void setLCDContrast_Pure(std::int16_t v) { setValue(Item::LCDContrast, v); }
    std::int16_t TimeOutTimer_Pure() const { return Value(Item::TimeOutTimer); }
    void setTimeOutTimer_Pure(std::int16_t v) { setValue(Item::TimeOutTimer, v); }
    std::int16_t ActiveChannel_Pure() const { return Value(Item::ActiveChannel); }
    void setActiveChannel_Pure(std::int16_t v) { setValue(Item::ActiveChannel, v); }
    std::int16_t CW_Pure() const { return Value(Item::CW); }
    void setCW_Pure(std::int16_t v) { setValue(Item::CW, v); }
    std::int16_t CWMonitor_Pure() const { return Value(Item::CWMonitor); }
    void setCWMonitor_Pure(std::int16_t v) { setValue(Item::CWMonitor, v); }
    std::int16_t VfoScan_Pure() const { return Value(Item::VfoScan); }
    void setVfoScan_Pure(std::int16_t v) { setValue(Item::VfoScan, v); }
    std::int16_t MemoryScan_Pure() const { return Value(Item::MemoryScan); }
    void setMemoryScan_Pure(std::int16_t v) { setValue(Item::MemoryScan, v); }
    std::int16_t RFPower_Pure() const { return Value(Item::RFPower); }
    void setRFPower_Pure(std::int16_t v) { setValue(Item::RFPower, v); }
    std::int16_t RFAttenuator_Pure() const { return Value(Item::RFAttenuator); }
    void setRFAttenuator_Pure(std::int16_t v) { setValue(Item::RFAttenuator, v); }
    std::int16_t DialSelect_Pure() const { return Value(Item::DialSelect); }
    void setDialSelect_Pure(std::int16_t v) { setValue(Item::DialSelect, v); }
    std::int16_t MemoryDisp_Pure() const { return Value(Item::MemoryDisp); }
    void setMemoryDisp_Pure(std::int16_t v) { setValue(Item::MemoryDisp, v); }
    std::int16_t BusyLed_Pure() const { return Value(Item::BusyLed); }
    void setBusyLed_Pure(std::int16_t v) { setValue(Item::BusyLed, v); }
    std::int16_t DialSpeedup_Pure() const { return Value(Item::DialSpeedup); }
    void setDialSpeedup_Pure(std::int16_t v) { setValue(Item::DialSpeedup, v); }
    std::int16_t Expand1_Pure() const { return Value(Item::Expand1); }
    void setExpand1_Pure(std::int16_t v) { setValue(Item::Expand1, v); }
    std::int16_t ScanStopBeep_Pure() const { return Value(Item::ScanStopBeep); }
    void setScanStopBeep_Pure(std::int16_t v) { setValue(Item::ScanStopBeep, v); }
    std::int16_t ScanStopLight_Pure() const { return Value(Item::ScanStopLight); }
    void setScanStopLight_Pure(std::int16_t v) { setValue(Item::ScanStopLight, v); }
    std::int16_t BandEdgeBeep_Pure() const { return Value(Item::BandEdgeBeep); }
    void setBandEdgeBeep_Pure(std::int16_t v) { setValue(Item::BandEdgeBeep, v); }
    std::int16_t PTTLock_pure() const { return Value(Item::PTTLock); }
    void setPTTLock_pure(std::int16_t v) { setValue(Item::PTTLock, v); }
    std::int16_t OpeningMessage_Pure() const { return Value(Item::OpeningMessage); }
    void setOpeningMessage_Pure(std::int16_t v) { setValue(Item::OpeningMessage, v); }
    std::int16_t Expand2_Pure() const { return Value(Item::Expand2); }
    void setExpand2_Pure(std::int16_t v) { setValue(Item::Expand2, v); }
    std::int16_t BusyLockOut_Pure() const { return Value(Item::BusyLockOut); }
    void setBusyLockOut_Pure(std::int16_t v) { setValue(Item::BusyLockOut, v); }
    std::int16_t Split_Pure() const { return Value(Item::Split); }
    void setSplit_Pure(std::int16_t v) { setValue(Item::Split, v); }
    std::int16_t EurDeviation_Pure() const { return Value(Item::EurDeviation); }
    void setEurDeviation_Pure(std::int16_t v) { setValue(Item::EurDeviation, v); }
    std::int16_t SkipScan_Pure() const { return Value(Item::SkipScan); }
    void setSkipScan_Pure(std::int16_t v) { setValue(Item::SkipScan, v); }
    std::int16_t MemoryName_Pure() const { return Value(Item::MemoryName); }
    void setMemoryName_Pure(std::int16_t v) { setValue(Item::MemoryName, v); }

    // Upper-case letters, digits and + - = * / ( ) : . space and the double quote; lower-case
    // letters are shown and stored in upper case, anything else as a space. The setters take
    // typed UTF-8 text and store its first 6 (16) characters, one byte each, as
    // RadioText::NameCharacters (CommentCharacters) converts them, space-padded.
    std::string OpeningMessage() const;
    void setOpeningMessage(const std::string& text);
    // Printable ASCII; any other byte is shown as a space.
    std::string Comment() const;
    void setComment(const std::string& text);

private:
    clsZazEeprom* image_;
};
