// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

class QTableView;

// The channel grid's selection as the commands see it: any set of whole rows, and the current
// row (the one Edit Memory and Insert work on) selected when nothing else is.
class GridSelection {
public:
    explicit GridSelection(QTableView& grid) : grid_(grid) {}

    QTableView& grid() const { return grid_; }
    int Rows() const;
    std::int16_t CurChNo() const; // grid row, 0 for the first channel
    // The selected rows in ascending order; the current row when none is selected.
    std::vector<std::int16_t> SelectedRows() const;
    // Selects exactly those rows of the list on show; the first becomes the current row.
    void SelectRows(const std::vector<std::int16_t>& rows);
    // Keeps the selection whole rows, the current row selected when nothing else is (and in
    // view when it is the last row); re-selects the current row alone.
    void grid_Heal();
    void grid_XHeal();

private:
    QTableView& grid_;
};
