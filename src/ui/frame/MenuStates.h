// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

class MainMenus;

// The states of the window's menu entries that follow the program's state rather than the
// channels on show (those are the Edit menu's, EditCommandsUi): the check mark of the COM Port
// entry of the port chosen, View ▸ Toolbar checked while the toolbar shows, the Clone menu
// disabled while a clone runs, and Clone ▸ Go Adjust Mode shown and enabled only with the
// service option. Each is set when its state changes; the toolbar's buttons follow their
// entries.
class MenuStates {
public:
    explicit MenuStates(const MainMenus& menus) : menus_(menus) {}

    void setPort(std::int16_t number);
    void setToolbarShown(bool shown);
    void setAdjustOn(bool on);
    void setCloneRunning(bool running);

private:
    void AdjustClone();

    const MainMenus& menus_;
    bool adjustOn_ = false;
    bool cloneRunning_ = false;
};
