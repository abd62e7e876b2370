// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"

#include <QAbstractTableModel>

#include <cstdint>

class clsRig_Master;
struct DocumentEvent;

// The grid's contents: one row per channel of the list on show, one column per channel item
// of its list type, texts from ChannelCellText, captions from ChItemName. The first column is
// centred, the others are right-aligned. Screen readers get each cell in words (SpokenText)
// with its caption, and the whole row from the first column. A tree node without a list has
// no rows and no columns.
//
// The model follows the document: each change it reports is told to the views as exactly the
// rows it touched on the list on show (dataChanged, all columns of those rows), or every row
// when everything may have changed.
class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelGridModel(const clsRig_Master& master, QObject* parent = nullptr);

    // Shows the list at that tree index (a new layout).
    void setList(std::int16_t list);
    std::int16_t list() const { return list_; }
    // The channel a cell's row shows.
    ChannelRef channelAt(const QModelIndex& index) const;
    // Item number of a column; 21 (the filler) outside the columns.
    std::int16_t itemAt(int column) const;
    // Tells the views which rows the document's change touched.
    void documentChanged(const DocumentEvent& event);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Cells of the items the Edit Memory dialog has a field for are editable in place (the
    // editor itself decides, per channel, whether it opens).
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::int16_t listType() const;
    static QVariant alignment(int column);
    QVariant spoken(const QModelIndex& index, int role) const;
    // Rows first … last, every column.
    void rowsChanged(int first, int last);

    const clsRig_Master& master_;
    std::int16_t list_ = 0;
};
