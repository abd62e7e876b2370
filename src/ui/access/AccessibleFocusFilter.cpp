// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/AccessibleFocusFilter.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTreeView>

namespace {

QAccessible::UpdateHandler previous = nullptr;
bool installed = false;

void Deliver(QAccessibleEvent* event);

// The row a reader counts for an item: a tree counts the nodes on show above it.
int ShownRow(const QAbstractItemView& view, const QModelIndex& index) {
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    if (tree == nullptr) {
        return index.row();
    }
    int row = 0;
    for (QModelIndex above = tree->indexAbove(index); above.isValid();
         above = tree->indexAbove(above)) {
        ++row;
    }
    return row;
}

// A view that takes the focus as a whole also reports its current item as focused, so a
// reader says which row or node the keys will act on.
void FocusCurrentItem(QAbstractItemView& view) {
    const QModelIndex current = view.currentIndex();
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* table = whole != nullptr ? whole->tableInterface() : nullptr;
    QAccessibleInterface* item = table != nullptr && current.isValid()
                                     ? table->cellAt(ShownRow(view, current), current.column())
                                     : nullptr;
    const int child = item != nullptr ? whole->indexOfChild(item) : -1;
    if (child >= 0) {
        QAccessibleEvent focus(&view, QAccessible::Focus);
        focus.setChild(child);
        Deliver(&focus);
    }
}

void Filter(QAccessibleEvent* event) {
    auto* view = event->type() == QAccessible::Focus
                     ? qobject_cast<QAbstractItemView*>(event->object())
                     : nullptr;
    if (view != nullptr && !view->hasFocus()) {
        return;
    }
    Deliver(event);
    if (view != nullptr && event->child() < 0) {
        FocusCurrentItem(*view);
    }
}

void Deliver(QAccessibleEvent* event) {
    if (previous != nullptr) {
        previous(event);
        return;
    }
    // No handler before this one: Qt's own delivery, which runs only without a handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Filter);
}

} // namespace

void AccessibleFocusFilter::Install() {
    if (installed) {
        return;
    }
    installed = true;
    previous = QAccessible::installUpdateHandler(&Filter);
}
