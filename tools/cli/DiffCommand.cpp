// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiffCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "DiffJson.h"
#include "compare/ImageComparison.h"
#include "image/clsZazEeprom.h"

#include <ostream>

std::string DiffCommand::Usage() {
    return "Usage: tessarn-cli diff OLD.kln NEW.kln [options]\n\n"
           "Lists what differs between two clone data files: each channel field that differs\n"
           "(list, number, field: old -> new), each setting and DTMF memory, then the bytes\n"
           "that differ outside any field shown (\"bytes 0100-0103 differ; no visible field\n"
           "changes\"); every byte of the files counts. Exit status 0: the same, 1: they\n"
           "differ, 2: bad arguments or a file that cannot be loaded, 7: the output could not\n"
           "be written (a full disk, a closed pipe). OLD or NEW may be \"-\" for standard\n"
           "input.\n\n"
           "  --json              print {\"same\": ..., \"differences\": [...]} instead, each\n"
           "                      difference with its kind, place, old and new text\n" +
           CliOptions::CommonOptionsHelp();
}

int DiffCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options;
    // Diff passes its own statuses kSame and kTrouble to the parser, unlike dump and edit. An
    // early end of parsing (help or a bad option) then returns within diff's 0/1/2 scheme.
    if (const auto ended =
            options.ParseForVerb(args, {.json = true}, Usage(), out, err, kSame, kTrouble)) {
        return *ended;
    }
    // Exactly two positionals: zero, one or three files are all usage errors.
    if (options.Positional().size() != 2) {
        return CliExit::UsageError(err, "diff needs exactly two files to compare", Usage());
    }
    // The files' bytes as they stand: loading them as documents would encode them again and
    // hide bytes that no field shows.
    CliSession session(options);
    // images[0] is OLD and images[1] is NEW. The comparison's old and new texts follow that order.
    clsZazEeprom images[2];
    for (std::size_t i = 0; i < 2; ++i) {
        // The first file that cannot be read ends the run with kTrouble (2), and the second is
        // then not read.
        if (!session.ReadImage(options.Positional()[i], images[i], err)) {
            return kTrouble;
        }
    }
    const std::vector<ImageDifference> differences =
        ImageComparison::CompareImages(session.Master(), images[0], images[1]);
    if (options.Json()) {
        out << DiffJson::Write(differences);
        // The status depends only on whether the list is empty, the same as in the text branch
        // below.
        return differences.empty() ? kSame : kDiffer;
    }
    for (const ImageDifference& difference : differences) {
        // One line per difference. Two identical files print nothing and exit with kSame.
        out << difference.Text() << "\n";
    }
    return differences.empty() ? kSame : kDiffer;
}
