#pragma once
#include "clonefile/AtomicFileWrite.h"
#include "image/clsZazRadio.h"

#include <cstdint>
#include <string>

// The complete text of a clone data file for the radio's working image: header from the
// model and sub code, the comment line from image bytes 2D20–2D2F, and data lines of up to
// 32 bytes for every range of the clone write list (clipped to the image).
std::string FormatCloneFile(const clsZazRadio& radio);

// Writes the working image as a clone data file. The old file stays untouched unless the new
// one was written completely. Returns 0, 1 (cannot create) or 2 (write error).
[[nodiscard]] std::int16_t SaveCloneFile(const std::string& path, const clsZazRadio& radio);
[[nodiscard]] std::int16_t SaveCloneFile(const std::string& path, const clsZazRadio& radio,
                                         const WriteChunkFunction& writeChunk);
