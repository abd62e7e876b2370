#pragma once
#include "channel/ChannelContext.h"

#include <QMainWindow>

#include <cstdint>

class IUserDialogs;
class QAction;
class QLabel;
class QSplitter;
class QTableView;
class QTimer;
class QToolBar;
class QTreeWidget;

// The main window: channel tree on the left, read-only channel grid on the right, menu bar
// and toolbar. It tells the channel records which list is on show (IListOnShow).
//
// Menu entries are named "<array>_<index>" (see MainMenus); toolbar buttons carry their
// "Bar_..." key as objectName. The 200 ms timer `timMain` does the window housekeeping;
// `task` is run by the 50 ms clone tick.
class frmMain : public QMainWindow, public IListOnShow {
    Q_OBJECT
public:
    explicit frmMain(IUserDialogs& dialogs, QWidget* parent = nullptr);
    ~frmMain() override;

    // IListOnShow
    std::int16_t CurChList() const override;
    std::int16_t CurTreeIndex() const override { return curTreeIndex_; }
    std::int16_t CurChNo() const override;

    // The serial port chosen by the user; assigning and reading clamp to 1 … 4.
    std::int16_t ComPortNo() const;
    void setComPortNo(std::int16_t port);
    // Set false when a clone command starts, true when its error has been reported.
    bool LastCloneError() const { return lastCloneError_; }
    void setLastCloneError(bool value) { lastCloneError_ = value; }
    // True while a menu command or modal dialog runs; toolbar clicks are ignored meanwhile.
    bool Busy() const { return busy_; }
    void setBusy(bool value) { busy_ = value; }

    IUserDialogs& dialogs() { return dialogs_; }

    // One step of the clone work and the menu marks that follow it; run every 50 ms.
    void task();
    // One run of the 200 ms housekeeping.
    void timMainTick();

private:
    void buildWidgets();
    void buildToolbar();
    void connectMenus();
    void onToolbarButton(const QString& key);
    void adjustTaskMarks();

    IUserDialogs& dialogs_;
    QToolBar* toolbar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTreeWidget* trvChList_ = nullptr;
    QTableView* mfgCh_ = nullptr;
    QLabel* txtShield_ = nullptr;
    QTimer* timMain_ = nullptr;

    std::int16_t curTreeIndex_ = 0;
    std::int16_t comPortNo_ = 1;
    bool lastCloneError_ = false;
    bool busy_ = false;
};
