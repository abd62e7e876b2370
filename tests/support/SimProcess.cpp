// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SimProcess.h"

#include "support/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a child program with posix_spawn, with its stdout on a pipe back to this process and its
// stderr optionally sent to a truncated file, then reads that output and reaps the child. ReadMore
// appends whatever arrives to buffered_, and ReadLine and ReadAll take text from it, so a line
// that is read partway through stays buffered for the next call. Each timed call fixes its
// deadline once and gives every poll only the time that is left. pid_ drops to -1 once the child
// has been reaped, which keeps Stop and the destructor from signalling or waiting again.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Clamping to zero matters because poll treats a negative timeout as a wait with no end; with the
// clamp, a passed deadline makes poll return at once.
int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A normal exit gives its own code; a death by signal gives 128 plus the signal number, so SIGKILL
// (9) gives 137.
int StatusCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

SimProcess::~SimProcess() {
    if (pid_ > 0) {
        (void)Stop(Millis(3000));
    }
    if (stdoutFd_ >= 0) {
        close(stdoutFd_);
    }
}

bool SimProcess::Start(const std::string& program, const std::vector<std::string>& args,
                       const std::string& stderrPath) {
    std::array<int, 2> pipeFds{};
    // O_CLOEXEC keeps both pipe ends out of the child; only the dup2 copy on STDOUT_FILENO stays
    // open there, because dup2 does not carry the flag over.
    if (pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (!stderrPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    const SpawnArgv argv(program, args);

    const int result = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, even when the spawn failed, or read would never see
    // end-of-file and ReadAll would run to its timeout.
    close(pipeFds[1]);
    stdoutFd_ = pipeFds[0];
    if (result != 0) {
        pid_ = -1;
        return false;
    }
    return true;
}

bool SimProcess::ReadMore(Millis timeout) {
    pollfd fd{stdoutFd_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    std::array<char, 4096> chunk{};
    const ssize_t count = read(stdoutFd_, chunk.data(), chunk.size());
    // A count of 0 means the child closed its stdout.
    if (count <= 0) {
        return false;
    }
    buffered_.append(chunk.data(), static_cast<std::size_t>(count));
    return true;
}

std::optional<std::string> SimProcess::ReadLine(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const std::size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        // Text that never gets a newline stays in buffered_, where ReadAll can still return it.
        if (!ReadMore(Millis(RemainingMs(deadline)))) {
            return std::nullopt;
        }
    }
}

std::string SimProcess::ReadAll(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (ReadMore(Millis(RemainingMs(deadline)))) {
    }
    std::string all;
    all.swap(buffered_);
    return all;
}

std::optional<int> SimProcess::WaitExit(Millis timeout) {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        // WNOHANG only checks and does not block; the loop retries every 10 ms until the deadline.
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            return StatusCode(status);
        }
        // Any failure other than EINTR, such as ECHILD, drops the pid so later calls do nothing.
        if (done < 0 && errno != EINTR) {
            pid_ = -1;
            return std::nullopt;
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(Millis(10));
    }
}

std::optional<int> SimProcess::Stop(Millis timeout) {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    kill(pid_, SIGTERM);
    if (const auto status = WaitExit(timeout)) {
        return status;
    }
    // WaitExit may already have cleared pid_ after a waitpid failure, and then there is nothing
    // left to kill.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = 0;
        // A blocking wait reaps the killed child so that it does not stay behind as a zombie.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    return std::nullopt;
}
