// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/ChannelTreeBuilder.h"

#include "base/ChannelSlots.h"
#include "ui/icons/DrawnIcons.h"

#include <QHash>
#include <QTreeWidget>

namespace {

// An item data role, separate from the display roles, that holds each node's tree index.
constexpr int kTreeIndexRole = Qt::UserRole + 1;

// Counts the calls to Build; Builds reports it.
int builds = 0;

// The tree's three pictures (1 list, 2 group, 3 root), made once per build: the radio at the
// root, folders for the groups, a list for every channel list.
class TreePictures {
public:
    TreePictures()
        : root_(DrawnIcons::icon(QStringLiteral("tree-radio"), false)),
          group_(DrawnIcons::icon(QStringLiteral("tree-folder"), false)),
          list_(DrawnIcons::icon(QStringLiteral("tree-list"), false)) {}
    // Image 3 is the root and 2 a group; every other value, including the 0 of an unparsed key,
    // gets the list picture.
    const QIcon& Of(int image) const {
        switch (image) {
        case 3:
            return root_;
        case 2:
            return group_;
        default:
            return list_;
        }
    }

private:
    QIcon root_;
    QIcon group_;
    QIcon list_;
};

// Reads the digits at the start and stops at the first non-digit, so "12x" gives 12, and "" or
// "x1" gives 0.
int leadingNumber(const std::string& text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// Splits "image,selectedImage,path|text", where the path is "parent->key" or just "key". For
// "2,3,a->b|Text", this gives image 2, selectedImage 3, parent "a", key "b" and text "Text". With
// fewer than two commas the default Key comes back; with no '|', the text is empty.
ChannelTreeBuilder::Key ChannelTreeBuilder::Parse(const std::string& keyString) {
    Key key;
    const auto firstComma = keyString.find(',');
    const auto secondComma =
        firstComma == std::string::npos ? std::string::npos : keyString.find(',', firstComma + 1);
    if (secondComma == std::string::npos) {
        return key;
    }
    key.image = leadingNumber(keyString.substr(0, firstComma));
    // The parse starts after the first comma and stops itself at the second.
    key.selectedImage = leadingNumber(keyString.substr(firstComma + 1));
    const std::string rest = keyString.substr(secondComma + 1);
    const auto bar = rest.find('|');
    const std::string path = rest.substr(0, bar);
    key.text = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
    const auto arrow = path.find("->");
    if (arrow == std::string::npos) {
        key.key = path;
    } else {
        key.parent = path.substr(0, arrow);
        key.key = path.substr(arrow + 2);
    }
    return key;
}

// A parent must come before its children in ChannelSlots::All. A parent key that is missing or not
// yet seen gives nullptr, and the item becomes top-level. A key seen twice maps to its later item.
void ChannelTreeBuilder::Build(QTreeWidget& tree) {
    ++builds;
    tree.clear();
    const TreePictures pictures;
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const ChannelSlot& slot : ChannelSlots::All()) {
        const std::int16_t index = slot.index;
        const Key key = Parse(slot.key);
        QTreeWidgetItem* parent = byKey.value(QString::fromStdString(key.parent), nullptr);
        auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, QString::fromStdString(key.text));
        item->setIcon(0, pictures.Of(key.image));
        item->setData(0, kTreeIndexRole, index);
        byKey.insert(QString::fromStdString(key.key), item);
    }
    // After every build, the tree's expansion and current item are put back to their first look.
    Reset(tree);
}

// Expands every node except those titled "Bank", then makes tree index 1 current. If no node has
// that index, ItemOf returns nullptr.
void ChannelTreeBuilder::Reset(QTreeWidget& tree) {
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        (*it)->setExpanded((*it)->text(0) != QLatin1String("Bank"));
    }
    tree.setCurrentItem(ItemOf(tree, 1));
}

int ChannelTreeBuilder::Builds() {
    return builds;
}

// A null item gives -1.
std::int16_t ChannelTreeBuilder::IndexOf(const QTreeWidgetItem* item) {
    return item == nullptr ? -1 : static_cast<std::int16_t>(item->data(0, kTreeIndexRole).toInt());
}

// A linear pre-order search that returns the first node carrying that tree index.
QTreeWidgetItem* ChannelTreeBuilder::ItemOf(const QTreeWidget& tree, std::int16_t treeIndex) {
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it != nullptr; ++it) {
        if (IndexOf(*it) == treeIndex) {
            return *it;
        }
    }
    return nullptr;
}

// "All" and "Bank" are siblings, and expanding one collapses the other. "All" closes its next
// sibling and "Bank" its previous one. QTreeWidgetItem::child returns nullptr for an index past
// the end, and the at > 0 check covers the start.
void ChannelTreeBuilder::CollapseOtherMemoryGroup(QTreeWidgetItem* expanded) {
    QTreeWidgetItem* parent = expanded == nullptr ? nullptr : expanded->parent();
    if (parent == nullptr) {
        return;
    }
    const int at = parent->indexOfChild(expanded);
    QTreeWidgetItem* other = nullptr;
    if (expanded->text(0) == QLatin1String("All")) {
        other = parent->child(at + 1);
    } else if (expanded->text(0) == QLatin1String("Bank")) {
        other = at > 0 ? parent->child(at - 1) : nullptr;
    }
    if (other != nullptr) {
        other->setExpanded(false);
    }
}

// If the current item lies below the collapsed node, the collapsed node becomes current so the
// selection isn't hidden. The walk starts at the current item's parent, so a collapsed node that
// is itself current stays as it is.
void ChannelTreeBuilder::MoveCurrentOutOf(QTreeWidgetItem* collapsed) {
    QTreeWidget* tree = collapsed == nullptr ? nullptr : collapsed->treeWidget();
    QTreeWidgetItem* current = tree == nullptr ? nullptr : tree->currentItem();
    for (QTreeWidgetItem* up = current == nullptr ? nullptr : current->parent(); up != nullptr;
         up = up->parent()) {
        if (up == collapsed) {
            tree->setCurrentItem(collapsed);
            return;
        }
    }
}
