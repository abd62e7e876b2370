// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/MainToolbar.h"
#include "ui/icons/DrawnIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QVariantList>

namespace {

struct ButtonSpec {
    const char* key;
    const char* tip;
    const char* menu;
    int index;
    const char* icon; // the drawing in src/ui/icons
};

// Buttons in toolbar order; nullptr key = separator.
const ButtonSpec kButtons[] = {
    {"Bar_File_New", "New", "mnuFile", 0, "new"},
    {"Bar_File_Open", "Open", "mnuFile", 1, "open"},
    {"Bar_File_Save", "Save", "mnuFile", 2, "save"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Edit_Ch", "Edit Memory", "mnuEdit", 0, "edit"},
    {"Bar_Edit_Copy", "Copy", "mnuEdit", 2, "copy"},
    {"Bar_Edit_Paste", "Paste", "mnuEdit", 3, "paste"},
    {"Bar_Edit_Clear", "Clear", "mnuEdit", 5, "clear"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_View_DTMF", "DTMF Autodial", "mnuView", 0, "dtmf"},
    {"Bar_View_Common", "Common Setting", "mnuView", 1, "common"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Port_Com1", "COM 1", "mnuCom", 1, "com1"},
    {"Bar_Port_Com2", "COM 2", "mnuCom", 2, "com2"},
    {"Bar_Port_Com3", "COM 3", "mnuCom", 3, "com3"},
    {"Bar_Port_Com4", "COM 4", "mnuCom", 4, "com4"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Clone_Read", "Read from transceiver", "mnuClone", 0, "read"},
    {"Bar_Clone_Write", "Write to transceiver", "mnuClone", 1, "write"},
    {"Bar_Clone_Info", "Information", "mnuClone", 3, "info"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Bar_Help_Contents", "Help", "mnuHelp", 0, "help"},
};

} // namespace

QToolBar* MainToolbar::build(QMainWindow& window) {
    QToolBar* toolbar = new QToolBar(QStringLiteral("Toolbar"), &window);
    toolbar->setObjectName(QStringLiteral("tbrMain"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(20, 20));
    for (const ButtonSpec& entry : kButtons) {
        if (entry.key == nullptr) {
            toolbar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(entry.key);
        const bool port = key.startsWith(QLatin1String("Bar_Port_Com"));
        QAction* action =
            toolbar->addAction(DrawnIcons::icon(QString::fromLatin1(entry.icon), port),
                               QString::fromLatin1(entry.tip));
        action->setObjectName(key);
        action->setData(QVariantList{QString::fromLatin1(entry.menu), entry.index});
        action->setCheckable(port);
    }
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

QAction* MainToolbar::button(const QMainWindow& window, const QString& key) {
    return window.findChild<QAction*>(key);
}

QString MainToolbar::menuOf(const QAction& button) {
    return button.data().toList().value(0).toString();
}

int MainToolbar::indexOf(const QAction& button) {
    return button.data().toList().value(1).toInt();
}
