// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a child process with its standard output and error captured in files of
// a folder the test owns. The child reads its standard input from a file (/dev/null unless
// given) and gets a bounded time; a child that overruns is killed by its PID.
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

struct ProcessResult {
    bool started = false;
    bool timedOut = false;
    int exitStatus = -1; // -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// The argument vector posix_spawn takes: the program's path, the arguments, then nullptr.
class SpawnArgv {
public:
    SpawnArgv(const std::string& program, const std::vector<std::string>& args) : text_{program} {
        text_.insert(text_.end(), args.begin(), args.end());
        for (std::string& word : text_) {
            pointers_.push_back(word.data());
        }
        pointers_.push_back(nullptr);
    }
    SpawnArgv(const SpawnArgv&) = delete;
    SpawnArgv& operator=(const SpawnArgv&) = delete;

    char* const* data() const { return pointers_.data(); }

private:
    std::vector<std::string> text_;
    std::vector<char*> pointers_;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// outputFd, when given, is the child's standard output instead of the capture file (then
// result.out stays empty): /dev/full opened, or a pipe the test holds.
inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::string& captureFolder,
                                std::chrono::milliseconds limit = std::chrono::seconds(20),
                                const std::string& inputPath = "/dev/null", int outputFd = -1) {
    ProcessResult result;
    const std::string outPath = captureFolder + "/stdout.txt";
    const std::string errPath = captureFolder + "/stderr.txt";

    const SpawnArgv argv(program, args);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        return result;
    }
    result.started = true;

    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!result.timedOut && WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    }
    result.out = outputFd < 0 ? ReadWholeFile(outPath) : std::string();
    result.err = ReadWholeFile(errPath);
    return result;
}
