/*
 * Builds the main window: menus, toolbar, and a splitter holding the channel tree and a grid area
 * with a placeholder label. Each toolbar button is routed to the menu entry it stands for, so the
 * button works only while that entry is enabled. The four COM entries set the port and refresh the
 * check marks. A 200 ms timer keeps the placeholder label shown exactly while the grid is hidden.
 */
#include "ui/frmMain.h"

#include "ui/IUserDialogs.h"
#include "ui/MainMenus.h"
#include "ui/MainToolbar.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Period of the window housekeeping timer, timMain.
constexpr int kTimMainMs = 200;
constexpr std::int16_t kMinComPort = 1;
constexpr std::int16_t kMaxComPort = 4;
} // namespace

// The menus and toolbar must exist before connectMenus runs, because it looks their actions up by
// name. The timer starts last, once every widget it touches is built.
frmMain::frmMain(IUserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessarn"));
    MainMenus::build(*this);
    toolbar_ = MainToolbar::build(*this);
    buildWidgets();
    connectMenus();

    timMain_ = new QTimer(this);
    timMain_->setObjectName(QStringLiteral("timMain"));
    timMain_->setInterval(kTimMainMs);
    connect(timMain_, &QTimer::timeout, this, &frmMain::timMainTick);
    timMain_->start();
}

frmMain::~frmMain() = default;

void frmMain::buildWidgets() {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    trvChList_ = new QTreeWidget(splitter_);
    trvChList_->setObjectName(QStringLiteral("trvChList"));
    trvChList_->setHeaderHidden(true);

    auto* gridArea = new QWidget(splitter_);
    auto* layout = new QVBoxLayout(gridArea);
    layout->setContentsMargins(0, 0, 0, 0);
    mfgCh_ = new QTableView(gridArea);
    mfgCh_->setObjectName(QStringLiteral("mfgCh"));
    mfgCh_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgCh_->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgCh_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgCh_->verticalHeader()->hide();
    txtShield_ = new QLabel(gridArea);
    txtShield_->setObjectName(QStringLiteral("txtShield"));
    txtShield_->setAutoFillBackground(true);
    txtShield_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(mfgCh_);
    layout->addWidget(txtShield_);
    // The grid starts hidden, so the first timer tick shows the placeholder label in its place.
    mfgCh_->hide();

    // Neither pane can be dragged shut, and the grid pane takes all extra width when the window
    // grows.
    splitter_->setCollapsible(0, false);
    splitter_->setCollapsible(1, false);
    splitter_->setStretchFactor(1, 1);
    setCentralWidget(splitter_);
}

void frmMain::connectMenus() {
    // Only actions whose objectName starts with "Bar_" are wired. The name is captured by value
    // and looked up again on each click.
    for (QAction* button : toolbar_->actions()) {
        if (button->objectName().startsWith(QLatin1String("Bar_")))
            connect(button, &QAction::triggered, this,
                    [this, key = button->objectName()] { onToolbarButton(key); });
    }
    // Choosing COM n stores the port and runs task at once, so the check marks move without
    // waiting for a tick.
    for (int n = kMinComPort; n <= kMaxComPort; ++n)
        connect(MainMenus::entry(*this, QStringLiteral("mnuCom"), n), &QAction::triggered, this,
                [this, n] {
                    setComPortNo(n);
                    task();
                });
    connect(MainMenus::entry(*this, QStringLiteral("mnuFile"), 12), &QAction::triggered, this,
            &QWidget::close);
}

// A click is ignored while busy or when the key finds no button. Otherwise it triggers the menu
// entry the button maps to, and only if that entry is enabled, so a disabled menu entry also
// disables its button.
void frmMain::onToolbarButton(const QString& key) {
    QAction* button = MainToolbar::button(*this, key);
    if (busy_ || button == nullptr)
        return;
    QAction* entry = MainMenus::entry(*this, MainToolbar::menuOf(*button),
                                      MainToolbar::indexOf(*button));
    if (entry != nullptr && entry->isEnabled())
        entry->trigger();
}

std::int16_t frmMain::CurChList() const { return 6; }

// The grid's current row, or 0 when the grid has no current index.
std::int16_t frmMain::CurChNo() const {
    const QModelIndex current = mfgCh_->currentIndex();
    return static_cast<std::int16_t>(current.isValid() ? current.row() : 0);
}

// Reading clamps as well: a stored 7 reads as 4, and 0 reads as 1.
std::int16_t frmMain::ComPortNo() const {
    return std::clamp(comPortNo_, kMinComPort, kMaxComPort);
}

void frmMain::setComPortNo(std::int16_t port) {
    comPortNo_ = std::clamp(port, kMinComPort, kMaxComPort);
}

void frmMain::task() {
    // Clone work of this tick goes here (sequence step, progress dialog).
    adjustTaskMarks();
}

// Checks the menu entry and toolbar button of the current port and unchecks the other three. The
// View entry 3 mark follows the toolbar's visibility. Each lookup is dereferenced directly, so all
// these entries and buttons must exist.
void frmMain::adjustTaskMarks() {
    for (int n = kMinComPort; n <= kMaxComPort; ++n) {
        const bool current = n == ComPortNo();
        MainMenus::entry(*this, QStringLiteral("mnuCom"), n)->setChecked(current);
        MainToolbar::button(*this, QStringLiteral("Bar_Port_Com%1").arg(n))->setChecked(current);
    }
    MainMenus::entry(*this, QStringLiteral("mnuView"), 3)->setChecked(toolbar_->isVisible());
}

// isVisibleTo asks whether the grid would show within its parent, whatever the state of the window
// itself, so the label and grid always alternate.
void frmMain::timMainTick() { txtShield_->setVisible(!mfgCh_->isVisibleTo(mfgCh_->parentWidget())); }
