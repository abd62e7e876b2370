// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStartup.h"

#include "app/clsZazProfileIO.h"
#include "base/Rig_Table.h"
#include "channel/clsRig_Matrix.h"
#include "image/clsZazRadio.h"
#include "model/clsRig_Master.h"

// Sets the model and sub codes, then empties the clone write list and adds the one range from
// kWriteFirstAddress to kWriteLastAddress.
void AppStartup::PrepareRadio(clsZazRadio& radio) {
    radio.setRadioNameM(kRadioNameM);
    radio.setRadionameS(kRadionameS);
    radio.cloneWriteAdrList_Clear();
    radio.cloneWriteAdrList_Add(kWriteFirstAddress, kWriteLastAddress);
}

void AppStartup::PrepareProfile(clsZazProfileIO& profile, const std::string& fullPath) {
    profile.setFullPath(fullPath);
    profile.setSection(kProfileSection);
}

void AppStartup::ApplyBandPlanOptions(clsRig_Matrix& matrix, const BandPlanOptions& chosen) {
    // Only options that hold a value are applied; an empty optional leaves the value loadData read
    // from the profile in place.
    if (chosen.MtxVerNo) {
        matrix.setMtxVerNo(*chosen.MtxVerNo);
    }
    if (chosen.MtxExpOn) {
        matrix.setMtxExpOn(*chosen.MtxExpOn);
    }
    if (chosen.MtxCellularNg) {
        matrix.setMtxCellularNg(*chosen.MtxCellularNg);
    }
    if (chosen.MtxTxInh50) {
        matrix.setMtxTxInh50(*chosen.MtxTxInh50);
    }
    if (chosen.MtxTxInh220) {
        matrix.setMtxTxInh220(*chosen.MtxTxInh220);
    }
}

void AppStartup::Start(clsRig_Master& master, clsZazProfileIO& profile,
                       const BandPlanOptions& chosen) {
    // A temporary Rig_Table is built and thrown away at once; only its construction is wanted
    // here.
    static_cast<void>(Rig_Table());
    PrepareRadio(master.Radio());
    // The options are applied after loadData so that an explicit choice replaces the profile's
    // value, and Init_MakeInitial runs last so it works from the final options.
    master.loadData(profile);
    ApplyBandPlanOptions(master.MatrixObj(), chosen);
    master.Init_MakeInitial();
}
