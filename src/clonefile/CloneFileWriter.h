// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "fileio/SafeFileWriter.h"
#include "image/clsZazRadio.h"

#include <cstdint>
#include <string>
#include <string_view>

// The complete text of a clone data file for the radio's working image: header from the
// model and sub code, the comment line from image bytes 2D20–2D2F, and data lines of up to
// 32 bytes for every range of the clone write list (clipped to the image).
std::string FormatCloneFile(const clsZazRadio& radio);

// Writes the working image as a clone data file through the safe writer (SafeFileWriter): the
// old file stays untouched unless the new one was written completely, and an output that is
// not a writable regular file is refused. Returns 0, 1 (refused or cannot create) or 2 (write
// error); on failure *reason, when given, receives the writer's one-sentence reason.
[[nodiscard]] std::int16_t SaveCloneFile(const std::string& path, const clsZazRadio& radio,
                                         std::string* reason = nullptr);
// Any other file the program writes (print-outs, exports), with the same writer, result codes
// and reason.
[[nodiscard]] std::int16_t SaveWholeFile(const std::string& path, std::string_view content,
                                         std::string* reason = nullptr);
[[nodiscard]] std::int16_t SaveCloneFile(const std::string& path, const clsZazRadio& radio,
                                         const SafeFileWriter& writer,
                                         std::string* reason = nullptr);
