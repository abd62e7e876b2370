// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoCommand.h"

#include "CliExit.h"
#include "CliSession.h"
#include "CloneSession.h"
#include "CloneVerbArgs.h"
#include "CloneVerbHelp.h"

#include <unistd.h>

#include <ostream>

namespace {

// Comment characters of the model-information answer: bytes 8-23 counted from 1.
constexpr std::size_t kCommentIndex = 7;
constexpr std::size_t kCommentLength = 16;

// The comment as shown: every byte outside 20-7E hex becomes a space.
std::string CommentOf(const ByteString& ansInfo) {
    std::string comment;
    for (std::size_t i = kCommentIndex; i < kCommentIndex + kCommentLength; ++i) {
        const std::uint8_t byte = i < ansInfo.size() ? ansInfo[i] : 0x20;
        comment += byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : ' ';
    }
    return comment;
}

} // namespace

std::string InfoCommand::Usage() {
    return CloneVerbHelp::Info();
}

int InfoCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CloneVerbArgs verbArgs;
    if (const auto done = verbArgs.Parse(args, {}, Usage(), out, err); done) {
        return *done;
    }
    if (!verbArgs.Options().Positional().empty()) {
        return CliExit::UsageError(err, "info takes no file", Usage());
    }
    verbArgs.TakeStoredPort();
    CliSession session(verbArgs.Options());
    CloneProgress progress(err, ::isatty(STDERR_FILENO) == 1);
    CloneSession clone(session.Master(), verbArgs.Port(), progress);
    if (!clone.Run(CloneSession::Operation::Info)) {
        return clone.ReportFailure(err);
    }
    out << "Model : Dravian\n\nComment : " << CommentOf(clone.ansInfo()) << "\n";
    return CliExit::kOk;
}
