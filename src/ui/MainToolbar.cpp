/*
 * Builds the main window's fixed toolbar from the kButtons table, in table order, with a separator
 * wherever an entry has no key. Each button gets its key as its object name, which is how button()
 * finds it again. Its data holds the menu name and index it stands for, which menuOf and indexOf
 * read back. Icons come from the style's standard set where there is a fitting one. The rest get a
 * coloured badge drawn at run time, and the COM port buttons are made checkable.
 */
#include "ui/MainToolbar.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QVariantList>

namespace {

// A small badge icon drawn at run time for buttons that have no standard icon.
QIcon badge(const QString& text, const QColor& fill) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(160), 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QFont font = painter.font();
    font.setBold(true);
    // Longer text gets a smaller font to fit the 32 px square: "CH" is drawn at 14 px, "#" at 18
    // px and any text of three or more characters at 11 px.
    font.setPixelSize(text.size() > 2 ? 11 : (text.size() > 1 ? 14 : 18));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QIcon standard(QStyle::StandardPixmap which) {
    return QApplication::style()->standardIcon(which);
}

// One toolbar button: key is its object name and the name iconFor matches on, tip is its text, and
// menu and index name the menu entry it stands for.
struct ButtonSpec {
    const char* key;
    const char* tip;
    const char* menu;
    int index;
};

// Buttons in toolbar order; nullptr key = separator.
const ButtonSpec kButtons[] = {
    {"Bar_File_New", "New", "mnuFile", 0},
    {"Bar_File_Open", "Open", "mnuFile", 1},
    {"Bar_File_Save", "Save", "mnuFile", 2},
    {nullptr, nullptr, nullptr, 0},
    {"Bar_Edit_Ch", "Edit Memory", "mnuEdit", 0},
    {"Bar_Edit_Copy", "Copy", "mnuEdit", 2},
    {"Bar_Edit_Paste", "Paste", "mnuEdit", 3},
    {"Bar_Edit_Clear", "Clear", "mnuEdit", 5},
    {nullptr, nullptr, nullptr, 0},
    {"Bar_View_DTMF", "DTMF Autodial", "mnuView", 0},
    {"Bar_View_Common", "Common Setting", "mnuView", 1},
    {nullptr, nullptr, nullptr, 0},
    {"Bar_Port_Com1", "COM 1", "mnuCom", 1},
    {"Bar_Port_Com2", "COM 2", "mnuCom", 2},
    {"Bar_Port_Com3", "COM 3", "mnuCom", 3},
    {"Bar_Port_Com4", "COM 4", "mnuCom", 4},
    {nullptr, nullptr, nullptr, 0},
    {"Bar_Clone_Read", "Read from transceiver", "mnuClone", 0},
    {"Bar_Clone_Write", "Write to transceiver", "mnuClone", 1},
    {"Bar_Clone_Info", "Information", "mnuClone", 3},
    {nullptr, nullptr, nullptr, 0},
    {"Bar_Help_Contents", "Help", "mnuHelp", 0},
};

QIcon iconFor(const QString& key) {
    if (key == QLatin1String("Bar_File_New")) {
        return standard(QStyle::SP_FileIcon);
    }
    if (key == QLatin1String("Bar_File_Open")) {
        return standard(QStyle::SP_DialogOpenButton);
    }
    if (key == QLatin1String("Bar_File_Save")) {
        return standard(QStyle::SP_DialogSaveButton);
    }
    if (key == QLatin1String("Bar_Edit_Ch")) {
        return badge(QStringLiteral("CH"), QColor(0x2e, 0x7d, 0x32));
    }
    if (key == QLatin1String("Bar_Edit_Copy")) {
        return badge(QStringLiteral("Cp"), QColor(0x45, 0x5a, 0x64));
    }
    if (key == QLatin1String("Bar_Edit_Paste")) {
        return badge(QStringLiteral("Ps"), QColor(0x45, 0x5a, 0x64));
    }
    if (key == QLatin1String("Bar_Edit_Clear")) {
        return standard(QStyle::SP_DialogDiscardButton);
    }
    if (key == QLatin1String("Bar_View_DTMF")) {
        return badge(QStringLiteral("#"), QColor(0x6a, 0x1b, 0x9a));
    }
    if (key == QLatin1String("Bar_View_Common")) {
        return standard(QStyle::SP_FileDialogDetailedView);
    }
    // The badge shows the key's last character, so "Bar_Port_Com3" shows "3".
    if (key.startsWith(QLatin1String("Bar_Port_Com"))) {
        return badge(key.right(1), QColor(0x15, 0x65, 0xc0));
    }
    if (key == QLatin1String("Bar_Clone_Read")) {
        return badge(QStringLiteral("R"), QColor(0xc6, 0x28, 0x28));
    }
    if (key == QLatin1String("Bar_Clone_Write")) {
        return badge(QStringLiteral("W"), QColor(0xef, 0x6c, 0x00));
    }
    if (key == QLatin1String("Bar_Clone_Info")) {
        return standard(QStyle::SP_MessageBoxInformation);
    }
    // A key not listed here still gets a button, with a "?" badge.
    return badge(QStringLiteral("?"), QColor(0x00, 0x79, 0x6b));
}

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
        QAction* action = toolbar->addAction(iconFor(key), QString::fromLatin1(entry.tip));
        action->setObjectName(key);
        // The pair is stored as a list and read back by position: the menu name first, then the
        // index.
        action->setData(QVariantList{QString::fromLatin1(entry.menu), entry.index});
        // Only the port buttons can show a checked state.
        if (key.startsWith(QLatin1String("Bar_Port_Com"))) {
            action->setCheckable(true);
        }
    }
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

QAction* MainToolbar::button(const QMainWindow& window, const QString& key) {
    // Returns nullptr when no action has that object name.
    return window.findChild<QAction*>(key);
}

QString MainToolbar::menuOf(const QAction& button) {
    // A button without this data gives an empty name, because QList::value returns a default
    // QVariant for a missing entry.
    return button.data().toList().value(0).toString();
}

int MainToolbar::indexOf(const QAction& button) {
    // As with menuOf, a missing entry reads as index 0.
    return button.data().toList().value(1).toInt();
}
