// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings/CommonSettingsForm.h"
#include "settings/DtmfForm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The settings of the "Setting" and "DTMF Autodial" dialogs by their labels, for scripts.
// "LABEL=VALUE" sets one control of a form as a user would: LABEL is the dialog's label or
// the setting's property name, without regard to case; VALUE is a text the list offers (case
// and spaces aside), ON or OFF for a check box, the text for a text box, digits with * and #
// for D0–D9. A setting the band-plan version hides is refused like an unknown one.
class SettingsScript {
public:
    // Both forms must be loaded and outlive the script.
    SettingsScript(CommonSettingsForm& common, DtmfForm& dtmf);

    struct Row {
        std::string label;    // what Assign takes to name the setting
        std::string property; // the record's name for it
        std::string value;    // the current value as Assign takes it
        std::string accepts;  // what it takes
    };
    // Every setting the version shows, dialog by dialog.
    std::vector<Row> List() const;

    // Sets one control; false with the reason in error() and the forms unchanged.
    [[nodiscard]] bool Assign(const std::string& assignment);
    const std::string& error() const { return error_; }

    // Whether Assign changed a control of the form, so only that form needs storing.
    bool CommonAssigned() const { return commonAssigned_; }
    bool DtmfAssigned() const { return dtmfAssigned_; }

private:
    enum class Dtmf : std::uint8_t { None, Channel, Speed, Memory };
    struct Target {
        std::optional<CommonSettingsForm::Control> control;
        std::optional<clsRig_Common::Item> item; // a property name naming one record setting
        Dtmf dtmf = Dtmf::None;
        std::int16_t memory = 0;
    };

    std::optional<Target> Find(const std::string& label) const;
    bool AssignCommon(const Target& target, const std::string& label, const std::string& value);
    bool AssignDtmf(const Target& target, const std::string& label, const std::string& value);
    bool Fail(const std::string& reason);

    CommonSettingsForm* common_;
    DtmfForm* dtmf_;
    std::string error_;
    bool commonAssigned_ = false;
    bool dtmfAssigned_ = false;
};
