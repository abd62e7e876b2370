// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a window back onto its screen where it overlaps an edge: a right (bottom) edge beyond
// the screen moves it to end at that edge, then a left (top) edge before the screen moves it
// to start there.
void KeepOnScreen(QWidget& window);
