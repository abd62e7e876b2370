// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

// The scripting convention every verb keeps: "-" as an input file is standard input, "-o -"
// writes the textual output to standard output, and no verb creates a file named "-".
namespace CliStdio {

inline constexpr const char* kStdio = "-";
// What messages call standard input or output instead of a path.
inline constexpr const char* kStdinName = "standard input";

bool IsStdio(const std::string& path);

// The whole of standard input, read once per run. False, with the reason on err, when it was
// read already or cannot be read.
bool ReadStandardInput(std::string& text, std::ostream& err);

// Writes content to out for "-" and flushes it, otherwise to the file through the program's
// safe writer. False, with the reason on err, when the file or out cannot be written, so that
// nothing is said to be written before it is.
bool WriteOutput(const std::string& path, std::string_view content, std::ostream& out,
                 std::ostream& err);

// Flushes out (standard output). False when what was written to it could not all be written
// (a full disk, a closed pipe); that is said on err once per run.
bool FlushOutput(std::ostream& out, std::ostream& err);
// The exit status of a run that ended with status: CliExit::kOutputError when standard output
// could not be written, whatever the command found (a "differ" of diff included).
int FinalStatus(int status, std::ostream& out, std::ostream& err);

} // namespace CliStdio
