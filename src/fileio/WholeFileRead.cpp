// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/WholeFileRead.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most bytes asked for in one read call.
constexpr std::size_t kReadChunk = 64 * 1024;

} // namespace

FileReadResult ReadAtMost(int fd, std::size_t limit, std::string& text) {
    std::vector<char> chunk(kReadChunk);
    // Each read asks for no more than would bring text to limit + 1 bytes. Bytes already in text
    // count too. For example, with limit 10, a 10-byte file ends at end of file with Read, while
    // an 11-byte file reaches 11 bytes and gives TooLarge.
    while (text.size() <= limit) {
        const std::size_t wanted = std::min(chunk.size(), limit + 1 - text.size());
        const ssize_t got = ::read(fd, chunk.data(), wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return FileReadResult::Failed;
        }
        if (got == 0) {
            return FileReadResult::Read;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return FileReadResult::TooLarge;
}

FileReadResult ReadWholeFile(const std::string& path, std::string& text, std::size_t limit) {
    text.clear();
    // Non-blocking, so that opening a pipe without a writer cannot hang; pipes are refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR, where a folder on the way is a file, also counts as nothing at the path.
        return errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing
                                                   : FileReadResult::Failed;
    }
    struct stat info {};
    FileReadResult result = FileReadResult::Failed;
    // Anything that is not a regular file is Failed, including a pipe that was opened without
    // blocking.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = FileReadResult::Failed;
    } else if (static_cast<std::size_t>(info.st_size) > limit) {
        result = FileReadResult::TooLarge;
    } else {
        text.reserve(static_cast<std::size_t>(info.st_size));
        result = ReadAtMost(fd, limit, text);
    }
    ::close(fd);
    // Only a complete read leaves text filled; every other result returns it empty.
    if (result != FileReadResult::Read) {
        text.clear();
    }
    return result;
}
