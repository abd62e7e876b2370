// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliStdio.h"

#include "CliExit.h"
#include "CliSession.h"
#include "clonefile/CloneFileWriter.h"

#include <iostream>

namespace {

// Set by the first call to ReadStandardInput, even one that then fails, so a second "-" input in
// the same run is refused instead of reading a stream that is already drained.
bool stdinTaken = false;
// Keeps the output failure message to one per run, since WriteOutput and then FinalStatus can both
// flush the same broken stream.
bool outputFailureSaid = false;
// Larger than any clone data file or channel list; stops a runaway pipe from filling memory.
constexpr std::size_t kMaxInput = 16 * 1024 * 1024;

} // namespace

bool CliStdio::IsStdio(const std::string& path) {
    return path == kStdio;
}

bool CliStdio::ReadStandardInput(std::string& text, std::ostream& err) {
    if (stdinTaken) {
        err << CliExit::kProgramName
            << ": standard input can be read only once; give the other "
               "input as a file\n";
        return false;
    }
    stdinTaken = true;
    text.clear();
    char buffer[65536];
    // The last read is short and fails, but gcount still holds the bytes it got, so the second
    // test keeps them. For example, 70000 bytes give 65536, then a failed read with gcount 4464
    // that is appended, then gcount 0, which ends the loop.
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
        // Checked after each append: exactly 16 MiB is accepted, and one byte more is refused.
        if (text.size() > kMaxInput) {
            err << CliExit::kProgramName << ": " << kStdinName
                << ": more than 16 MiB; give a smaller file\n";
            return false;
        }
    }
    // The loop ends the same way at end of input and on a read error; only bad() tells a real read
    // error from a normal end.
    if (std::cin.bad()) {
        err << CliExit::kProgramName << ": " << kStdinName << ": cannot be read\n";
        return false;
    }
    return true;
}

bool CliStdio::WriteOutput(const std::string& path, std::string_view content, std::ostream& out,
                           std::ostream& err) {
    // For "-" the result rests on the flush, so a closed pipe is reported at this write rather
    // than only at exit.
    if (IsStdio(path)) {
        out << content;
        return FlushOutput(out, err);
    }
    std::string reason;
    // Zero is success; any other code is told with the reason the writer filled in.
    const std::int16_t code = SaveWholeFile(path, content, &reason);
    if (code != 0) {
        CliSession::ReportFileError(err, code, path, reason);
        return false;
    }
    return true;
}

bool CliStdio::FlushOutput(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) {
        return true;
    }
    if (!outputFailureSaid) {
        outputFailureSaid = true;
        err << CliExit::kProgramName
            << ": standard output cannot be written (a full disk or a closed pipe); what "
               "reached it is incomplete\n";
    }
    return false;
}

int CliStdio::FinalStatus(int status, std::ostream& out, std::ostream& err) {
    return FlushOutput(out, err) ? status : CliExit::kOutputError;
}
