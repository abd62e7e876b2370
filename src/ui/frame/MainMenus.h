// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/commands/FileCommands.h"
#include "ui/commands/MenuEntries.h"

#include <QString>

class QAction;
class QMainWindow;

// The main window's menu bar. Every menu carries its array name as objectName ("mnuFile",
// "mnuClone", "mnuOptPresetTV", ...) and every entry the array name, "_" and its index
// ("mnuFile_1", "mnuClone_3", "mnuCom_2"), as a user or a test finds them. The window and its
// command classes hold the entries themselves (MenuEntries), built once here.
class MainMenus {
public:
    // Builds the menus into the window's menu bar. Entries are created unconnected.
    explicit MainMenus(QMainWindow& window);
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    MenuEntries file;
    MenuEntries edit;
    MenuEntries editSort; // Edit ▸ Sort: by frequency, name, tone
    MenuEntries view;
    MenuEntries presetTv; // Options ▸ Preset TV CH
    MenuEntries clone;
    MenuEntries com;
    MenuEntries help;

    // The entry with that array name and index found by its objectName, or nullptr (for tests
    // and tools that reach the menus as a user does).
    static QAction* entry(const QMainWindow& window, const QString& menu, int index);
    // The objectName of an entry.
    static QString entryName(const QString& menu, int index);

    // Entry counts and fixed indices.
    static constexpr int kPrint = 5;       // File 5, then Print Preview and Export PDF at 13 and 14
    static constexpr int kRecentFirst = FileCommands::kRecentFirst; // the recent files' entries
    static constexpr int kRecentCount = FileCommands::kRecentLast - FileCommands::kRecentFirst + 1;
    static constexpr int kExit = 12;
    static constexpr int kPrintPreview = 13;
    static constexpr int kExportPdf = 14;
    static constexpr int kExportCsv = 15; // File 15 and 16, after Export PDF
    static constexpr int kImportCsv = 16;
    static constexpr int kCompareWith = 17; // File 17 and 18, after Import CSV
    static constexpr int kOpenBackup = 18;
    static constexpr int kToolbar = 3; // View 3
    static constexpr int kPresetTvCount = 18;
    static constexpr int kRead = 0; // Clone 0, 1, 5 (after Write), 3 and 4
    static constexpr int kWrite = 1;
    static constexpr int kWriteVerify = 5;
    static constexpr int kInformation = 3;
    static constexpr int kGoAdjustMode = 4;
    static constexpr int kContents = 0; // Help 0 and 2
    static constexpr int kAbout = 2;
};
