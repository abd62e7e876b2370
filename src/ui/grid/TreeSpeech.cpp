// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/TreeSpeech.h"

#include "model/SpokenText.h"
#include "ui/grid/ChannelTreeBuilder.h"

#include <QTreeWidget>

void TreeSpeech::Refresh(QTreeWidget& tree, const clsRig_Master& master) {
    // The iterator visits every node, collapsed ones included.
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        const QString text =
            QString::fromStdString(SpokenText::List(master, ChannelTreeBuilder::IndexOf(*it)));
        // Writing only on a difference avoids a change notification for each node whose text is
        // already right.
        if ((*it)->data(0, Qt::AccessibleTextRole).toString() != text) {
            (*it)->setData(0, Qt::AccessibleTextRole, text);
        }
    }
}
