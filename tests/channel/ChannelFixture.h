// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/ChannelContext.h"
#include "channel/clsRig_Ch.h"
#include "channel/clsRig_Matrix.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

// A bank table with a few occupied slots; every other slot is free (500).
class FakeBanks : public IBankTable {
public:
    std::map<std::pair<int, int>, std::int16_t> used;

    std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const override {
        const auto found = used.find({bank, slot});
        return found == used.end() ? clsRig_Ch::kFreeBankSlot : found->second;
    }
};

// A band plan and a bank table, and records built on them.
class ChannelTest : public ::testing::Test {
protected:
    clsRig_Matrix plan;
    FakeBanks banks;
    ChannelContext context{&plan, &banks};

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
