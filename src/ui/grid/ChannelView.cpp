// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/ChannelView.h"

#include "base/ChListType.h"
#include "document/IDocumentListener.h"
#include "document/TessarnDocument.h"
#include "model/ChannelCellText.h"
#include "model/clsRig_Master.h"
#include "ui/grid/ChannelGridModel.h"
#include "ui/grid/ChannelTreeBuilder.h"
#include "ui/grid/GridCellEditing.h"
#include "ui/grid/GridFocusColours.h"
#include "ui/grid/GridInput.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/TreeSpeech.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Smallest column width in pixels. It is used twice: as the header's minimum section size, and as
// the width KeepColumnFindable puts back when a resize goes below it.
constexpr int kMinColumnPixels = 4;
constexpr int kHeaderPadding = 12;        // pixels around a caption
// Converted to pixels in BuildTree, with 12 pixels as the floor. For example, if 200 twips come to
// 10 pixels, the indentation is 12.
constexpr std::int32_t kTreeIndent = 200; // twips

} // namespace

// BuildTree runs before BuildGrid because BuildGrid hands *tree_ to GridInput, so tree_ must
// already exist. It also puts the tree into the splitter ahead of the grid area.
ChannelView::ChannelView(QSplitter& splitter, clsRig_Master& master, TessarnDocument& document,
                         IUserDialogs& dialogs, Twips twips, QAction& editMemory, QMenu& editMenu,
                         QObject* parent)
    : QObject(parent), master_(master), document_(document), dialogs_(dialogs), twips_(twips) {
    setObjectName(QStringLiteral("ChannelView"));
    // With -1 in every slot, ItemWidth reports no stored width for any item. LayOutGrid then sizes
    // columns by their captions until GetItemWidth or setItemWidth stores a width.
    itemWidth_.fill(-1);
    BuildTree(splitter);
    auto* area = new QWidget(&splitter);
    BuildGrid(*area, editMemory, editMenu);
}

ChannelView::~ChannelView() = default;

void ChannelView::BuildTree(QSplitter& splitter) {
    tree_ = new QTreeWidget(&splitter);
    tree_->setObjectName(QStringLiteral("trvChList"));
    tree_->setAccessibleName(QStringLiteral("Channel lists"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setIndentation(std::max(12, twips_.Pixels(kTreeIndent)));
    connect(tree_, &QTreeWidget::itemExpanded, this, &ChannelTreeBuilder::CollapseOtherMemoryGroup);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &ChannelTreeBuilder::MoveCurrentOutOf);
    // IndexOf gives -1 for a node without a tree index, and such nodes are ignored. A node that is
    // already on show is also skipped. Rebuild blocks the tree's signals, so its Build or Reset
    // never reaches this lambda.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const std::int16_t index = ChannelTreeBuilder::IndexOf(item);
        if (index >= 0 && index != curTreeIndex_) {
            SwitchToTreeIndex(index);
        }
    });
}

void ChannelView::BuildGrid(QWidget& area, QAction& editMemory, QMenu& editMenu) {
    auto* layout = new QVBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new ChannelGridModel(master_, this);
    grid_ = new QTableView(&area);
    grid_->setObjectName(QStringLiteral("mfgCh"));
    grid_->setAccessibleName(QStringLiteral("Channels"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    // Each row is the font's height plus 6 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(kMinColumnPixels);
    header->setStretchLastSection(true);
    // The selected row keeps the highlight colours with the focus and turns a calmer tint
    // without.
    GridFocusColours::Follow(*grid_);
    // Made before GridInput, which takes *selection_ in its constructor.
    selection_ = std::make_unique<GridSelection>(*grid_);
    input_ = new GridInput(*tree_, *selection_, editMemory, editMenu, this);
    // Made after the input's filters, so it sees a double click before they take it.
    cellEditing_ = new GridCellEditing(*grid_, *model_, document_, dialogs_);

    // The shield shares the layout with the grid. ShowShieldIfNoGrid keeps it visible exactly when
    // the grid is hidden.
    shield_ = new QLabel(&area);
    shield_->setObjectName(QStringLiteral("txtShield"));
    shield_->setFrameShape(QFrame::StyledPanel);
    shield_->setAutoFillBackground(true);
    shield_->setBackgroundRole(QPalette::Base);
    layout->addWidget(grid_);
    layout->addWidget(shield_);
    // The grid stays hidden until a LayOutGrid finds a list to show.
    grid_->hide();

    // Setting the width inside KeepColumnFindable emits sectionResized again, now with
    // kMinColumnPixels, which passes the check, so the loop stops after one round.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int /*before*/, int width) { KeepColumnFindable(column, width); });
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        HealWhenEmpty();
        emit shownChanged();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChannelView::shownChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, &ChannelView::shownChanged);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ChannelView::shownChanged);
}

// Build runs only while the tree is empty; after that, Reset restores the first look of the
// existing nodes. Signals are blocked so that moving the current node does not run
// SwitchToTreeIndex, which would save rows for a list that is being left behind.
void ChannelView::Rebuild() {
    {
        const QSignalBlocker quiet(tree_);
        if (tree_->topLevelItemCount() == 0) {
            ChannelTreeBuilder::Build(*tree_);
        } else {
            ChannelTreeBuilder::Reset(*tree_);
        }
    }
    // A -1 from IndexOf (no current node) becomes slot 0.
    curTreeIndex_ = std::max<std::int16_t>(0, ChannelTreeBuilder::IndexOf(tree_->currentItem()));
    TreeSpeech::Refresh(*tree_, master_);
    LayOutGrid();
}

// Out-of-range indices are ignored.
void ChannelView::SwitchToTreeIndex(std::int16_t treeIndex) {
    if (treeIndex < 0 || treeIndex >= kTreeSlots) {
        return;
    }
    // Called while the old list is still laid out, so column widths the user dragged are stored
    // per item. LayOutGrid then applies them to the columns of the new list.
    GetItemWidth();
    const auto old = static_cast<std::size_t>(curTreeIndex_);
    savedRow_[old] = selection_->CurChNo();
    // rowAt gives -1 when no row sits at the top edge, for an empty list, and that is stored as 0.
    savedTopRow_[old] = std::max(0, grid_->rowAt(0));
    curTreeIndex_ = treeIndex;
    LayOutGrid();
    const int rows = model_->rowCount();
    // std::clamp needs rows - 1 >= 0, hence the guard. For example, a saved row 40 in a list that
    // now has 10 rows becomes row 9.
    if (rows > 0) {
        const auto now = static_cast<std::size_t>(treeIndex);
        const int top = std::clamp(savedTopRow_[now], 0, rows - 1);
        const int row = std::clamp(savedRow_[now], 0, rows - 1);
        grid_->setCurrentIndex(model_->index(row, 0));
        // Done after setCurrentIndex, which scrolls to the current row itself, so the remembered
        // top row wins.
        grid_->scrollTo(model_->index(top, 0), QAbstractItemView::PositionAtTop);
    }
    selection_->grid_Heal();
    master_.Radio().CheckEditOn();
}

// setList comes first because CurChList, columnCount and itemAt below all read the list that is
// now current.
void ChannelView::LayOutGrid() {
    model_->setList(curTreeIndex_);
    if (CurChList() >= ChListType::kNone) {
        grid_->hide();
        ShowShieldIfNoGrid();
        return;
    }
    QHeaderView* header = grid_->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    // Each column first gets its caption width plus padding (for example, a 50-pixel caption gives
    // 62). A stored width above 0 replaces it, and the frequency column is then raised to its
    // widest text. Filler columns keep the caption width.
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QString caption = model_->headerData(column, Qt::Horizontal).toString();
        grid_->setColumnWidth(column, metrics.horizontalAdvance(caption) + kHeaderPadding);
        const std::int16_t item = model_->itemAt(column);
        if (item != GridItem::kFiller && ItemWidth(item) > 0) {
            grid_->setColumnWidth(column, twips_.Pixels(ItemWidth(item)));
        }
        if (item == GridItem::kFrequency) { // never so narrow that the "( ! )" mark is cut off
            const int widest = grid_->fontMetrics().horizontalAdvance(
                                   QString::fromStdString(ChannelCellText::WidestFrequencyText())) +
                               kHeaderPadding;
            grid_->setColumnWidth(column, std::max(grid_->columnWidth(column), widest));
        }
    }
    grid_->show();
    ShowShieldIfNoGrid();
    // The new list starts at its first row and leftmost column. SwitchToTreeIndex then scrolls to
    // the remembered place.
    grid_->scrollToTop();
    grid_->horizontalScrollBar()->setValue(0);
    selection_->grid_Heal();
}

void ChannelView::DocumentChanged(const DocumentEvent& event) {
    // Events that changed nothing cause no work.
    if (!event.ChangedAnything()) {
        return;
    }
    model_->documentChanged(event);
    TreeSpeech::Refresh(*tree_, master_);
}

std::int16_t ChannelView::CurChList() const {
    return ChannelSlots::At(curTreeIndex_).listType;
}

ChannelRef ChannelView::CurrentChannel() const {
    return {curTreeIndex_, selection_->CurChNo()};
}

ChannelRows ChannelView::SelectedChannels() const {
    return ChannelRows::Of(curTreeIndex_, selection_->SelectedRows());
}

// An unknown place, or a tree index beyond the slots, shows nothing. The tree node is made current
// first so the tree highlight matches. The rows are selected after the switch, so they refer to
// the new list's rows.
void ChannelView::ShowPlace(const ChangePlace& place) {
    if (!place.Known() || place.treeIndex >= kTreeSlots) {
        return;
    }
    if (place.treeIndex != curTreeIndex_) {
        tree_->setCurrentItem(ChannelTreeBuilder::ItemOf(*tree_, place.treeIndex));
        SwitchToTreeIndex(place.treeIndex);
    }
    selection_->SelectRows(place.rows);
}

void ChannelView::HealWhenEmpty() {
    // The test is made when the signal arrives. An empty list has no row to heal to.
    if (!grid_->selectionModel()->hasSelection() && model_->rowCount() > 0) {
        QTimer::singleShot(0, this, [this] { selection_->grid_Heal(); });
    }
}

std::int32_t ChannelView::ItemWidth(int item) const {
    // Item numbers outside the table answer -1, the same as an item with no stored width.
    return item >= 0 && item < kItemSlots ? itemWidth_[static_cast<std::size_t>(item)] : -1;
}

void ChannelView::setItemWidth(int item, std::int32_t twips) {
    // Item numbers outside the table are ignored.
    if (item >= 0 && item < kItemSlots) {
        itemWidth_[static_cast<std::size_t>(item)] = twips;
    }
}

void ChannelView::GetItemWidth() {
    // While the grid is hidden (the node on show has no list), the table keeps the widths last
    // copied from a shown list.
    if (grid_->isHidden()) {
        return;
    }
    for (int column = 0; column < model_->columnCount(); ++column) {
        const std::int16_t item = model_->itemAt(column);
        if (item != GridItem::kFiller) {
            // Pixels are converted back to twips so the table holds the same unit LayOutGrid
            // reads. Filler columns are never stored.
            setItemWidth(item, twips_.Of(grid_->columnWidth(column)));
        }
    }
}

void ChannelView::ShowShieldIfNoGrid() {
    shield_->setVisible(grid_->isHidden());
}

void ChannelView::KeepColumnFindable(int column, int width) {
    if (width < kMinColumnPixels) {
        grid_->setColumnWidth(column, kMinColumnPixels);
    }
}
