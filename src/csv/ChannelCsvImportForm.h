// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv/ChannelCsvImport.h"

#include <cstdint>
#include <optional>
#include <string>

class clsRig_Master;

// The window's question before a CSV import: where the rows go (by the file's Location, from
// the selected memory channel on, or into the free channels) and whether Duplex "off" rows in
// the bands the radio transmits in are stored as simplex. Every change of a choice plans the
// import again, so the summary shown is always the plan that Import would store. Bad rows are
// always skipped; the summary lists them.
class ChannelCsvImportForm {
public:
    using Placement = ChannelCsvImportOptions::Placement;

    // text is the CSV file; selectedChannel the memory channel of the grid's current row, when
    // it shows one.
    ChannelCsvImportForm(const clsRig_Master& master, std::string text,
                         std::optional<std::int16_t> selectedChannel);

    Placement placement() const { return options_.placement; }
    // From is taken only when a memory channel is selected.
    void setPlacement(Placement placement);
    bool fromSelectedOffered() const { return selectedChannel_.has_value(); }
    std::optional<std::int16_t> selectedChannel() const { return selectedChannel_; }

    bool offAsSimplex() const { return options_.offAsSimplex; }
    void setOffAsSimplex(bool on);

    const ChannelCsvImportPlan& plan() const { return plan_; }
    bool canImport() const { return plan_.CanApply(); }
    // The plan's counts and its first issues, then the question, lines ended by "\n".
    std::string summaryText() const;

    // Captions of the choices.
    static constexpr const char* kByLocationCaption = "By the file's Location column";
    std::string fromSelectedCaption() const; // "From the selected channel on (12)"
    static constexpr const char* kFreeChannelsCaption = "Into the free channels";
    static constexpr const char* kOffAsSimplexCaption =
        "Store Duplex \"off\" as simplex also where the radio transmits";

    // How the plan's reasons name this dialog's choices, not the command line's options.
    static ChannelCsvImportWording Wording();

    // Issues listed before the rest is only counted.
    static constexpr std::size_t kShownIssues = 15;
    // The plan's line of counts and its first issues, each line ended by lineEnd.
    static std::string ShortSummary(const ChannelCsvImportPlan& plan, const std::string& lineEnd);
    // Said when the plan has been imported from the file of that title: "Imported 12 channels
    // from list.csv, 2 rows skipped, 1 warning."
    static std::string DoneText(const ChannelCsvImportPlan& plan, const std::string& title);

private:
    void Replan();

    const clsRig_Master& master_;
    std::string text_;
    std::optional<std::int16_t> selectedChannel_;
    ChannelCsvImportOptions options_;
    ChannelCsvImportPlan plan_;
};
