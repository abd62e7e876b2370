// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the demo radio's image (DemoImage) as a clone data file:
//   tessarn_demo_image_tool OUT.kln
#include "CloneDemoImage.h"

#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"
#include "model/clsRig_Master.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.kln\n", argv[0]);
        return 2;
    }
    clsRig_Master master;
    // Every band-plan option is given, so no stored profile is needed.
    clsZazProfileIO noProfile;
    AppStartup::PrepareProfile(noProfile, "/nonexistent/tessarn-demo/Tesrna.ini");
    BandPlanOptions options;
    options.MtxVerNo = DemoImage::kVersion;
    options.MtxExpOn = 0;
    options.MtxCellularNg = 0;
    options.MtxTxInh50 = 0;
    options.MtxTxInh220 = 0;
    AppStartup::Start(master, noProfile, options);
    DemoImage::Build(master);
    const std::int16_t result = master.FileSave(argv[1]);
    if (result != 0) {
        std::fprintf(stderr, "cannot write %s (code %d)\n", argv[1], result);
        return 1;
    }
    return 0;
}
