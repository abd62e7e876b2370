// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/IDocumentListener.h"
#include "ui/commands/CompareCommand.h"
#include "ui/commands/CsvCommands.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/HelpCommands.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/grid/Twips.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Announcer;
class ChannelView;
class CloneCommands;
class ComPortMenu;
class EditCommandsUi;
class ICloneWindow;
class IUserDialogs;
class MainMenus;
class MenuStates;
class PrintCommands;
class QSplitter;
class QToolBar;
class SettingsCommands;
class TessarnDocument;
class clsRig_Master;
class clsZazProfileIO;
class clsZazRecentFile;
class frmCom;
class frmHelp;
struct ChangePlace;

// The main window: the channel tree and grid (ChannelView) in a splitter, the menu bar
// (MainMenus) and the toolbar (MainToolbar) wired to the command classes, and the status line.
// It changes the document only through the document service and redraws when the service
// reports a change. What the menus offer follows the program's state as it changes: the Edit
// menu the channels on show, the selection and the document (EditCommandsUi), the other
// entries the port, the toolbar and the clone (MenuStates); nothing polls while the window is
// idle. Its profile keys are read and written here.
class frmMain : public QMainWindow, public ICommandWindow, private IDocumentListener {
    Q_OBJECT
public:
    static constexpr std::int32_t kDefaultTreeWidth = 3100; // twips

    frmMain(TessarnDocument& document, frmCom& com, IUserDialogs& dialogs,
            QWidget* parent = nullptr);
    ~frmMain() override;

    TessarnDocument& document() { return document_; }
    clsRig_Master& master() { return master_; }
    frmCom& com() { return com_; }
    FileCommands& fileCommands() { return *files_; }
    CompareCommand& compareCommand() { return *compare_; }
    // The Clone menu's commands (also the initial setup's information read).
    CloneCommands& cloneCommands() { return *clone_; }
    PrintCommands& printCommands() { return *print_; }
    ICloneWindow& cloneWindow() { return *cloneWindow_; }

    // ---- Channel on show (the editing commands)
    ChannelRef CurrentChannel() const override;
    ChannelRows SelectedChannels() const override;
    void SelectRows(const std::vector<std::int16_t>& rows) override;
    std::int16_t WriteChNo() const { return writeChNo_; }
    void setWriteChNo(std::int16_t channel) override { writeChNo_ = channel; }

    // ---- Clone command state
    // The serial port chosen by the user; assigning clamps to 1 … 4 and moves the check mark.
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
    void NoFileName() override;
    void FileNameChanged() override;
    void showStatus(const std::string& text) override;
    QMainWindow& window() override { return *this; }
    // The File 7–10 entries from the recent file list.
    void AdjustRecentFile();

    // ---- Profile
    // Reads the window's keys, the band plan and the recent files, then ResetRig. The band
    // plan and factory image are the caller's (start-up) business when rebuildModel is false;
    // the records the window was built with then stand, and are not decoded again.
    void loadData(clsZazProfileIO& profile, bool rebuildModel = true);
    // Writes all keys in one rewrite of the file. False when it could not be written.
    [[nodiscard]] bool saveData(clsZazProfileIO& profile);

    // Called when the close has been accepted (after the save question), before the window
    // goes: the start-up closes the port and saves the profile here.
    void setShutdownHandler(std::function<void()> handler) { shutdown_ = std::move(handler); }
    // Help ▸ Contents: where it looks for the user guide, how it opens it, the help window.
    void setHelpFile(const std::string& path) { help_->setHelpFile(path); }
    const std::string& HelpFile() const { return help_->HelpFile(); }
    void setHelpOpener(std::function<bool(const std::string&)> opener) {
        help_->setHelpOpener(std::move(opener));
    }
    frmHelp* HelpWindow() const { return help_->HelpWindow(); }

    std::int32_t TreeWidth() const { return treeWidth_; }
    std::int32_t ItemWidth(int item) const;
    int TwipsPerPixelX() const { return twips_.PerPixel(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DocumentChanged(const DocumentEvent& event) override;
    void BuildWidgets();
    void ConnectFileMenu();
    void ConnectOtherMenus();
    void ConnectCloneCommands();
    // Runs a command of the File menu with the busy flag set.
    void RunFileCommand(const std::function<void()>& command);
    void PresetTv(int plan);
    void ToggleToolbar();
    void UpdateTitle();
    void ApplyTreeWidth();
    void RestorePlacement(clsZazProfileIO& profile);
    void SavePlacement(clsZazProfileIO& profile);

    TessarnDocument& document_;
    clsRig_Master& master_; // the document's, for the views
    frmCom& com_;
    IUserDialogs& dialogs_;
    Twips twips_;
    std::unique_ptr<clsZazRecentFile> recent_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<MenuStates> states_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<CsvCommands> csv_;
    std::unique_ptr<CompareCommand> compare_;
    std::unique_ptr<ICloneWindow> cloneWindow_;
    std::unique_ptr<CloneCommands> clone_;
    // The window's children:
    HelpCommands* help_ = nullptr;
    PrintCommands* print_ = nullptr;
    ComPortMenu* comPortMenu_ = nullptr;
    EditCommandsUi* edit_ = nullptr;
    SettingsCommands* settings_ = nullptr;
    ChannelView* view_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::function<void()> shutdown_;

    std::int32_t treeWidth_ = kDefaultTreeWidth;
    std::int16_t writeChNo_ = 0;
    bool busy_ = false;
    bool toolbarShown_ = true;
    bool treeWidthApplied_ = false;
};
