// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class ICommandWindow;
class IUserDialogs;
class TessarnDocument;
struct ChannelCsvImportPlan;

// File ▸ Export CSV… and Import CSV…: the channel list on show (all memory channels when the
// tree shows a folder) written as CSV, and a CSV file read into memory channels after the
// question (where the rows go, how "off" is stored, the summary of what it will do) has been
// accepted, as one undoable change "Import CSV".
class CsvCommands {
public:
    CsvCommands(TessarnDocument& document, IUserDialogs& dialogs, ICommandWindow& window);

    // Both start their file dialog in the folder; the export proposes "<baseName>.csv".
    void Export(const std::string& folder, const std::string& baseName);
    void Import(const std::string& folder);

    // The plan's counts and its first issues, for a message box (line breaks as "\\n").
    static std::string BoxSummary(const ChannelCsvImportPlan& plan);

private:
    std::optional<std::int16_t> SelectedMemoryChannel() const;

    TessarnDocument& document_;
    IUserDialogs& dialogs_;
    ICommandWindow& window_;
};
