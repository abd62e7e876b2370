// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of an editing command on the 100-row memory list (figures, not a test).
//
//   tessarn_edit_bench [runs]
//
// With every memory channel in use, reports the median wall time of one Delete on the list
// "0-99" (one change of the document: the command, then records and image settled) followed by
// the grid's refresh and a paint of a 1024 x 768 grid (into a pixmap) on the offscreen
// platform; then the same for Set Field (tone mode) on all 100 rows selected. For each, how
// many whole passes of encoding and decoding the image one edit cost (goal: one encoding).
#include "document/TessarnDocument.h"
#include "edit/ChannelSetField.h"
#include "edit/EditCommands.h"
#include "model/clsRig_Master.h"
#include "ui/grid/ChannelGridModel.h"

#include <QApplication>
#include <QPixmap>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetMs = 20.0;
constexpr std::int16_t kMem0 = 6; // tree slot of channels 0–99

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Adds the passes the master made since before to spent.
void Count(clsRig_Master::CodecPasses& spent, const clsRig_Master::CodecPasses& before,
           const clsRig_Master& master) {
    spent.encodes += master.Passes().encodes - before.encodes;
    spent.decodes += master.Passes().decodes - before.decodes;
}

void PrintPasses(const char* what, const clsRig_Master::CodecPasses& spent, int runs) {
    std::printf("one edit (%s): %.1f encodes, %.1f decodes (goal 1 encode)\n", what,
                static_cast<double>(spent.encodes) / runs,
                static_cast<double>(spent.decodes) / runs);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    clsRig_Master master;
    master.MatrixObj().setMtxVerNo(1);
    master.Init_MakeInitial();
    for (std::int16_t ch = 0; ch < 500; ++ch) {
        clsRig_Ch& c = master.Channel(ChannelRef::Memory(ch));
        c.setAppearCh(true);
        c.setFreqOp_Pure(14400000 + 2500 * ch);
        c.setName("CH" + std::to_string(ch));
    }
    master.WriteToEep();
    master.ReadFromEep();

    ChannelGridModel model(master);
    model.setList(kMem0);
    QTableView view;
    view.setModel(&model);
    view.resize(1024, 768); // a window's grid: the rows on screen are painted
    view.show();

    TessarnDocument document(master);
    // The grid hears of each change as the window's grid does.
    struct GridListener : IDocumentListener {
        ChannelGridModel& model;
        explicit GridListener(ChannelGridModel& m) : model(m) {}
        void DocumentChanged(const DocumentEvent& event) override { model.documentChanged(event); }
    } listener(model);
    document.setListener(&listener);
    std::vector<double> command;
    std::vector<double> total;
    clsRig_Master::CodecPasses deletes;
    for (int i = 0; i < runs; ++i) {
        static_cast<void>(document.Change("Fill", [](clsRig_Master& m) {
            m.Channel(ChannelRef::Memory(99)).setAppearCh(true); // the list stays full
            return true;
        }));
        const clsRig_Master::CodecPasses beforeDelete = master.Passes();
        const auto start = Clock::now();
        static_cast<void>(document.Change("Delete", [](clsRig_Master& m) {
            return EditCommands::Delete(m, {kMem0, 0});
        }));
        const auto commandEnd = Clock::now();
        const QPixmap painted = view.viewport()->grab(); // paints the visible cells
        const auto end = Clock::now();
        command.push_back(std::chrono::duration<double, std::milli>(commandEnd - start).count());
        total.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        Count(deletes, beforeDelete, master); // the fill between the deletes is not counted
    }
    std::printf("delete on 0-99: median %.2f ms; with the grid's refresh and paint: median "
                "%.2f ms over %d runs (target %.0f ms)\n",
                Median(command), Median(total), runs, kTargetMs);
    PrintPasses("delete", deletes, runs);
    view.selectAll();
    const ChannelRows all = ChannelRows::All(kMem0);
    const ChangePlace place{kMem0, all.rows};
    command.clear();
    total.clear();
    int unchanged = 0;
    clsRig_Master::CodecPasses setFields;
    for (int i = 0; i < runs; ++i) {
        const std::string value = i % 2 == 0 ? "TSQL" : "OFF"; // every run changes all rows
        const clsRig_Master::CodecPasses beforeSet = master.Passes();
        const auto start = Clock::now();
        const bool changed = document.Change("Set Field", place, [&](clsRig_Master& m) {
            return ChannelSetField::Apply(m, all, EditChForm::kToneMode, value).changed;
        });
        const auto commandEnd = Clock::now();
        const QPixmap painted = view.viewport()->grab();
        const auto end = Clock::now();
        Count(setFields, beforeSet, master);
        unchanged += changed ? 0 : 1;
        command.push_back(std::chrono::duration<double, std::milli>(commandEnd - start).count());
        total.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::printf("set field on 100 selected rows: median %.2f ms; with the grid's refresh and "
                "paint: median %.2f ms over %d runs (target %.0f ms)%s\n",
                Median(command), Median(total), runs, kTargetMs,
                unchanged == 0 ? "" : " (some runs changed nothing!)");
    PrintPasses("set field", setFields, runs);
    return unchanged == 0 ? 0 : 1;
}
