// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The application icon of the window, its dialogs and the About box: the PNG sizes made from
// dist/icons/tessarn.svg at build time and built into the program (no SVG plug-in needed).
namespace AppIcon {

QIcon Icon();

} // namespace AppIcon
