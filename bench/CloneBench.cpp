// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of tessarn-cli's clone verbs against dravian-sim --realtime (figures, not a test).
//
//   tessarn_clone_bench [runs] [--load N] [--adapter-latency MS] [--no-adapter]
//
// Times whole-process "read" and "write" runs over the simulator's paced pseudo-terminal and
// compares each with the wire limit: the bytes that cross the cable divided by 960 bytes/s
// (9600 baud, 8N1 = 10 bits a byte). The cable is a single wire shared by both directions;
// every byte crosses it once: the program's frames (which come back to the program as their
// echo) and the radio's frames. The simulator paces exactly that stream, echoes included.
// Also reports the CLI's CPU time (user + system) as a share of its wall time.
//
// Each figure is given first for a plain line, then (unless --no-adapter) with the simulator
// playing a USB serial adapter (--usb-adapter): the program receives the line's bytes when the
// adapter's buffer is full or its latency timer runs out (16 ms unless --adapter-latency says
// otherwise), as through most clone cables.
//
// Beside each ratio: the machine's load average (1 minute, at the end of each run) and the
// threads running or ready to run (from /proc/loadavg, sampled every 0.25 s while the clone
// runs, less the reader itself); --load N starts N compile-like CPU loops of the bench's own
// beside every clone (and ends them), so that a loaded figure can be repeated anywhere. The
// CLI runs with --verbose and the bench prints how it set up its thread (real-time, through
// RealtimeKit, or as before) and the port; the simulator's timing file says whether its paced
// output ran real-time.
//
// The simulator is a program too: when it wakes late, the last byte of a run it paces (the
// echo of a packet, an answer) goes out late and the CLI waits for it. A real line has no such
// delay, so each clone runs against a simulator of its own, which says how late its runs ended
// in total (--timing-file), and the ratio is also given without that time. The simulator also
// says how long the CLI took to answer the end of each run (for a write: from the last byte of
// a packet's echo to the next packet), the CLI's own share of the time beyond the wire's, and
// when the CLI's first byte reached it and its last byte left: the time before is the CLI's
// start (before any clone, so in normal scheduling), the time after its end, and between them
// the clone itself, whose ratio is given too. The CLI's wake-ups are its context switches.
#include "base/MemoryMap.h"
#include "clone/Kln3Frame.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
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
constexpr int kDefaultAdapterLatencyMs = 16;

// What the simulator wrote to its timing file: how late its paced runs ended in total (its own
// wake-ups, which a real line does not have; -1 when it did not say), the runs the CLI
// answered with the time from each run's last byte to the CLI's next bytes, in total, and
// whether its paced output ran real-time.
struct SimulatorTiming {
    double lateSeconds = -1;
    long long answeredRuns = 0;
    double answerSeconds = 0;
    bool realtime = false;
    long long firstInNs = 0; // steady clock
    long long lastOutNs = 0;
};

// The machine while a clone ran.
struct MachineLoad {
    double loadAverage = 0;     // 1 minute, at the end of the run
    double runnableThreads = 0; // mean of the samples taken while it ran
};

struct RunFigures {
    bool ok = false;
    long long startNs = 0; // steady clock
    long long endNs = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long long wakeUps = 0;
    SimulatorTiming simulator;
    MachineLoad load;
    std::vector<std::string> cliNotes; // the --verbose lines of the CLI, without its name
};

struct Options {
    int runs = 1;
    int loadLoops = 0;
    int adapterLatencyMs = kDefaultAdapterLatencyMs;
    bool adapter = true;
};

long long SteadyNs(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

pid_t Spawn(const std::vector<std::string>& args, const char* stdoutPath,
            const char* stderrPath = nullptr) {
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
    if (stderrPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath,
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// /proc/loadavg: "1min 5min 15min running/total lastpid".
bool ReadLoadAverage(double& oneMinute, int& running) {
    std::ifstream file("/proc/loadavg");
    char slash = 0;
    int total = 0;
    double five = 0;
    double fifteen = 0;
    return static_cast<bool>(file >> oneMinute >> five >> fifteen >> running >> slash >> total);
}

// Samples the threads running or ready to run while it lives.
class RunnableSampler {
public:
    RunnableSampler()
        : thread_([this] {
              while (!stop_.load()) {
                  double load = 0;
                  int running = 0;
                  if (ReadLoadAverage(load, running)) {
                      sum_ += running - 1; // less this reader
                      ++count_;
                  }
                  for (int i = 0; i < 25 && !stop_.load(); ++i) {
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  }
              }
          }) {}
    ~RunnableSampler() { Finish(); }
    RunnableSampler(const RunnableSampler&) = delete;
    RunnableSampler& operator=(const RunnableSampler&) = delete;

    // Stops sampling; the mean of the samples.
    double Finish() {
        stop_.store(true);
        if (thread_.joinable()) {
            thread_.join();
        }
        return count_ > 0 ? static_cast<double>(sum_) / count_ : 0;
    }

private:
    std::atomic<bool> stop_{false};
    long long sum_ = 0;
    long long count_ = 0;
    std::thread thread_;
};

std::vector<std::string> CliNotes(const std::string& stderrPath) {
    // The CLI's --verbose lines begin with its name; the progress line does not reach a file.
    const std::string prefix = "tessarn-cli: ";
    std::vector<std::string> notes;
    std::ifstream file(stderrPath);
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(prefix, 0) == 0) {
            notes.push_back(line.substr(prefix.size()));
        }
    }
    return notes;
}

// Runs the CLI to its end and takes its wall and CPU time and what the machine was doing.
RunFigures TimeRun(const std::vector<std::string>& args, const std::string& stderrPath) {
    RunFigures figures;
    RunnableSampler sampler;
    const auto start = Clock::now();
    const pid_t pid = Spawn(args, "/dev/null", stderrPath.c_str());
    if (pid < 0) {
        return figures;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        return figures;
    }
    const auto end = Clock::now();
    figures.startNs = SteadyNs(start);
    figures.endNs = SteadyNs(end);
    figures.wallSeconds = std::chrono::duration<double>(end - start).count();
    figures.load.runnableThreads = sampler.Finish();
    int running = 0;
    ReadLoadAverage(figures.load.loadAverage, running);
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    figures.wakeUps = usage.ru_nvcsw + usage.ru_nivcsw;
    figures.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    figures.cliNotes = CliNotes(stderrPath);
    return figures;
}

// CPU loops that behave like compilers: all processor, a working set far beyond the caches,
// no pause. Each is a process of its own, ended (SIGKILL) when this ends or the bench dies.
class LoadLoops {
public:
    explicit LoadLoops(int count) {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                Churn();
            }
            if (pid > 0) {
                pids_.push_back(pid);
            }
        }
    }
    ~LoadLoops() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    LoadLoops(const LoadLoops&) = delete;
    LoadLoops& operator=(const LoadLoops&) = delete;

    std::size_t count() const { return pids_.size(); }

private:
    [[noreturn]] static void Churn() {
        constexpr std::size_t kBytes = 64u << 20;
        void* memory =
            ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        auto* words = static_cast<std::uint64_t*>(memory);
        const std::size_t count = memory == MAP_FAILED ? 0 : kBytes / sizeof(std::uint64_t);
        std::uint64_t state = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(::getpid());
        for (;;) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            if (count > 0) {
                words[state % count] += state;
            }
        }
    }

    std::vector<pid_t> pids_;
};

// The simulator on its pseudo-terminal, stopped (SIGTERM, then SIGKILL) when this ends.
class Simulator {
public:
    Simulator(const std::string& program, const std::filesystem::path& folder,
              const std::string& image, const std::vector<std::string>& extraArgs)
        : timingFile_(folder / "timing") {
        const std::string ptyFile = (folder / "pty").string();
        std::filesystem::remove(timingFile_);
        std::filesystem::remove(ptyFile);
        std::vector<std::string> args{program,           "--realtime",
                                      "--image",         image,
                                      "--save-received", (folder / "received.kln").string(),
                                      "--pty-file",      ptyFile,
                                      "--parent-pid",    std::to_string(::getpid()),
                                      "--idle-timeout",  "120",
                                      "--timing-file",   timingFile_.string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        pid_ = Spawn(args, (folder / "sim.out").c_str());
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
        int realtime = 0;
        if (FILE* file = std::fopen(timingFile_.c_str(), "r")) {
            if (std::fscanf(file,
                            "runs=%lld late_ms=%lf answered=%lld answer_ms=%lf realtime=%d "
                            "first_in_ns=%lld last_out_ns=%lld",
                            &runs, &lateMs, &timing.answeredRuns, &answerMs, &realtime,
                            &timing.firstInNs, &timing.lastOutNs) == 7) {
                timing.lateSeconds = lateMs / 1000.0;
                timing.answerSeconds = answerMs / 1000.0;
                timing.realtime = realtime == 1;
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
    ByteString info{Kln3Frame::kCmdInfoAnswer};
    info.resize(24, 0); // command + 23 payload bytes: the 26-byte answer with its address pair
    std::size_t bytes =
        ProgramFrame({Kln3Frame::kCmdInfoRequest, 0x25, 0x07, 0x00, 0x00}) + RadioFrame(info);
    const std::uint8_t command = write ? Kln3Frame::kCmdWriteRequest : Kln3Frame::kCmdReadRequest;
    bytes += ProgramFrame({command, 0x25, 0x07, 0x00, 0x01});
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

template <typename Figure>
std::vector<double> Each(const std::vector<RunFigures>& runs, Figure figure) {
    std::vector<double> values;
    for (const RunFigures& run : runs) {
        values.push_back(figure(run));
    }
    return values;
}

void Report(const char* what, const std::vector<RunFigures>& runs, std::size_t wireBytes,
            bool targeted) {
    const double limit = static_cast<double>(wireBytes) / kWireBytesPerSecond;
    const std::vector<double> walls = Each(runs, [](const RunFigures& r) { return r.wallSeconds; });
    const double wall = Median(walls);
    const double ratio = wall / limit;
    const double share =
        Median(Each(runs, [](const RunFigures& r) { return r.cpuSeconds / r.wallSeconds; }));
    const double load = Median(Each(runs, [](const RunFigures& r) { return r.load.loadAverage; }));
    const double runnable =
        Median(Each(runs, [](const RunFigures& r) { return r.load.runnableThreads; }));
    const double wakeUps =
        Median(Each(runs, [](const RunFigures& r) { return static_cast<double>(r.wakeUps); }));
    const std::string verdict = !targeted ? "(no target)" : ratio <= kRatioTarget ? "ok" : "MISSED";
    std::printf("%-6s wire %zu bytes = %.2f s limit | wall median %.2f s (min %.2f, max %.2f) "
                "| ratio %.4f (target <= %.2f) %s | load average %.2f, %.1f runnable threads "
                "| CPU %.2f %% of wall (target <= %.0f %%) %s, %.0f wake-ups\n",
                what, wireBytes, limit, wall, *std::min_element(walls.begin(), walls.end()),
                *std::max_element(walls.begin(), walls.end()), ratio, kRatioTarget, verdict.c_str(),
                load, runnable, share * 100, kCpuShareTarget * 100,
                share <= kCpuShareTarget ? "ok" : "MISSED", wakeUps);
    const bool simulatorTold = std::all_of(runs.begin(), runs.end(), [](const RunFigures& r) {
        return r.simulator.lateSeconds >= 0 && r.simulator.firstInNs > r.startNs;
    });
    if (!simulatorTold) {
        return;
    }
    const auto seconds = [](long long ns) { return static_cast<double>(ns) / 1e9; };
    std::printf(
        "%-6s the CLI's start until its first byte %.0f ms | the clone itself ratio %.4f | from "
        "the last byte to the CLI's exit %.0f ms (medians)\n",
        what,
        Median(Each(runs,
                    [&](const RunFigures& r) {
                        return seconds(r.simulator.firstInNs - r.startNs) * 1000;
                    })),
        Median(Each(runs,
                    [&](const RunFigures& r) {
                        return seconds(r.simulator.lastOutNs - r.simulator.firstInNs) / limit;
                    })),
        Median(Each(runs, [&](const RunFigures& r) {
            return seconds(r.endNs - r.simulator.lastOutNs) * 1000;
        })));
    const double own = Median(Each(runs, [limit](const RunFigures& r) {
        return (r.wallSeconds - r.simulator.lateSeconds) / limit;
    }));
    const double answerMs = Median(Each(runs, [](const RunFigures& r) {
        const SimulatorTiming& s = r.simulator;
        return s.answeredRuns > 0 ? s.answerSeconds * 1000 / static_cast<double>(s.answeredRuns)
                                  : 0;
    }));
    std::printf("%-6s the simulator's runs ended late by %.3f s (median) | ratio without "
                "that %.4f | the CLI answered a run's end after %.2f ms on average, %.3f s in "
                "all (medians; the simulator's reading included)\n",
                what,
                Median(Each(runs, [](const RunFigures& r) { return r.simulator.lateSeconds; })),
                own, answerMs,
                Median(Each(runs, [](const RunFigures& r) { return r.simulator.answerSeconds; })));
}

// How the CLI set up its thread and port, and how the simulator ran, over all runs: each
// distinct answer once.
void ReportSetUp(const std::vector<RunFigures>& runs) {
    std::set<std::string> notes;
    int simulatorRealtime = 0;
    for (const RunFigures& run : runs) {
        notes.insert(run.cliNotes.begin(), run.cliNotes.end());
        simulatorRealtime += run.simulator.realtime ? 1 : 0;
    }
    for (const std::string& note : notes) {
        std::printf("  tessarn-cli: %s\n", note.c_str());
    }
    std::printf("  dravian-sim: paced output real-time in %d of %zu runs\n", simulatorRealtime,
                runs.size());
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--load" && hasValue) {
            options.loadLoops = std::clamp(std::atoi(argv[++i]), 0, 64);
        } else if (arg == "--adapter-latency" && hasValue) {
            options.adapterLatencyMs = std::clamp(std::atoi(argv[++i]), 1, 255);
        } else if (arg == "--no-adapter") {
            options.adapter = false;
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            options.runs = std::max(1, std::atoi(arg.c_str()));
        } else {
            std::fprintf(stderr,
                         "usage: tessarn_clone_bench [RUNS] [--load N] [--adapter-latency MS] "
                         "[--no-adapter]\n");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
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
    const std::string cliErr = (folder / "cli.err").string();
    const std::vector<std::string> bandPlan{"--radio-version", "1", "--profile", profile};

    std::vector<std::string> make{cli, "new", "-o", image};
    make.insert(make.end(), bandPlan.begin(), bandPlan.end());
    int status = TimeRun(make, cliErr).ok ? 0 : 1;

    // Before any other thread: the loops are forked copies of this process.
    const LoadLoops loops(options.loadLoops);
    // Each clone against a simulator of its own, so that its lateness is the clone's alone.
    const auto timeClone = [&](const char* verb, const std::string& file,
                               const std::vector<std::string>& simArgs) -> RunFigures {
        Simulator sim(DRAVIAN_SIM_PATH, folder, image, simArgs);
        if (sim.path().empty()) {
            std::fprintf(stderr, "the simulator did not start\n");
            return {};
        }
        std::vector<std::string> args{cli, verb, "--port", sim.path(), "--verbose", "--no-backup"};
        if (std::string(verb) == "read") {
            args.push_back("-o");
        }
        args.push_back(file);
        args.insert(args.end(), bandPlan.begin(), bandPlan.end());
        RunFigures figures = TimeRun(args, cliErr);
        figures.simulator = sim.StopAndTakeTiming();
        return figures;
    };
    const std::string latency = std::to_string(options.adapterLatencyMs);
    const struct {
        std::string title;
        std::vector<std::string> simArgs;
        bool targeted;
    } modes[] = {
        {"plain line", {}, true},
        {"USB serial adapter (--usb-adapter: " + latency + " ms latency timer, 62-byte buffer)",
         {"--adapter-latency", latency},
         false},
    };
    std::printf("tessarn-cli read/write against dravian-sim --realtime, %d run(s) each, %zu "
                "CPU loop(s) of the bench's own beside every clone\n",
                options.runs, loops.count());
    for (const auto& mode : modes) {
        if (!mode.simArgs.empty() && !options.adapter) {
            continue;
        }
        std::vector<RunFigures> reads;
        std::vector<RunFigures> writes;
        for (int i = 0; i < options.runs && status == 0; ++i) {
            reads.push_back(timeClone("read", readBack, mode.simArgs));
            writes.push_back(timeClone("write", image, mode.simArgs));
            if (!reads.back().ok || !writes.back().ok) {
                std::ostringstream text;
                text << std::ifstream(cliErr).rdbuf();
                std::fprintf(stderr, "a clone failed:\n%s\n", text.str().c_str());
                status = 1;
            }
        }
        if (status != 0) {
            break;
        }
        std::printf("%s:\n", mode.title.c_str());
        Report("read", reads, ExchangeBytes(false), mode.targeted);
        Report("write", writes, ExchangeBytes(true), mode.targeted);
        std::vector<RunFigures> all = reads;
        all.insert(all.end(), writes.begin(), writes.end());
        ReportSetUp(all);
    }
    std::filesystem::remove_all(folder);
    return status;
}
