// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/GridCellEditing.h"

#include "document/TessarnDocument.h"
#include "edit/GridCellEdit.h"
#include "model/clsRig_Master.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/grid/ChannelGridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include <algorithm>

// Parented to the grid, so the grid owns the delegate. Only key presses are edit triggers: a
// single click opens an editor through the clickEdit_ timer, and a double click is not a trigger
// at all.
GridCellEditing::GridCellEditing(QTableView& grid, ChannelGridModel& model,
                                 TessarnDocument& document, IUserDialogs& dialogs)
    : QStyledItemDelegate(&grid), grid_(grid), viewport_(grid.viewport()), model_(model),
      document_(document), dialogs_(dialogs) {
    setObjectName(QStringLiteral("GridCellEditing"));
    grid_.setItemDelegate(this);
    grid_.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_.installEventFilter(this);
    viewport_->installEventFilter(this);
    clickEdit_ = new QTimer(this);
    clickEdit_->setSingleShot(true);
    // When the timer fires, it edits only if the clicked cell's row is still current; moving to
    // another row since the click cancels it. NoUpdate makes the clicked cell current without
    // touching the selection.
    connect(clickEdit_, &QTimer::timeout, this, [this] {
        if (clicked_.isValid() && grid_.currentIndex().row() == clicked_.row()) {
            grid_.selectionModel()->setCurrentIndex(clicked_, QItemSelectionModel::NoUpdate);
            grid_.edit(clicked_);
        }
    });
}

void GridCellEditing::OnViewportMouse(QEvent::Type type, const QMouseEvent& mouse) {
    const QModelIndex at = grid_.indexAt(mouse.position().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress: {
        clickEdit_->stop();
        const QModelIndexList rows = grid_.selectionModel()->selectedRows();
        // Only a plain left click on a cell of the current row arms, and only when that row is the
        // sole selection. The click that first selects a row therefore never opens an editor; a
        // later single click on it does.
        clickArmed_ = mouse.button() == Qt::LeftButton && mouse.modifiers() == Qt::NoModifier &&
                      at.isValid() && at.row() == grid_.currentIndex().row() && rows.size() == 1 &&
                      rows.front().row() == at.row();
        clicked_ = at;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (clickArmed_ && at == clicked_) {
            // Release must land on the cell that was pressed. The wait of one double-click
            // interval lets a second click cancel the edit in the MouseButtonDblClick case.
            clickEdit_->start(QApplication::doubleClickInterval());
        }
        clickArmed_ = false;
        break;
    case QEvent::MouseButtonDblClick:
        clickEdit_->stop();
        clickArmed_ = false;
        break;
    default:
        break;
    }
}

GridCellEdit GridCellEditing::EditOf(const QModelIndex& index) const {
    return GridCellEdit(document_.Master(), model_.channelAt(index), model_.itemAt(index.column()));
}

GridCellEdit& GridCellEditing::OpenEdit(const QModelIndex& index) const {
    // The cached edit is reused while the same cell is asked for. What setEditorData read and what
    // Store sets then go through one GridCellEdit. The members are mutable because Qt's delegate
    // overrides are const.
    if (!edit_ || editIndex_ != index) {
        edit_.emplace(EditOf(index));
        editIndex_ = index;
    }
    return *edit_;
}

bool GridCellEditing::Editable(const QModelIndex& index) const {
    // Columns whose item has no field are refused without building an edit.
    return index.isValid() && GridCellEdit::FieldOf(model_.itemAt(index.column())) &&
           EditOf(index).Editable();
}

QModelIndex GridCellEditing::NextEditable(int row, int column, int step) const {
    const int columns = model_.columnCount();
    const int rows = model_.rowCount();
    while (row >= 0 && row < rows) {
        column += step;
        if (column < 0 || column >= columns) {
            row += step;
            // When the column leaves the range, the row moves by step, and the column is set just
            // outside the edge so the next += step lands on the first (or last) column. For
            // example, with 5 columns, (2,4) and step 1 gives row 3, column -1, and then column 0.
            // The walk ends when the row leaves the list.
            column = step > 0 ? -1 : columns;
            continue;
        }
        const QModelIndex candidate = model_.index(row, column);
        if (Editable(candidate)) {
            return candidate;
        }
    }
    return {};
}

void GridCellEditing::MoveToEditableCell() {
    const QModelIndex current = grid_.currentIndex();
    if (!current.isValid() || Editable(current)) {
        return;
    }
    // The search starts before column 0. Only a result on the same row is used, so a row with no
    // editable cell leaves the current cell where it is.
    const QModelIndex first = NextEditable(current.row(), -1, 1);
    if (first.isValid() && first.row() == current.row()) {
        grid_.selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
}

QWidget* GridCellEditing::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    static_cast<void>(option);
    // Dropped first so the edit is built fresh from the document even when the same cell is edited
    // again.
    edit_.reset();
    const GridCellEdit& edit = OpenEdit(index);
    if (!edit.Editable()) {
        edit_.reset();
        return nullptr;
    }
    QWidget* editor = nullptr;
    if (edit.IsText()) {
        auto* box = new QLineEdit(parent);
        // Column 0 is centred; the other columns are right-aligned.
        box->setAlignment(index.column() == 0 ? Qt::AlignCenter
                                              : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        editor = box;
    } else {
        auto* list = new QComboBox(parent);
        for (const std::string& choice : edit.Choices()) {
            list->addItem(QString::fromStdString(choice));
        }
        editor = list;
    }
    editor->setObjectName(QStringLiteral("gridCellEditor"));
    // Named by its column for screen readers (a cell editor has no label of its own). A list
    // box is named by its value on Linux and by its label there: a hidden label with the
    // column's name is its buddy, and goes with it.
    const QString column =
        model_.headerData(index.column(), Qt::Horizontal, Qt::AccessibleTextRole).toString();
    editor->setAccessibleName(column);
    if (qobject_cast<QComboBox*>(editor) != nullptr) {
        auto* label = new QLabel(column, parent);
        label->setObjectName(QStringLiteral("gridCellEditorLabel"));
        label->hide();
        label->setBuddy(editor);
        // The hidden label goes away with the editor it names.
        connect(editor, &QObject::destroyed, label, &QObject::deleteLater);
    }
    // Remembered for eventFilter, Reopen and DropEditor, which act only on this editor.
    editor_ = editor;
    return editor;
}

void GridCellEditing::DropEditor() {
    // Not while storing_: then the document change comes from this editor's own Store, and the
    // editor must not be closed under it.
    if (editor_ != nullptr && !storing_) {
        edit_.reset();
        emit closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
    }
}

void GridCellEditing::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = QString::fromStdString(OpenEdit(index).Text());
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        box->setText(text);
        box->selectAll();
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // findText gives -1 when the value is not among the choices, which leaves nothing chosen.
        list->setCurrentIndex(list->findText(text));
    }
}

void GridCellEditing::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (qobject_cast<QComboBox*>(editor) == nullptr || editor->parentWidget() == nullptr) {
        return;
    }
    QRect place = editor->geometry();
    place.setWidth(std::max(place.width(), editor->sizeHint().width()));
    const int room = editor->parentWidget()->width();
    // The list is kept inside the parent's width. For example, with room 300, a width of 120 and
    // left 250, left becomes 180. A list wider than the room is pinned to 0.
    place.moveLeft(std::max(0, std::min(place.left(), room - place.width())));
    editor->setGeometry(place);
}

// The focus left the editor (a click on another row or elsewhere, Down, Up): what was typed is
// stored or, refused, kept after its message: the editor opens again on its cell with the
// refused text selected, so nothing typed is lost without a word.
void GridCellEditing::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    static_cast<void>(model);
    if (Store(editor, index)) {
        return;
    }
    // A persistent index and a copy of the text survive the editor's closing. The reopen is queued
    // so that Qt finishes closing this editor before a new one opens.
    const QPersistentModelIndex at(index);
    const QString text = TextOf(editor);
    auto* self = const_cast<GridCellEditing*>(this);
    QTimer::singleShot(0, self, [self, at, text] { self->Reopen(at, text); });
}

QString GridCellEditing::TextOf(const QWidget* editor) {
    if (const auto* box = qobject_cast<const QLineEdit*>(editor)) {
        return box->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(editor)) {
        return list->currentText();
    }
    return {};
}

void GridCellEditing::Reopen(const QPersistentModelIndex& at, const QString& text) {
    // A cell that has gone, or is no longer editable, is not reopened.
    if (!at.isValid() || !Editable(at)) {
        return;
    }
    grid_.selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_.setFocus();
    // grid_.edit runs createEditor, which sets editor_. The refused text then replaces what
    // setEditorData loaded.
    grid_.edit(at);
    if (auto* box = qobject_cast<QLineEdit*>(editor_.data())) {
        box->setText(text);
        box->selectAll();
        box->setFocus();
    } else if (auto* list = qobject_cast<QComboBox*>(editor_.data())) {
        list->setCurrentIndex(list->findText(text));
        list->setFocus();
    }
}

bool GridCellEditing::Store(QWidget* editor, const QModelIndex& index) const {
    const QString text = TextOf(editor);
    GridCellEdit& edit = OpenEdit(index);
    const GridCellEdit::Outcome outcome = edit.Set(text.toStdString());
    // A value equal to what the channel holds changes nothing and counts as stored.
    if (outcome == GridCellEdit::Outcome::Unchanged) {
        return true;
    }
    if (outcome == GridCellEdit::Outcome::Refused) {
        // reporting_ stays set while the message is up, so eventFilter ignores the focus the
        // message box takes from the editor.
        reporting_ = true;
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, edit.Message());
        reporting_ = false;
        return false;
    }
    const QString caption = model_.headerData(index.column(), Qt::Horizontal).toString();
    const ChannelRef at = model_.channelAt(index);
    // The change names the column's caption (for example "Edit " plus the trimmed caption) and
    // records the channel's list and row as its place.
    const ChangePlace place{at.list, {at.row}};
    // storing_ covers the whole Change call, so a DropEditor reached meanwhile leaves this editor
    // alone.
    storing_ = true;
    static_cast<void>(document_.Change("Edit " + caption.trimmed().toStdString(), place,
                                       [&edit](clsRig_Master& m) { return edit.Store(m); }));
    storing_ = false;
    edit_.reset(); // the editor closes on what the document now holds
    return true;
}

void GridCellEditing::Finish(QWidget* editor, int step) {
    // The cell is the grid's current one, which is the cell the editor was opened on.
    const QModelIndex index = grid_.currentIndex();
    // On refusal the editor is still open, so it only takes the focus back with its text selected;
    // no reopen is needed.
    if (!Store(editor, index)) {
        editor->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            box->selectAll();
        }
        return;
    }
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Step 0 is Enter: store and stop.
    if (step == 0) {
        return;
    }
    const QModelIndex next = NextEditable(index.row(), index.column(), step);
    if (!next.isValid()) {
        return;
    }
    // Moving within the row keeps the selection; moving to another row selects that whole row, so
    // the selection follows the editor.
    const auto how = next.row() == index.row()
                         ? QItemSelectionModel::NoUpdate
                         : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    grid_.selectionModel()->setCurrentIndex(next, how);
    grid_.edit(next);
}

bool GridCellEditing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &grid_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key counts as typing when its first character is printable and neither Ctrl nor
            // Alt is held.
            const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (key->key() == Qt::Key_F2 || typing) {
                MoveToEditableCell(); // the grid then opens the editor itself
            }
        }
        // false lets the grid handle the key as well, so its AnyKeyPressed trigger opens the
        // editor on the cell made current above.
        return false;
    }
    if (watched == viewport_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            OnViewportMouse(type, *static_cast<QMouseEvent*>(event));
        }
        // Mouse events are only watched, never taken, so the view still selects rows and gets
        // double clicks.
        return false;
    }
    auto* editor = qobject_cast<QWidget*>(watched);
    // Events for anything but the open editor go to the base class unchanged.
    if (editor == nullptr || editor != editor_.data()) {
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut && reporting_) {
        return false; // the message box took the focus; the editor stays
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finish(editor, 0);
            return true;
        case Qt::Key_Tab:
            Finish(editor, 1);
            return true;
        case Qt::Key_Backtab:
            Finish(editor, -1);
            return true;
        default:
            break;
        }
    }
    // Escape and focus loss are left to QStyledItemDelegate. Escape closes the editor without
    // storing, and focus loss commits it through setModelData.
    return QStyledItemDelegate::eventFilter(watched, event);
}
