// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class QWidget;

// What the clone commands and the initial setup dialog need of the main window: the port the
// user chose, the busy flag, the rebuild after the band plan changed and the status line.
class ICloneWindow {
public:
    virtual ~ICloneWindow() = default;

    // The numbered serial port, 1 … 4.
    virtual std::int16_t ComPortNo() const = 0;
    virtual void setComPortNo(std::int16_t port) = 0;
    // True while a command runs; the toolbar ignores clicks meanwhile.
    virtual void setBusy(bool value) = 0;
    // Rebuilds tree and grid after the band plan changed.
    virtual void ResetRig() = 0;
    // A note on the status bar's live line, which a screen reader is told too.
    virtual void showStatus(const std::string& text) = 0;
    // The window itself: the clone progress dialog is centred over it.
    virtual QWidget* widget() = 0;
};
