// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>

// Exit statuses of tessarn-cli and the one way bad arguments are reported.
namespace CliExit {

inline constexpr int kOk = 0;
inline constexpr int kFileError = 1;     // a file could not be read, was refused, or not written
inline constexpr int kUsage = 2;         // bad arguments
inline constexpr int kRefused = 4;       // an edit, import or setting the document does not take
inline constexpr int kOutputError = 7;   // standard output could not be written (full, closed)
inline constexpr int kInterrupted = 130; // stopped by Ctrl+C (128 + SIGINT)

inline constexpr const char* kProgramName = "tessarn-cli";

// Prints "tessarn-cli: <message>" and, on a line of its own, which --help describes the
// command (the command named in the usage's first line, "Usage: tessarn-cli edit …"); returns
// kUsage. Arguments quoted in the message must be shown through ShownText.
int UsageError(std::ostream& err, const std::string& message, const std::string& usage);

} // namespace CliExit
