// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/commands/MenuEntries.h"

#include <initializer_list>

class QWidget;

// The Edit menu's keys act where the focus is: the entries that work on the grid's selection
// (Del, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Up, Ctrl+Down) take their shortcut only while the grid
// itself has the focus. In the tree, in a cell editor or anywhere else those keys do what that
// control does with them, or nothing; the menu, the pop-up menu and the toolbar still run the
// entries from anywhere. The entries named as window-wide (Undo and Redo, which work on the
// document rather than on the rows) keep their shortcut everywhere in the window.
namespace GridShortcutScope {

void Bind(QWidget& grid, const MenuEntries& edit, std::initializer_list<int> windowWide);

} // namespace GridShortcutScope
