// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CompareCommand.h"

#include "clonefile/CloneFileResult.h"
#include "compare/ImageComparison.h"
#include "document/TessarnDocument.h"
#include "model/SpokenText.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/frmCompare.h"

#include <QMainWindow>

#include <vector>

CompareCommand::CompareCommand(TessarnDocument& document, IUserDialogs& dialogs,
                               ICommandWindow& window)
    : document_(document), dialogs_(dialogs), window_(window) {}

CompareCommand::~CompareCommand() = default;

// When no file is chosen, nothing happens.
void CompareCommand::Run(const std::string& folder) {
    const std::optional<IUserDialogs::FileChoice> choice = dialogs_.openFileName(folder);
    if (!choice) {
        return;
    }
    std::int16_t code = 0;
    const std::vector<ImageDifference> differences =
        ImageComparison::CompareWithFile(document_.Master(), choice->path, code);
    // CompareWithFile reports through code. Anything other than kOk gives a warning and no list,
    // whatever differences came back.
    if (code != CloneFileResult::kOk) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, FileErrorText(code, choice->path));
        return;
    }
    std::vector<std::string> lines;
    std::vector<std::string> spoken;
    // Each difference gives a display line and a spoken form of that same line, so both vectors
    // keep the same order.
    for (const ImageDifference& difference : differences) {
        lines.push_back(difference.Text());
        spoken.push_back(SpokenText::Line(lines.back()));
    }
    // With no differences, the list shows one line, kSameText, and spoken stays empty.
    if (lines.empty()) {
        lines.push_back(kSameText);
    }
    // Replacing shown_ destroys the list shown before; the new one is parented to the main window.
    shown_ = std::make_unique<frmCompare>(choice->title, lines, &window_.window(), spoken);
    shown_->show();
}
