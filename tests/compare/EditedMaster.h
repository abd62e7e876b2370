// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/EditScript.h"
#include "model/BandPlanFlags.h"
#include "model/clsRig_Master.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A master of the band plan holding its factory image with the edits made (edit script lines),
// records and image in agreement as a document keeps them.
inline std::unique_ptr<clsRig_Master> MasterWith(const BandPlanFlags& plan,
                                                 const std::vector<std::string>& edits) {
    auto master = std::make_unique<clsRig_Master>();
    plan.ApplyTo(master->MatrixObj());
    master->Init_MakeInitial();
    EditScript script;
    for (const std::string& line : edits) {
        const EditScript::Result result = script.Run(*master, line);
        EXPECT_EQ(result.outcome, EditScript::Outcome::Done) << line << ": " << result.message;
    }
    master->WriteToEep();
    return master;
}

inline std::unique_ptr<clsRig_Master> MasterWith(std::int16_t version,
                                                 const std::vector<std::string>& edits) {
    return MasterWith(BandPlanFlags{.version = version}, edits);
}
