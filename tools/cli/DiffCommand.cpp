#include "DiffCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "compare/ImageComparison.h"

#include <ostream>
#include <utility>

std::string DiffCommand::Usage() {
    return "Usage: tessarn-cli diff OLD.kln NEW.kln [options]\n\n"
           "Lists what differs between two clone data files: each channel field that differs\n"
           "(list, number, field: old -> new), each setting and DTMF memory, then any other\n"
           "differing bytes as address ranges. Exit status 0: the same, 1: they differ,\n"
           "2: bad arguments or a file that cannot be loaded.\n" +
           CliOptions::CommonOptionsHelp();
}

int DiffCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options;
    if (const auto ended = options.ParseForVerb(args, {}, Usage(), out, err, kSame, kTrouble)) {
        return *ended;
    }
    if (options.Positional().size() != 2) {
        return CliExit::UsageError(err, "diff needs exactly two files to compare", Usage());
    }
    CliSession oldSession(options);
    CliSession newSession(options);
    for (auto [session, path] : {std::pair{&oldSession, options.Positional()[0]},
                                 std::pair{&newSession, options.Positional()[1]}}) {
        const std::int16_t code = session->Document().Load(path);
        if (code != 0) {
            CliSession::ReportFileError(err, code, path);
            return kTrouble;
        }
    }
    const std::vector<ImageDifference> differences =
        ImageComparison::Compare(oldSession.Master(), newSession.Master());
    for (const ImageDifference& difference : differences) {
        out << difference.Text() << "\n";
    }
    return differences.empty() ? kSame : kDiffer;
}
