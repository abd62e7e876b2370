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

struct RunFigures {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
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
              const std::string& image) {
        const std::string ptyFile = (folder / "pty").string();
        pid_ = Spawn({program, "--realtime", "--image", image, "--save-received",
                      (folder / "received.kln").string(), "--pty-file", ptyFile, "--parent-pid",
                      std::to_string(::getpid()), "--idle-timeout", "120"},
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
    ~Simulator() {
        if (pid_ <= 0) {
            return;
        }
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                return;
            }
            ::usleep(10000);
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const std::string& path() const { return path_; }

private:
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

void Report(const char* what, const std::vector<RunFigures>& runs, std::size_t wireBytes) {
    std::vector<double> walls;
    std::vector<double> shares;
    for (const RunFigures& run : runs) {
        walls.push_back(run.wallSeconds);
        shares.push_back(run.cpuSeconds / run.wallSeconds);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(shares.begin(), shares.end());
    const double limit = static_cast<double>(wireBytes) / kWireBytesPerSecond;
    const double wall = walls[walls.size() / 2];
    const double share = shares[shares.size() / 2];
    std::printf("%-6s wire %zu bytes = %.2f s limit | wall median %.2f s (min %.2f, max %.2f) "
                "| ratio %.4f (target <= %.2f) %s | CPU %.2f %% of wall (target <= %.0f %%) %s\n",
                what, wireBytes, limit, wall, walls.front(), walls.back(), wall / limit,
                kRatioTarget, wall / limit <= kRatioTarget ? "ok" : "MISSED", share * 100,
                kCpuShareTarget * 100, share <= kCpuShareTarget ? "ok" : "MISSED");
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
    for (int i = 0; i < runs && status == 0; ++i) {
        const Simulator sim(DRAVIAN_SIM_PATH, folder, image);
        if (sim.path().empty()) {
            std::fprintf(stderr, "the simulator did not start\n");
            status = 1;
            break;
        }
        std::vector<std::string> read{cli, "read", "--port", sim.path(), "-o", readBack};
        read.insert(read.end(), bandPlan.begin(), bandPlan.end());
        std::vector<std::string> write{cli, "write", "--port", sim.path(), image};
        write.insert(write.end(), bandPlan.begin(), bandPlan.end());
        reads.push_back(TimeRun(read));
        writes.push_back(TimeRun(write));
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
