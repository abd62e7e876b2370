// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The application icon of the window, its dialogs and the About box: the PNG sizes made from
// dist/icons/tessarn.svg at build time and built into the program (no SVG plug-in needed).
namespace AppIcon {

// Every size, for drawing the icon large (the About box).
QIcon Icon();

// The sizes up to kLargestWindowSide, for the windows: an X window hands every size of its icon
// to the window manager as raw pixels when it is created, and the two largest sizes
// were nine tenths of those pixels. The desktop's menus, docks and task switchers draw the larger
// sizes from the installed icon theme.
QIcon WindowIcon();
constexpr int kLargestWindowSide = 64;

} // namespace AppIcon
