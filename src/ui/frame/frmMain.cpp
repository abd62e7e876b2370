// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/frmMain.h"

#include "app/PortChoiceProfile.h"
#include "app/clsZazProfileIO.h"
#include "app/clsZazRecentFile.h"
#include "base/ChListType.h"
#include "base/GridItem.h"
#include "clone/SerialPortChoice.h"
#include "clonefile/CloneBackups.h"
#include "document/TessarnDocument.h"
#include "model/ChannelCellText.h"
#include "model/TvPresetPlans.h"
#include "model/clsRig_Master.h"
#include "ui/access/AccessibleFocusFilter.h"
#include "ui/access/Announcer.h"
#include "ui/icons/AppIcon.h"
#include "ui/grid/ChannelGridModel.h"
#include "ui/grid/ChannelTreeBuilder.h"
#include "ui/clone/CloneCommands.h"
#include "ui/clone/ComPortMenu.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/grid/GridCellEditing.h"
#include "ui/grid/GridFocusColours.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/KeepOnScreen.h"
#include "ui/frame/MainCloneWindow.h"
#include "ui/frame/MainMenus.h"
#include "ui/frame/MainToolbar.h"
#include "ui/commands/PrintCommands.h"
#include "ui/commands/SettingsCommands.h"
#include "ui/grid/TreeSpeech.h"
#include "ui/frame/WindowPlacement.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/clone/frmCom.h"
#include "ui/dialogs/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kTimMainMs = 200;
constexpr int kMinColumnPixels = 4;
// Layout in twips: gap below the toolbar, splitter width, margin below and right of the grid.
constexpr std::int32_t kToolbarGap = 24;
constexpr std::int32_t kSplitterWidth = 84;
constexpr std::int32_t kMargin = 120;
constexpr int kHeaderPadding = 12; // pixels around a caption

const QString kFile = QStringLiteral("mnuFile");
const QString kEdit = QStringLiteral("mnuEdit");
const QString kView = QStringLiteral("mnuView");
const QString kClone = QStringLiteral("mnuClone");
const QString kCom = QStringLiteral("mnuCom");
const QString kHelp = QStringLiteral("mnuHelp");
const QString kPresetTv = QStringLiteral("mnuOptPresetTV");

std::string cellWidthKey(int item) {
    return "CellWidth(" + std::to_string(item) + ")";
}
std::string placementKey(const char* part) {
    return std::string("WindowPosition(") + part + ")";
}

} // namespace

frmMain::frmMain(TessarnDocument& document, frmCom& com, IUserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), document_(document), master_(document.Master()), com_(com),
      dialogs_(dialogs), recent_(std::make_unique<clsZazRecentFile>()),
      openHelp_([this](const std::string& path) { return showHelpWindow(path); }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessarn"));
    setWindowIcon(AppIcon::WindowIcon());
    AccessibleFocusFilter::Install();
    KeepWindowsOnScreen();
    twipsPerPixelX_ = std::max(1, (1440 + logicalDpiX() / 2) / std::max(1, logicalDpiX()));
    twipsPerPixelY_ = std::max(1, (1440 + logicalDpiY() / 2) / std::max(1, logicalDpiY()));
    itemWidth_.fill(-1);
    recent_->setMaxIndex(MainMenus::kRecentCount);
    files_ = std::make_unique<FileCommands>(document_, dialogs_, *recent_, *this,
                                            QDir::currentPath().toStdString() + "/");
    csv_ = std::make_unique<CsvCommands>(document_, dialogs_, *this);
    compare_ = std::make_unique<CompareCommand>(document_, dialogs_, *this);

    MainMenus::build(*this);
    toolbar_ = MainToolbar::build(*this);
    buildWidgets();
    connectMenus();
    edit_ = new EditCommandsUi(*this, document_, dialogs_);
    connectToolbar();
    connectCloneCommands();
    print_ = new PrintCommands(master_, dialogs_, *this);
    print_->connectMenu();
    master_.setListOnShow(this);
    document_.setListener(this);
    connect(&com_.pump(), &ClonePump::ticked, this, &frmMain::task);

    timMain_ = new QTimer(this);
    timMain_->setObjectName(QStringLiteral("timMain"));
    timMain_->setInterval(kTimMainMs);
    connect(timMain_, &QTimer::timeout, this, &frmMain::timMainTick);
    timMain_->start();

    AdjustRecentFile();
    ResetRig();
    updateTitle();
}

frmMain::~frmMain() {
    document_.setListener(nullptr);
    master_.setListOnShow(nullptr);
}

// ---- Widgets

void frmMain::buildWidgets() {
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setHandleWidth(pixelsOf(kSplitterWidth));
    splitter_->setChildrenCollapsible(false);

    trvChList_ = new QTreeWidget(splitter_);
    trvChList_->setObjectName(QStringLiteral("trvChList"));
    trvChList_->setAccessibleName(QStringLiteral("Channel lists"));
    trvChList_->setHeaderHidden(true);
    trvChList_->setRootIsDecorated(true);
    trvChList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvChList_->setIndentation(std::max(12, pixelsOf(200)));
    connect(trvChList_, &QTreeWidget::itemExpanded, this,
            &ChannelTreeBuilder::CollapseOtherMemoryGroup);
    connect(trvChList_, &QTreeWidget::itemCollapsed, this, &ChannelTreeBuilder::MoveCurrentOutOf);
    trvChList_->installEventFilter(this);
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(f6, &QShortcut::activated, this, &frmMain::toggleTreeGridFocus);
    connect(trvChList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const std::int16_t index = ChannelTreeBuilder::IndexOf(item);
        if (index >= 0 && index != curTreeIndex_) {
            SwitchToTreeIndex(index);
        }
    });

    auto* gridArea = new QWidget(splitter_);
    gridArea->setMinimumWidth(pixelsOf(kMargin));
    buildGrid(gridArea);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, &frmMain::onSplitterMoved);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, pixelsOf(kToolbarGap), 0, pixelsOf(kMargin));
    layout->addWidget(splitter_);
    setCentralWidget(central);
    // The status bar's live line: what the window announces stays readable there.
    announcer_ = Announcer::OnStatusBar(*this);
}


void frmMain::buildGrid(QWidget* area) {
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    gridModel_ = new ChannelGridModel(master_, this);
    mfgCh_ = new QTableView(area);
    mfgCh_->setObjectName(QStringLiteral("mfgCh"));
    mfgCh_->setAccessibleName(QStringLiteral("Channels"));
    TreeSpeech::Follow(*trvChList_, *gridModel_, master_);
    mfgCh_->setModel(gridModel_);
    mfgCh_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgCh_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mfgCh_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    mfgCh_->setWordWrap(false);
    mfgCh_->verticalHeader()->hide();
    mfgCh_->verticalHeader()->setDefaultSectionSize(mfgCh_->fontMetrics().height() + 6);
    QHeaderView* header = mfgCh_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(kMinColumnPixels);
    header->setStretchLastSection(true);
    setGridFocusColours();
    mfgCh_->installEventFilter(this);
    mfgCh_->viewport()->installEventFilter(this);
    header->viewport()->installEventFilter(this);
    // Installed after the window's filters, so it sees a double click before they take it.
    cellEditing_ = new GridCellEditing(*mfgCh_, *gridModel_, document_, dialogs_);

    txtShield_ = new QLabel(area);
    txtShield_->setObjectName(QStringLiteral("txtShield"));
    txtShield_->setFrameShape(QFrame::StyledPanel);
    txtShield_->setAutoFillBackground(true);
    txtShield_->setBackgroundRole(QPalette::Base);
    layout->addWidget(mfgCh_);
    layout->addWidget(txtShield_);
    mfgCh_->hide();
}

// The selected row keeps the highlight colours with the focus and turns a calmer tint without.
void frmMain::setGridFocusColours() {
    GridFocusColours::Follow(*mfgCh_);
}

int frmMain::pixelsOf(std::int32_t twips) const {
    return std::max(1, static_cast<int>((twips + twipsPerPixelX_ / 2) / twipsPerPixelX_));
}

// ---- Menus and toolbar

void frmMain::connectMenus() {
    for (int index : {0, 1, 2, 3, 7, 8, 9, 10}) {
        connect(MainMenus::entry(*this, kFile, index), &QAction::triggered, this,
                [this, index] { mnuFile_Click(index); });
    }
    connect(MainMenus::entry(*this, kFile, 12), &QAction::triggered, this, &QWidget::close);
    connect(MainMenus::entry(*this, kFile, MainMenus::kExportCsv), &QAction::triggered, this,
            [this] { mnuFileCsv_Click(MainMenus::kExportCsv); });
    connect(MainMenus::entry(*this, kFile, MainMenus::kImportCsv), &QAction::triggered, this,
            [this] { mnuFileCsv_Click(MainMenus::kImportCsv); });
    settings_ = new SettingsCommands(*this, document_);
    connect(MainMenus::entry(*this, kView, 0), &QAction::triggered, settings_,
            &SettingsCommands::EditDTMF);
    connect(MainMenus::entry(*this, kView, 1), &QAction::triggered, settings_,
            &SettingsCommands::EditCommon);
    connect(MainMenus::entry(*this, kFile, MainMenus::kCompareWith), &QAction::triggered, this,
            [this] { compare_->Run(files_->CurDir()); });
    connect(MainMenus::entry(*this, kFile, MainMenus::kOpenBackup), &QAction::triggered, this,
            [this] {
                const std::string folder = CloneBackups::DefaultFolder();
                std::error_code ignored; // the dialog then starts wherever it can
                std::filesystem::create_directories(folder, ignored);
                busy_ = true;
                files_->OpenFrom(folder);
                AdjustRecentFile();
                busy_ = false;
                updateTitle();
            });
    connect(MainMenus::entry(*this, kView, 3), &QAction::triggered, this, [this] {
        toolbarShown_ = !toolbarShown_;
        toolbar_->setVisible(toolbarShown_);
        adjustTaskMarks();
    });
    for (int i = 0; i < MainMenus::kPresetTvCount; ++i) {
        connect(MainMenus::entry(*this, kPresetTv, i), &QAction::triggered, this,
                [this, i] { mnuOptPresetTV_Click(i); });
    }
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        connect(MainMenus::entry(*this, kCom, n), &QAction::triggered, this, [this, n] {
            setComPortNo(static_cast<std::int16_t>(n));
            task();
        });
    }
    for (int index : {0, 2}) {
        connect(MainMenus::entry(*this, kHelp, index), &QAction::triggered, this,
                [this, index] { mnuHelp_Click(index); });
    }
    // The Clone menu (mnuClone_0, _1, _3, _4, _5) is connected by the clone commands.
}

// Clone menu Read, Write and Information, and the COM Port menu's device list.
void frmMain::connectCloneCommands() {
    cloneWindow_ = std::make_unique<MainCloneWindow>(*this);
    clone_ = std::make_unique<CloneCommands>(document_, com_, dialogs_, *cloneWindow_);
    comPortMenu_ = new ComPortMenu(*this, com_.link().portMap(), ListSerialPorts, this);
    connect(MainMenus::entry(*this, kClone, 0), &QAction::triggered, clone_.get(),
            &CloneCommands::Read);
    connect(MainMenus::entry(*this, kClone, 1), &QAction::triggered, clone_.get(),
            &CloneCommands::Write);
    connect(MainMenus::entry(*this, kClone, MainMenus::kWriteVerify), &QAction::triggered,
            clone_.get(), &CloneCommands::WriteAndVerify);
    connect(MainMenus::entry(*this, kClone, 3), &QAction::triggered, clone_.get(),
            &CloneCommands::Information);
    connect(MainMenus::entry(*this, kClone, 4), &QAction::triggered, clone_.get(),
            &CloneCommands::GoAdjustMode);
}

void frmMain::connectToolbar() {
    for (QAction* button : toolbar_->actions()) {
        if (button->objectName().startsWith(QLatin1String("Bar_"))) {
            connect(button, &QAction::triggered, this,
                    [this, key = button->objectName()] { onToolbarButton(key); });
        }
    }
}

void frmMain::onToolbarButton(const QString& key) {
    QAction* button = MainToolbar::button(*this, key);
    if (!busy_ && button != nullptr) {
        QAction* entry =
            MainMenus::entry(*this, MainToolbar::menuOf(*button), MainToolbar::indexOf(*button));
        if (entry != nullptr && entry->isEnabled()) {
            entry->trigger();
        }
    }
    adjustTaskMarks(); // a port button must not keep the state the click alone gave it
}

void frmMain::AdjustRecentFile() {
    const std::int16_t count = recent_->NumIndex();
    for (int i = 0; i < MainMenus::kRecentCount; ++i) {
        QAction* entry = MainMenus::entry(*this, kFile, MainMenus::kRecentFirst + i);
        const bool used = i < count;
        entry->setVisible(used);
        entry->setEnabled(used);
        if (used) {
            QString title =
                QString::fromStdString(recent_->fileTitle(static_cast<std::int16_t>(i)));
            title.replace(QLatin1Char('&'), QStringLiteral("&&"));
            entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        }
    }
    if (count == 0) {
        QAction* first = MainMenus::entry(*this, kFile, MainMenus::kRecentFirst);
        first->setText(QStringLiteral("Recent File"));
        first->setVisible(true);
        first->setEnabled(false);
    }
}

// ---- Commands

void frmMain::mnuFile_Click(int index) {
    busy_ = true;
    files_->run(index);
    AdjustRecentFile();
    busy_ = false;
    updateTitle();
}

// Export CSV… and Import CSV…, starting in the document's folder.
void frmMain::mnuFileCsv_Click(int index) {
    busy_ = true;
    if (index == MainMenus::kExportCsv) {
        std::string base = files_->FileTitle();
        const std::size_t dot = base.rfind('.');
        csv_->Export(files_->CurDir(), dot == std::string::npos ? base : base.substr(0, dot));
    } else {
        csv_->Import(files_->CurDir());
    }
    busy_ = false;
    updateTitle();
}

void frmMain::mnuOptPresetTV_Click(int index) {
    busy_ = true;
    for (std::int16_t slot = 0; slot < clsRig_Master::NumTreeKey(); ++slot) {
        if (clsRig_Master::TreeKeyChListType(slot) == ChListType::kTv) {
            trvChList_->setCurrentItem(ChannelTreeBuilder::ItemOf(*trvChList_, slot));
            SwitchToTreeIndex(slot);
            break;
        }
    }
    const std::string caption = TvPresetPlans::Caption(static_cast<std::int16_t>(index));
    if (dialogs_.confirm("All TV CH will be replaced with '" + caption + "' table.\\nSure ?")) {
        document_.Change("Preset TV CH", [index](clsRig_Master& master) {
            master.PresetTv(static_cast<std::int16_t>(index));
            return true;
        });
    }
    busy_ = false;
}

void frmMain::mnuHelp_Click(int index) {
    if (index == 2) {
        auto* about = new frmAbout(this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->open();
        return;
    }
    if (index != 0 || helpFile_.empty()) {
        return;
    }
    if (!QFileInfo::exists(QString::fromStdString(helpFile_))) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             "Cannot find the help file.\r\n\r\n" + helpFile_);
    } else if (!openHelp_(helpFile_)) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             "Cannot open the help file.\r\n\r\n" + helpFile_);
    }
}

bool frmMain::showHelpWindow(const std::string& path) {
    if (help_ == nullptr) {
        help_ = new frmHelp(this);
    }
    if (!help_->OpenFile(path)) {
        return false;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
    return true;
}

void frmMain::runEditEntry(int index) {
    timMainTick();
    QAction* entry = MainMenus::entry(*this, kEdit, index);
    if (entry != nullptr && entry->isEnabled()) {
        entry->trigger();
    }
}

void frmMain::NoFileName() {
    files_->NoFileName();
}

void frmMain::showStatus(const std::string& text) {
    announcer_->say(text);
}

void frmMain::setWaitCursor(bool wait) {
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// ---- Channel on show

std::int16_t frmMain::CurChList() const {
    return clsRig_Master::TreeKeyChListType(curTreeIndex_);
}

std::int16_t frmMain::CurChNo() const {
    const QModelIndex current = mfgCh_->currentIndex();
    return static_cast<std::int16_t>(current.isValid() ? current.row() : 0);
}

clsRig_Ch& frmMain::CurChObj() {
    return master_.ChUnit(curTreeIndex_, CurChNo());
}

// The number is the port choice's, which the serial link's port map owns.
std::int16_t frmMain::ComPortNo() const {
    return com_.link().portMap().choice().WindowNumber();
}

void frmMain::setComPortNo(std::int16_t port) {
    com_.link().portMap().choice().setNumber(
        std::clamp(port, SerialPortChoice::kFirstPort, SerialPortChoice::kWindowPorts));
}

std::int32_t frmMain::ItemWidth(int item) const {
    return item >= 0 && item < kItemSlots ? itemWidth_[static_cast<std::size_t>(item)] : -1;
}

void frmMain::setItemWidth(int item, std::int32_t twips) {
    if (item >= 0 && item < kItemSlots) {
        itemWidth_[static_cast<std::size_t>(item)] = twips;
    }
}

// ---- Tree and grid

void frmMain::ResetRig() {
    // Fresh records for the band plan, decoded from the image again.
    document_.RebuildRecords();
    {
        const QSignalBlocker quiet(trvChList_);
        if (trvChList_->topLevelItemCount() == 0) {
            ChannelTreeBuilder::Build(*trvChList_);
        } else {
            ChannelTreeBuilder::Reset(*trvChList_);
        }
    }
    curTreeIndex_ =
        std::max<std::int16_t>(0, ChannelTreeBuilder::IndexOf(trvChList_->currentItem()));
    layOutGrid();
    DispChList();
}

void frmMain::SwitchToTreeIndex(std::int16_t treeIndex) {
    if (treeIndex < 0 || treeIndex >= kTreeSlots) {
        return;
    }
    GetItemWidth();
    const auto old = static_cast<std::size_t>(curTreeIndex_);
    savedRow_[old] = CurChNo();
    savedTopRow_[old] = std::max(0, mfgCh_->rowAt(0));
    curTreeIndex_ = treeIndex;
    layOutGrid();
    const int rows = gridModel_->rowCount();
    if (rows > 0) {
        const auto now = static_cast<std::size_t>(treeIndex);
        const int top = std::clamp(savedTopRow_[now], 0, rows - 1);
        const int row = std::clamp(savedRow_[now], 0, rows - 1);
        mfgCh_->setCurrentIndex(gridModel_->index(row, 0));
        mfgCh_->scrollTo(gridModel_->index(top, 0), QAbstractItemView::PositionAtTop);
    }
    DispChList();
    master_.Radio().CheckEditOn();
}

void frmMain::layOutGrid() {
    gridModel_->setTreeIndex(curTreeIndex_);
    if (CurChList() >= ChListType::kNone) {
        mfgCh_->hide();
        showShieldIfNoGrid();
        return;
    }
    QHeaderView* header = mfgCh_->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    for (int column = 0; column < gridModel_->columnCount(); ++column) {
        const QString caption = gridModel_->headerData(column, Qt::Horizontal).toString();
        mfgCh_->setColumnWidth(column, metrics.horizontalAdvance(caption) + kHeaderPadding);
        const std::int16_t item = gridModel_->itemAt(column);
        if (item != GridItem::kFiller && ItemWidth(item) > 0) {
            mfgCh_->setColumnWidth(column, pixelsOf(ItemWidth(item)));
        }
        if (item == GridItem::kFrequency) { // never so narrow that the "( ! )" mark is cut off
            const int widest = mfgCh_->fontMetrics().horizontalAdvance(
                                   QString::fromStdString(ChannelCellText::WidestFrequencyText())) +
                               kHeaderPadding;
            mfgCh_->setColumnWidth(column, std::max(mfgCh_->columnWidth(column), widest));
        }
    }
    mfgCh_->show();
    showShieldIfNoGrid();
    mfgCh_->scrollToTop();
    mfgCh_->horizontalScrollBar()->setValue(0);
    grid_Heal();
}

// Every change of the document, whichever command made it, is drawn here; after an undo or
// redo the grid shows the list and rows of the step.
void frmMain::DocumentChanged(DocumentChange what) {
    cellEditing_->DropEditor();
    DispChList();
    if (what == DocumentChange::Undone) {
        ShowPlace(document_.LastUndonePlace());
    }
    updateTitle();
}

void frmMain::DispChList() {
    gridModel_->refresh();
    grid_Heal();
}

std::vector<std::int16_t> frmMain::SelectedRows() const {
    std::vector<std::int16_t> rows;
    for (const QModelIndex& index : mfgCh_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::int16_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    if (rows.empty() && gridModel_->rowCount() > 0) {
        rows.push_back(CurChNo());
    }
    return rows;
}

void frmMain::SelectRows(const std::vector<std::int16_t>& rows) {
    const int count = gridModel_->rowCount();
    QItemSelection selection;
    for (const std::int16_t row : rows) {
        if (row >= 0 && row < count) {
            selection.select(gridModel_->index(row, 0), gridModel_->index(row, 0));
        }
    }
    if (selection.isEmpty()) {
        return;
    }
    QItemSelectionModel* model = mfgCh_->selectionModel();
    const QModelIndex first = selection.indexes().front();
    model->setCurrentIndex(
        gridModel_->index(first.row(), std::max(0, mfgCh_->currentIndex().column())),
        QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mfgCh_->scrollTo(first);
}

void frmMain::ShowPlace(const ChangePlace& place) {
    if (!place.Known() || place.treeIndex >= kTreeSlots) {
        return;
    }
    if (place.treeIndex != curTreeIndex_) {
        trvChList_->setCurrentItem(ChannelTreeBuilder::ItemOf(*trvChList_, place.treeIndex));
        SwitchToTreeIndex(place.treeIndex);
    }
    SelectRows(place.rows);
}

void frmMain::GetItemWidth() {
    if (mfgCh_->isHidden()) {
        return;
    }
    for (int column = 0; column < gridModel_->columnCount(); ++column) {
        const std::int16_t item = gridModel_->itemAt(column);
        if (item != GridItem::kFiller) {
            setItemWidth(item, mfgCh_->columnWidth(column) * twipsPerPixelX_);
        }
    }
}

void frmMain::grid_Heal() {
    if (gridModel_->rowCount() == 0) {
        return;
    }
    if (!mfgCh_->selectionModel()->hasSelection()) {
        grid_XHeal();
    }
    if (CurChNo() == gridModel_->rowCount() - 1) {
        mfgCh_->scrollTo(gridModel_->index(CurChNo(), 0));
    }
}

void frmMain::grid_XHeal() {
    if (gridModel_->rowCount() == 0) {
        return;
    }
    const QModelIndex current =
        gridModel_->index(CurChNo(), std::max(0, mfgCh_->currentIndex().column()));
    mfgCh_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
}

void frmMain::showShieldIfNoGrid() {
    txtShield_->setVisible(mfgCh_->isHidden());
}

// No column may be narrowed so far that it cannot be found again.
void frmMain::gridHousekeeping() {
    for (int column = 0; column < gridModel_->columnCount(); ++column) {
        if (mfgCh_->columnWidth(column) < kMinColumnPixels) {
            mfgCh_->setColumnWidth(column, kMinColumnPixels);
        }
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trvChList_ && event->type() == QEvent::KeyPress) {
        return onTreeKey(static_cast<QKeyEvent*>(event));
    }
    if (mfgCh_ == nullptr) { // the tree is built first
        return QMainWindow::eventFilter(watched, event);
    }
    const bool header = watched == mfgCh_->horizontalHeader()->viewport();
    if (watched == mfgCh_ && event->type() == QEvent::KeyPress) {
        return onGridKey(static_cast<QKeyEvent*>(event));
    }
    if ((watched == mfgCh_->viewport() || header) &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        return onGridMouse(static_cast<QMouseEvent*>(event), header);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::onGridKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        runEditEntry(0);
        return true;
    }
    if (key->key() == Qt::Key_Right) { // scroll one column; the selection stays
        const int first = std::max(0, mfgCh_->columnAt(0));
        if (first + 1 < gridModel_->columnCount()) {
            mfgCh_->horizontalScrollBar()->setValue(
                mfgCh_->horizontalHeader()->sectionPosition(first + 1));
        }
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) { // out to the tree
        trvChList_->setFocus(key->key() == Qt::Key_Tab ? Qt::TabFocusReason
                                                       : Qt::BacktabFocusReason);
        return true;
    }
    QTimer::singleShot(0, this, &frmMain::grid_Heal);
    return false;
}

bool frmMain::onTreeKey(QKeyEvent* key) {
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !mfgCh_->isHidden()) {
        mfgCh_->setFocus(key->key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void frmMain::toggleTreeGridFocus() {
    const QWidget* focus = QApplication::focusWidget();
    const bool inGrid = focus != nullptr && (focus == mfgCh_ || mfgCh_->isAncestorOf(focus));
    if (inGrid || mfgCh_->isHidden()) {
        trvChList_->setFocus(Qt::ShortcutFocusReason);
    } else {
        mfgCh_->setFocus(Qt::ShortcutFocusReason);
    }
}

bool frmMain::onGridMouse(QMouseEvent* mouse, bool header) {
    timMainTick();
    mfgCh_->setFocus();
    const int rows = gridModel_->rowCount();
    const int row = header ? mfgCh_->rowAt(0) : mfgCh_->rowAt(mouse->position().toPoint().y());
    if (mouse->type() == QEvent::MouseButtonDblClick) {
        if (!header && row >= 0 && row < rows) {
            runEditEntry(0);
        }
        return true;
    }
    const bool inSelection =
        row >= 0 && mfgCh_->selectionModel()->isRowSelected(row, QModelIndex());
    // A left click on a row is the view's own (Shift and Ctrl extend the selection); the header
    // and a right click outside the selection pick one row.
    if (row >= 0 && row < rows && row != CurChNo() &&
        (header || (mouse->button() == Qt::RightButton && !inSelection))) {
        mfgCh_->setCurrentIndex(gridModel_->index(row, 0));
        grid_XHeal();
    }
    if (mouse->button() == Qt::RightButton && !header) {
        findChild<QMenu*>(kEdit)->popup(mouse->globalPosition().toPoint());
        return true;
    }
    return !header && mouse->button() != Qt::LeftButton;
}

// ---- Timers

void frmMain::timMainTick() {
    grid_Heal();
    const std::int16_t selected = ChannelTreeBuilder::IndexOf(trvChList_->currentItem());
    if (selected >= 0 && selected != curTreeIndex_) {
        SwitchToTreeIndex(selected);
    }
    showShieldIfNoGrid();
    updateTitle();
    gridHousekeeping();
    if (edit_ != nullptr) {
        edit_->AdjustMnuEdit();
    }
}

// "[*]" shows a mark while the document has unsaved edits; one in the file name is doubled so
// that it shows as written.
void frmMain::updateTitle() {
    QString name = QString::fromStdString(files_->FileTitle());
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    const QString title = name + QStringLiteral("[*] - Tessarn");
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    setWindowModified(document_.Edited());
}

void frmMain::task() {
    adjustTaskMarks();
}

void frmMain::adjustTaskMarks() {
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        const bool current = n == ComPortNo();
        MainMenus::entry(*this, kCom, n)->setChecked(current);
        MainToolbar::button(*this, QStringLiteral("Bar_Port_Com%1").arg(n))->setChecked(current);
    }
    MainMenus::entry(*this, kView, 3)->setChecked(toolbarShown_);
    QAction* adjust = MainMenus::entry(*this, kClone, 4);
    adjust->setVisible(master_.AdjustOn());
    adjust->setEnabled(master_.AdjustOn());
}

// ---- Window life

void frmMain::closeEvent(QCloseEvent* event) {
    if (files_->CheckEditedAndSave() == FileCommands::kCancel) {
        updateTitle();
        event->ignore();
        return;
    }
    GetItemWidth();
    if (shutdown_) {
        shutdown_();
    }
    event->accept();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!treeWidthApplied_) {
        treeWidthApplied_ = true;
        applyTreeWidth();
    }
}

void frmMain::applyTreeWidth() {
    const int total = splitter_->width() - splitter_->handleWidth();
    const int tree = std::clamp(pixelsOf(treeWidth_), 1, std::max(1, total - pixelsOf(kMargin)));
    splitter_->setSizes({tree, std::max(1, total - tree)});
}

void frmMain::onSplitterMoved() {
    treeWidth_ = trvChList_->width() * twipsPerPixelX_;
}

// ---- Profile

void frmMain::loadData(clsZazProfileIO& profile, bool rebuildModel) {
    profile.setSection("OPTION");
    std::int16_t toolbar = 1;
    profile.loadData("ToolBar", toolbar, std::int16_t{1});
    toolbarShown_ = toolbar != 0;
    toolbar_->setVisible(toolbarShown_);

    profile.setSection("STATUS");
    restorePlacement(profile);
    profile.loadData("TreeViewWidth", treeWidth_, kDefaultTreeWidth);
    for (int item = 0; item < kStoredItems; ++item) {
        profile.loadData(cellWidthKey(item), itemWidth_[static_cast<std::size_t>(item)],
                         std::int32_t{-1});
    }
    treeWidthApplied_ = false;
    if (isVisible()) {
        applyTreeWidth();
    }

    if (rebuildModel) {
        master_.loadData(profile);
        master_.Init_MakeInitial();
    }
    clone_->loadData(profile);
    recent_->setMaxIndex(MainMenus::kRecentCount);
    recent_->loadData(profile);
    AdjustRecentFile();
    ResetRig();
    adjustTaskMarks();
}

void frmMain::restorePlacement(clsZazProfileIO& profile) {
    WindowPlacement::Stored stored;
    profile.loadData(placementKey("State"), stored.state, -1);
    profile.loadData(placementKey("Left"), stored.left, -1);
    profile.loadData(placementKey("Top"), stored.top, -1);
    profile.loadData(placementKey("Width"), stored.width, -1);
    profile.loadData(placementKey("Height"), stored.height, -1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen != nullptr ? screen->size() : QSize(1024, 768);
    const auto placement = WindowPlacement::FromProfile(stored, size.width(), size.height());
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(placement.left, placement.top, placement.width, placement.height);
    if (placement.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

bool frmMain::saveData(clsZazProfileIO& profile) {
    profile.BeginBatch();
    bool written = true;
    written = PortChoiceProfile::SaveNumber(profile, ComPortNo()) && written;
    profile.setSection("OPTION");
    written =
        profile.saveData("ToolBar", static_cast<std::int16_t>(toolbarShown_ ? 1 : 0)) && written;
    profile.setSection("STATUS");
    savePlacement(profile);
    if (isVisible() && !mfgCh_->isHidden()) {
        GetItemWidth();
    }
    if (isVisible()) {
        treeWidth_ = trvChList_->width() * twipsPerPixelX_;
    }
    written = profile.saveData("TreeViewWidth", treeWidth_) && written;
    for (int item = 0; item < kStoredItems; ++item) {
        written = profile.saveData(cellWidthKey(item), ItemWidth(item)) && written;
    }
    written = master_.saveData(profile) && written;
    written = clone_->saveData(profile) && written;
    written = recent_->saveData(profile) && written;
    return profile.EndBatch() && written;
}

void frmMain::savePlacement(clsZazProfileIO& profile) {
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    const std::int32_t state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    (void)profile.saveData(placementKey("State"), state);
    (void)profile.saveData(placementKey("Left"), std::int32_t{normal.left()});
    (void)profile.saveData(placementKey("Top"), std::int32_t{normal.top()});
    (void)profile.saveData(placementKey("Width"), std::int32_t{normal.width()});
    (void)profile.saveData(placementKey("Height"), std::int32_t{normal.height()});
}
