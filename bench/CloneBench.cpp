// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of tessarn-cli's clone verbs against dravian-sim --realtime (figures, not a test).
//
//   tessarn_clone_bench [runs]
//
// Times whole-process "read" and "write" runs over the simulator's paced pseudo-terminal and
// compares each with the wire limit: the bytes that cross the cable divided by 960 bytes/s
// (9600 baud, 8N1 = 10 bits a byte). The cable is a single wire shared by both directions;
// every byte crosses it once: the program's frames (which come back to the program as their
// echo) and the radio's frames. The simulator paces exactly that stream, echoes included.
// Also reports the CLI's CPU time (user + system) as a share of its wall time.
//
// The simulator is a program too: when it wakes late, the last byte of a run it paces (the
// echo of a packet, an answer) goes out late and the CLI waits for it. A real line has no such
// delay, so each clone runs against a simulator of its own, which says how late its runs ended
// in total (--timing-file), and the ratio is also given without that time. The simulator also
// says how long the CLI took to answer the end of each run (for a write: from the last byte of
// a packet's echo to the next packet), the CLI's own share of the time beyond the wire's.
#include "base/MemoryMap.h"
#include "clone/Kln3Frame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWireBytesPerSecond = 960.0;
constexpr double kRatioTarget = 1.01;
constexpr double kCpuShareTarget = 0.01;
constexpr std::int32_t kImageSize = MemoryMap::kImageSize;
constexpr std::int32_t kPacketSize = 32;

// What the simulator wrote to its timing file: how late its paced runs ended in total (its own
// wake-ups, which a real line does not have; -1 when it did not say), and the runs the CLI
// answered with the time from each run's last byte to the CLI's next bytes, in total.
struct SimulatorTiming {
    double lateSeconds = -1;
    long long answeredRuns = 0;
    double answerSeconds = 0;
};

struct RunFigures {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    SimulatorTiming simulator;
};

pid_t Spawn(const std::vector<std::string>& args, const char* stdoutPath) {
    std::vector<std::string> text = args;
    std::vector<char*> argv;
    for (std::string& arg : text) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Runs the CLI to its end and takes its wall and CPU time.
RunFigures TimeRun(const std::vector<std::string>& args) {
    RunFigures figures;
    const auto start = Clock::now();
    const pid_t pid = Spawn(args, "/dev/null");
    if (pid < 0) {
        return figures;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        return figures;
    }
    figures.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    figures.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return figures;
}

// The simulator on its pseudo-terminal, stopped (SIGTERM, then SIGKILL) when this ends.
class Simulator {
public:
    Simulator(const std::string& program, const std::filesystem::path& folder,
              const std::string& image)
        : timingFile_(folder / "timing") {
        const std::string ptyFile = (folder / "pty").string();
        std::filesystem::remove(timingFile_);
        pid_ = Spawn({program, "--realtime", "--image", image, "--save-received",
                      (folder / "received.kln").string(), "--pty-file", ptyFile, "--parent-pid",
                      std::to_string(::getpid()), "--idle-timeout", "120", "--timing-file",
                      timingFile_.string()},
                     (folder / "sim.out").c_str());
        for (int i = 0; i < 500 && path_.empty(); ++i) {
            ::usleep(10000);
            FILE* file = std::fopen(ptyFile.c_str(), "r");
            char line[256] = {};
            if (file != nullptr && std::fgets(line, sizeof line, file) != nullptr) {
                path_ = line;
                path_.erase(path_.find_last_not_of("\r\n") + 1);
            }
            if (file != nullptr) {
                std::fclose(file);
            }
        }
    }
    ~Simulator() { Stop(); }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const std::string& path() const { return path_; }

    // Stops the simulator and reads its timing file (lateSeconds -1 when there is none).
    SimulatorTiming StopAndTakeTiming() {
        Stop();
        SimulatorTiming timing;
        long long runs = 0;
        double lateMs = -1;
        double answerMs = 0;
        if (FILE* file = std::fopen(timingFile_.c_str(), "r")) {
            if (std::fscanf(file, "runs=%lld late_ms=%lf answered=%lld answer_ms=%lf", &runs,
                            &lateMs, &timing.answeredRuns, &answerMs) == 4) {
                timing.lateSeconds = lateMs / 1000.0;
                timing.answerSeconds = answerMs / 1000.0;
            }
            std::fclose(file);
        }
        return timing;
    }

private:
    void Stop() {
        if (pid_ <= 0) {
            return;
        }
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            ::usleep(10000);
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    std::filesystem::path timingFile_;
    pid_t pid_ = -1;
    std::string path_;
};

std::size_t ProgramFrame(const ByteString& data) {
    return Kln3Frame::ProgramWireFrame(data).size();
}
std::size_t RadioFrame(const ByteString& data) {
    return Kln3Frame::RadioWireFrame(data).size();
}

// Every byte of a whole clone on the wire, by the frames each side sends.
std::size_t ExchangeBytes(bool write) {
    const ByteString codes{0x25, 0x07, 0x00, 0x01};
    ByteString info{Kln3Frame::kCmdInfoAnswer};
    info.resize(24, 0); // command + 23 payload bytes: the 26-byte answer with its address pair
    std::size_t bytes =
        ProgramFrame({Kln3Frame::kCmdInfoRequest, 0x25, 0x07, 0x00, 0x00}) + RadioFrame(info);
    ByteString request{write ? Kln3Frame::kCmdWriteRequest : Kln3Frame::kCmdReadRequest};
    request.insert(request.end(), codes.begin(), codes.end());
    bytes += ProgramFrame(request);
    for (std::int32_t at = 0; at < kImageSize; at += kPacketSize) {
        const ByteString packet =
            Kln3Frame::DataPacketFrameData(at, ByteString(std::min(kPacketSize, kImageSize - at)));
        bytes += write ? ProgramFrame(packet) : RadioFrame(packet);
    }
    const ByteString end = Kln3Frame::EndFrameData();
    bytes += write ? ProgramFrame(end) : RadioFrame(end);
    if (write) {
        bytes += RadioFrame({Kln3Frame::kCmdWriteResult, 0x00});
    }
    return bytes;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* what, const std::vector<RunFigures>& runs, std::size_t wireBytes) {
    const double limit = static_cast<double>(wireBytes) / kWireBytesPerSecond;
    std::vector<double> walls;
    std::vector<double> shares;
    std::vector<double> ownRatios; // without the simulator's own lateness
    std::vector<double> late;
    std::vector<double> answers;
    std::vector<double> answerMsPerRun;
    bool lateKnown = true;
    for (const RunFigures& run : runs) {
        const SimulatorTiming& sim = run.simulator;
        walls.push_back(run.wallSeconds);
        shares.push_back(run.cpuSeconds / run.wallSeconds);
        lateKnown = lateKnown && sim.lateSeconds >= 0;
        ownRatios.push_back((run.wallSeconds - std::max(sim.lateSeconds, 0.0)) / limit);
        late.push_back(sim.lateSeconds);
        answers.push_back(sim.answerSeconds);
        answerMsPerRun.push_back(sim.answeredRuns > 0 ? sim.answerSeconds * 1000 /
                                                            static_cast<double>(sim.answeredRuns)
                                                      : 0);
    }
    const double wall = Median(walls);
    const double share = Median(shares);
    std::printf("%-6s wire %zu bytes = %.2f s limit | wall median %.2f s (min %.2f, max %.2f) "
                "| ratio %.4f (target <= %.2f) %s | CPU %.2f %% of wall (target <= %.0f %%) %s\n",
                what, wireBytes, limit, wall, *std::min_element(walls.begin(), walls.end()),
                *std::max_element(walls.begin(), walls.end()), wall / limit, kRatioTarget,
                wall / limit <= kRatioTarget ? "ok" : "MISSED", share * 100, kCpuShareTarget * 100,
                share <= kCpuShareTarget ? "ok" : "MISSED");
    if (lateKnown) {
        const double own = Median(ownRatios);
        std::printf("%-6s the simulator's runs ended late by %.3f s (median) | ratio without "
                    "that %.4f (target <= %.2f) %s | the CLI answered a run's end after %.2f ms "
                    "on average, %.3f s in all (medians; the simulator's reading included)\n",
                    what, Median(late), own, kRatioTarget, own <= kRatioTarget ? "ok" : "MISSED",
                    Median(answerMsPerRun), Median(answers));
    }
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const std::string cli = TESSARN_CLI_PATH;
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarn-clone-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    const std::string profile = (folder / "Tesrna.ini").string();
    const std::string image = (folder / "image.kln").string();
    const std::string readBack = (folder / "read.kln").string();
    const std::vector<std::string> bandPlan{"--radio-version", "1", "--profile", profile};

    std::vector<std::string> make{cli, "new", "-o", image};
    make.insert(make.end(), bandPlan.begin(), bandPlan.end());
    int status = 1;
    {
        const RunFigures made = TimeRun(make);
        status = made.ok ? 0 : 1;
    }
    std::vector<RunFigures> reads;
    std::vector<RunFigures> writes;
    // Each clone against a simulator of its own, so that its lateness is the clone's alone.
    const auto timeClone = [&](const char* verb, const std::string& file) -> RunFigures {
        Simulator sim(DRAVIAN_SIM_PATH, folder, image);
        if (sim.path().empty()) {
            std::fprintf(stderr, "the simulator did not start\n");
            return {};
        }
        std::vector<std::string> args{cli, verb, "--port", sim.path()};
        if (std::string(verb) == "read") {
            args.push_back("-o");
        }
        args.push_back(file);
        args.insert(args.end(), bandPlan.begin(), bandPlan.end());
        RunFigures figures = TimeRun(args);
        figures.simulator = sim.StopAndTakeTiming();
        return figures;
    };
    for (int i = 0; i < runs && status == 0; ++i) {
        reads.push_back(timeClone("read", readBack));
        writes.push_back(timeClone("write", image));
        if (!reads.back().ok || !writes.back().ok) {
            std::fprintf(stderr, "a clone failed\n");
            status = 1;
        }
    }
    if (status == 0) {
        std::printf("tessarn-cli read/write against dravian-sim --realtime, %d run(s)\n", runs);
        Report("read", reads, ExchangeBytes(false));
        Report("write", writes, ExchangeBytes(true));
    }
    std::filesystem::remove_all(folder);
    return status;
}
