// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/ICloneWindow.h"
#include "ui/frmMain.h"

#include <QString>

// The main window as the clone commands and the setup dialog see it.
class MainCloneWindow final : public ICloneWindow {
public:
    // Each override passes straight through to the same call on the window, except for showStatus
    // and widget.
    explicit MainCloneWindow(frmMain& window) : window_(window) {}

    std::int16_t ComPortNo() const override { return window_.ComPortNo(); }
    void setComPortNo(std::int16_t port) override { window_.setComPortNo(port); }
    void setBusy(bool value) override { window_.setBusy(value); }
    void DispChList() override { window_.DispChList(); }
    void NoFileName() override { window_.NoFileName(); }
    void ResetRig() override { window_.ResetRig(); }
    // Status text goes to the window's announce, so it is shown and spoken as well.
    void showStatus(const std::string& text) override { window_.announce(text); }
    // The main window itself stands in as the widget.
    QWidget* widget() override { return &window_; }

private:
    frmMain& window_;
};
