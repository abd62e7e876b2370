// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneVerbLauncher.h"

#include "CliExit.h"
#include "app/InstallLayout.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace CloneVerbLauncher {

namespace {

// /proc/self/exe names the running program; when that link cannot be read, the helper is looked
// for relative to ".". InstallLayout::HelperProgram chooses where in that folder.
std::string CloneProgramPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    return InstallLayout::HelperProgram(folder.string(), kCloneProgramName);
}

} // namespace

int Launch(const std::string& verb, const std::vector<std::string>& args, std::ostream& err) {
    const std::string program = CloneProgramPath();
    std::vector<std::string> words{program, verb};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        // data() gives a writable char* as execv wants. words stays alive until execv, and the
        // array ends with the nullptr pushed below.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // execv replaces the process without flushing buffered stream output, so anything still held
    // here would be lost.
    std::cout.flush();
    err.flush();
    ::execv(program.c_str(), argv.data());
    // execv returns only when it fails, so reaching this line means the helper did not start;
    // errno holds why.
    err << CliExit::kProgramName << ": cannot start " << program << ": " << std::strerror(errno)
        << "\n";
    return CliExit::kFileError;
}

// The four run functions differ only in the verb passed on. out goes unused, because the started
// program writes to the same standard output itself.
int RunSetup(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    return Launch("setup", args, err);
}

int RunInfo(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    return Launch("info", args, err);
}

int RunRead(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    return Launch("read", args, err);
}

int RunWrite(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    return Launch("write", args, err);
}

} // namespace CloneVerbLauncher
