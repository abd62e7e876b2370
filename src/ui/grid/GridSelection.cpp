// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/GridSelection.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

int GridSelection::Rows() const {
    // Zero when no model is set, so the healing methods return early instead of touching a missing
    // model.
    return grid_.model() != nullptr ? grid_.model()->rowCount() : 0;
}

std::int16_t GridSelection::CurChNo() const {
    const QModelIndex current = grid_.currentIndex();
    // No current index counts as row 0. The row is narrowed to 16 bits.
    return static_cast<std::int16_t>(current.isValid() ? current.row() : 0);
}

std::vector<std::int16_t> GridSelection::SelectedRows() const {
    std::vector<std::int16_t> rows;
    for (const QModelIndex& index : grid_.selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::int16_t>(index.row()));
    }
    // selectedRows follows the order of selection, not row order, hence the sort.
    std::sort(rows.begin(), rows.end());
    // The current row stands in only when the grid has rows, so an empty list gives an empty
    // vector.
    if (rows.empty() && Rows() > 0) {
        rows.push_back(CurChNo());
    }
    return rows;
}

void GridSelection::SelectRows(const std::vector<std::int16_t>& rows) {
    const int count = Rows();
    const QAbstractItemModel& model = *grid_.model();
    QItemSelection selection;
    for (const std::int16_t row : rows) {
        // Rows outside the list are dropped; if none is left, nothing changes.
        if (row >= 0 && row < count) {
            selection.select(model.index(row, 0), model.index(row, 0));
        }
    }
    if (selection.isEmpty()) {
        return;
    }
    QItemSelectionModel* selected = grid_.selectionModel();
    const QModelIndex first = selection.indexes().front();
    // The current row is the first row given, not the smallest: for {5, 2} it is row 5. NoUpdate
    // moves it, keeping the current column, without touching the selection, which the next line
    // then replaces.
    selected->setCurrentIndex(model.index(first.row(), std::max(0, grid_.currentIndex().column())),
                              QItemSelectionModel::NoUpdate);
    selected->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_.scrollTo(first);
}

void GridSelection::grid_Heal() {
    if (Rows() == 0) {
        return;
    }
    if (!grid_.selectionModel()->hasSelection()) {
        grid_XHeal();
    }
    // Only the last row is scrolled to, so it stays fully in view.
    if (CurChNo() == Rows() - 1) {
        grid_.scrollTo(grid_.model()->index(CurChNo(), 0));
    }
}

void GridSelection::grid_XHeal() {
    if (Rows() == 0) {
        return;
    }
    const QModelIndex current =
        grid_.model()->index(CurChNo(), std::max(0, grid_.currentIndex().column()));
    // ClearAndSelect with Rows drops any other selection and selects the whole current row.
    grid_.selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
}
