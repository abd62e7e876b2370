// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// One dravian-sim (or any program) started by a test, its stdout on a pipe. The destructor
// makes sure the process is gone: SIGTERM, a bounded wait, then SIGKILL.
class SimProcess {
public:
    using Millis = std::chrono::milliseconds;

    SimProcess() = default;
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Starts program with args; false when it could not be started. Its stderr goes to
    // stderrPath when one is given, else where the test's goes.
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const std::string& stderrPath = "");
    pid_t pid() const { return pid_; }

    // The next line on stdout without its newline; nothing when none came within timeout.
    std::optional<std::string> ReadLine(Millis timeout);
    // Everything on stdout until the process closes it (or the timeout).
    std::string ReadAll(Millis timeout);

    // Waits for the process to end by itself; its exit status (or 128 + signal), or nothing
    // when it is still running after timeout.
    std::optional<int> WaitExit(Millis timeout);
    // SIGTERM, then WaitExit(timeout); SIGKILL when that was not enough. The exit status as
    // WaitExit, or nothing when it had to be killed.
    std::optional<int> Stop(Millis timeout);

private:
    bool ReadMore(Millis timeout);

    pid_t pid_ = -1;
    int stdoutFd_ = -1;
    std::string buffered_;
};
