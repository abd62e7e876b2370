// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ChannelAt.h"

#include "model/ChannelTree.h"
#include "model/clsRig_Master.h"

std::int16_t ChannelAt::ListType() const {
    return ChannelTree::TreeKeyChListType(treeIndex);
}

std::int16_t ChannelAt::Count() const {
    return ChannelTree::NumChOfChListType(ListType());
}

std::int16_t ChannelAt::Top() const {
    return ChannelTree::TreeKeyTopChNo(treeIndex);
}

ScopedListOnShow::ScopedListOnShow(clsRig_Master& master, ChannelAt at)
    : master_(master), previous_(master.listOnShow()), shown_(at) {
    master_.setListOnShow(&shown_);
}

ScopedListOnShow::~ScopedListOnShow() {
    master_.setListOnShow(previous_);
}
