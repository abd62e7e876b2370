#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

// Writes up to size bytes to an open file descriptor; returns the number written or −1 with
// errno set, like POSIX write(). Tests pass their own to make writing fail.
using WriteChunkFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Replaces the file at path with content, so that the file is either left as it was or holds
// the complete new content: the content goes to a temporary file in the same folder, is
// flushed to disk and is then renamed over the target (a symbolic link is followed; an
// existing file's permission bits are kept). On failure the temporary file is removed.
// Returns CloneFileResult codes: 0 done, 1 the file cannot be created, 2 a write error.
[[nodiscard]] std::int16_t WriteFileAtomically(const std::string& path, std::string_view content);
[[nodiscard]] std::int16_t WriteFileAtomically(const std::string& path, std::string_view content,
                                               const WriteChunkFunction& writeChunk);
