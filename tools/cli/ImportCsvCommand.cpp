#include "ImportCsvCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "csv/ChannelCsvFile.h"
#include "csv/ChannelCsvImport.h"

#include <ostream>

namespace {

ChannelCsvImportOptions ImportOptions(const CliOptions& options) {
    ChannelCsvImportOptions importOptions;
    importOptions.skipBad = options.SkipBad();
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
           "[--skip-bad] [options]\n\n"
           "Stores the rows of a channel CSV file (columns found by their header, in any order;\n"
           "Location, Frequency and Name are required) into memory channels, repaired as the\n"
           "program repairs every channel, and saves the result. The summary, every error and\n"
           "every warning go to stderr. Any error imports nothing (exit status 4, no file\n"
           "written) unless --skip-bad is given.\n\n"
           "  -o, --output FILE   the clone data file to write (may be IN)\n"
           "  --at N              place the rows one after another from memory channel N\n"
           "  --append            place the rows into the free memory channels in order\n"
           "  --skip-bad          import the good rows and list the others\n" +
           CliOptions::CommonOptionsHelp();
}

int ImportCsvCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    CliOptions options;
    if (const auto ended = options.ParseForVerb(
            args, {.output = true, .json = false, .csvImport = true}, Usage(), out, err)) {
        return *ended;
    }
    if (options.Positional().size() != 2) {
        return CliExit::UsageError(
            err, "import-csv needs the clone data file and the CSV file to read", Usage());
    }
    if (!options.Output()) {
        return CliExit::UsageError(err, "import-csv needs the file to write (-o OUT.kln)", Usage());
    }
    if (options.At() && options.Append()) {
        return CliExit::UsageError(err, "--at and --append cannot be given together", Usage());
    }
    const std::string& input = options.Positional()[0];
    const std::string& csvPath = options.Positional()[1];
    CliSession session(options);
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    std::string csv;
    if (const std::string problem = ChannelCsvFile::Read(csvPath, csv); !problem.empty()) {
        err << CliExit::kProgramName << ": " << csvPath << ": " << problem << "\n";
        return CliExit::kFileError;
    }
    const ChannelCsvImportPlan plan =
        ChannelCsvImport::Plan(session.Master(), csv, ImportOptions(options));
    err << plan.Summary();
    if (!plan.errors.empty() && !plan.CanApply()) {
        err << CliExit::kProgramName << ": nothing imported, nothing written\n";
        return kExitNothingImported;
    }
    if (plan.CanApply()) {
        session.Document().Change("Import CSV", [&plan](clsRig_Master& master) {
            ChannelCsvImport::Apply(master, plan);
            return true;
        });
    }
    if (!session.SaveOutput(*options.Output(), err)) {
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
