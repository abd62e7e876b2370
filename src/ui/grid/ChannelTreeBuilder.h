// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

// Fills the channel tree from the slot table's key strings and maps nodes to tree indices.
class ChannelTreeBuilder {
public:
    // One tree key string "image,selected image,[parent->]key|text" taken apart.
    struct Key {
        int image = 0;
        int selectedImage = 0;
        std::string parent; // empty for a root node
        std::string key;
        std::string text;
    };
    static Key Parse(const std::string& keyString);

    // Removes all nodes and adds one per tree key, then Reset. The pictures (1 list, 2 group,
    // 3 root) come from the style.
    static void Build(QTreeWidget& tree);
    // Every node expanded except "Bank", and the first node below the root current. The tree
    // keys are fixed, so a built tree only needs this to look new.
    static void Reset(QTreeWidget& tree);
    // How many times Build has run in this process (start-up builds the tree once).
    static int Builds();
    // Tree index of a node; -1 for none.
    static std::int16_t IndexOf(const QTreeWidgetItem* item);
    static QTreeWidgetItem* ItemOf(const QTreeWidget& tree, std::int16_t treeIndex);
    // Expanding "All" collapses "Bank" and the reverse (connect to itemExpanded).
    static void CollapseOtherMemoryGroup(QTreeWidgetItem* expanded);
    // A current node hidden inside the node just collapsed moves up to that node, as a native
    // tree does, so a node stays highlighted and the grid follows (connect to itemCollapsed).
    static void MoveCurrentOutOf(QTreeWidgetItem* collapsed);
};
