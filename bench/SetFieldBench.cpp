// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of Set Field on a selection of 100 rows (figures, not a test).
//
//   tessarn_setfield_bench [runs]
//
// With every memory channel in use, reports the median wall time of setting the tone mode of
// the 100 rows of the list "0-99" as one change of the document: the undo snapshot, the dialog's
// form on each channel, and the encoding and decoding of the whole image that follow.
#include "document/TessarnDocument.h"
#include "edit/ChannelSetField.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int16_t kMem0 = 6; // tree slot of channels 0–99

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    TessarnDocument document;
    clsRig_Master& master = document.Master();
    master.MatrixObj().setMtxVerNo(1);
    master.Init_MakeInitial();
    static_cast<void>(document.Change("Fill", [](clsRig_Master& m) {
        for (std::int16_t ch = 0; ch < 500; ++ch) {
            clsRig_Ch& c = m.Channel(ChannelRef::Memory(ch));
            c.setAppearCh(true);
            c.setFreqOp_Pure(14400000 + 2500 * ch);
        }
        return true;
    }));

    const ChannelRows all = ChannelRows::All(kMem0);
    std::vector<double> times;
    int unchanged = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string value = i % 2 == 0 ? "TSQL" : "OFF"; // every run changes all rows
        const auto start = Clock::now();
        const bool changed = document.Change("Set Field", [&](clsRig_Master& m) {
            return ChannelSetField::Apply(m, all, EditChForm::kToneMode, value).changed;
        });
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        unchanged += changed ? 0 : 1;
    }
    std::printf("set field (tone mode) on 100 rows through the document: median %.2f ms per "
                "operation over %d runs%s\n",
                Median(times), runs, unchanged == 0 ? "" : " (some runs changed nothing!)");
    return unchanged == 0 ? 0 : 1;
}
