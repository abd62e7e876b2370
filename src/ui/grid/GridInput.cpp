// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/GridInput.h"

#include "ui/grid/GridSelection.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

GridInput::GridInput(QTreeWidget& tree, GridSelection& grid, QAction& editMemory, QMenu& editMenu,
                     QObject* parent)
    : QObject(parent), tree_(tree), selection_(grid), editMemory_(editMemory), editMenu_(editMenu) {
    setObjectName(QStringLiteral("GridInput"));
    // The two viewports are filtered as well as the views themselves, because mouse presses arrive
    // at a view's viewport and not at the view.
    tree_.installEventFilter(this);
    selection_.grid().installEventFilter(this);
    selection_.grid().viewport()->installEventFilter(this);
    selection_.grid().horizontalHeader()->viewport()->installEventFilter(this);
}

// Only key presses on the tree and grid, and presses and double clicks on the grid's or header's
// viewport, are handled here; every other event passes on unchanged.
bool GridInput::eventFilter(QObject* watched, QEvent* event) {
    QTableView& grid = selection_.grid();
    const bool key = event->type() == QEvent::KeyPress;
    if (watched == &tree_ && key) {
        return OnTreeKey(static_cast<const QKeyEvent&>(*event));
    }
    if (watched == &grid && key) {
        return OnGridKey(static_cast<const QKeyEvent&>(*event));
    }
    const bool header = watched == grid.horizontalHeader()->viewport();
    if ((watched == grid.viewport() || header) && (event->type() == QEvent::MouseButtonPress ||
                                                   event->type() == QEvent::MouseButtonDblClick)) {
        return OnGridMouse(static_cast<const QMouseEvent&>(*event), header);
    }
    return QObject::eventFilter(watched, event);
}

bool GridInput::OnGridKey(const QKeyEvent& key) {
    QTableView& grid = selection_.grid();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        RunEditMemory();
        return true;
    }
    if (key.key() == Qt::Key_Right) { // scroll one column; the selection stays
        // columnAt(0) is the leftmost visible column, or -1 when none is visible, which is clamped
        // to 0. With column 3 leftmost, the scroll bar moves to column 4's position, so column 4
        // becomes the leftmost.
        const int first = std::max(0, grid.columnAt(0));
        if (first + 1 < grid.model()->columnCount()) {
            grid.horizontalScrollBar()->setValue(
                grid.horizontalHeader()->sectionPosition(first + 1));
        }
        // The key is consumed even at the last column, so the view never moves the current cell on
        // Right.
        return true;
    }
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) { // out to the tree
        tree_.setFocus(key.key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // Other keys go to the view. The heal is queued with a zero-delay timer so it runs after the
    // view has moved its selection for this key.
    QTimer::singleShot(0, this, [this] { selection_.grid_Heal(); });
    return false;
}

bool GridInput::OnTreeKey(const QKeyEvent& key) {
    QTableView& grid = selection_.grid();
    // Tab leaves the tree for the grid only while the grid is shown; otherwise the tree keeps its
    // own Tab handling.
    if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && !grid.isHidden()) {
        grid.setFocus(key.key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void GridInput::ToggleTreeGridFocus() {
    QTableView& grid = selection_.grid();
    const QWidget* focus = QApplication::focusWidget();
    // Focus on a child of the grid, such as an open editor, also counts as being in the grid.
    const bool inGrid = focus != nullptr && (focus == &grid || grid.isAncestorOf(focus));
    if (inGrid || grid.isHidden()) {
        tree_.setFocus(Qt::ShortcutFocusReason);
    } else {
        grid.setFocus(Qt::ShortcutFocusReason);
    }
}

bool GridInput::OnGridMouse(const QMouseEvent& mouse, bool header) {
    QTableView& grid = selection_.grid();
    // The grid takes focus first, even for presses this method then consumes.
    grid.setFocus();
    const int rows = selection_.Rows();
    // A header press maps to the top visible row, and rowAt gives -1 when no row is there.
    const int row = header ? grid.rowAt(0) : grid.rowAt(mouse.position().toPoint().y());
    // A double click is always consumed. It runs Edit Memory only on an existing row, never from
    // the header.
    if (mouse.type() == QEvent::MouseButtonDblClick) {
        if (!header && row >= 0 && row < rows) {
            RunEditMemory();
        }
        return true;
    }
    const bool inSelection = row >= 0 && grid.selectionModel()->isRowSelected(row, QModelIndex());
    // A left click on a row is the view's own (Shift and Ctrl extend the selection); the header
    // and a right click outside the selection pick one row.
    if (row >= 0 && row < rows && row != selection_.CurChNo() &&
        (header || (mouse.button() == Qt::RightButton && !inSelection))) {
        grid.setCurrentIndex(grid.model()->index(row, 0));
        // grid_XHeal leaves the new current row as the only row selected.
        selection_.grid_XHeal();
    }
    if (mouse.button() == Qt::RightButton && !header) {
        editMenu_.popup(mouse.globalPosition().toPoint());
        return true;
    }
    // Left presses on the grid pass to the view so Shift and Ctrl selection keep working. Other
    // buttons on the grid are consumed, and every header press passes on so the header keeps its
    // own handling.
    return !header && mouse.button() != Qt::LeftButton;
}

void GridInput::RunEditMemory() {
    // Checking isEnabled keeps Enter and a double click from running Edit Memory while the command
    // is unavailable.
    if (editMemory_.isEnabled()) {
        editMemory_.trigger();
    }
}
