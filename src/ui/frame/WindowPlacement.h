// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Where the main window comes up, from the placement stored in the profile (pixels of the
// restored window, state 0 normal, 1 minimised, 2 maximised, −1 none stored).
class WindowPlacement {
public:
    struct Stored {
        std::int32_t state = -1;
        std::int32_t left = -1;
        std::int32_t top = -1;
        std::int32_t width = -1;
        std::int32_t height = -1;
    };
    struct Placement {
        bool maximized = false;
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    static constexpr std::int32_t kDefaultWidth = 840;
    static constexpr std::int32_t kDefaultHeight = 500;

    // A stored placement comes back maximised (state 2) or normal (0, and 1: a window closed
    // while minimised opens normal). Without one the window opens at 2 % of the screen from the
    // top left, 840 × 500 or smaller on a small screen; a stored size of zero or less also takes
    // the default size. The result is pulled back so that some of it is on the screen.
    static Placement FromProfile(const Stored& stored, std::int32_t screenWidth,
                                 std::int32_t screenHeight);
};
