// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

enum class FileReadResult { Read, Missing, Failed, TooLarge };

// The most a whole-file read takes: far more than any settings file or channel list holds, and
// little enough to keep a wrong file from filling the memory.
inline constexpr std::size_t kMaxWholeFileBytes = 16u * 1024u * 1024u;
inline constexpr const char* kMaxWholeFileText = "16 MiB";

// Reads a whole small file (a settings file, a channel list). Missing when nothing exists at the
// path (text is then empty); Failed when something exists but cannot be read, for instance a
// folder; TooLarge when the file holds more than limit bytes, told by its size or, when the
// size is not known beforehand, after limit + 1 bytes; the rest is never read.
FileReadResult ReadWholeFile(const std::string& path, std::string& text,
                             std::size_t limit = kMaxWholeFileBytes);

// Appends what the open descriptor gives to text, reading at most limit + 1 bytes in all, so
// that an oversized file or an endless device is never read whole. Read, Failed (a read error)
// or TooLarge.
FileReadResult ReadAtMost(int fd, std::size_t limit, std::string& text);
