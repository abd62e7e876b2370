// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class GridSelection;
class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QTreeWidget;

// The keys and the mouse on the channel tree and grid, beyond what the views do themselves:
// - Enter and a double click on a row run Edit Memory (when it is enabled); a right click
//   outside the selection picks that row and pops the Edit menu up; a click on the header
//   picks the first row on show;
// - the Right arrow scrolls the grid one column (the selection stays);
// - Tab and Shift+Tab go from the grid to the tree and back, F6 (ToggleTreeGridFocus) too.
class GridInput : public QObject {
    Q_OBJECT
public:
    // Filters the tree, the grid, its viewport and its header.
    GridInput(QTreeWidget& tree, GridSelection& grid, QAction& editMemory, QMenu& editMenu,
              QObject* parent = nullptr);

    // F6: the focus from the tree to the grid and back.
    void ToggleTreeGridFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnGridKey(const QKeyEvent& key);
    bool OnTreeKey(const QKeyEvent& key);
    bool OnGridMouse(const QMouseEvent& mouse, bool header);
    void RunEditMemory();

    QTreeWidget& tree_;
    GridSelection& selection_;
    QAction& editMemory_;
    QMenu& editMenu_;
};
