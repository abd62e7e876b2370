// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/GridItem.h"
#include "channel/ChannelContext.h"
#include "document/IDocumentListener.h"
#include "ui/commands/CompareCommand.h"
#include "ui/commands/CsvCommands.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/ICommandWindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Announcer;
class ChannelGridModel;
class GridCellEditing;
struct ChangePlace;
class IUserDialogs;
class QAction;
class QLabel;
class QSplitter;
class QTableView;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class clsRig_Ch;
class clsRig_Master;
class clsZazProfileIO;
class clsZazRecentFile;
class TessarnDocument;
class frmCom;
class CloneCommands;
class PrintCommands;
class ComPortMenu;
class EditCommandsUi;
class SettingsCommands;
class frmHelp;
class ICloneWindow;

// The main window: channel tree on the left, channel grid on the right (any set of whole rows
// selected, cells edited in place by GridCellEditing), menu bar and toolbar. It tells the channel
// records which list is on show (IListOnShow), changes the document only through the document
// service and redraws the grid when a change is reported.
//
// Menu entries are named "<array>_<index>" (MainMenus); toolbar buttons carry their "Bar_..."
// key as objectName (MainToolbar). The 200 ms timer `timMain` does the window housekeeping;
// `task` runs after every tick of the 50 ms clone poll.
class frmMain : public QMainWindow, public ICommandWindow, private IDocumentListener {
    Q_OBJECT
public:
    static constexpr int kTreeSlots = 43;
    static constexpr int kItemSlots = GridItem::kNone + 1;  // every item and the empty slot
    static constexpr int kStoredItems = GridItem::kFiller;  // CellWidth(0) … CellWidth(20)
    static constexpr std::int32_t kDefaultTreeWidth = 3100; // twips

    frmMain(TessarnDocument& document, frmCom& com, IUserDialogs& dialogs,
            QWidget* parent = nullptr);
    ~frmMain() override;

    TessarnDocument& document() { return document_; }
    clsRig_Master& master() { return master_; }
    frmCom& com() { return com_; }
    IUserDialogs& dialogs() { return dialogs_; }
    FileCommands& fileCommands() { return *files_; }
    CsvCommands& csvCommands() { return *csv_; }
    CompareCommand& compareCommand() { return *compare_; }
    // The Clone menu's commands and the COM Port menu's device list.
    CloneCommands& cloneCommands() { return *clone_; }
    PrintCommands& printCommands() { return *print_; }
    ICloneWindow& cloneWindow() { return *cloneWindow_; }
    // The Edit menu's commands and the channel clipboard.
    EditCommandsUi& editCommands() { return *edit_; }

    // ---- Channel on show (IListOnShow and the editing commands)
    std::int16_t CurChList() const override;
    std::int16_t CurTreeIndex() const override { return curTreeIndex_; }
    std::int16_t CurChNo() const override; // grid row, 0 for the first channel
    // The selected rows in ascending order; the current row when none is selected.
    std::vector<std::int16_t> SelectedRows() const override;
    // Selects exactly those rows of the list on show; the first becomes the current row.
    void SelectRows(const std::vector<std::int16_t>& rows) override;
    // Shows the list of the place's tree node with its rows selected (nothing when unknown).
    void ShowPlace(const ChangePlace& place);
    clsRig_Ch& CurChObj();
    std::int16_t WriteChNo() const { return writeChNo_; }
    void setWriteChNo(std::int16_t channel) override { writeChNo_ = channel; }

    // ---- Clone command state
    // The serial port chosen by the user; assigning and reading clamp to 1 … 4.
    std::int16_t ComPortNo() const override;
    void setComPortNo(std::int16_t port) override;
    // True while a menu command or modal dialog runs; toolbar clicks are ignored meanwhile.
    bool Busy() const override { return busy_; }
    void setBusy(bool value) override { busy_ = value; }
    void setWaitCursor(bool wait) override;

    // ---- Window operations
    // Records, tree and grid anew from the model (after the image was replaced by a new
    // version): the tree back to its first look, the grid redrawn.
    void ResetRig() override;
    // Rewrites every row of the grid from the records; the selection stays.
    void DispChList() override;
    void NoFileName() override;
    void showStatus(const std::string& text) override;
    QMainWindow& window() override { return *this; }
    // Copies the grid's column widths into the item width table.
    void GetItemWidth();
    // Keeps the selection whole rows, the current row selected when nothing else is;
    // re-selects the current row alone.
    void grid_Heal();
    void grid_XHeal();
    // Shows the list of another tree node (remembering the row and scroll of the one left).
    void SwitchToTreeIndex(std::int16_t treeIndex);
    // The File 7–10 entries from the recent file list.
    void AdjustRecentFile();

    // The menu marks of the port chosen; run after every clone poll.
    void task();
    // The 200 ms housekeeping.
    void timMainTick() override;

    // Runs a menu entry as the user would (nothing when it is disabled).
    void mnuFile_Click(int index);
    void mnuFileCsv_Click(int index);
    void mnuOptPresetTV_Click(int index);
    void mnuHelp_Click(int index);

    // ---- Profile
    // Reads the window's keys, the band plan and the recent files, then ResetRig. The band
    // plan and factory image are the caller's (start-up) business when rebuildModel is false.
    void loadData(clsZazProfileIO& profile, bool rebuildModel = true);
    // Writes all keys in one rewrite of the file. False when it could not be written.
    [[nodiscard]] bool saveData(clsZazProfileIO& profile);

    // Called when the close has been accepted (after the save question), before the window
    // goes: the start-up closes the port and saves the profile here.
    void setShutdownHandler(std::function<void()> handler) { shutdown_ = std::move(handler); }
    // Where Help "Contents" looks for the user guide.
    void setHelpFile(const std::string& path) { helpFile_ = path; }
    const std::string& HelpFile() const { return helpFile_; }
    // How the help file is opened (the program's own help window by default); false when it
    // failed.
    void setHelpOpener(std::function<bool(const std::string&)> opener) {
        openHelp_ = std::move(opener);
    }

    Announcer& announcer() { return *announcer_; }

    // The help window, once Help "Contents" has opened it; nullptr before.
    frmHelp* HelpWindow() const { return help_; }

    std::int32_t TreeWidth() const { return treeWidth_; }
    std::int32_t ItemWidth(int item) const;
    void setItemWidth(int item, std::int32_t twips);
    int TwipsPerPixelX() const { return twipsPerPixelX_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool showHelpWindow(const std::string& path);
    void DocumentChanged(DocumentChange what) override;
    void buildWidgets();
    void buildGrid(QWidget* area);
    void connectMenus();
    void connectToolbar();
    void connectCloneCommands();
    void onToolbarButton(const QString& key);
    void adjustTaskMarks();
    void updateTitle();
    void layOutGrid();
    void applyTreeWidth();
    void onSplitterMoved();
    void gridHousekeeping();
    void setGridFocusColours();
    void showShieldIfNoGrid();
    void runEditEntry(int index);
    bool onGridKey(QKeyEvent* key);
    bool onTreeKey(QKeyEvent* key);
    // F6: the focus from the tree to the grid and back.
    void toggleTreeGridFocus();
    bool onGridMouse(QMouseEvent* mouse, bool header);
    void restorePlacement(clsZazProfileIO& profile);
    void savePlacement(clsZazProfileIO& profile);
    int pixelsOf(std::int32_t twips) const;

    TessarnDocument& document_;
    clsRig_Master& master_; // the document's, for the views
    frmCom& com_;
    IUserDialogs& dialogs_;
    std::unique_ptr<clsZazRecentFile> recent_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<CsvCommands> csv_;
    std::unique_ptr<CompareCommand> compare_;
    std::unique_ptr<ICloneWindow> cloneWindow_;
    std::unique_ptr<CloneCommands> clone_;
    PrintCommands* print_ = nullptr; // owned by the window as its child
    ComPortMenu* comPortMenu_ = nullptr;
    EditCommandsUi* edit_ = nullptr;
    SettingsCommands* settings_ = nullptr;
    ChannelGridModel* gridModel_ = nullptr;
    GridCellEditing* cellEditing_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTreeWidget* trvChList_ = nullptr;
    QTableView* mfgCh_ = nullptr;
    QLabel* txtShield_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* timMain_ = nullptr;
    std::function<void()> shutdown_;
    std::string helpFile_;
    std::function<bool(const std::string&)> openHelp_;
    frmHelp* help_ = nullptr; // made when first opened, then reused

    std::int16_t curTreeIndex_ = 0;
    std::array<int, kTreeSlots> savedRow_{};
    std::array<int, kTreeSlots> savedTopRow_{};
    std::array<std::int32_t, kItemSlots> itemWidth_{};
    std::int32_t treeWidth_ = kDefaultTreeWidth;
    int twipsPerPixelX_ = 15;
    int twipsPerPixelY_ = 15;
    std::int16_t writeChNo_ = 0;
    bool busy_ = false;
    bool toolbarShown_ = true;
    bool treeWidthApplied_ = false;
};
