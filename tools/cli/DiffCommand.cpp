#include "DiffCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "DiffJson.h"
#include "compare/ImageComparison.h"

#include <ostream>
#include <utility>

std::string DiffCommand::Usage() {
    return "Usage: tessarn-cli diff OLD.kln NEW.kln [options]\n\n"
           "Lists what differs between two clone data files: each channel field that differs\n"
           "(list, number, field: old -> new), each setting and DTMF memory, then any other\n"
           "differing bytes as address ranges. Exit status 0: the same, 1: they differ,\n"
           "2: bad arguments or a file that cannot be loaded. OLD or NEW may be \"-\" for\n"
           "standard input.\n\n"
           "  --json              print {\"same\": ..., \"differences\": [...]} instead, each\n"
           "                      difference with its kind, place, old and new text\n" +
           CliOptions::CommonOptionsHelp();
}

int DiffCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options;
    if (const auto ended = options.ParseForVerb(args, {.json = true}, Usage(), out, err, kSame)) {
        return *ended;
    }
    if (options.Positional().size() != 2) {
        return CliExit::UsageError(err, "diff needs exactly two files to compare", Usage());
    }
    CliSession oldSession(options);
    CliSession newSession(options);
    for (auto [session, path] : {std::pair{&oldSession, options.Positional()[0]},
                                 std::pair{&newSession, options.Positional()[1]}}) {
        if (!session->LoadInput(path, err)) {
            return kTrouble;
        }
    }
    const std::vector<ImageDifference> differences =
        ImageComparison::Compare(oldSession.Master(), newSession.Master());
    if (options.Json()) {
        out << DiffJson::Write(differences);
        return differences.empty() ? kSame : kDiffer;
    }
    for (const ImageDifference& difference : differences) {
        out << difference.Text() << "\n";
    }
    return differences.empty() ? kSame : kDiffer;
}
