// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/MenuStates.h"

#include "clone/SerialPortChoice.h"
#include "ui/frame/MainMenus.h"

#include <QAction>

// Exactly the entry equal to number ends up checked; a number outside the port range unchecks them
// all.
void MenuStates::setPort(std::int16_t number) {
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        menus_.com.at(n)->setChecked(n == number);
    }
}

void MenuStates::setToolbarShown(bool shown) {
    menus_.view.at(MainMenus::kToolbar)->setChecked(shown);
}

// Each setter stores its flag and recomputes every clone entry from both flags.
void MenuStates::setAdjustOn(bool on) {
    adjustOn_ = on;
    AdjustClone();
}

void MenuStates::setCloneRunning(bool running) {
    cloneRunning_ = running;
    AdjustClone();
}

// The loop disables the clone entries while a clone runs. Go Adjust Mode is set after it, so its
// own rule (shown only when adjust is on, enabled only then and not while running) overrides the
// loop.
void MenuStates::AdjustClone() {
    for (QAction* entry : menus_.clone.entries) {
        if (entry != nullptr) {
            entry->setEnabled(!cloneRunning_);
        }
    }
    QAction* adjust = menus_.clone.at(MainMenus::kGoAdjustMode);
    adjust->setVisible(adjustOn_);
    adjust->setEnabled(adjustOn_ && !cloneRunning_);
}
