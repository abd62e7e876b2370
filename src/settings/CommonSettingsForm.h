// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings/clsRig_Common.h"

class clsRig_Matrix;

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the "Setting" dialog shows and stores, without a widget: one control per setting,
// grouped into the three tab pages, the always-shown frame and the two text boxes.
// Load fills the controls from a record; Apply writes them back as OK does. The band-plan
// version decides which controls are shown and what the Auto Repeater and Memory Scan lists
// offer; the usable VFO bands decide which bands Memory Scan offers.
class CommonSettingsForm {
public:
    static constexpr std::size_t kBandCount = 10;
    using UsableBands = std::array<bool, kBandCount>;

    // Every control, page by page in the order the dialog lays them out.
    enum class Control : std::uint8_t {
        // page "Common"
        ScanResume,
        PauseScan,
        BeepAudio,
        Backlight,
        AutoPowerOff,
        PowerSave,
        MonitorSel,
        MicFunction,
        AutoRepeater,
        WxAlert,
        WxCh,
        OperationBeep,
        DialSpeedup,
        BusyLed,
        // page "Expand 1"
        Expand1,
        LightPosition,
        BacklightColor,
        AutoPowerOn,
        KeyLock,
        LCDContrast,
        ScanStopBeep,
        ScanStopLight,
        BandEdgeBeep,
        PTTLock,
        OpeningMessageShown,
        // page "Expand 2"
        Expand2,
        TimeOutTimer,
        ActiveChannel,
        CW,
        CWMonitor,
        BusyLockOut,
        Split,
        EurDeviation,
        // the frame beside the pages
        VfoScan,
        MemoryScan,
        RFPower,
        DialSelect,
        MemoryDisp,
        SkipScan,
        RFAttenuator,
        MemoryName,
        // the two text boxes
        OpeningMessage,
        Comment
    };
    static constexpr std::size_t kControlCount = 43;

    enum class Kind : std::uint8_t { List, Check, Text };
    // Where a control sits: tab pages 0–2, then the frame and the two text-box frames.
    enum class Place : std::uint8_t { Common, Expand1, Expand2, Frame, OpeningMessage, Comment };
    static constexpr std::size_t kPageCount = 3;

    struct Field {
        Control control;
        Kind kind;
        Place place;
        clsRig_Common::Item item; // the record's setting (Auto Repeater: the on/off one)
        const char* name;         // the property it edits; objectName suffix of the widget
    };
    static const std::array<Field, kControlCount>& Fields();
    static const Field& FieldOf(Control control);
    // "Scan Resume", "QM-12B Function", "Opening Message", "Comment", …
    static std::string Label(Control control);
    // "Common", "Expand 1", "Expand 2".
    static std::string PageCaption(std::size_t page);
    // Longest text a text box takes (6 and 16); 0 for other controls.
    static std::size_t MaxLength(Control control);

    CommonSettingsForm(std::int16_t bandPlanVersion, const UsableBands& usableBands);
    // For the band plan in use: its version and the bands its VFO offers.
    static CommonSettingsForm ForBandPlan(const clsRig_Matrix& bandPlan);

    std::int16_t BandPlanVersion() const { return version_; }
    // False for a control the version does not have (WX Alert, WX Ch, Auto Repeater).
    bool Shown(Control control) const;
    // The record setting a control stores into for this version (Auto Repeater: AutoRptJpn or
    // AutoRptUsa by version).
    clsRig_Common::Item ItemOf(Control control) const;
    // The texts a list offers, position by position; empty for check boxes and text boxes.
    std::vector<std::string> Options(Control control) const;
    // The Memory Scan value each of its list positions stands for.
    const std::vector<std::int16_t>& MemoryScanValues() const { return memoryScanValues_; }

    // Fills every control from the record (the dialog's reset).
    void Load(const clsRig_Common& record);
    // List position (-1: none) or check state (0, 1) of a list or check box.
    int Selection(Control control) const;
    void setSelection(Control control, int position);
    // Text of a text box (UTF-8); setText keeps its first MaxLength characters.
    const std::string& Text(Control control) const;
    void setText(Control control, const std::string& text);

    // Writes every control into the record, in the order OK writes them: settings the
    // version hides are left alone, except WX Alert and WX Ch, which become 0; Back Light
    // Color becomes 0 ("Green") when Light Position is "LCD"; Memory Scan stores the value
    // of its selected position.
    void Apply(clsRig_Common& record) const;

private:
    std::int16_t version_;
    UsableBands usableBands_;
    std::vector<std::int16_t> memoryScanValues_;
    std::array<int, kControlCount> selection_{};
    std::string openingMessage_;
    std::string comment_;
};
