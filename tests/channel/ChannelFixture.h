// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/ChannelContext.h"
#include "channel/clsRig_Ch.h"
#include "channel/clsRig_Matrix.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

// A bank table with a few occupied slots; every other slot is free (500).
class FakeBanks : public IBankTable {
public:
    std::map<std::pair<int, int>, std::int16_t> used;
    std::vector<std::int16_t> treeTops;

    std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const override {
        const auto found = used.find({bank, slot});
        return found == used.end() ? clsRig_Ch::kFreeBankSlot : found->second;
    }
    std::int16_t TreeKeyTopChNo(std::int16_t treeIndex) const override {
        return treeTops.at(static_cast<std::size_t>(treeIndex));
    }
};

class FakeListOnShow : public IListOnShow {
public:
    std::int16_t list = 1;
    std::int16_t treeIndex = 0;
    std::int16_t row = 0;

    std::int16_t CurChList() const override { return list; }
    std::int16_t CurTreeIndex() const override { return treeIndex; }
    std::int16_t CurChNo() const override { return row; }
};

// A band plan, a bank table and a list on show, and records built on them.
class ChannelTest : public ::testing::Test {
protected:
    clsRig_Matrix plan;
    FakeBanks banks;
    FakeListOnShow listOnShow;
    ChannelContext context{&plan, &banks, &listOnShow};

    clsRig_Ch Record(std::int16_t ident) const {
        clsRig_Ch record(&context);
        record.setChIdent(ident);
        return record;
    }

    // A record in use at that operating frequency.
    clsRig_Ch InUse(std::int16_t ident, std::int32_t frequency) const {
        clsRig_Ch record = Record(ident);
        record.setAppearCh(true);
        record.setFreqOp_Pure(frequency);
        return record;
    }
};
