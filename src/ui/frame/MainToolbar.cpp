// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/MainToolbar.h"

#include "edit/EditCommands.h"
#include "ui/frame/MainMenus.h"
#include "ui/icons/DrawnIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace {

// The menu member is a pointer to one of MainMenus' MenuEntries tables; index picks the entry
// inside that table.
struct ToolbarButton {
    const char* key;
    const char* tip;
    MenuEntries MainMenus::*menu;
    int index;
    const char* icon; // the drawing in src/ui/icons
};

// Buttons in toolbar order; nullptr key = separator.
const ToolbarButton kButtons[] = {
    {"Bar_File_New", "New", &MainMenus::file, 0, "new"},
    {"Bar_File_Open", "Open", &MainMenus::file, 1, "open"},
    {"Bar_File_Save", "Save", &MainMenus::file, 2, "save"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Edit_Ch", "Edit Memory", &MainMenus::edit, EditCommands::kEditMemory, "edit"},
    {"Bar_Edit_Copy", "Copy", &MainMenus::edit, EditCommands::kCopy, "copy"},
    {"Bar_Edit_Paste", "Paste", &MainMenus::edit, EditCommands::kPaste, "paste"},
    {"Bar_Edit_Clear", "Clear", &MainMenus::edit, EditCommands::kClear, "clear"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_View_DTMF", "DTMF Autodial", &MainMenus::view, 0, "dtmf"},
    {"Bar_View_Common", "Common Setting", &MainMenus::view, 1, "common"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Port_Com1", "COM 1", &MainMenus::com, 1, "com1"},
    {"Bar_Port_Com2", "COM 2", &MainMenus::com, 2, "com2"},
    {"Bar_Port_Com3", "COM 3", &MainMenus::com, 3, "com3"},
    {"Bar_Port_Com4", "COM 4", &MainMenus::com, 4, "com4"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Clone_Read", "Read from transceiver", &MainMenus::clone, MainMenus::kRead, "read"},
    {"Bar_Clone_Write", "Write to transceiver", &MainMenus::clone, MainMenus::kWrite, "write"},
    {"Bar_Clone_Info", "Information", &MainMenus::clone, MainMenus::kInformation, "info"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Help_Contents", "Help", &MainMenus::help, MainMenus::kContents, "help"},
};

// The button shows its entry's state.
void follow(QAction& button, const QAction& entry) {
    // The checked state is copied only to checkable buttons; every button copies enabled.
    button.setEnabled(entry.isEnabled());
    if (button.isCheckable()) {
        button.setChecked(entry.isChecked());
    }
}

} // namespace

QToolBar* MainToolbar::build(QMainWindow& window, const MainMenus& menus,
                             std::function<bool()> busy) {
    QToolBar* toolbar = new QToolBar(QStringLiteral("Toolbar"), &window);
    toolbar->setObjectName(QStringLiteral("tbrMain"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(20, 20));
    for (const ToolbarButton& planned : kButtons) {
        if (planned.key == nullptr) {
            toolbar->addSeparator();
            continue;
        }
        // The member pointer selects the table on the given MainMenus, e.g. &MainMenus::com with
        // index 3 gives COM 3's entry.
        QAction* entry = (menus.*planned.menu).at(planned.index);
        const QString key = QString::fromLatin1(planned.key);
        // A button is checkable exactly when its entry is, and gets the checkable variant of its
        // drawn icon.
        const bool checkable = entry->isCheckable();
        QAction* button =
            toolbar->addAction(DrawnIcons::icon(QString::fromLatin1(planned.icon), checkable),
                               QString::fromLatin1(planned.tip));
        button->setObjectName(key);
        button->setCheckable(checkable);
        follow(*button, *entry);
        // The button follows each later change of the entry's enabled or checked state.
        QObject::connect(entry, &QAction::changed, button,
                         [button, entry] { follow(*button, *entry); });
        // The busy callback may be empty, so it is tested before it is called. A click on a
        // checkable button has already toggled it before triggered arrives.
        QObject::connect(button, &QAction::triggered, button, [button, entry, busy] {
            if (!(busy && busy()) && entry->isEnabled()) {
                entry->trigger();
            }
            // After the entry has run or been refused, the button takes back the entry's state. A
            // port button that was refused therefore does not stay toggled.
            follow(*button,
                   *entry); // a port button must not keep the state the click alone gave it
        });
    }
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

// Looks the button up by its key in the window's object tree.
QAction* MainToolbar::button(const QMainWindow& window, const QString& key) {
    return window.findChild<QAction*>(key);
}
