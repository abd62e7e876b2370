// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QAction;
class QMainWindow;
class QToolBar;

// The main window's toolbar. Each button is a QAction whose objectName is its key
// ("Bar_File_New", "Bar_Port_Com1", ...); its data holds the menu array name and index it runs.
class MainToolbar {
public:
    // Creates the toolbar ("tbrMain") with all buttons, unconnected, and adds it to the window.
    static QToolBar* build(QMainWindow& window);
    // The button with that key, or nullptr.
    static QAction* button(const QMainWindow& window, const QString& key);
    // The menu entry a button runs: array name and index, e.g. ("mnuFile", 1).
    static QString menuOf(const QAction& button);
    static int indexOf(const QAction& button);
};
