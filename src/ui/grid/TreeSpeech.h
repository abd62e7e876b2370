// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemModel;
class QTreeWidget;
class clsRig_Master;

// The channel tree as a screen reader hears it: each node's accessible text names its list with
// its number of channels and how many are in use (SpokenText::List).
namespace TreeSpeech {

// Sets every node's accessible text from the records; run after the channels changed.
void Refresh(QTreeWidget& tree, const clsRig_Master& master);
// Refreshes the tree whenever the grid model is redrawn or shows another list: every change
// of the channels is drawn there.
void Follow(QTreeWidget& tree, const QAbstractItemModel& grid, const clsRig_Master& master);

} // namespace TreeSpeech
