// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/WindowPlacement.h"

#include <algorithm>

namespace {

// On a 1920-pixel screen 96 % is 1843, so the width is 840; on an 800-pixel screen it is 768.
std::int32_t defaultWidth(std::int32_t screenWidth) {
    return std::min(WindowPlacement::kDefaultWidth, screenWidth * 96 / 100);
}

std::int32_t defaultHeight(std::int32_t screenHeight) {
    return std::min(WindowPlacement::kDefaultHeight, screenHeight * 9 / 10);
}

} // namespace

WindowPlacement::Placement WindowPlacement::FromProfile(const Stored& stored,
                                                        std::int32_t screenWidth,
                                                        std::int32_t screenHeight) {
    Placement p;
    // Any state of zero or more keeps the stored position; only state 2 maximises.
    if (stored.state >= 0) {
        p.maximized = stored.state == 2;
        p.left = stored.left;
        p.top = stored.top;
        p.width = stored.width > 0 ? stored.width : defaultWidth(screenWidth);
        p.height = stored.height > 0 ? stored.height : defaultHeight(screenHeight);
    } else {
        p.left = screenWidth * 2 / 100;
        p.top = screenHeight * 2 / 100;
        p.width = defaultWidth(screenWidth);
        p.height = defaultHeight(screenHeight);
    }
    // Sums in 64 bits: the profile may hold any 32-bit value.
    if (std::int64_t{p.left} + p.width < 0) {
        p.left = 0;
    }
    if (std::int64_t{p.top} + p.height < 0) {
        p.top = 0;
    }
    // A left edge at or past the screen's right moves back by the window's width: left 2000 on a
    // 1920 screen with width 840 becomes 1080.
    if (p.left >= screenWidth) {
        p.left = screenWidth - p.width;
    }
    if (p.top >= screenHeight) {
        p.top = screenHeight - p.height;
    }
    return p;
}
