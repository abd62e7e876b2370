// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>

#include <cstdint>

class clsRig_Master;

// The grid's contents: one row per channel of the tree node on show, one column per
// channel item of its list type, texts from ChannelCellText, captions from ChItemName.
// The first column is centred, the others are right-aligned. Screen readers get each cell in
// words (SpokenText) with its caption, and the whole row from the first column. A node without a
// list has no rows and no columns.
class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelGridModel(const clsRig_Master& master, QObject* parent = nullptr);

    // Shows the list of that tree node (a new layout).
    void setTreeIndex(std::int16_t treeIndex);
    std::int16_t treeIndex() const { return treeIndex_; }
    // Item number of a column; 21 (the filler) outside the columns.
    std::int16_t itemAt(int column) const;
    // Re-reads every cell from the records.
    void refresh();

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

    const clsRig_Master& master_;
    std::int16_t treeIndex_ = 0;
};
