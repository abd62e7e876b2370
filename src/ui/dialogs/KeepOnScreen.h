// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Keeps a window inside the free area of its screen (without panels), its frame included:
// at least its preferred size where there is room for it, at most the area (a dialog whose
// content may not fit lets it scroll, see ScrollingPane), then moved in where it overlaps an
// edge. A window not mapped yet is judged with the frame of the window it belongs to.
void KeepOnScreen(QWidget& window);

// The largest size the window may take on its screen: the free area without the window's
// frame.
QSize RoomOnScreen(const QWidget& window);

// Does that for every dialog and secondary window of the application as it is shown, Qt's own
// (message boxes, file and print dialogs) included. Installs once; further calls do nothing.
void KeepWindowsOnScreen();
