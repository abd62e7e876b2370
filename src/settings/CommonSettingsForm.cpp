// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CommonSettingsForm.h"

#include "base/RadioText.h"
#include "base/Rig_Table.h"
#include "base/TextTrim.h"
#include "channel/clsRig_Matrix.h"

#include <algorithm>

namespace {

using Control = CommonSettingsForm::Control;
using Kind = CommonSettingsForm::Kind;
using Place = CommonSettingsForm::Place;
using Item = clsRig_Common::Item;

// The band-plan version whose Memory Scan list shows "SEL 440M" at value 10 in place of the text
// the record gives for that value.
constexpr std::int16_t kVersionWithWeather = 5;
// Memory Scan values: 0 for all and 1 for bank, then band b is stored as 2 + b, so band 3 is
// stored as 5.
constexpr std::int16_t kMemoryScanAll = 0;
constexpr std::int16_t kMemoryScanBank = 1;
constexpr std::int16_t kMemoryScanFirstBand = 2;
// Index of value 10 in the Memory Scan texts, which is band 8 (10 − 2).
constexpr std::size_t kMemoryScan440 = 10;

// In the order of CommonSettingsForm::Control.
constexpr std::array<CommonSettingsForm::Field, CommonSettingsForm::kControlCount> kFields = {{
    {Control::ScanResume, Kind::List, Place::Common, Item::ScanResume, "ScanResume_Pure"},
    {Control::PauseScan, Kind::List, Place::Common, Item::PauseScan, "PauseScan_Pure"},
    {Control::BeepAudio, Kind::List, Place::Common, Item::BeepAudio, "BeepAudio_Pure"},
    {Control::Backlight, Kind::List, Place::Common, Item::Backlight, "Backlight_Pure"},
    {Control::AutoPowerOff, Kind::List, Place::Common, Item::AutoPowerOff, "AutoPowerOff_Pure"},
    {Control::PowerSave, Kind::List, Place::Common, Item::PowerSave, "PowerSave_Pure"},
    {Control::MonitorSel, Kind::List, Place::Common, Item::MonitorSel, "MonitorSel_Pure"},
    {Control::MicFunction, Kind::List, Place::Common, Item::MicFunction, "MicFunction_Pure"},
    {Control::AutoRepeater, Kind::List, Place::Common, Item::AutoRptJpn, "AutoRepeater"},
    {Control::WxAlert, Kind::List, Place::Common, Item::WxAlert, "WxAlert_Pure"},
    {Control::WxCh, Kind::List, Place::Common, Item::WxCh, "WxCh_Pure"},
    {Control::OperationBeep, Kind::Check, Place::Common, Item::OperationBeep, "OperationBeep_Pure"},
    {Control::DialSpeedup, Kind::Check, Place::Common, Item::DialSpeedup, "DialSpeedup_Pure"},
    {Control::BusyLed, Kind::Check, Place::Common, Item::BusyLed, "BusyLed_Pure"},
    {Control::Expand1, Kind::Check, Place::Expand1, Item::Expand1, "Expand1_Pure"},
    {Control::LightPosition, Kind::List, Place::Expand1, Item::LightPosition, "LightPosition_Pure"},
    {Control::BacklightColor, Kind::List, Place::Expand1, Item::BacklightColor,
     "BacklightColor_Pure"},
    {Control::AutoPowerOn, Kind::List, Place::Expand1, Item::AutoPowerOn, "AutoPowerOn_Pure"},
    {Control::KeyLock, Kind::List, Place::Expand1, Item::KeyLock, "KeyLock_Pure"},
    {Control::LCDContrast, Kind::List, Place::Expand1, Item::LCDContrast, "LCDContrast_Pure"},
    {Control::ScanStopBeep, Kind::Check, Place::Expand1, Item::ScanStopBeep, "ScanStopBeep_Pure"},
    {Control::ScanStopLight, Kind::Check, Place::Expand1, Item::ScanStopLight,
     "ScanStopLight_Pure"},
    {Control::BandEdgeBeep, Kind::Check, Place::Expand1, Item::BandEdgeBeep, "BandEdgeBeep_Pure"},
    {Control::PTTLock, Kind::Check, Place::Expand1, Item::PTTLock, "PTTLock_pure"},
    {Control::OpeningMessageShown, Kind::Check, Place::Expand1, Item::OpeningMessage,
     "OpeningMessage_Pure"},
    {Control::Expand2, Kind::Check, Place::Expand2, Item::Expand2, "Expand2_Pure"},
    {Control::TimeOutTimer, Kind::List, Place::Expand2, Item::TimeOutTimer, "TimeOutTimer_Pure"},
    {Control::ActiveChannel, Kind::List, Place::Expand2, Item::ActiveChannel, "ActiveChannel_Pure"},
    {Control::CW, Kind::List, Place::Expand2, Item::CW, "CW_Pure"},
    {Control::CWMonitor, Kind::Check, Place::Expand2, Item::CWMonitor, "CWMonitor_Pure"},
    {Control::BusyLockOut, Kind::Check, Place::Expand2, Item::BusyLockOut, "BusyLockOut_Pure"},
    {Control::Split, Kind::Check, Place::Expand2, Item::Split, "Split_Pure"},
    {Control::EurDeviation, Kind::Check, Place::Expand2, Item::EurDeviation, "EurDeviation_Pure"},
    {Control::VfoScan, Kind::List, Place::Frame, Item::VfoScan, "VfoScan_Pure"},
    {Control::MemoryScan, Kind::List, Place::Frame, Item::MemoryScan, "MemoryScan_Pure"},
    {Control::RFPower, Kind::List, Place::Frame, Item::RFPower, "RFPower_Pure"},
    {Control::DialSelect, Kind::List, Place::Frame, Item::DialSelect, "DialSelect_Pure"},
    {Control::MemoryDisp, Kind::List, Place::Frame, Item::MemoryDisp, "MemoryDisp_Pure"},
    {Control::SkipScan, Kind::Check, Place::Frame, Item::SkipScan, "SkipScan_Pure"},
    {Control::RFAttenuator, Kind::Check, Place::Frame, Item::RFAttenuator, "RFAttenuator_Pure"},
    {Control::MemoryName, Kind::Check, Place::Frame, Item::MemoryName, "MemoryName_Pure"},
    {Control::OpeningMessage, Kind::Text, Place::OpeningMessage, Item::OpeningMessage,
     "OpeningMessage"},
    {Control::Comment, Kind::Text, Place::Comment, Item::OpeningMessage, "Comment"},
}};

// The order in which OK writes the controls. Back Light Color follows Light Position because
// it reads the stored position back.
constexpr std::array<Control, CommonSettingsForm::kControlCount> kApplyOrder = {
    Control::ScanResume,
    Control::PauseScan,
    Control::BeepAudio,
    Control::Backlight,
    Control::AutoPowerOff,
    Control::PowerSave,
    Control::MonitorSel,
    Control::AutoRepeater,
    Control::WxAlert,
    Control::WxCh,
    Control::MicFunction,
    Control::LightPosition,
    Control::BacklightColor,
    Control::AutoPowerOn,
    Control::KeyLock,
    Control::LCDContrast,
    Control::TimeOutTimer,
    Control::ActiveChannel,
    Control::CW,
    Control::VfoScan,
    Control::MemoryScan,
    Control::RFPower,
    Control::DialSelect,
    Control::MemoryDisp,
    Control::OperationBeep,
    Control::BusyLed,
    Control::DialSpeedup,
    Control::Expand1,
    Control::ScanStopBeep,
    Control::ScanStopLight,
    Control::BandEdgeBeep,
    Control::PTTLock,
    Control::OpeningMessageShown,
    Control::Expand2,
    Control::CWMonitor,
    Control::BusyLockOut,
    Control::Split,
    Control::EurDeviation,
    Control::SkipScan,
    Control::RFAttenuator,
    Control::MemoryName,
    Control::OpeningMessage,
    Control::Comment,
};

// The enum's underlying value indexes both kFields and selection_, so kFields must list the
// controls in exactly the enum's order.
std::size_t IndexOf(Control control) {
    return static_cast<std::size_t>(control);
}

} // namespace

// The whole table in Control order, which is also the order the script lists rows.
const std::array<CommonSettingsForm::Field, CommonSettingsForm::kControlCount>&
CommonSettingsForm::Fields() {
    return kFields;
}

const CommonSettingsForm::Field& CommonSettingsForm::FieldOf(Control control) {
    return kFields[IndexOf(control)];
}

// The two text boxes get fixed labels because the Comment row carries Item::OpeningMessage, so
// asking the record for its label would give the opening message's label instead.
std::string CommonSettingsForm::Label(Control control) {
    if (control == Control::OpeningMessage) {
        return "Opening Message";
    }
    if (control == Control::Comment) {
        return "Comment";
    }
    return clsRig_Common::Label(FieldOf(control).item);
}

// A page number of 3 or more gets an empty caption rather than an error.
std::string CommonSettingsForm::PageCaption(std::size_t page) {
    static const std::array<const char*, kPageCount> captions = {"Common", "Expand 1", "Expand 2"};
    return page < captions.size() ? captions[page] : "";
}

// Any control that is not a text box gets 0, which setText turns into storing nothing.
std::size_t CommonSettingsForm::MaxLength(Control control) {
    switch (control) {
    case Control::OpeningMessage:
        return clsRig_Common::kOpeningMessageLength;
    case Control::Comment:
        return clsRig_Common::kCommentLength;
    default:
        return 0;
    }
}

// Builds the Memory Scan position-to-value list: positions 0 and 1 always hold all and bank, then
// one position per usable band in band order; with bands 0 and 4 usable the list is {0, 1, 2, 6},
// so position 3 stands for value 6.
CommonSettingsForm::CommonSettingsForm(std::int16_t bandPlanVersion, const UsableBands& usableBands)
    : version_(bandPlanVersion), usableBands_(usableBands) {
    memoryScanValues_ = {kMemoryScanAll, kMemoryScanBank};
    for (std::size_t band = 0; band < kBandCount; ++band) {
        if (usableBands_[band]) {
            memoryScanValues_.push_back(
                static_cast<std::int16_t>(kMemoryScanFirstBand + static_cast<int>(band)));
        }
    }
}

// Asks the band plan about each band 0 … 9 in turn; its version decides what is shown.
CommonSettingsForm CommonSettingsForm::ForBandPlan(const clsRig_Matrix& bandPlan) {
    UsableBands usable{};
    for (std::size_t band = 0; band < kBandCount; ++band) {
        usable[band] = bandPlan.VfoAppear(static_cast<std::int16_t>(band));
    }
    return CommonSettingsForm(bandPlan.MtxVerNo(), usable);
}

// Auto Repeater is shown when the version offers either the Japan or the USA item; WX Alert and WX
// Ch follow their own items; every other control is shown in every version.
bool CommonSettingsForm::Shown(Control control) const {
    switch (control) {
    case Control::AutoRepeater:
        return clsRig_Common::IsOffered(Item::AutoRptJpn, version_) ||
               clsRig_Common::IsOffered(Item::AutoRptUsa, version_);
    case Control::WxAlert:
    case Control::WxCh:
        return clsRig_Common::IsOffered(FieldOf(control).item, version_);
    default:
        return true;
    }
}

clsRig_Common::Item CommonSettingsForm::ItemOf(Control control) const {
    // The USA item wins whenever the version offers it, even if the Japan item is offered too.
    if (control == Control::AutoRepeater && clsRig_Common::IsOffered(Item::AutoRptUsa, version_)) {
        return Item::AutoRptUsa;
    }
    return FieldOf(control).item;
}

std::vector<std::string> CommonSettingsForm::Options(Control control) const {
    const Field& field = FieldOf(control);
    // Check boxes, text boxes and hidden lists offer nothing, so callers get an empty list.
    if (field.kind != Kind::List || !Shown(control)) {
        return {};
    }
    std::vector<std::string> texts = clsRig_Common::ValueTexts(ItemOf(control));
    if (control != Control::MemoryScan) {
        return texts;
    }
    // The text is replaced before positions are picked, so with band 8 usable its position shows
    // "SEL 440M".
    if (version_ == kVersionWithWeather) {
        texts[kMemoryScan440] = "SEL 440M";
    }
    std::vector<std::string> offered;
    // Each offered value picks its text by value, so position i shows the text of
    // memoryScanValues_[i]; a value of 11 (band 9) needs at least 12 texts.
    for (const std::int16_t value : memoryScanValues_) {
        offered.push_back(texts[static_cast<std::size_t>(value)]);
    }
    return offered;
}

void CommonSettingsForm::Load(const clsRig_Common& record) {
    for (const Field& field : kFields) {
        int& selection = selection_[IndexOf(field.control)];
        // Text boxes and hidden controls hold selection 0; text boxes keep their text in separate
        // strings.
        if (field.kind == Kind::Text || !Shown(field.control)) {
            selection = 0;
        } else if (field.control == Control::MemoryScan) {
            // The record's value is turned into its position in the offered list; a value for a
            // band this plan does not offer falls back to position 0 (all).
            const auto found = std::find(memoryScanValues_.begin(), memoryScanValues_.end(),
                                         record.MemoryScan_Pure());
            selection = found == memoryScanValues_.end()
                            ? 0
                            : static_cast<int>(found - memoryScanValues_.begin());
        } else {
            // Other lists and check boxes take the stored value directly, so a list position
            // equals the stored value and a check state is 0 or 1.
            selection = record.Value(ItemOf(field.control));
        }
    }
    openingMessage_ = record.OpeningMessage();
    // Only the comment is trimmed on the right; the opening message is kept as the record holds
    // it.
    comment_ = TextTrim::Right(record.Comment());
}

int CommonSettingsForm::Selection(Control control) const {
    return selection_[IndexOf(control)];
}

// No range check here: Apply maps an out-of-list Memory Scan position to all, and other controls
// store the position as given.
void CommonSettingsForm::setSelection(Control control, int position) {
    selection_[IndexOf(control)] = position;
}

const std::string& CommonSettingsForm::Text(Control control) const {
    // Any control other than Comment, including a list or check box, returns the opening message.
    return control == Control::Comment ? comment_ : openingMessage_;
}

void CommonSettingsForm::setText(Control control, const std::string& text) {
    // The text is cut to MaxLength characters, so a non-text control gets an empty string, which
    // is then not stored.
    const std::string limited = RadioText::FirstCharacters(text, MaxLength(control));
    if (control == Control::Comment) {
        comment_ = limited;
    } else if (control == Control::OpeningMessage) {
        openingMessage_ = limited;
    }
}

void CommonSettingsForm::Apply(clsRig_Common& record) const {
    // Walks kApplyOrder, not the table order, so Light Position is stored before Back Light Color
    // reads it.
    for (const Control control : kApplyOrder) {
        const int selection = Selection(control);
        // A selection is stored as a 16-bit value; -1 (no position) becomes -1.
        const auto value = static_cast<std::int16_t>(selection);
        switch (control) {
        case Control::AutoRepeater:
            // A hidden Auto Repeater leaves the record's setting as it was.
            if (Shown(control)) {
                record.setValue(ItemOf(control), value);
            }
            break;
        case Control::WxAlert:
        case Control::WxCh:
            // Hidden weather settings are forced to 0 rather than left as loaded.
            record.setValue(ItemOf(control), Shown(control) ? value : 0);
            break;
        case Control::BacklightColor:
            // Reads the Light Position just written by this loop: with position 0 the colour is
            // stored as 0 whatever the list shows, otherwise the selection is stored.
            record.setBacklightColor_Pure(record.LightPosition_Pure() == 0 ? 0 : value);
            break;
        case Control::MemoryScan: {
            // A selection of -1 or beyond the list (for example 5 with four offered positions)
            // stores all.
            const bool inList =
                selection >= 0 && static_cast<std::size_t>(selection) < memoryScanValues_.size();
            record.setMemoryScan_Pure(
                inList ? memoryScanValues_[static_cast<std::size_t>(selection)] : kMemoryScanAll);
            break;
        }
        case Control::OpeningMessage:
            record.setOpeningMessage(openingMessage_);
            break;
        case Control::Comment:
            // Trimmed again because setText keeps trailing spaces the user typed.
            record.setComment(TextTrim::Right(comment_));
            break;
        default:
            // Check boxes come here too, storing their 0 or 1 state as the value.
            record.setValue(ItemOf(control), value);
            break;
        }
    }
}
