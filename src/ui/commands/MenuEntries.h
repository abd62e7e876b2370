// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <vector>

class QAction;
class QMenu;

// One menu of the main window as the classes that run and enable its entries hold it: the
// menu and its entries by index (the number in the entry's objectName, "mnuEdit_5"), nullptr
// where no entry has that index. The window builds it once; nothing looks an entry up by name.
struct MenuEntries {
    QMenu* menu = nullptr;
    std::vector<QAction*> entries;

    QAction* at(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < entries.size()
                   ? entries[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};
