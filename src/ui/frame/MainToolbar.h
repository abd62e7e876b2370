// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class MainMenus;
class QAction;
class QMainWindow;
class QToolBar;

// The main window's toolbar "tbrMain". Each button is a QAction whose objectName is its key
// ("Bar_File_New", "Bar_Port_Com1", ...) and runs one menu entry: a click triggers the entry
// when it is enabled and the window is not busy (a menu command or modal dialog runs). A button
// is enabled and checked exactly as its entry is, and follows it whenever the entry changes.
class MainToolbar {
public:
    // Creates the toolbar with all buttons and adds it to the window.
    static QToolBar* build(QMainWindow& window, const MainMenus& menus, std::function<bool()> busy);
    // The button with that key found by its objectName, or nullptr (for tests and tools).
    static QAction* button(const QMainWindow& window, const QString& key);
};
