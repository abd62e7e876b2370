// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"
#include "base/ChannelSlots.h"
#include "base/GridItem.h"
#include "ui/grid/Twips.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>

class ChannelGridModel;
class GridCellEditing;
class GridInput;
class GridSelection;
class IUserDialogs;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTableView;
class QTreeWidget;
class QWidget;
class TessarnDocument;
class clsRig_Master;
struct ChangePlace;
struct DocumentEvent;

// The channel tree and the grid of the list chosen in it, side by side in the window's
// splitter: which list is on show, its rows and the selection (any set of whole rows), the row
// and scroll position remembered per tree node, the grid's column widths per item, and the
// blank shield `txtShield` where a node has no list. The selection follows GridSelection's
// rules, keys and mouse go through GridInput, cells are edited in place by GridCellEditing.
//
// It follows the document: each change the document reports reaches the grid model (which
// tells the grid exactly the rows it touched) and the tree's spoken names with their counts.
// Whenever the list on show, its rows or the selection change, shownChanged() says so: what the
// Edit menu offers follows it.
class ChannelView : public QObject {
    Q_OBJECT
public:
    static constexpr int kTreeSlots = ChannelSlots::kCount;
    static constexpr int kItemSlots = GridItem::kNone + 1; // every item and the empty slot
    static constexpr int kStoredItems = GridItem::kFiller; // CellWidth(0) … CellWidth(20)

    // Adds the tree and the grid to the splitter. Enter and a double click run Edit Memory, a
    // right click pops the Edit menu up.
    ChannelView(QSplitter& splitter, clsRig_Master& master, TessarnDocument& document,
                IUserDialogs& dialogs, Twips twips, QAction& editMemory, QMenu& editMenu,
                QObject* parent = nullptr);
    ~ChannelView() override;

    QTreeWidget& tree() { return *tree_; }
    QTableView& grid() { return *grid_; }
    ChannelGridModel& model() { return *model_; }
    GridSelection& selection() { return *selection_; }
    const GridSelection& selection() const { return *selection_; }
    GridCellEditing& cellEditing() { return *cellEditing_; }
    GridInput& input() { return *input_; }

    // The tree back to its first look and the grid laid out anew.
    void Rebuild();
    // Shows the list of another tree node (remembering the row and scroll of the one left).
    void SwitchToTreeIndex(std::int16_t treeIndex);
    // What a change of the document touched is shown: the grid's rows, the tree's counts.
    void DocumentChanged(const DocumentEvent& event);

    std::int16_t CurTreeIndex() const { return curTreeIndex_; }
    std::int16_t CurChList() const;
    // The current row of the list on show, and the selected rows (the current one when none).
    ChannelRef CurrentChannel() const;
    ChannelRows SelectedChannels() const;
    // Shows the list of the place's tree node with its rows selected (nothing when unknown).
    void ShowPlace(const ChangePlace& place);

    // The item width table: one width in twips per item number, 0 or less when the width
    // follows the caption.
    std::int32_t ItemWidth(int item) const;
    void setItemWidth(int item, std::int32_t twips);
    // Copies the grid's column widths into the item width table.
    void GetItemWidth();

signals:
    void shownChanged();

private:
    void BuildTree(QSplitter& splitter);
    void BuildGrid(QWidget& area, QAction& editMemory, QMenu& editMenu);
    void LayOutGrid();
    void ShowShieldIfNoGrid();
    // No column may be narrowed so far that it cannot be found again.
    void KeepColumnFindable(int column, int width);
    // A selection emptied by the user (Ctrl+click on its only row) gives way to the current
    // row once the view has finished with the click.
    void HealWhenEmpty();

    clsRig_Master& master_;
    TessarnDocument& document_;
    IUserDialogs& dialogs_;
    Twips twips_;
    QTreeWidget* tree_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* shield_ = nullptr;
    ChannelGridModel* model_ = nullptr;
    std::unique_ptr<GridSelection> selection_;
    GridCellEditing* cellEditing_ = nullptr;
    GridInput* input_ = nullptr;

    std::int16_t curTreeIndex_ = 0;
    std::array<int, kTreeSlots> savedRow_{};
    std::array<int, kTreeSlots> savedTopRow_{};
    std::array<std::int32_t, kItemSlots> itemWidth_{};
};
