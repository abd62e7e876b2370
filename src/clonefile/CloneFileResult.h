// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// Result codes of saving and loading a clone data file.
namespace CloneFileResult {

inline constexpr std::int16_t kOk = 0;
inline constexpr std::int16_t kCannotCreate = 1;  // save: the file cannot be created or opened
inline constexpr std::int16_t kWriteError = 2;    // save: writing, flushing or closing failed
inline constexpr std::int16_t kCannotOpen = 3;    // load: the file cannot be opened for reading
inline constexpr std::int16_t kReadError = 4;     // load: reading failed, or the file is empty
inline constexpr std::int16_t kIllegalData = 5;   // load: bad header, data line or format marker
inline constexpr std::int16_t kNotEnoughData = 6; // load: some image byte is given by no line

} // namespace CloneFileResult

// The user's message for a result code: "Cannot save file." etc.; empty for 0 and unknown codes.
std::string FileErrorMessage(std::int16_t code);

// The text of the error box: message, CR LF, CR LF, path; empty when there is no message.
// A reason (why a save was refused or failed) follows after another CR LF, CR LF.
std::string FileErrorText(std::int16_t code, const std::string& path,
                          const std::string& reason = "");
