// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportCsvCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "CliStdio.h"
#include "CsvPlanJson.h"
#include "base/ShownText.h"
#include "csv/ChannelCsvFile.h"
#include "csv/ChannelCsvImport.h"

#include <ostream>

namespace {

// Turns the command-line options into import options. --at takes precedence over --append. Run
// refuses both together before this is called. With neither, placement keeps its default.
ChannelCsvImportOptions ImportOptions(const CliOptions& options) {
    ChannelCsvImportOptions importOptions;
    importOptions.wording.bandPlanSource = options.BandPlanSource();
    importOptions.skipBad = options.SkipBad();
    importOptions.offAsSimplex = options.OffAsSimplex();
    if (options.At()) {
        importOptions.placement = ChannelCsvImportOptions::Placement::From;
        importOptions.from = *options.At();
    } else if (options.Append()) {
        importOptions.placement = ChannelCsvImportOptions::Placement::Append;
    }
    return importOptions;
}

} // namespace

std::string ImportCsvCommand::Usage() {
    return "Usage: tessarn-cli import-csv IN.kln FILE.csv -o OUT.kln [--at N | --append] "
           "[--skip-bad]\n"
           "                  [--off-as-simplex] [--json] [options]\n\n"
           "Stores the rows of a channel CSV file (columns found by their header, in any order;\n"
           "Location, Frequency and Name are required) into memory channels, repaired as the\n"
           "program repairs every channel, and saves the result. Duplex \"split\" within one band\n"
           "becomes + or - with an offset, \"off\" where the radio does not transmit becomes\n"
           "simplex, NFM becomes FM, \"Cross\" with Tone-> becomes Tone, a step the radio lacks\n"
           "becomes the band's default, and bad cells the row's tone mode does not use are\n"
           "ignored, each with a warning; blank rows and rows starting with \"#\" are skipped.\n"
           "The summary, every error and every warning go to stderr. Any error imports nothing\n"
           "(exit status 4, no file written) unless --skip-bad is given. IN or FILE.csv may be\n"
           "\"-\" for standard input.\n\n"
           "  -o, --output FILE   the clone data file to write (may be IN; \"-\": standard "
           "output)\n"
           "  --at N              place the rows one after another from memory channel N\n"
           "  --append            place the rows into the free memory channels in order\n"
           "  --skip-bad          import the good rows and list the others\n"
           "  --off-as-simplex    store Duplex \"off\" as simplex also in the bands the radio\n"
           "                      transmits in (50-54, 144-148, 222-225, 420-450 MHz)\n"
           "  --json              print the plan as JSON on standard output once the file is\n"
           "                      written: rows (read), importing (rows the plan takes),\n"
           "                      imported (stored in the file written; 0 when none was),\n"
           "                      overwritten, error_count, warning_count, and errors and\n"
           "                      warnings (the first 10000 of each) with their lines\n"
           "\n"
           "A frequency outside the band plan cannot be stored; its error names the radio\n"
           "version and the options used and where they came from (the options given, the\n"
           "profile for the rest). Unquoted cells lose the spaces and tabs around them.\n\n" +
           CliOptions::CommonOptionsHelp();
}

namespace {

// The CSV text of path, or of standard input for "-".
bool ReadCsv(const std::string& path, std::string& csv, std::ostream& err) {
    // "-" reads the CSV from standard input, and that helper reports its own problems.
    if (CliStdio::IsStdio(path)) {
        return CliStdio::ReadStandardInput(csv, err);
    }
    // ChannelCsvFile::Read returns an empty string on success, otherwise the problem text. That
    // text is printed after the shown path.
    if (const std::string problem = ChannelCsvFile::Read(path, csv); !problem.empty()) {
        err << CliExit::kProgramName << ": " << ShownText::Path(path) << ": " << problem << "\n";
        return false;
    }
    return true;
}

} // namespace

int ImportCsvCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    CliOptions options;
    if (const auto ended = options.ParseForVerb(
            args, {.output = true, .json = true, .csvImport = true}, Usage(), out, err)) {
        return *ended;
    }
    // IN and FILE.csv are both required. The output comes only from -o.
    if (options.Positional().size() != 2) {
        return CliExit::UsageError(
            err, "import-csv needs the clone data file and the CSV file to read", Usage());
    }
    if (!options.Output()) {
        return CliExit::UsageError(err, "import-csv needs the file to write (-o OUT.kln)", Usage());
    }
    // The two placements exclude each other, and this is refused before anything is loaded.
    if (options.At() && options.Append()) {
        return CliExit::UsageError(err, "--at and --append cannot be given together", Usage());
    }
    // With "-o -" the clone data would go to standard output, where the JSON would then be mixed
    // with it.
    if (options.Json() && CliStdio::IsStdio(*options.Output())) {
        return CliExit::UsageError(err, "--json and -o - cannot both use standard output", Usage());
    }
    const std::string& input = options.Positional()[0];
    const std::string& csvPath = options.Positional()[1];
    CliSession session(options);
    std::string csv;
    // The || short-circuits, so the CSV is read only once IN has loaded. Either failure gives
    // kFileError.
    if (!session.LoadInput(input, err) || !ReadCsv(csvPath, csv, err)) {
        return CliExit::kFileError;
    }
    const ChannelCsvImportPlan plan =
        ChannelCsvImport::Plan(session.Master(), csv, ImportOptions(options));
    // Assigning a fresh string releases the text's buffer, which clear() would not have to do.
    csv = std::string(); // the plan holds what it needs; the text's memory goes back
    // With --json the human summary is left out. The JSON written later carries the same facts.
    if (!options.Json()) {
        err << plan.Summary();
    }
    // Errors alone do not stop the import: with --skip-bad the plan can still apply. The
    // --skip-bad hint is given only when the plan was not refused and has rows to take. The JSON
    // then reports 0 imported.
    if (plan.errorCount > 0 && !plan.CanApply()) {
        if (options.Json()) {
            out << CsvPlanJson::Write(plan, 0);
        }
        err << CliExit::kProgramName << ": nothing imported, nothing written"
            << (plan.refused || plan.rows.empty() ? "" : "; use --skip-bad to import the good rows")
            << "\n";
        return kExitNothingImported;
    }
    // A plan with no errors that still cannot apply (for instance, a CSV of only blank and "#"
    // rows) skips the change. The unchanged document is still saved below.
    if (plan.CanApply()) {
        // The lambda always returns true, so the change is kept whatever Apply stored.
        session.Document().Change("Import CSV", [&plan](clsRig_Master& master) {
            ChannelCsvImport::Apply(master, plan);
            return true;
        });
    }
    // The JSON says what was imported, so it follows the save.
    const bool saved = session.SaveOutput(*options.Output(), out, err);
    if (options.Json()) {
        // "imported" is the plan's row count only when the save succeeded and the plan was
        // applied, otherwise 0.
        out << CsvPlanJson::Write(plan, saved && plan.CanApply() ? plan.rows.size() : 0);
    }
    return saved ? CliExit::kOk : CliExit::kFileError;
}
