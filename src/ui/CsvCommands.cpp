#include "ui/CsvCommands.h"

#include "base/ChListType.h"
#include "csv/ChannelCsvExport.h"
#include "csv/ChannelCsvImport.h"
#include "document/TessarnDocument.h"
#include "fileio/SafeFileWriter.h"
#include "fileio/WholeFileRead.h"
#include "model/clsRig_Master.h"
#include "ui/IUserDialogs.h"

namespace {

// The list the export writes: the one on show, all memory channels for a folder.
std::int16_t ExportSlot(std::int16_t treeIndex) {
    const std::int16_t listType = clsRig_Master::TreeKeyChListType(treeIndex);
    return listType == ChListType::kNone ? std::int16_t{-1} : treeIndex;
}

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
    if (ReadWholeFile(choice->path, text) != FileReadResult::Read) {
        dialogs_.error("The file could not be read:\\n" + choice->path);
        return;
    }
    ChannelCsvImportOptions options;
    options.skipBad = true; // the question below offers to skip them
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(document_.Master(), text, options);
    if (plan.refused || plan.rows.empty()) {
        dialogs_.error("Nothing to import from " + choice->title + ".\\n" + BoxSummary(plan));
        return;
    }
    const std::string ask = plan.errors.empty() ? "Import these channels ?"
                                                : "Import the good rows and skip the others ?";
    if (!dialogs_.question(BoxSummary(plan) + "\\n" + ask)) {
        return;
    }
    document_.Change("Import CSV", [&plan](clsRig_Master& master) {
        ChannelCsvImport::Apply(master, plan);
        return true;
    });
}

std::string CsvCommands::BoxSummary(const ChannelCsvImportPlan& plan) {
    const std::string full = plan.Summary();
    std::string text;
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < full.size()) {
        const std::size_t end = full.find('\n', start);
        if (lines > kShownIssues) {
            const std::size_t issues = plan.errors.size() + plan.warnings.size();
            text += "... and " + std::to_string(issues - kShownIssues) + " more\\n";
            break;
        }
        text += full.substr(start, end - start) + "\\n";
        ++lines;
        start = end + 1;
    }
    return text;
}
