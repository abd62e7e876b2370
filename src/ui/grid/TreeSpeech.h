// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTreeWidget;
class clsRig_Master;

// The channel tree as a screen reader hears it: each node's accessible text names its list with
// its number of channels and how many are in use (SpokenText::List).
namespace TreeSpeech {

// Sets every node's accessible text from the records (a text that is right already stays);
// run after the tree is built and after every change of the document.
void Refresh(QTreeWidget& tree, const clsRig_Master& master);

} // namespace TreeSpeech
