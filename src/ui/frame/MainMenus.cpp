// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/MainMenus.h"

#include "clone/SerialPortChoice.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

struct EntrySpec {
    int index; // -1 for a separator
    const char* caption;
    QKeySequence::StandardKey standardKey;
    const char* shortcut; // used when standardKey is UnknownKey
};

constexpr auto kNone = QKeySequence::UnknownKey;

QMenu* addMenu(QMainWindow& window, const char* name, const char* caption) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* addEntry(QMenu* menu, const QString& arrayName, int index, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(MainMenus::entryName(arrayName, index));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    return action;
}

void addEntries(QMenu* menu, std::initializer_list<EntrySpec> entries) {
    const QString arrayName = menu->objectName();
    for (const EntrySpec& e : entries) {
        if (e.index < 0) {
            menu->addSeparator();
            continue;
        }
        const QKeySequence key = e.standardKey != kNone
                                     ? QKeySequence(e.standardKey)
                                     : QKeySequence(QString::fromLatin1(e.shortcut));
        addEntry(menu, arrayName, e.index, QString::fromUtf8(e.caption), key);
    }
}

void buildFile(QMainWindow& window) {
    QMenu* menu = addMenu(window, "mnuFile", "&File");
    addEntries(menu, {{0, "&New", QKeySequence::New, ""},
                      {1, "&Open...", QKeySequence::Open, ""},
                      {2, "&Save", QKeySequence::Save, ""},
                      {3, "Save &As...", kNone, ""},
                      {-1, "", kNone, ""},
                      {5, "&Print...", QKeySequence::Print, ""},
                      {MainMenus::kPrintPreview, "Print Pre&view...", kNone, ""},
                      {MainMenus::kExportPdf, "&Export PDF...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kExportCsv, "Export &CSV...", kNone, ""},
                      {MainMenus::kImportCsv, "I&mport CSV...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kCompareWith, "Compare &With...", kNone, ""},
                      {MainMenus::kOpenBackup, "Open &Backup...", kNone, ""},
                      {-1, "", kNone, ""}});
    for (int i = 0; i < MainMenus::kRecentCount; ++i) {
        addEntry(menu, menu->objectName(), MainMenus::kRecentFirst + i,
                 QStringLiteral("Recent File"));
    }
    addEntries(menu, {{-1, "", kNone, ""}, {12, "E&xit", kNone, ""}});
}

void buildEdit(QMainWindow& window) {
    QMenu* menu = addMenu(window, "mnuEdit", "&Edit");
    addEntries(menu, {{0, "&Edit Memory...", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kCut, "Cu&t", kNone, "Ctrl+X"},
                      {2, "&Copy", kNone, "Ctrl+C"},
                      {3, "&Paste", kNone, "Ctrl+V"},
                      {-1, "", kNone, ""},
                      {5, "Clear", kNone, "Del"},
                      {6, "Delete", kNone, ""},
                      {7, "Insert", kNone, ""},
                      {MainMenus::kRemoveFromBank, "Remove from &Bank", kNone, ""},
                      {-1, "", kNone, ""},
                      {MainMenus::kSetField, "Set &Field...", kNone, ""},
                      {MainMenus::kMoveUp, "Move &Up", kNone, "Ctrl+Up"},
                      {MainMenus::kMoveDown, "Move Dow&n", kNone, "Ctrl+Down"}});
    QMenu* sort = menu->addMenu(QStringLiteral("S&ort"));
    sort->setObjectName(QStringLiteral("mnuEditSort"));
    sort->menuAction()->setObjectName(MainMenus::entryName(menu->objectName(), MainMenus::kSort));
    addEntries(
        sort,
        {{0, "by &Frequency", kNone, ""}, {1, "by &Name", kNone, ""}, {2, "by &Tone", kNone, ""}});
}

void buildView(QMainWindow& window) {
    QMenu* menu = addMenu(window, "mnuView", "&View");
    addEntries(menu, {{0, "&DTMF Autodial...", kNone, ""},
                      {1, "&Common Setting...", kNone, ""},
                      {-1, "", kNone, ""},
                      {3, "&Toolbar", kNone, ""}});
    MainMenus::entry(window, QStringLiteral("mnuView"), 3)->setCheckable(true);
}

void buildOptions(QMainWindow& window) {
    static const char* const kPlans[MainMenus::kPresetTvCount] = {
        "ANGOLA",      "AUS",     "CCIR",         "CHA",         "FOT",   "FRANCE",
        "INDONESIA",   "IRELAND", "ITALY",        "IVORY COAST", "JAPAN", "MOROCCO",
        "NEW ZEALAND", "OIRT",    "SOUTH AFRICA", "TAIWAN",      "U.K.",  "USA"};
    QMenu* menu = addMenu(window, "mnuOpt", "&Options");
    QMenu* preset = menu->addMenu(QStringLiteral("&Preset TV CH"));
    preset->setObjectName(QStringLiteral("mnuOptPresetTV"));
    for (int i = 0; i < MainMenus::kPresetTvCount; ++i) {
        addEntry(preset, preset->objectName(), i, QString::fromLatin1(kPlans[i]));
    }
}

void buildClone(QMainWindow& window) {
    QMenu* menu = addMenu(window, "mnuClone", "&Clone");
    addEntries(menu, {{0, "&Read <- TR", kNone, ""},
                      {1, "&Write -> TR", kNone, ""},
                      {MainMenus::kWriteVerify, "Write and &Verify", kNone, ""},
                      {-1, "", kNone, ""},
                      {3, "&Information", kNone, ""},
                      {4, "&Go Adjust Mode", kNone, ""}});
    QAction* adjust = MainMenus::entry(window, QStringLiteral("mnuClone"), 4);
    adjust->setVisible(false);
    adjust->setEnabled(false);
}

void buildCom(QMainWindow& window) {
    QMenu* menu = addMenu(window, "mnuCom", "COM &Port");
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        addEntry(menu, menu->objectName(), n, QStringLiteral("COM &%1").arg(n))->setCheckable(true);
    }
}

void buildHelp(QMainWindow& window) {
    QMenu* menu = addMenu(window, "mnuHelp", "&Help");
    addEntries(menu, {{0, "&Contents", QKeySequence::HelpContents, ""},
                      {-1, "", kNone, ""},
                      {2, "&About Tessarn", kNone, ""}});
}

} // namespace

QString MainMenus::entryName(const QString& menu, int index) {
    return menu + QLatin1Char('_') + QString::number(index);
}

QAction* MainMenus::entry(const QMainWindow& window, const QString& menu, int index) {
    return window.findChild<QAction*>(entryName(menu, index));
}

void MainMenus::build(QMainWindow& window) {
    buildFile(window);
    buildEdit(window);
    buildView(window);
    buildOptions(window);
    buildClone(window);
    buildCom(window);
    buildHelp(window);
}
