// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/ChannelGridModel.h"

#include "base/ChListType.h"
#include "base/GridItem.h"
#include "document/IDocumentListener.h"
#include "edit/GridCellEdit.h"
#include "model/ChannelCellText.h"
#include "model/SpokenText.h"
#include "model/clsRig_Master.h"
#include "ui/grid/GridSpeech.h"

ChannelGridModel::ChannelGridModel(const clsRig_Master& master, QObject* parent)
    : QAbstractTableModel(parent), master_(master) {}

// A full reset is needed because the new list can change both the row count and the columns.
void ChannelGridModel::setList(std::int16_t list) {
    beginResetModel();
    list_ = list;
    endResetModel();
}

std::int16_t ChannelGridModel::listType() const {
    return ChannelSlots::At(list_).listType;
}

// The row number is the channel number within the list on show; the column plays no part.
ChannelRef ChannelGridModel::channelAt(const QModelIndex& index) const {
    return {list_, static_cast<std::int16_t>(index.row())};
}

// A column outside the range gives the filler item, so callers never look up an item past the list
// type's columns.
std::int16_t ChannelGridModel::itemAt(int column) const {
    if (column < 0 || column >= columnCount()) {
        return GridItem::kFiller;
    }
    return clsRig_Master::ItemNoOfChListType(listType(), static_cast<std::int16_t>(column));
}

// An empty model returns at once, which keeps index(…, -1) from being built.
void ChannelGridModel::documentChanged(const DocumentEvent& event) {
    if (rowCount() == 0 || columnCount() == 0) {
        return;
    }
    if (event.everything) {
        rowsChanged(0, rowCount() - 1);
        return;
    }
    // One signal per run of adjacent rows.
    const std::vector<std::int16_t> rows = event.changes.RowsOf(list_);
    // Adjacent entries that differ by one are merged into a single run. For rows {3, 4, 5, 9}, two
    // signals go out: rows 3 to 5, and row 9 alone.
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) {
            ++last;
        }
        rowsChanged(rows[first], rows[last]);
        first = last + 1;
    }
}

// Only roles that come from the cell's text are named; alignment and flags never change with the
// document.
void ChannelGridModel::rowsChanged(int first, int last) {
    emit dataChanged(
        index(first, 0), index(last, columnCount() - 1),
        {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return ChannelSlots::At(list_).rows;
}

// A list type at or past kNone is a tree node without a list, so it has no columns and no item
// lookups.
int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || listType() >= ChListType::kNone) {
        return 0;
    }
    return clsRig_Master::NumItemNoOfChListType(listType());
}

// Column 0 is centred; every other column is right-aligned and vertically centred.
QVariant ChannelGridModel::alignment(int column) {
    return QVariant::fromValue(column == 0 ? Qt::AlignCenter
                                           : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return alignment(index.column());
    }
    if (role == Qt::ToolTipRole) {
        const std::string tip =
            ChannelCellText::ToolTip(master_, channelAt(index), itemAt(index.column()));
        // An empty tip returns an invalid QVariant, so no empty tooltip appears.
        return tip.empty() ? QVariant() : QVariant(QString::fromStdString(tip));
    }
    if (role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole) {
        return spoken(index, role);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(
        ChannelCellText::Text(master_, channelAt(index), itemAt(index.column())));
}

// A cell is marked editable only when GridCellEdit has a field for its column's item.
Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() && GridCellEdit::FieldOf(itemAt(index.column()))
               ? flags | Qt::ItemIsEditable
               : flags;
}

// Vertical headers get nothing. The accessible name comes from GridSpeech, while the caption on
// screen comes from ChItemName.
QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return alignment(section);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    if (role == Qt::AccessibleTextRole) {
        return GridSpeech::HeaderName(itemAt(section));
    }
    return QString::fromStdString(clsRig_Master::ChItemName(itemAt(section)));
}

// What a screen reader says of a cell: its text as words, and as its description the column
// caption with it; the first column, where the current row keeps the focus, describes the
// whole row, so moving from row to row reads each channel in one line.
QVariant ChannelGridModel::spoken(const QModelIndex& index, int role) const {
    const ChannelRef at = channelAt(index);
    const std::int16_t item = itemAt(index.column());
    const std::string display = ChannelCellText::Text(master_, at, item);
    const clsRig_Ch& channel = master_.Channel(at);
    // A channel counts as in use only when it is both Usable and AppearCh; this flag changes how
    // its cells are spoken.
    const bool inUse = channel.Usable() && channel.AppearCh();
    if (role == Qt::AccessibleTextRole) {
        return GridSpeech::CellName(item, display, inUse);
    }
    // The first column describes the whole row, not just its own cell.
    if (index.column() == 0) {
        return QString::fromStdString(SpokenText::Row(master_, at));
    }
    return GridSpeech::CellWithHeader(item, display, inUse);
}
