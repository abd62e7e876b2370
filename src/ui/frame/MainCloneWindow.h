// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/clone/ICloneWindow.h"
#include "ui/commands/ICommandWindow.h"

#include <QMainWindow>

// The main window as the clone commands and the setup dialog see it: the part of the window's
// command contract they use.
class MainCloneWindow final : public ICloneWindow {
public:
    explicit MainCloneWindow(ICommandWindow& window) : window_(window) {}

    std::int16_t ComPortNo() const override { return window_.ComPortNo(); }
    void setComPortNo(std::int16_t port) override { window_.setComPortNo(port); }
    void setBusy(bool value) override { window_.setBusy(value); }
    void ResetRig() override { window_.ResetRig(); }
    void showStatus(const std::string& text) override { window_.showStatus(text); }
    QWidget* widget() override { return &window_.window(); }

private:
    ICommandWindow& window_;
};
