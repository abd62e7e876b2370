// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvImportForm.h"

#include <utility>

// Plans at once, so summaryText is valid right after construction. The text is kept so that each
// option change plans again from the same file.
ChannelCsvImportForm::ChannelCsvImportForm(const clsRig_Master& master, std::string text,
                                           std::optional<std::int16_t> selectedChannel)
    : master_(master), text_(std::move(text)), selectedChannel_(selectedChannel) {
    options_.skipBad = true; // the summary lists the bad rows; Import stores the others
    options_.wording = Wording();
    Replan();
}

ChannelCsvImportWording ChannelCsvImportForm::Wording() {
    ChannelCsvImportWording wording;
    // With this wording empty, error messages end at "leave the row out" rather than naming an
    // option.
    wording.skipBad = ""; // Import skips every bad row, as the question says
    wording.append = std::string("choose \"") + kFreeChannelsCaption + "\"";
    wording.offAsSimplex = std::string("tick \"") + kOffAsSimplexCaption + "\"";
    wording.bandPlanSource = "the program's settings";
    return wording;
}

void ChannelCsvImportForm::setPlacement(Placement placement) {
    // Asking for From with no selected channel is ignored; the previous placement and plan stay.
    if (placement == Placement::From && !selectedChannel_) {
        return;
    }
    options_.placement = placement;
    // from is reset to 0 for the other placements, which do not use it.
    options_.from = placement == Placement::From ? *selectedChannel_ : std::int16_t{0};
    Replan();
}

void ChannelCsvImportForm::setOffAsSimplex(bool on) {
    options_.offAsSimplex = on;
    Replan();
}

void ChannelCsvImportForm::Replan() {
    plan_ = ChannelCsvImport::Plan(master_, text_, options_);
}

std::string ChannelCsvImportForm::fromSelectedCaption() const {
    return "From the selected channel on" +
           (selectedChannel_ ? " (" + std::to_string(*selectedChannel_) + ")" : std::string());
}

std::string ChannelCsvImportForm::ShortSummary(const ChannelCsvImportPlan& plan,
                                               const std::string& lineEnd) {
    std::string text;
    // Each '\n' of the summary is replaced by lineEnd, for example "\r\n" for a control that needs
    // CRLF.
    for (const char c : plan.Summary(kShownIssues)) {
        text += c == '\n' ? lineEnd : std::string(1, c);
    }
    return text;
}

std::string ChannelCsvImportForm::DoneText(const ChannelCsvImportPlan& plan,
                                           const std::string& title) {
    const auto count = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string text =
        "Imported " + count(plan.rows.size(), "channel", "channels") + " from " + title;
    // Every planned row comes from a row read, so this unsigned difference cannot wrap. For
    // example, 12 read and 10 imported gives "Imported 10 channels from x, 2 rows skipped."
    if (const std::size_t skipped = plan.rowsRead - plan.rows.size(); skipped > 0) {
        text += ", " + count(skipped, "row skipped", "rows skipped");
    }
    if (plan.warningCount > 0) {
        text += ", " + count(plan.warningCount, "warning", "warnings");
    }
    return text + ".";
}

std::string ChannelCsvImportForm::summaryText() const {
    std::string text = ShortSummary(plan_, "\n") + "\n";
    if (!canImport()) {
        return text + "Nothing can be imported this way.\n";
    }
    // With skipBad set by the form, errors mean only the good rows would be stored, and the
    // question says so.
    return text + (plan_.errorCount == 0 ? "Import these channels ?\n"
                                         : "Import the good rows and skip the others ?\n");
}
