// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/frmMain.h"

#include "app/PortChoiceProfile.h"
#include "app/clsZazProfileIO.h"
#include "app/clsZazRecentFile.h"
#include "base/ChListType.h"
#include "clone/SerialPortChoice.h"
#include "clonefile/CloneBackups.h"
#include "document/TessarnDocument.h"
#include "model/TvPresetPlans.h"
#include "model/clsRig_Master.h"
#include "ui/access/AccessibleFocusFilter.h"
#include "ui/access/Announcer.h"
#include "ui/clone/CloneCommands.h"
#include "ui/clone/ComPortMenu.h"
#include "ui/clone/frmCom.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/commands/PrintCommands.h"
#include "ui/commands/SettingsCommands.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/KeepOnScreen.h"
#include "ui/frame/GridShortcutScope.h"
#include "ui/frame/MainCloneWindow.h"
#include "ui/frame/MainMenus.h"
#include "ui/frame/MainToolbar.h"
#include "ui/frame/MenuStates.h"
#include "ui/frame/WindowPlacement.h"
#include "ui/grid/ChannelView.h"
#include "ui/grid/GridCellEditing.h"
#include "ui/grid/GridInput.h"
#include "ui/grid/GridSelection.h"
#include "ui/icons/AppIcon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Layout in twips: gap below the toolbar, splitter width, margin below and right of the grid.
constexpr std::int32_t kToolbarGap = 24;
constexpr std::int32_t kSplitterWidth = 84;
constexpr std::int32_t kMargin = 120;

// Item 3 gives the profile key "CellWidth(3)".
std::string cellWidthKey(int item) {
    return "CellWidth(" + std::to_string(item) + ")";
}
// "Left" gives the profile key "WindowPosition(Left)".
std::string placementKey(const char* part) {
    return std::string("WindowPosition(") + part + ")";
}

} // namespace

// Pixels per twip come from the window's logical DPI; FileCommands starts in the current
// directory, given with a trailing slash.
frmMain::frmMain(TessarnDocument& document, frmCom& com, IUserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), document_(document), master_(document.Master()), com_(com),
      dialogs_(dialogs), twips_(logicalDpiX()), recent_(std::make_unique<clsZazRecentFile>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessarn"));
    setWindowIcon(AppIcon::WindowIcon());
    AccessibleFocusFilter::Install();
    KeepWindowsOnScreen();
    recent_->setMaxIndex(MainMenus::kRecentCount);
    files_ = std::make_unique<FileCommands>(document_, dialogs_, *recent_, *this,
                                            QDir::currentPath().toStdString() + "/");
    csv_ = std::make_unique<CsvCommands>(document_, dialogs_, *this);
    compare_ = std::make_unique<CompareCommand>(document_, dialogs_, *this);
    help_ = new HelpCommands(*this, dialogs_);

    // Menus come first: the menu states, the toolbar, the widgets and the edit commands are all
    // built on their entries.
    menus_ = std::make_unique<MainMenus>(*this);
    states_ = std::make_unique<MenuStates>(*menus_);
    // The toolbar asks this predicate for busy_, which is true while a file command or a TV preset
    // runs.
    toolbar_ = MainToolbar::build(*this, *menus_, [this] { return busy_; });
    BuildWidgets();
    // Built after BuildWidgets, because the shownChanged connection below needs both the view and
    // the edit commands.
    edit_ = new EditCommandsUi(*this, document_, dialogs_, menus_->edit, menus_->editSort);
    print_ = new PrintCommands(master_, dialogs_, *this);
    settings_ = new SettingsCommands(*this, document_);
    ConnectFileMenu();
    ConnectOtherMenus();
    ConnectCloneCommands();
    connect(view_, &ChannelView::shownChanged, edit_, &EditCommandsUi::AdjustMnuEdit);
    GridShortcutScope::Bind(view_->grid(), menus_->edit,
                            {EditCommandsUi::kUndo, EditCommandsUi::kRedo});
    // The listener is set before ResetRig, so the views follow that first rebuild through
    // DocumentChanged.
    document_.setListener(this);

    AdjustRecentFile();
    ResetRig();
    states_->setPort(ComPortNo());
    states_->setToolbarShown(toolbarShown_);
    UpdateTitle();
}

frmMain::~frmMain() {
    // Cleared so the document no longer calls back into a destroyed window.
    document_.setListener(nullptr);
}

// ---- Widgets

void frmMain::BuildWidgets() {
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setHandleWidth(twips_.Pixels(kSplitterWidth));
    // The tree and the grid can be narrowed but never collapsed to nothing.
    splitter_->setChildrenCollapsible(false);
    view_ = new ChannelView(*splitter_, master_, document_, dialogs_, twips_,
                            *menus_->edit.at(EditCommands::kEditMemory), *menus_->edit.menu, this);
    splitter_->widget(1)->setMinimumWidth(twips_.Pixels(kMargin));
    // Stretch 0 for the tree and 1 for the grid: when the window is resized, the grid takes the
    // change and the tree keeps its width.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // The tree width is kept in twips, so the value saved to the profile does not depend on the
    // screen's DPI.
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this] { treeWidth_ = twips_.Of(view_->tree().width()); });
    // F6 moves the focus between the tree and the grid.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(f6, &QShortcut::activated, &view_->input(), &GridInput::ToggleTreeGridFocus);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, twips_.Pixels(kToolbarGap), 0, twips_.Pixels(kMargin));
    layout->addWidget(splitter_);
    setCentralWidget(central);
    // The status bar's live line: what the window announces stays readable there.
    announcer_ = Announcer::OnStatusBar(*this);
}

// ---- Menus

void frmMain::ConnectFileMenu() {
    const MenuEntries& file = menus_->file;
    for (int index :
         {FileCommands::kNew, FileCommands::kOpen, FileCommands::kSave, FileCommands::kSaveAs}) {
        // Each file command runs inside RunFileCommand, so busy_ is true while it runs.
        connect(file.at(index), &QAction::triggered, this,
                [this, index] { RunFileCommand([this, index] { files_->run(index); }); });
    }
    for (int index = FileCommands::kRecentFirst; index <= FileCommands::kRecentLast; ++index) {
        connect(file.at(index), &QAction::triggered, this,
                [this, index] { RunFileCommand([this, index] { files_->run(index); }); });
    }
    // Exit closes the window, so closeEvent's save question and the shutdown save still apply.
    connect(file.at(MainMenus::kExit), &QAction::triggered, this, &QWidget::close);
    connect(file.at(MainMenus::kPrint), &QAction::triggered, print_, &PrintCommands::Print);
    connect(file.at(MainMenus::kPrintPreview), &QAction::triggered, print_,
            &PrintCommands::Preview);
    connect(file.at(MainMenus::kExportPdf), &QAction::triggered, print_, &PrintCommands::ExportPdf);
    // Export CSV… and Import CSV…, starting in the document's folder.
    connect(file.at(MainMenus::kExportCsv), &QAction::triggered, this, [this] {
        RunFileCommand([this] {
            // The export is named after the document: "radio.kln" gives "radio", "a.b.kln" gives
            // "a.b", and a title with no dot is used whole.
            std::string base = files_->FileTitle();
            const std::size_t dot = base.rfind('.');
            csv_->Export(files_->CurDir(), dot == std::string::npos ? base : base.substr(0, dot));
        });
    });
    connect(file.at(MainMenus::kImportCsv), &QAction::triggered, this,
            [this] { RunFileCommand([this] { csv_->Import(files_->CurDir()); }); });
    // Not run through RunFileCommand, so busy_ stays false while the comparison runs.
    connect(file.at(MainMenus::kCompareWith), &QAction::triggered, this,
            [this] { compare_->Run(files_->CurDir()); });
    connect(file.at(MainMenus::kOpenBackup), &QAction::triggered, this, [this] {
        RunFileCommand([this] {
            const std::string folder = CloneBackups::DefaultFolder();
            std::error_code ignored; // the dialog then starts wherever it can
            std::filesystem::create_directories(folder, ignored);
            files_->OpenFrom(folder);
        });
    });
}

void frmMain::ConnectOtherMenus() {
    // View entries 0 and 1 open the DTMF settings and the common settings.
    connect(menus_->view.at(0), &QAction::triggered, settings_, &SettingsCommands::EditDTMF);
    connect(menus_->view.at(1), &QAction::triggered, settings_, &SettingsCommands::EditCommon);
    connect(menus_->view.at(MainMenus::kToolbar), &QAction::triggered, this,
            &frmMain::ToggleToolbar);
    for (int i = 0; i < MainMenus::kPresetTvCount; ++i) {
        connect(menus_->presetTv.at(i), &QAction::triggered, this, [this, i] { PresetTv(i); });
    }
    // One entry for each port from kFirstPort to kWindowPorts inclusive.
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        connect(menus_->com.at(n), &QAction::triggered, this,
                [this, n] { setComPortNo(static_cast<std::int16_t>(n)); });
    }
    connect(menus_->help.at(MainMenus::kContents), &QAction::triggered, help_,
            &HelpCommands::Contents);
    connect(menus_->help.at(MainMenus::kAbout), &QAction::triggered, help_, &HelpCommands::About);
}

// Clone menu Read, Write, Write and Verify, Information and Go Adjust Mode, and the COM Port
// menu's device list.
void frmMain::ConnectCloneCommands() {
    // The clone window is created first because CloneCommands holds a reference to it.
    cloneWindow_ = std::make_unique<MainCloneWindow>(*this);
    clone_ = std::make_unique<CloneCommands>(document_, com_, dialogs_, *cloneWindow_);
    // The COM Port menu gets the port map and ListSerialPorts to fill in its device list.
    comPortMenu_ =
        new ComPortMenu(*this, menus_->com, com_.portMap(), ListSerialPorts, this);
    const MenuEntries& clone = menus_->clone;
    connect(clone.at(MainMenus::kRead), &QAction::triggered, clone_.get(), &CloneCommands::Read);
    connect(clone.at(MainMenus::kWrite), &QAction::triggered, clone_.get(), &CloneCommands::Write);
    connect(clone.at(MainMenus::kWriteVerify), &QAction::triggered, clone_.get(),
            &CloneCommands::WriteAndVerify);
    connect(clone.at(MainMenus::kInformation), &QAction::triggered, clone_.get(),
            &CloneCommands::Information);
    connect(clone.at(MainMenus::kGoAdjustMode), &QAction::triggered, clone_.get(),
            &CloneCommands::GoAdjustMode);
    // While a clone runs, the Clone menu is disabled through MenuStates.
    connect(clone_.get(), &CloneCommands::runningChanged, this,
            [this](bool running) { states_->setCloneRunning(running); });
}

void frmMain::AdjustRecentFile() {
    // With two recent files, entries 0 and 1 show "&1 …" and "&2 …" and the rest are hidden; the
    // digit is the entry's shortcut key.
    const std::int16_t count = recent_->NumIndex();
    for (int i = 0; i < MainMenus::kRecentCount; ++i) {
        QAction* entry = menus_->file.at(MainMenus::kRecentFirst + i);
        const bool used = i < count;
        entry->setVisible(used);
        entry->setEnabled(used);
        if (used) {
            QString title =
                QString::fromStdString(recent_->fileTitle(static_cast<std::int16_t>(i)));
            // A title such as "R&D.kln" is shown as written instead of turning "D" into a shortcut
            // key.
            title.replace(QLatin1Char('&'), QStringLiteral("&&"));
            entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        }
    }
    // With no recent files, the first entry stays visible as a disabled "Recent File" placeholder.
    if (count == 0) {
        QAction* first = menus_->file.at(MainMenus::kRecentFirst);
        first->setText(QStringLiteral("Recent File"));
        first->setVisible(true);
        first->setEnabled(false);
    }
}

// ---- Commands

void frmMain::RunFileCommand(const std::function<void()>& command) {
    busy_ = true;
    command();
    busy_ = false;
}

void frmMain::PresetTv(int plan) {
    busy_ = true;
    // If there is a TV list, its first slot is shown before the question, so the list about to be
    // replaced is on screen.
    if (const std::optional<std::int16_t> tv = ChannelSlots::Find(ChListType::kTv, 0)) {
        view_->ShowPlace(ChangePlace{*tv, {}});
    }
    const std::string caption = TvPresetPlans::Caption(static_cast<std::int16_t>(plan));
    if (dialogs_.confirm("All TV CH will be replaced with '" + caption + "' table.\\nSure ?")) {
        // The replacement goes through the document's Change, so it reaches the views through
        // DocumentChanged like any other edit.
        document_.Change("Preset TV CH", [plan](clsRig_Master& master) {
            master.PresetTv(static_cast<std::int16_t>(plan));
            return true;
        });
    }
    busy_ = false;
}

void frmMain::ToggleToolbar() {
    toolbarShown_ = !toolbarShown_;
    toolbar_->setVisible(toolbarShown_);
    states_->setToolbarShown(toolbarShown_);
}

void frmMain::NoFileName() {
    files_->NoFileName();
}

// The title and the recent files follow the document's name.
void frmMain::FileNameChanged() {
    AdjustRecentFile();
    UpdateTitle();
}

void frmMain::showStatus(const std::string& text) {
    announcer_->say(text);
}

void frmMain::setWaitCursor(bool wait) {
    // Qt keeps override cursors on a stack, so each call with true needs a matching call with
    // false.
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// ---- Channel on show

ChannelRef frmMain::CurrentChannel() const {
    return view_->CurrentChannel();
}

ChannelRows frmMain::SelectedChannels() const {
    return view_->SelectedChannels();
}

void frmMain::SelectRows(const std::vector<std::int16_t>& rows) {
    view_->selection().SelectRows(rows);
}

// The number is the port choice's, which the serial link's port map owns.
std::int16_t frmMain::ComPortNo() const {
    return com_.portChoice().WindowNumber();
}

void frmMain::setComPortNo(std::int16_t port) {
    // A number outside the menu's range is pulled to the nearer end before it is stored.
    com_.portChoice().setNumber(
        std::clamp(port, SerialPortChoice::kFirstPort, SerialPortChoice::kWindowPorts));
    // The check mark is set from the number read back, so it matches what was stored after
    // clamping.
    states_->setPort(ComPortNo());
}

std::int32_t frmMain::ItemWidth(int item) const {
    return view_->ItemWidth(item);
}

// ---- Tree and grid

void frmMain::ResetRig() {
    // Fresh records for the band plan, decoded from the image again (the views follow the
    // document's report), and the tree back to its first look.
    document_.RebuildRecords();
    view_->Rebuild();
}

// Every change of the document, whichever command made it, reaches the views here; after an
// undo or redo the grid shows the list and rows of the step.
void frmMain::DocumentChanged(const DocumentEvent& event) {
    // Any open cell editor is closed before the views take in the change.
    view_->cellEditing().DropEditor();
    view_->DocumentChanged(event);
    // Only an Undone event moves the grid to the place of the undone step.
    if (event.what == DocumentChange::Undone) {
        view_->ShowPlace(document_.LastUndonePlace());
    }
    edit_->AdjustMnuEdit(); // Undo and Redo, also when no list is on show
    UpdateTitle();
}

// "[*]" shows a mark while the document has unsaved edits; one in the file name is doubled so
// that it shows as written.
void frmMain::UpdateTitle() {
    QString name = QString::fromStdString(files_->FileTitle());
    // "a[*].kln" becomes "a[*][*].kln[*] - Tessarn", which shows as "a[*].kln - Tessarn" with the
    // edit mark after it.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    const QString title = name + QStringLiteral("[*] - Tessarn");
    // The title is set only when it changes; the modified mark below follows the document's edited
    // flag on each call.
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    setWindowModified(document_.Edited());
}

// ---- Window life

void frmMain::closeEvent(QCloseEvent* event) {
    // When the save question is cancelled, the window stays open and the title is refreshed.
    if (files_->CheckEditedAndSave() == FileCommands::kCancel) {
        UpdateTitle();
        event->ignore();
        return;
    }
    // The grid's column widths are read before the shutdown handler saves them.
    view_->GetItemWidth();
    if (shutdown_) {
        shutdown_();
    }
    event->accept();
}

// The service option is decided at start-up, before the window shows.
void frmMain::showEvent(QShowEvent* event) {
    // Called on each show, so Go Adjust Mode follows the master's current setting.
    QMainWindow::showEvent(event);
    states_->setAdjustOn(master_.AdjustOn());
    // The tree width is applied on the first show because it is shared out of the splitter's
    // width, which is real only once shown.
    if (!treeWidthApplied_) {
        treeWidthApplied_ = true;
        ApplyTreeWidth();
    }
}

void frmMain::ApplyTreeWidth() {
    // With 800 pixels to share and an 80-pixel margin, a stored tree of 1000 pixels becomes 720
    // and the grid gets 80. The outer max keeps the clamp range valid when the splitter is
    // narrower than the margin.
    const int total = splitter_->width() - splitter_->handleWidth();
    const int tree =
        std::clamp(twips_.Pixels(treeWidth_), 1, std::max(1, total - twips_.Pixels(kMargin)));
    splitter_->setSizes({tree, std::max(1, total - tree)});
}

// ---- Profile

void frmMain::loadData(clsZazProfileIO& profile, bool rebuildModel) {
    profile.setSection("OPTION");
    std::int16_t toolbar = 1;
    profile.loadData("ToolBar", toolbar, std::int16_t{1});
    // A missing key loads 1, so the toolbar shows by default.
    toolbarShown_ = toolbar != 0;
    toolbar_->setVisible(toolbarShown_);
    states_->setToolbarShown(toolbarShown_);

    profile.setSection("STATUS");
    RestorePlacement(profile);
    profile.loadData("TreeViewWidth", treeWidth_, kDefaultTreeWidth);
    for (int item = 0; item < ChannelView::kStoredItems; ++item) {
        std::int32_t width = view_->ItemWidth(item);
        profile.loadData(cellWidthKey(item), width, std::int32_t{-1});
        view_->setItemWidth(item, width);
    }
    // The flag is reset so the next show applies the width read here; a window already on screen
    // applies it at once.
    treeWidthApplied_ = false;
    if (isVisible()) {
        ApplyTreeWidth();
    }

    // Only when asked does the master reload from the profile and rebuild its initial state;
    // ResetRig then runs at the end.
    if (rebuildModel) {
        master_.loadData(profile);
        master_.Init_MakeInitial();
    }
    clone_->loadData(profile);
    // The limit is set again before the list loads, so the profile cannot hold more entries than
    // the menu has.
    recent_->setMaxIndex(MainMenus::kRecentCount);
    recent_->loadData(profile);
    states_->setPort(ComPortNo());
    AdjustRecentFile();
    if (rebuildModel) {
        ResetRig(); // records for the band plan just read; otherwise those built already stand
    }
}

void frmMain::RestorePlacement(clsZazProfileIO& profile) {
    WindowPlacement::Stored stored;
    profile.loadData(placementKey("State"), stored.state, -1);
    profile.loadData(placementKey("Left"), stored.left, -1);
    profile.loadData(placementKey("Top"), stored.top, -1);
    profile.loadData(placementKey("Width"), stored.width, -1);
    profile.loadData(placementKey("Height"), stored.height, -1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 × 768 screen is assumed.
    const QSize size = screen != nullptr ? screen->size() : QSize(1024, 768);
    const auto placement = WindowPlacement::FromProfile(stored, size.width(), size.height());
    // Maximised and minimised are cleared first so that setGeometry applies to the normal window.
    // Maximising afterwards means that restoring the window returns to the stored geometry.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(placement.left, placement.top, placement.width, placement.height);
    if (placement.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

bool frmMain::saveData(clsZazProfileIO& profile) {
    profile.BeginBatch();
    bool written = true;
    // The call comes before "&& written", so every key is still written after an earlier one
    // fails.
    written = PortChoiceProfile::SaveNumber(profile, ComPortNo()) && written;
    profile.setSection("OPTION");
    written =
        profile.saveData("ToolBar", static_cast<std::int16_t>(toolbarShown_ ? 1 : 0)) && written;
    profile.setSection("STATUS");
    // Placement writes are not counted in the result.
    SavePlacement(profile);
    // Widths are read from the live widgets only while the window is shown; otherwise the values
    // loaded earlier are saved.
    if (isVisible()) {
        view_->GetItemWidth();
        treeWidth_ = twips_.Of(view_->tree().width());
    }
    written = profile.saveData("TreeViewWidth", treeWidth_) && written;
    for (int item = 0; item < ChannelView::kStoredItems; ++item) {
        written = profile.saveData(cellWidthKey(item), view_->ItemWidth(item)) && written;
    }
    written = master_.saveData(profile) && written;
    written = clone_->saveData(profile) && written;
    written = recent_->saveData(profile) && written;
    // True only when the batch is written and every counted key succeeded.
    return profile.EndBatch() && written;
}

void frmMain::SavePlacement(clsZazProfileIO& profile) {
    // While the window is maximised, normalGeometry holds its restored rectangle; when that is
    // invalid, the current geometry is used.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    // Minimised is stored as 1, which FromProfile opens as a normal window.
    const std::int32_t state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    (void)profile.saveData(placementKey("State"), state);
    (void)profile.saveData(placementKey("Left"), std::int32_t{normal.left()});
    (void)profile.saveData(placementKey("Top"), std::int32_t{normal.top()});
    (void)profile.saveData(placementKey("Width"), std::int32_t{normal.width()});
    (void)profile.saveData(placementKey("Height"), std::int32_t{normal.height()});
}
