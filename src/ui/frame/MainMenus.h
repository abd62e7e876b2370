// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

// The main window's menu bar. Every menu carries its array name as objectName ("mnuFile",
// "mnuClone", "mnuOptPresetTV", ...) and every entry the array name, "_" and its index
// ("mnuFile_1", "mnuClone_3", "mnuCom_2"), so commands and tests find them by name.
class MainMenus {
public:
    // Builds the menus into the window's menu bar. Entries are created unconnected.
    static void build(QMainWindow& window);
    // The entry with that array name and index, or nullptr.
    static QAction* entry(const QMainWindow& window, const QString& menu, int index);
    // The objectName of an entry.
    static QString entryName(const QString& menu, int index);

    // Entry counts and fixed indices.
    static constexpr int kRecentFirst = 7; // File 7–10
    static constexpr int kRecentCount = 4;
    static constexpr int kPrintPreview = 13; // File 13 and 14, after Print
    static constexpr int kExportPdf = 14;
    static constexpr int kPresetTvCount = 18;
    static constexpr int kWriteVerify = 5; // Clone 5, after Write
    static constexpr int kExportCsv = 15;  // File 15 and 16, after Export PDF
    static constexpr int kImportCsv = 16;
    static constexpr int kCompareWith = 17; // File 17 and 18, after Import CSV
    static constexpr int kOpenBackup = 18;
    // Edit 11–16 after the entries 0–10 (8–10 are Undo and Redo); Sort is a submenu
    // ("mnuEditSort_0" … "_2": by frequency, name, tone).
    static constexpr int kCut = 11;
    static constexpr int kRemoveFromBank = 12;
    static constexpr int kSetField = 13;
    static constexpr int kMoveUp = 14;
    static constexpr int kMoveDown = 15;
    static constexpr int kSort = 16;
};
