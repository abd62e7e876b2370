/*
 * Exports the channels of the list on show to a CSV file, and imports a CSV file into the document
 * as one change. Export asks for a file name, turns the host's current tree index into a slot, has
 * ChannelCsvExport build the text and writes it through SafeFileWriter, then tells how many rows
 * went out. Import reads the file, plans the import with bad rows skipped, shows the plan's
 * summary with a question, and applies the plan only after a yes. Both stop without a message when
 * the file dialog gives no choice or an empty path.
 */
#include "ui/CsvCommands.h"

#include "base/ChListType.h"
#include "csv/ChannelCsvExport.h"
#include "csv/ChannelCsvFile.h"
#include "csv/ChannelCsvImport.h"
#include "document/TessarnDocument.h"
#include "fileio/SafeFileWriter.h"
#include "model/clsRig_Master.h"
#include "ui/IUserDialogs.h"

namespace {

// The list the export writes: the one on show, all memory channels for a folder.
std::int16_t ExportSlot(std::int16_t treeIndex) {
    // A tree entry without a channel list type (kNone) is a folder and yields -1, which the export
    // takes as all memory channels; any other entry is exported as its own list.
    const std::int16_t listType = clsRig_Master::TreeKeyChListType(treeIndex);
    return listType == ChListType::kNone ? std::int16_t{-1} : treeIndex;
}

// Slot -1 counts as memory channels, as do memory and bank lists; the export is told which kind it
// writes.
bool HoldsMemoryChannels(std::int16_t slot) {
    const std::int16_t listType = clsRig_Master::TreeKeyChListType(slot);
    return slot < 0 || listType == ChListType::kMemory || listType == ChListType::kBank;
}

} // namespace

CsvCommands::CsvCommands(TessarnDocument& document, IUserDialogs& dialogs, Host& host)
    : document_(document), dialogs_(dialogs), host_(host) {}

void CsvCommands::Export(const std::string& folder, const std::string& baseName) {
    const auto choice = dialogs_.saveCsvFileName(folder, baseName + ".csv");
    if (!choice || choice->path.empty()) {
        return;
    }
    const std::int16_t slot = ExportSlot(host_.CurTreeIndex());
    const ChannelCsvExport::Result result =
        ChannelCsvExport::Export(document_.Master(), slot, HoldsMemoryChannels(slot));
    // A failed write shows the path and the writer's reason, and no count is reported.
    const FileWriteResult written = SafeFileWriter().Write(choice->path, result.text);
    if (!written.ok()) {
        dialogs_.error("The file could not be written:\\n" + choice->path + "\\n" + written.reason);
        return;
    }
    dialogs_.showInformation("Export CSV", std::to_string(result.rows) + " channels written to " +
                                               choice->title + ".");
}

void CsvCommands::Import(const std::string& folder) {
    const auto choice = dialogs_.openCsvFileName(folder);
    if (!choice || choice->path.empty()) {
        return;
    }
    std::string text;
    // Read gives back an empty string on success; any other text is the problem shown above the
    // path.
    if (const std::string problem = ChannelCsvFile::Read(choice->path, text); !problem.empty()) {
        dialogs_.error(problem + "\\n\\n" + choice->path);
        return;
    }
    ChannelCsvImportOptions options;
    options.skipBad = true; // the question below offers to skip them
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(document_.Master(), text, options);
    // A refused plan or one with no rows changes nothing; its summary says why.
    if (plan.refused || plan.rows.empty()) {
        dialogs_.error("Nothing to import from " + choice->title + ".\\n" + BoxSummary(plan));
        return;
    }
    const std::string ask = plan.errors.empty() ? "Import these channels ?"
                                                : "Import the good rows and skip the others ?";
    if (!dialogs_.question(BoxSummary(plan) + "\\n" + ask)) {
        return;
    }
    // The plan is applied inside the document's change, labelled "Import CSV", and the lambda
    // always reports that something changed.
    document_.Change("Import CSV", [&plan](clsRig_Master& master) {
        ChannelCsvImport::Apply(master, plan);
        return true;
    });
}

std::string CsvCommands::BoxSummary(const ChannelCsvImportPlan& plan) {
    std::string text;
    // Each line break of the summary becomes the two characters backslash and n, the same form the
    // other messages here use.
    for (const char c : plan.Summary(kShownIssues)) {
        text += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return text;
}
