// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/MainMenus.h"

#include "clone/SerialPortChoice.h"
#include "edit/EditCommands.h"
#include "ui/commands/EditCommandsUi.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A row of a menu table. An index of -1 adds a separator. A standardKey other than kNone wins over
// the shortcut text, and an empty shortcut text gives an empty sequence, so no shortcut is set.
struct PlannedEntry {
    int index; // -1 for a separator
    const char* caption;
    QKeySequence::StandardKey standardKey;
    const char* shortcut; // used when standardKey is UnknownKey
};

constexpr auto kNone = QKeySequence::UnknownKey;

// Returns the new menu with an empty entry table, which place() fills by index.
MenuEntries addMenu(QMainWindow& window, const char* name, const char* caption) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return {menu, {}};
}

// Keeps the entry at its index in the menu's table.
void place(MenuEntries& menu, int index, QAction* action) {
    // The name is the menu's objectName, "_" and the index, e.g. "mnuFile" and 1 give "mnuFile_1".
    // The table grows with nullptr holes: placing index 5 into a table of size 3 grows it to 6,
    // leaving 3 and 4 null. Users of the table must skip nullptr, and an index is a table slot,
    // not a position in the menu.
    action->setObjectName(MainMenus::entryName(menu.menu->objectName(), index));
    if (menu.entries.size() <= static_cast<std::size_t>(index)) {
        menu.entries.resize(static_cast<std::size_t>(index) + 1, nullptr);
    }
    menu.entries[static_cast<std::size_t>(index)] = action;
}

QAction* addEntry(MenuEntries& menu, int index, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* action = menu.menu->addAction(caption);
    place(menu, index, action);
    // An empty sequence leaves the action without a shortcut.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    return action;
}

// A submenu; with an index, its entry in the parent menu is kept at that index.
MenuEntries addSubmenu(MenuEntries& parent, int index, const char* name, const char* caption) {
    QMenu* menu = parent.menu->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // Index -1 leaves the submenu's own action out of the parent's table, as the Preset TV submenu
    // is.
    if (index >= 0) {
        place(parent, index, menu->menuAction());
    }
    return {menu, {}};
}

void addEntries(MenuEntries& menu, std::initializer_list<PlannedEntry> entries) {
    for (const PlannedEntry& e : entries) {
        if (e.index < 0) {
            menu.menu->addSeparator();
            continue;
        }
        const QKeySequence key = e.standardKey != kNone
                                     ? QKeySequence(e.standardKey)
                                     : QKeySequence(QString::fromLatin1(e.shortcut));
        addEntry(menu, e.index, QString::fromUtf8(e.caption), key);
    }
}

MenuEntries buildFile(QMainWindow& window) {
    MenuEntries menu = addMenu(window, "mnuFile", "&File");
    addEntries(menu, {{0, "&New", QKeySequence::New, ""},
                      {1, "&Open...", QKeySequence::Open, ""},
                      {2, "&Save", QKeySequence::Save, ""},
                      {3, "Save &As...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kPrint, "&Print...", QKeySequence::Print, ""},
                      {MainMenus::kPrintPreview, "Print Pre&view...", kNone, ""},
                      {MainMenus::kExportPdf, "&Export PDF...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kExportCsv, "Export &CSV...", kNone, ""},
                      {MainMenus::kImportCsv, "I&mport CSV...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kCompareWith, "Compare &With...", kNone, ""},
                      {MainMenus::kOpenBackup, "Open &Backup...", kNone, ""},
                      {-1, "", kNone, ""}});
    // The recent-file entries take consecutive indices from kRecentFirst, with a placeholder
    // caption for the file commands to replace.
    for (int i = 0; i < MainMenus::kRecentCount; ++i) {
        addEntry(menu, MainMenus::kRecentFirst + i, QStringLiteral("Recent File"));
    }
    addEntries(menu, {{-1, "", kNone, ""}, {MainMenus::kExit, "E&xit", kNone, ""}});
    return menu;
}

// Two tables are built here, Edit and its Sort submenu, so both are returned through the reference
// parameters.
void buildEdit(QMainWindow& window, MenuEntries& edit, MenuEntries& sort) {
    edit = addMenu(window, "mnuEdit", "&Edit");
    addEntries(edit, {{EditCommands::kEditMemory, "&Edit Memory...", kNone, ""},
                      {-1, "", kNone, ""},
                      {EditCommandsUi::kCut, "Cu&t", kNone, "Ctrl+X"},
                      {EditCommands::kCopy, "&Copy", kNone, "Ctrl+C"},
                      {EditCommands::kPaste, "&Paste", kNone, "Ctrl+V"},
                      {-1, "", kNone, ""},
                      {EditCommands::kClear, "Clear", kNone, "Del"},
                      {EditCommands::kDelete, "Delete", kNone, ""},
                      {EditCommands::kInsert, "Insert", kNone, ""},
                      {EditCommandsUi::kRemoveFromBank, "Remove from &Bank", kNone, ""},
                      {-1, "", kNone, ""},
                      {EditCommandsUi::kSetField, "Set &Field...", kNone, ""},
                      {EditCommandsUi::kMoveUp, "&Move Up", kNone, "Ctrl+Up"},
                      {EditCommandsUi::kMoveDown, "Move Dow&n", kNone, "Ctrl+Down"}});
    sort = addSubmenu(edit, EditCommandsUi::kSort, "mnuEditSort", "S&ort");
    addEntries(
        sort,
        {{0, "by &Frequency", kNone, ""}, {1, "by &Name", kNone, ""}, {2, "by &Tone", kNone, ""}});
    // The separator before Undo is named as if it were entry kUndo-1, so entry() finds it by that
    // name. place() is not called, so the edit table does not hold it.
    edit.menu->addSeparator()->setObjectName(
        MainMenus::entryName(edit.menu->objectName(), EditCommandsUi::kUndo - 1));
    addEntry(edit, EditCommandsUi::kUndo, QStringLiteral("&Undo"),
             QKeySequence(QStringLiteral("Ctrl+Z")));
    // setShortcuts gives Redo both Ctrl+Shift+Z and Ctrl+Y.
    addEntry(edit, EditCommandsUi::kRedo, QStringLiteral("&Redo"))
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
}

MenuEntries buildView(QMainWindow& window) {
    MenuEntries menu = addMenu(window, "mnuView", "&View");
    addEntries(menu, {{0, "&DTMF Autodial...", kNone, ""},
                      {1, "&Common Setting...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kToolbar, "&Toolbar", kNone, ""}});
    // Made checkable so MenuStates::setToolbarShown can show the toolbar's state as a check mark.
    menu.at(MainMenus::kToolbar)->setCheckable(true);
    return menu;
}

MenuEntries buildOptions(QMainWindow& window) {
    // The array is sized by kPresetTvCount, so entry i of the submenu carries kPlans[i].
    static const char* const kPlans[MainMenus::kPresetTvCount] = {
        "ANGOLA",      "AUS",     "CCIR",         "CHA",         "FOT",   "FRANCE",
        "INDONESIA",   "IRELAND", "ITALY",        "IVORY COAST", "JAPAN", "MOROCCO",
        "NEW ZEALAND", "OIRT",    "SOUTH AFRICA", "TAIWAN",      "U.K.",  "USA"};
    MenuEntries options = addMenu(window, "mnuOpt", "&Options");
    // Only the Preset TV submenu's table is returned; the Options menu itself keeps no table.
    MenuEntries preset = addSubmenu(options, -1, "mnuOptPresetTV", "&Preset TV CH");
    for (int i = 0; i < MainMenus::kPresetTvCount; ++i) {
        addEntry(preset, i, QString::fromLatin1(kPlans[i]));
    }
    return preset;
}

MenuEntries buildClone(QMainWindow& window) {
    MenuEntries menu = addMenu(window, "mnuClone", "&Clone");
    addEntries(menu, {{MainMenus::kRead, "&Read <- TR", kNone, ""},
                      {MainMenus::kWrite, "&Write -> TR", kNone, ""},
                      {MainMenus::kWriteVerify, "Write and &Verify", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kInformation, "&Information", kNone, ""},
                      {MainMenus::kGoAdjustMode, "&Go Adjust Mode", kNone, ""}});
    // Go Adjust Mode starts hidden and disabled; MenuStates::AdjustClone shows and enables it
    // later.
    QAction* adjust = menu.at(MainMenus::kGoAdjustMode);
    adjust->setVisible(false);
    adjust->setEnabled(false);
    return menu;
}

MenuEntries buildCom(QMainWindow& window) {
    MenuEntries menu = addMenu(window, "mnuCom", "COM &Port");
    // The port number itself is the entry's index, so entry n is "COM n", and the "&" puts the
    // mnemonic on the number's first digit.
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        addEntry(menu, n, QStringLiteral("COM &%1").arg(n))->setCheckable(true);
    }
    return menu;
}

MenuEntries buildHelp(QMainWindow& window) {
    MenuEntries menu = addMenu(window, "mnuHelp", "&Help");
    addEntries(menu, {{MainMenus::kContents, "&Contents", QKeySequence::HelpContents, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kAbout, "&About Tessarn", kNone, ""}});
    return menu;
}

} // namespace

// The build order is the order of the menus in the menu bar.
MainMenus::MainMenus(QMainWindow& window) {
    file = buildFile(window);
    buildEdit(window, edit, editSort);
    view = buildView(window);
    presetTv = buildOptions(window);
    clone = buildClone(window);
    com = buildCom(window);
    help = buildHelp(window);
}

QString MainMenus::entryName(const QString& menu, int index) {
    return menu + QLatin1Char('_') + QString::number(index);
}

// findChild searches the whole object tree under the window and returns the first action with that
// name.
QAction* MainMenus::entry(const QMainWindow& window, const QString& menu, int index) {
    return window.findChild<QAction*>(entryName(menu, index));
}
