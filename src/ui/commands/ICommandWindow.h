// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"

#include <cstdint>
#include <string>
#include <vector>

class QMainWindow;

// What the command classes need of the main window, and the only way they reach it: the list
// and rows on show, the busy flag, the port the user chose, the notes after a command, and the
// window itself as the parent of dialogs and holder of menus and toolbar. The window redraws
// by itself from what the document reports. The main window implements it; the commands never
// include the window's own header.
class ICommandWindow {
public:
    virtual ~ICommandWindow() = default;

    // ---- The list and rows on show
    // The current row of the list on show.
    virtual ChannelRef CurrentChannel() const = 0;
    // The selected rows in ascending order; the current row when none is selected.
    virtual ChannelRows SelectedChannels() const = 0;
    // Selects exactly those rows of the list on show; the first becomes the current row.
    virtual void SelectRows(const std::vector<std::int16_t>& rows) = 0;
    // The memory channel the Edit Memory dialog last wrote.
    virtual void setWriteChNo(std::int16_t channel) = 0;

    // ---- State
    // True while a command or modal dialog runs; toolbar clicks are ignored meanwhile.
    virtual bool Busy() const = 0;
    virtual void setBusy(bool value) = 0;
    // The hourglass while a file is read or written.
    virtual void setWaitCursor(bool wait) = 0;
    // The numbered serial port, 1 … 4.
    virtual std::int16_t ComPortNo() const = 0;
    virtual void setComPortNo(std::int16_t port) = 0;

    // ---- Notes
    // The document has no file name any more ("Untitled").
    virtual void NoFileName() = 0;
    // The document's file name or title changed: the title bar and the recent files follow.
    virtual void FileNameChanged() = 0;
    // Rebuilds tree and grid after the band plan changed.
    virtual void ResetRig() = 0;
    // A note on the status bar's live line, which a screen reader is told too.
    virtual void showStatus(const std::string& text) = 0;

    // The window: parent of the commands' dialogs, holder of the menus and toolbar.
    virtual QMainWindow& window() = 0;
};
