// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of tessarn-cli and the channel codec (figures, not a test).
//
//   tessarn_bench [runs]
//
// Builds a full image (every memory channel, scan edge, call and TV channel in use), then
// reports the median wall time of whole-process "dump", "dump --json" and "normalize" calls and
// of one in-process ReadFromEep + WriteToEep pass.
#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Builds a radio image with memory, scan edge, call, TV and DTMF entries filled, saves it to a
// temporary folder, and times two things: the command-line program run as a separate process on
// that image, and an in-process decode and encode of it. FillEveryChannel fills and encodes the
// master before main saves it. RunQuietly runs each CLI command once as a check before MedianMs
// repeats it. The same master is then reused for the in-process pass and finally read back to
// count the channels in use. Each spawned process receives environ, so it inherits this process's
// environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Both targets are only printed beside the medians; nothing fails when they are exceeded.
constexpr double kDumpTargetMs = 20.0;
constexpr double kPassTargetMs = 1.0;

// Times each call on its own, sorts the times and takes index size/2. For 51 runs that is element
// 25, the true middle; for an even count it is the upper of the two middles. runs must be at least
// 1, or the index reads an empty vector.
double MedianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Runs the program with its output discarded; false when it cannot start or fails.
bool RunQuietly(const std::vector<std::string>& args) {
    // Copies the arguments so that data() yields the mutable char pointers posix_spawn takes; the
    // copies outlive the spawn call.
    std::vector<std::string> text = args;
    std::vector<char*> argv;
    for (std::string& arg : text) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout is discarded; stderr still reaches the terminal, so CLI errors stay visible.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so argv[0] must be a usable path to the program.
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // waitpid runs only when the spawn succeeded. A child ended by a signal counts as a failure.
    return error == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Every list filled: 500 memory channels spread over the bands with names, tones, banks and
// skips; all scan edges, call and TV channels; the DTMF memories.
void FillEveryChannel(clsRig_Master& master) {
    const std::int32_t bandBase[] = {14400000, 43000000, 5000000, 11800000};
    for (std::int16_t n = 0; n < 500; ++n) {
        clsRig_Ch& ch = master.Channel(ChannelRef::Memory(n));
        ch.setAppearCh(true);
        // n%4 picks the base and n/4 steps it, e.g. n=9 gives 43000000 + 2500*2 = 43005000.
        ch.setFreqOp_Pure(bandBase[n % 4] + 2500 * (n / 4));
        ch.setName("CH" + std::to_string(n));
        ch.setToneMode_Pure(static_cast<std::int16_t>(n % 4));
        ch.setCtcssToneNo_Pure(static_cast<std::int16_t>(n % 50));
        ch.setBank_Pure(static_cast<std::int16_t>(n % 18));
        // Bank and bank channel come from n%18 and n/18, e.g. n=40 lands in bank 4, bank channel
        // 2.
        ch.setBankCh_Pure(static_cast<std::int16_t>(n / 18));
        ch.setSkipM_Pure(static_cast<std::int16_t>(n % 3));
    }
    for (std::int16_t n = 0; n < 50; ++n) {
        clsRig_Ch& ch = master.Channel(ChannelRef::OfEntry(ChListType::kScanEdge, n));
        ch.setAppearCh(true);
        ch.setFreqOp_Pure(14400000 + 10000 * n);
    }
    for (std::int16_t n = 0; n < 5; ++n) {
        clsRig_Ch& ch = master.Channel(ChannelRef::OfEntry(ChListType::kCall, n));
        ch.setAppearCh(true);
        ch.setFreqOp_Pure(43000000 + 100000 * n);
    }
    for (std::int16_t n = 0; n < 70; ++n) {
        clsRig_Ch& ch = master.Channel(ChannelRef::OfEntry(ChListType::kTv, n));
        ch.setAppearCh(true);
        ch.setFreqOp_Pure(4500000 + 100000 * n);
        ch.setName("TV" + std::to_string(n));
    }
    clsRig_DTMF& dtmf = master.DTMFObj();
    static_cast<void>(dtmf.Eeprom_Access());
    for (std::int16_t index = 0; index < clsRig_DTMF::kMemoryCount; ++index) {
        dtmf.setDTMF_MR(index, "0123456789ABCDEF");
    }
    dtmf.setEeprom_Access(1);
    master.CommonObj().setComment("full image bench");
    // Encodes the filled model into the image, which main's FileSave then writes.
    master.WriteToEep();
}

} // namespace

int main(int argc, char** argv) {
    // A non-numeric argument gives atoi 0, which is raised to 1; with no argument, 51 runs are
    // used.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessarn-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string profilePath = (folder / "Tesrna.ini").string();
    const std::string fullImage = (folder / "full.kln").string();
    const std::string normalized = (folder / "normalized.kln").string();

    clsZazProfileIO profile;
    AppStartup::PrepareProfile(profile, profilePath);
    clsRig_Master master;
    BandPlanOptions version0;
    version0.MtxVerNo = 0;
    // Version 0 matches the "--radio-version 0" passed to every CLI call below.
    AppStartup::Start(master, profile, version0);
    FillEveryChannel(master);
    if (master.FileSave(fullImage) != 0) {
        std::fprintf(stderr, "cannot write %s\n", fullImage.c_str());
        return 1;
    }

    const std::string cli = TESSARN_CLI_PATH;
    const std::vector<std::string> common{"--profile", profilePath, "--radio-version", "0"};
    // Puts the program first and the common options last, e.g. dump becomes {cli, "dump",
    // fullImage, "--profile", profilePath, "--radio-version", "0"}.
    const auto command = [&](std::vector<std::string> args) {
        args.insert(args.begin(), cli);
        args.insert(args.end(), common.begin(), common.end());
        return args;
    };
    const auto dumpText = command({"dump", fullImage});
    const auto dumpJson = command({"dump", fullImage, "--json"});
    const auto normalize = command({"normalize", fullImage, "-o", normalized});
    // One untimed run of each command, so a failing command stops the bench instead of having its
    // quick failures timed; (*args)[1] is the verb.
    for (const auto* args : {&dumpText, &dumpJson, &normalize}) {
        if (!RunQuietly(*args)) {
            std::fprintf(stderr, "%s %s failed\n", cli.c_str(), (*args)[1].c_str());
            return 1;
        }
    }

    // RunQuietly's result is ignored inside the timed loops.
    const double dumpMs = MedianMs(runs, [&] { RunQuietly(dumpText); });
    const double jsonMs = MedianMs(runs, [&] { RunQuietly(dumpJson); });
    const double normalizeMs = MedianMs(runs, [&] { RunQuietly(normalize); });
    // Ten times as many passes, since one in-process pass is far shorter than a process start.
    const double passMs = MedianMs(runs * 10, [&] {
        master.ReadFromEep();
        master.WriteToEep();
    });
    std::filesystem::remove_all(folder);

    // Counts channels still in use after the repeated decode and encode passes, from the master
    // alone, so the folder can already be gone.
    int memoryInUse = 0;
    int tvInUse = 0;
    for (std::int16_t n = 0; n < 500; ++n) {
        memoryInUse += master.Channel(ChannelRef::Memory(n)).AppearCh() ? 1 : 0;
    }
    for (std::int16_t n = 0; n < 70; ++n) {
        tvInUse += master.Channel(ChannelRef::OfEntry(ChListType::kTv, n)).AppearCh() ? 1 : 0;
    }
    std::printf("image: %d of 500 memory channels and %d of 70 TV channels in use\n", memoryInUse,
                tvInUse);

    std::printf("full image, median of %d runs (whole process)\n", runs);
    std::printf("  dump               %8.3f ms   (target < %.0f ms)\n", dumpMs, kDumpTargetMs);
    std::printf("  dump --json        %8.3f ms\n", jsonMs);
    std::printf("  normalize          %8.3f ms\n", normalizeMs);
    std::printf("in-process, median of %d passes\n", runs * 10);
    std::printf("  ReadFromEep + WriteToEep %8.3f ms   (target < %.0f ms)\n", passMs,
                kPassTargetMs);
    return 0;
}
