// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of tessarn-cli on the largest inputs it accepts (figures, not a test).
//
//   tessarn_input_memory_bench
//
// Runs whole tessarn-cli processes on inputs at the size limits: a 16 MiB channel list of
// short lines (every row beyond the first an error), one of a single 16 MiB cell, and the
// largest argument lists the kernel passes (long operations, and many short settings; the
// kernel refuses more than about 6 MiB of arguments, so 16 MiB cannot be passed). For each it
// prints the peak resident memory of the process in MB and as a multiple of the input's size,
// and the wall time. Goal: at most 10 times the input and at most 200 MB.
#include "support/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kCsvLimit = 16 * kMiB;
constexpr double kMostTimesInput = 10.0;
constexpr double kMostMb = 200.0;
// The kernel passes at most this much in arguments and environment, whatever the stack limit
// (three quarters of its 8 MiB default stack limit); the runs stay a little below it.
constexpr std::size_t kArgumentBytes = 6 * kMiB - 256 * 1024;
constexpr std::size_t kLongestArgument = 128 * 1024 - 1;

struct Run {
    bool started = false;
    int exitStatus = -1;
    double peakMb = 0.0;
    double seconds = 0.0;
};

// The peak resident size the kernel reports for a child counts what the child held before it
// started the program, and a child starts as a copy of its parent. So the benchmark starts itself
// again in a small measuring mode, which holds little more than the arguments, and that one runs
// the program.
constexpr std::string_view kMeasureMode = "--measure";

// Measuring mode: runs the command with its output discarded and prints "KIB STATUS SECONDS":
// the program's peak resident size in KiB, its exit status (-1: it did not exit) and wall time.
int Measure(char** command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return 1;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%ld %d %.3f\n", usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                seconds);
    return 0;
}

// Runs the program through the measuring mode and reads what it found.
Run RunMeasured(const std::vector<std::string>& args, const std::filesystem::path& resultFile) {
    std::vector<std::string> measured{std::string(kMeasureMode)};
    measured.insert(measured.end(), args.begin(), args.end());
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    Run run;
    {
        const SpawnArgv argv(self, measured);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, resultFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (error != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            return run;
        }
    }
    std::ifstream result(resultFile);
    long kib = 0;
    if (result >> kib >> run.exitStatus >> run.seconds) {
        run.started = true;
        run.peakMb = static_cast<double>(kib) * 1024.0 / 1e6;
    }
    return run;
}

bool Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::size_t Bytes(const std::vector<std::string>& args) {
    std::size_t bytes = 0;
    for (const std::string& arg : args) {
        bytes += arg.size() + 1;
    }
    return bytes;
}

void Report(const char* what, std::size_t inputBytes, const Run& run) {
    if (!run.started) {
        std::printf("  %-44s could not be started\n", what);
        return;
    }
    const double inputMb = static_cast<double>(inputBytes) / 1e6;
    const double times = run.peakMb / inputMb;
    const bool met = times <= kMostTimesInput && run.peakMb <= kMostMb;
    std::printf("  %-44s input %6.2f MB  peak %7.1f MB = %5.1f x  %6.2f s  exit %d  %s\n", what,
                inputMb, run.peakMb, times, run.seconds, run.exitStatus, met ? "" : "OVER GOAL");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && argv[1] == kMeasureMode) {
        return Measure(argv + 2);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessarn-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string cli = TESSARN_CLI_PATH;
    const std::string image = TESSARN_DEMO_IMAGE;
    const std::string out = (folder / "out.kln").string();
    const std::filesystem::path result = folder / "measured.txt";
    const std::vector<std::string> common{"--profile", (folder / "Tesrna.ini").string(),
                                          "--radio-version", "1"};
    const auto command = [&](std::vector<std::string> args) {
        args.insert(args.begin(), cli);
        args.insert(args.end(), common.begin(), common.end());
        return args;
    };

    // 16 MiB of five-byte rows: about 3.4 million rows, all but the first an error.
    const std::string header = "Location,Name,Frequency\n";
    std::string shortLines = header;
    while (shortLines.size() + 5 <= kCsvLimit) {
        shortLines += "1,,1\n";
    }
    const std::filesystem::path shortCsv = folder / "short-lines.csv";
    // One row whose name is the rest of 16 MiB: quoted in a warning, cut to a few characters.
    const std::string prefix = header + "1,";
    const std::string suffix = ",145.5\n";
    const std::string oneCell =
        prefix + std::string(kCsvLimit - prefix.size() - suffix.size(), 'N') + suffix;
    const std::filesystem::path cellCsv = folder / "one-cell.csv";
    if (!Write(shortCsv, shortLines) || !Write(cellCsv, oneCell)) {
        std::fprintf(stderr, "cannot write the lists in %s\n", folder.c_str());
        return 1;
    }

    // The longest arguments the kernel takes, as whole operations, and as many short ones.
    std::vector<std::string> longOps;
    const std::string opStart = "edit mem-0 1 name=";
    for (std::size_t bytes = 0; bytes + kLongestArgument + 1 <= kArgumentBytes;
         bytes += kLongestArgument + 1) {
        longOps.push_back(opStart + std::string(kLongestArgument - opStart.size(), 'N'));
    }
    std::vector<std::string> shortSettings;
    const std::string setting = "Speed=200msec";
    for (std::size_t bytes = 0; bytes + setting.size() + 1 + sizeof(char*) <= kArgumentBytes;
         bytes += setting.size() + 1 + sizeof(char*)) {
        shortSettings.push_back(setting);
    }
    // Arguments need room on the stack the program starts with; the kernel caps it anyway.
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY &&
        stack.rlim_cur < 64 * kMiB) {
        stack.rlim_cur = std::min<rlim_t>(64 * kMiB, stack.rlim_max);
        static_cast<void>(::setrlimit(RLIMIT_STACK, &stack));
    }

    std::printf("peak resident memory of tessarn-cli (goal: at most %.0f x the input and %.0f MB)"
                "\n",
                kMostTimesInput, kMostMb);
    const auto importArgs = [&](const std::filesystem::path& csv, std::vector<std::string> more) {
        std::vector<std::string> args{"import-csv", image, csv.string(), "-o", out};
        args.insert(args.end(), more.begin(), more.end());
        return command(args);
    };
    Report("import-csv, 16 MiB of 5-byte rows", shortLines.size(),
           RunMeasured(importArgs(shortCsv, {}), result));
    Report("import-csv --skip-bad, the same", shortLines.size(),
           RunMeasured(importArgs(shortCsv, {"--skip-bad"}), result));
    Report("import-csv --json, the same", shortLines.size(),
           RunMeasured(importArgs(shortCsv, {"--json"}), result));
    Report("import-csv, one 16 MiB name", oneCell.size(),
           RunMeasured(importArgs(cellCsv, {}), result));

    std::vector<std::string> edit{"edit", image, "-o", out};
    edit.insert(edit.end(), longOps.begin(), longOps.end());
    const std::string editWhat = "edit, " + std::to_string(longOps.size()) + " ops of 128 KiB";
    Report(editWhat.c_str(), Bytes(longOps), RunMeasured(command(edit), result));
    std::vector<std::string> settings{"settings", image, "-o", out};
    settings.insert(settings.end(), shortSettings.begin(), shortSettings.end());
    const std::string settingsWhat =
        "settings, " + std::to_string(shortSettings.size()) + " short settings";
    Report(settingsWhat.c_str(), Bytes(shortSettings) + shortSettings.size() * sizeof(char*),
           RunMeasured(command(settings), result));
    std::filesystem::remove_all(folder);
    return 0;
}
