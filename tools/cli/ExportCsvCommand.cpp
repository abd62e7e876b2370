// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportCsvCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "CliStdio.h"
#include "base/ShownText.h"
#include "csv/ChannelCsvExport.h"
#include "model/ListNames.h"

#include <ostream>

std::string ExportCsvCommand::Usage() {
    return "Usage: tessarn-cli export-csv IN.kln -o OUT.csv [--list LIST] [--with-banks] "
           "[options]\n\n"
           "Writes the channels in use of one list as CSV (UTF-8, CRLF) in the common channel\n"
           "layout: Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,\n"
           "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,\n"
           "DVCODE. There is no Power column: the radio has no power per channel, and other\n"
           "programs then use their own default. A channel on the \"Auto\" tuning step gets its\n"
           "band's default step. Frequencies are written as dump shows them (132.841667 on the\n"
           "8.33 kHz raster). \"N channels written\" is said once the file or standard output\n"
           "has taken them. IN may be \"-\" for standard input.\n\n"
           "  -o, --output FILE   the CSV file to write (replaced only once completely written;\n"
           "                      \"-\": standard output)\n"
           "  --list LIST         the list to write: memory (the default: memory channels\n"
           "                      0-499) or one list, in any letter case:\n"
           "                      " +
           ListNames::Summary() +
           "\n"
           "  --with-banks        add the columns Bank and BankCh (read back by import-csv;\n"
           "                      other programs may ignore them)\n" +
           CliOptions::CommonOptionsHelp();
}

int ExportCsvCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    CliOptions options;
    // csvExport = true marks this as the CSV export verb for the parser. List() and WithBanks()
    // below are read from it.
    if (const auto ended = options.ParseForVerb(
            args, {.output = true, .json = false, .csvExport = true}, Usage(), out, err)) {
        return *ended;
    }
    // Exactly one clone data file. The CSV goes to -o, never to a positional.
    if (options.Positional().size() != 1) {
        return CliExit::UsageError(err, "export-csv needs exactly one clone data file to read",
                                   Usage());
    }
    if (!options.Output()) {
        return CliExit::UsageError(err, "export-csv needs the file to write (-o OUT.csv)", Usage());
    }
    // Without --list the name defaults to ChannelCsvExport::kAllMemory, the memory channels 0-499.
    const std::string listName = options.List().value_or(ChannelCsvExport::kAllMemory);
    // The list name is resolved before the file is loaded. An unknown name is a usage error
    // quoting the name, and IN is not read at all.
    const std::optional<std::int16_t> slot = ChannelCsvExport::TreeSlotOfList(listName);
    if (!slot) {
        return CliExit::UsageError(err, "no list is called " + ShownText::Quoted(listName),
                                   Usage());
    }
    const std::string& input = options.Positional().front();
    CliSession session(options);
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    const ChannelCsvExport::Result result =
        ChannelCsvExport::Export(session.Master(), *slot, options.WithBanks());
    // WriteOutput handles both "-" (standard output) and a file path.
    if (!CliStdio::WriteOutput(*options.Output(), result.text, out, err)) {
        return CliExit::kFileError;
    }
    // The count goes to err and only after the write succeeded, so with "-o -" standard output
    // holds nothing but the CSV.
    err << result.rows << " channels written\n";
    return CliExit::kOk;
}
