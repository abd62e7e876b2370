// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BandPlanFlags.h"

#include "channel/clsRig_Matrix.h"

namespace {

std::string OnOff(std::int16_t flag) {
    return flag != 0 ? "ON" : "OFF";
}

// "The radio reports <what> <radio>; this document was made for <document>."
std::string Sentence(const std::string& what, const std::string& radio,
                     const std::string& document) {
    return "The radio reports " + what + " " + radio + "; this document was made for " + document +
           ".";
}

} // namespace

BandPlanFlags BandPlanFlags::Of(const clsRig_Matrix& matrix) {
    return {matrix.MtxVerNo(), matrix.MtxExpOn(), matrix.MtxCellularNg(), matrix.MtxTxInh50(),
            matrix.MtxTxInh220()};
}

void BandPlanFlags::ApplyTo(clsRig_Matrix& matrix) const {
    matrix.setMtxVerNo(version);
    matrix.setMtxExpOn(expOn);
    matrix.setMtxCellularNg(cellularNg);
    matrix.setMtxTxInh50(txInh50);
    matrix.setMtxTxInh220(txInh220);
}

std::string BandPlanFlags::Difference(const BandPlanFlags& radio, const BandPlanFlags& document) {
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        text += (text.empty() ? "" : " ") + sentence;
    };
    if (radio.version != document.version) {
        add(Sentence("version", std::to_string(radio.version),
                     "version " + std::to_string(document.version)));
    }
    const struct {
        const char* what;
        std::int16_t BandPlanFlags::*flag;
    } flags[] = {{"expanded receive", &BandPlanFlags::expOn},
                 {"cellular band blocked", &BandPlanFlags::cellularNg},
                 {"50 MHz transmit inhibit", &BandPlanFlags::txInh50},
                 {"220 MHz transmit inhibit", &BandPlanFlags::txInh220}};
    for (const auto& f : flags) {
        if (radio.*f.flag != document.*f.flag) {
            add(Sentence(f.what, OnOff(radio.*f.flag), OnOff(document.*f.flag)));
        }
    }
    return text;
}
