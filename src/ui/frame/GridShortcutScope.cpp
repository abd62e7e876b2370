// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/GridShortcutScope.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

void GridShortcutScope::Bind(QWidget& grid, const MenuEntries& edit,
                             std::initializer_list<int> windowWide) {
    for (std::size_t index = 0; index < edit.entries.size(); ++index) {
        QAction* entry = edit.entries[index];
        const bool wide = std::find(windowWide.begin(), windowWide.end(),
                                    static_cast<int>(index)) != windowWide.end();
        if (entry == nullptr || wide || entry->shortcut().isEmpty()) {
            continue;
        }
        // A widget shortcut of the grid: the action must be one of the grid's actions too.
        entry->setShortcutContext(Qt::WidgetShortcut);
        grid.addAction(entry);
    }
}
