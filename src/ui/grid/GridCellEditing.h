// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include "edit/GridCellEdit.h"

#include <cstdint>
#include <optional>
#include <string>

class ChannelGridModel;
class IUserDialogs;
class QMouseEvent;
class QTableView;
class QTimer;
class TessarnDocument;

// Editing the channel grid's cells in place: F2, typing, or a click on the current cell opens an
// editor on the cell (a text box, or a list of exactly the Edit Memory dialog's choices). Its
// value goes through GridCellEdit, made once when the editor opens and kept until it closes, so
// the dialog's rules and messages apply; Enter stores it as one undoable change, Escape drops it,
// Tab and Shift+Tab store it and go on to the next (the previous) editable cell as a spreadsheet
// does. A refused value keeps the editor open after its message, whatever took the focus away
// (Enter, Tab, Down, a click on another row): the cell is current again with the refused text
// selected. A double click still opens the dialog and never leaves an editor behind.
class GridCellEditing : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridCellEditing(QTableView& grid, ChannelGridModel& model, TessarnDocument& document,
                    IUserDialogs& dialogs);

    // Closes an open editor without storing it: the document changed under it (a menu command,
    // Undo), so what it shows may be out of date.
    void DropEditor();

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // A list is as wide as its widest choice with its arrow, wider than its cell where needed,
    // and kept inside the view.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridCellEdit EditOf(const QModelIndex& index) const;
    // The edit of the editor open on that cell (made when it opened).
    GridCellEdit& OpenEdit(const QModelIndex& index) const;
    bool Editable(const QModelIndex& index) const;
    // The next (step +1) or previous (-1) editable cell after (row, column), across rows;
    // invalid at the end of the list.
    QModelIndex NextEditable(int row, int column, int step) const;
    // Makes the row's first editable cell current when the current cell has no editor (the
    // channel number column), so that F2 and typing edit the row.
    void MoveToEditableCell();
    static QString TextOf(const QWidget* editor);
    // Opens the editor on the cell again with the text (a refused value), selected.
    void Reopen(const QPersistentModelIndex& at, const QString& text);
    // Stores the editor's value; false (message shown) when the form refused it.
    bool Store(QWidget* editor, const QModelIndex& index) const;
    // Stores and closes the editor; then opens the one `step` cells on (0: none).
    void Finish(QWidget* editor, int step);
    // A click on a cell of the current row, when that row alone is selected, edits the cell once
    // the double-click time has passed without a second click.
    void OnViewportMouse(QEvent::Type type, const QMouseEvent& mouse);

    QTableView& grid_;
    // Kept apart from the grid: while the grid is destroyed its viewport still sends events
    // here, and the grid can no longer be asked for it then.
    QWidget* viewport_;
    ChannelGridModel& model_;
    TessarnDocument& document_;
    IUserDialogs& dialogs_;
    mutable QPointer<QWidget> editor_;         // the one editor open (the view owns it)
    mutable std::optional<GridCellEdit> edit_; // and its edit
    mutable QPersistentModelIndex editIndex_;  // and its cell
    mutable bool reporting_ = false;           // a refusal's message is on show
    mutable bool storing_ = false;             // the editor's own change is being made
    QTimer* clickEdit_ = nullptr;
    QPersistentModelIndex clicked_;
    bool clickArmed_ = false;
};
