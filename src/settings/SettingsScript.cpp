// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsScript.h"

#include "base/RadioText.h"
#include "base/ShownText.h"

#include <algorithm>
#include <cctype>

namespace {

using Control = CommonSettingsForm::Control;
using Kind = CommonSettingsForm::Kind;
using Item = clsRig_Common::Item;

constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";
// The characters a memory value may contain, checked before the record's filter runs; anything
// else refuses the assignment.
constexpr const char* kDtmfTyped = "0123456789ABCDEFabcdef*#";

// Lower case without spaces: "5sec" names "5 sec", "duplex&tone" names "Duplex & Tone".
std::string Folded(const std::string& text) {
    std::string folded;
    for (const char c : text) {
        // Only the space character is removed; tabs and other white space still take part in the
        // match.
        if (c != ' ') {
            folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return folded;
}

// Case-insensitive but exact in length and spacing, unlike Folded: "scanresume" does not match
// "Scan Resume".
bool SameLabel(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns the first option whose folded text equals the folded value, so "5SEC" finds "5 sec".
std::optional<int> PositionOf(const std::vector<std::string>& options, const std::string& value) {
    const std::string wanted = Folded(value);
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (Folded(options[i]) == wanted) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& options) {
    std::string text;
    for (const std::string& option : options) {
        // Options are joined with " | " and nothing at either end; an empty list gives an empty
        // string.
        text += (text.empty() ? "" : " | ") + option;
    }
    return text;
}

std::string Quoted(const std::string& text) {
    return ShownText::Quoted(text);
}

std::string MemoryLabel(std::int16_t index) {
    return "D" + std::to_string(index);
}

} // namespace

SettingsScript::SettingsScript(CommonSettingsForm& common, DtmfForm& dtmf)
    : common_(&common), dtmf_(&dtmf) {}

// Rows follow the form's table, skipping controls the version hides, then Channel Selection, Speed
// and the ten memories.
std::vector<SettingsScript::Row> SettingsScript::List() const {
    std::vector<Row> rows;
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        if (!common_->Shown(field.control)) {
            continue;
        }
        Row row;
        // The opening message's check box shares its label with the text box.
        row.label = field.control == Control::OpeningMessageShown
                        ? field.name
                        : CommonSettingsForm::Label(field.control);
        // Auto Repeater names the record property of the item this version uses, not the table's
        // name.
        row.property =
            field.control == Control::AutoRepeater
                ? (common_->ItemOf(field.control) == Item::AutoRptUsa ? "AutoRptUsa_Pure"
                                                                      : "AutoRptJpn_Pure")
                : field.name;
        const int selection = common_->Selection(field.control);
        switch (field.kind) {
        case Kind::List: {
            const std::vector<std::string> options = common_->Options(field.control);
            // A selection of -1 turns into a huge size, so the selection >= 0 test is what keeps
            // it from indexing the options.
            const auto position = static_cast<std::size_t>(selection);
            row.value = selection >= 0 && position < options.size() ? options[position] : "";
            row.accepts = Joined(options);
            break;
        }
        case Kind::Check:
            // Any nonzero state reads as ON.
            row.value = selection != 0 ? kOn : kOff;
            row.accepts = "ON | OFF";
            break;
        case Kind::Text:
            row.value = common_->Text(field.control);
            row.accepts = "text of up to " +
                          std::to_string(CommonSettingsForm::MaxLength(field.control)) +
                          " characters";
            break;
        }
        rows.push_back(row);
    }
    // Channel and speed are shown by indexing the option tables with the form's stored positions.
    rows.push_back({"Channel Selection", "SelectCh",
                    DtmfForm::ChannelOptions()[static_cast<std::size_t>(dtmf_->SelectCh())],
                    Joined(DtmfForm::ChannelOptions())});
    rows.push_back({"Speed", "Speed",
                    DtmfForm::SpeedOptions()[static_cast<std::size_t>(dtmf_->Speed())],
                    Joined(DtmfForm::SpeedOptions())});
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        rows.push_back({MemoryLabel(i), "DTMF_MR(" + std::to_string(i) + ")",
                        DtmfForm::ShownDigits(dtmf_->Digits(i)),
                        "up to 16 digits of 0-9, A-D, * and #"});
    }
    return rows;
}

std::optional<SettingsScript::Target> SettingsScript::Find(const std::string& label) const {
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        // The check box is matched only by its property name because its label is the text box's,
        // so "Opening Message" finds the text box.
        const bool byLabel = field.control != Control::OpeningMessageShown &&
                             SameLabel(label, CommonSettingsForm::Label(field.control));
        // Form fields are tried before the DTMF names, so a form label equal to "Speed" would win
        // over the DTMF speed.
        if (byLabel || SameLabel(label, field.name)) {
            return Target{field.control, std::nullopt};
        }
    }
    // The two Auto Repeater property names carry an explicit item, which AssignCommon checks
    // against the version.
    if (SameLabel(label, "AutoRptJpn_Pure")) {
        return Target{Control::AutoRepeater, Item::AutoRptJpn};
    }
    if (SameLabel(label, "AutoRptUsa_Pure")) {
        return Target{Control::AutoRepeater, Item::AutoRptUsa};
    }
    if (SameLabel(label, "Channel Selection") || SameLabel(label, "SelectCh")) {
        return Target{std::nullopt, std::nullopt, Dtmf::Channel};
    }
    if (SameLabel(label, "Speed")) {
        return Target{std::nullopt, std::nullopt, Dtmf::Speed};
    }
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        if (SameLabel(label, MemoryLabel(i)) ||
            SameLabel(label, "DTMF_MR(" + std::to_string(i) + ")")) {
            return Target{std::nullopt, std::nullopt, Dtmf::Memory, i};
        }
    }
    return std::nullopt;
}

bool SettingsScript::Assign(const std::string& assignment) {
    // Splits at the first "=", so the value may itself contain "="; the label is not trimmed, so
    // "Scan Resume =x" looks for "Scan Resume ".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        return Fail(Quoted(assignment) + " is not LABEL=VALUE");
    }
    const std::string label = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    const std::optional<Target> target = Find(label);
    if (!target) {
        return Fail("no setting is labelled " + Quoted(label));
    }
    // A target with a control is a form setting; one without is a DTMF setting.
    return target->control ? AssignCommon(*target, label, value)
                           : AssignDtmf(*target, label, value);
}

bool SettingsScript::AssignCommon(const Target& target, const std::string& label,
                                  const std::string& value) {
    const Control control = *target.control;
    // An explicit item must be the one the version uses: "AutoRptJpn_Pure=…" is refused where the
    // version offers the USA item.
    const bool otherItem = target.item && *target.item != common_->ItemOf(control);
    if (!common_->Shown(control) || otherItem) {
        return Fail(Quoted(label) + " is not a setting of band-plan version " +
                    std::to_string(common_->BandPlanVersion()));
    }
    switch (CommonSettingsForm::FieldOf(control).kind) {
    case Kind::List: {
        const std::vector<std::string> options = common_->Options(control);
        // Values match the offered texts after folding case and spaces.
        const std::optional<int> position = PositionOf(options, value);
        if (!position) {
            return Fail(Quoted(value) + " is not a value of " + Quoted(label) +
                        "; it takes: " + Joined(options));
        }
        common_->setSelection(control, *position);
        break;
    }
    case Kind::Check: {
        // The list is ordered OFF, ON, so the position found is the check state: OFF gives 0 and
        // ON gives 1.
        const std::optional<int> position = PositionOf({kOff, kOn}, value);
        if (!position) {
            return Fail(Quoted(label) + " takes ON or OFF, not " + Quoted(value));
        }
        common_->setSelection(control, *position);
        break;
    }
    case Kind::Text:
        // Counts characters, not bytes, and refuses over-long text rather than letting setText cut
        // it.
        if (const std::size_t count = RadioText::CharacterCount(value);
            count > CommonSettingsForm::MaxLength(control)) {
            return Fail(Quoted(label) + " takes at most " +
                        std::to_string(CommonSettingsForm::MaxLength(control)) +
                        " characters, not " + std::to_string(count));
        }
        common_->setText(control, value);
        break;
    }
    // Set only after a value was accepted; a failed assignment leaves it as it was.
    commonAssigned_ = true;
    return true;
}

bool SettingsScript::AssignDtmf(const Target& target, const std::string& label,
                                const std::string& value) {
    if (target.dtmf == Dtmf::Memory) {
        // Refused before the record's filter, so an illegal character fails the assignment instead
        // of being dropped silently.
        if (value.find_first_not_of(kDtmfTyped) != std::string::npos) {
            return Fail(Quoted(value) + " is not a DTMF number for " + Quoted(label) +
                        "; it takes the digits 0-9, A-D, * and #");
        }
        // The limit is checked on the typed length, which equals the digit count because only
        // single-byte characters got this far.
        if (value.size() > clsRig_DTMF::kMaxDigits) {
            return Fail(Quoted(label) + " takes at most 16 digits, not " +
                        std::to_string(value.size()));
        }
        // setDigits still passes the text through the record's filter, which stores "*" and "#" as
        // the record keeps them.
        dtmf_->setDigits(target.memory, value);
    } else {
        const bool channel = target.dtmf == Dtmf::Channel;
        const std::vector<std::string> options =
            channel ? DtmfForm::ChannelOptions() : DtmfForm::SpeedOptions();
        const std::optional<int> position = PositionOf(options, value);
        if (!position) {
            return Fail(Quoted(value) + " is not a value of " + Quoted(label) +
                        "; it takes: " + Joined(options));
        }
        if (channel) {
            // The position comes from the same option list the setter clamps against.
            dtmf_->setSelectCh(*position);
        } else {
            dtmf_->setSpeed(*position);
        }
    }
    dtmfAssigned_ = true;
    return true;
}

// Keeps only the latest reason and returns false, so callers can return its result directly.
bool SettingsScript::Fail(const std::string& reason) {
    error_ = reason;
    return false;
}
