// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CsvCommands.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "base/ChannelSlots.h"
#include "csv/ChannelCsvExport.h"
#include "csv/ChannelCsvFile.h"
#include "csv/ChannelCsvImport.h"
#include "csv/ChannelCsvImportForm.h"
#include "document/TessarnDocument.h"
#include "fileio/SafeFileWriter.h"
#include "model/clsRig_Master.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/IUserDialogs.h"

#include <utility>

namespace {

// The list the export writes: the one on show, all memory channels for a folder.
std::int16_t ExportSlot(std::int16_t list) {
    // A tree entry that is a channel list is exported as itself. Any other entry, such as a
    // folder, becomes -1, which stands for all memory channels.
    return ChannelSlots::At(list).IsList() ? list : std::int16_t{-1};
}

bool HoldsMemoryChannels(std::int16_t list) {
    const std::int16_t listType = ChannelSlots::At(list).listType;
    // -1 (all memory channels), a memory list and a bank all count as holding memory channels.
    return list < 0 || listType == ChListType::kMemory || listType == ChListType::kBank;
}

} // namespace

CsvCommands::CsvCommands(TessarnDocument& document, IUserDialogs& dialogs, ICommandWindow& window)
    : document_(document), dialogs_(dialogs), window_(window) {}

void CsvCommands::Export(const std::string& folder, const std::string& baseName) {
    const auto choice = dialogs_.saveCsvFileName(folder, baseName + ".csv");
    // A cancelled dialog or an empty path does nothing.
    if (!choice || choice->path.empty()) {
        return;
    }
    const std::int16_t slot = ExportSlot(window_.CurrentChannel().list);
    const ChannelCsvExport::Result result =
        ChannelCsvExport::Export(document_.Master(), slot, HoldsMemoryChannels(slot));
    // The export text is built in full before the file is written. A failed write is reported with
    // the path and the writer's reason, and no count is shown.
    const FileWriteResult written = SafeFileWriter().Write(choice->path, result.text);
    if (!written.ok()) {
        dialogs_.error("The file could not be written:\\n" + choice->path + "\\n" + written.reason);
        return;
    }
    // The message gives the number of rows written and the file's title as chosen in the dialog.
    dialogs_.showInformation("Export CSV", std::to_string(result.rows) + " channels written to " +
                                               choice->title + ".");
}

void CsvCommands::Import(const std::string& folder) {
    const auto choice = dialogs_.openCsvFileName(folder);
    if (!choice || choice->path.empty()) {
        return;
    }
    std::string text;
    // Read fills text; a non-empty return is the problem, which is shown with the path.
    if (const std::string problem = ChannelCsvFile::Read(choice->path, text); !problem.empty()) {
        dialogs_.error(problem + "\\n\\n" + choice->path);
        return;
    }
    // The selected memory channel, if any, is passed to the form, which builds the first plan.
    ChannelCsvImportForm form(document_.Master(), std::move(text), SelectedMemoryChannel());
    const ChannelCsvImportPlan& first = form.plan();
    // A refused plan, or one with neither rows nor errors, stops here. A plan with errors but no
    // rows still goes to the question, so the user sees its errors.
    if (first.refused || (first.rows.empty() && first.errorCount == 0)) {
        dialogs_.error("Nothing to import from " + choice->title + ".\\n" + BoxSummary(first));
        return;
    }
    // The question may change the form's options, so canImport is checked afterwards and the plan
    // is read again.
    if (!dialogs_.askCsvImport(choice->title, form) || !form.canImport()) {
        return;
    }
    const ChannelCsvImportPlan& plan = form.plan();
    // The whole import is one document change labelled "Import CSV", so one Undo reverts it. The
    // change always reports true, and the status appears only when the document accepts it.
    if (document_.Change("Import CSV", [&plan](clsRig_Master& master) {
            ChannelCsvImport::Apply(master, plan);
            return true;
        })) {
        window_.showStatus(ChannelCsvImportForm::DoneText(plan, choice->title));
    }
}

// The memory channel of the grid's current row, when the list on show holds memory channels.
std::optional<std::int16_t> CsvCommands::SelectedMemoryChannel() const {
    const ChannelRef at = window_.CurrentChannel();
    // In a memory list, the entry of the current row is the channel itself.
    if (at.ListType() == ChListType::kMemory) {
        return at.Entry();
    }
    if (at.ListType() == ChListType::kBank) {
        // In a bank, the row's slot names the channel. A slot equal to kFreeSlot gives no channel.
        const std::int16_t channel = document_.Master().Bank_Used(at.Top(), at.row);
        return channel != Banks::kFreeSlot ? std::optional<std::int16_t>(channel) : std::nullopt;
    }
    return std::nullopt;
}

std::string CsvCommands::BoxSummary(const ChannelCsvImportPlan& plan) {
    // The plan's short summary, joined with "\\n" for a message box.
    return ChannelCsvImportForm::ShortSummary(plan, "\\n");
}
