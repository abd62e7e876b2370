#include "csv/ChannelCsvImportForm.h"

#include <utility>

ChannelCsvImportForm::ChannelCsvImportForm(const clsRig_Master& master, std::string text,
                                           std::optional<std::int16_t> selectedChannel)
    : master_(master), text_(std::move(text)), selectedChannel_(selectedChannel) {
    options_.skipBad = true; // the summary lists the bad rows; Import stores the others
    Replan();
}

void ChannelCsvImportForm::setPlacement(Placement placement) {
    if (placement == Placement::From && !selectedChannel_) {
        return;
    }
    options_.placement = placement;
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
    const std::string full = plan.Summary();
    std::string text;
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < full.size()) {
        const std::size_t end = full.find('\n', start);
        if (lines > kShownIssues) {
            const std::size_t issues = plan.errors.size() + plan.warnings.size();
            text += "... and " + std::to_string(issues - kShownIssues) + " more" + lineEnd;
            break;
        }
        text += full.substr(start, end - start) + lineEnd;
        ++lines;
        start = end + 1;
    }
    return text;
}

std::string ChannelCsvImportForm::summaryText() const {
    std::string text = ShortSummary(plan_, "\n") + "\n";
    if (!canImport()) {
        return text + "Nothing can be imported this way.\n";
    }
    return text + (plan_.errors.empty() ? "Import these channels ?\n"
                                        : "Import the good rows and skip the others ?\n");
}
