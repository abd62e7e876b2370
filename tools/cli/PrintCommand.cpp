// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "CliStdio.h"
#include "CloneVerbLauncher.h"
#include "clonefile/CloneFileResult.h"
#include "clonefile/CloneFileWriter.h"
#include "model/ListNames.h"
#include "print/PrintHtmlWriter.h"
#include "print/PrintOut.h"
#include "print/PrintSectionList.h"
#include "print/PrintTextWriter.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

namespace {

// The format named by the output's extension (any case); nothing for another one.
std::optional<PrintCommand::Format> FormatOf(const std::string& output) {
    // "-" always means text on standard output, whatever else is asked.
    if (CliStdio::IsStdio(output)) {
        return PrintCommand::Format::Text;
    }
    // Only a dot after the last '/' starts an extension, so "dir.v2/out" has none and is refused.
    const std::size_t dot = output.rfind('.');
    if (dot == std::string::npos || output.find('/', dot) != std::string::npos) {
        return std::nullopt;
    }
    // Lower-cased, so "Out.PDF" gives "pdf".
    std::string extension = output.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "txt") {
        return PrintCommand::Format::Text;
    }
    if (extension == "html" || extension == "htm") {
        return PrintCommand::Format::Html;
    }
    if (extension == "pdf") {
        return PrintCommand::Format::Pdf;
    }
    return std::nullopt;
}

} // namespace

std::string PrintCommand::Usage() {
    return "Usage: tessarn-cli print IN.kln -o OUT.pdf|OUT.txt|OUT.html [--sections LIST] "
           "[options]\n\n"
           "Writes the print-out of a clone data file: each chosen section as a table, as the\n"
           "window's File > Print does. The format follows OUT's extension. IN may be \"-\" for\n"
           "standard input.\n\n"
           "  -o, --output FILE   .pdf, .txt or .html; \"-\" writes the text form to standard\n"
           "                      output (a file is replaced only once completely written)\n"
           "  --sections LIST     comma-separated, in any letter case: all, mem-all, bank-all,\n"
           "                      common, dtmf and the lists\n"
           "                      " +
           ListNames::Summary() +
           "\n"
           "                      (default: all = VFO A and B, memory 0-499, scan edge,\n"
           "                      call, TV, common settings and DTMF)\n\n"
           "The text form has a line \"== TITLE\" per section, then per column group that fits\n"
           "an A4 portrait page the heading row and the data rows, cells joined by \"|\".\n" +
           CliOptions::CommonOptionsHelp();
}

// The checks run in order: options, exactly one input, an -o, a known format and a valid section
// list. Only then is the input loaded, so a bad command line never reads the file. status is set
// on every path, and a job comes back only with kOk.
std::optional<PrintCommand::Job> PrintCommand::Prepare(const std::vector<std::string>& args,
                                                       std::ostream& out, std::ostream& err,
                                                       int& status) {
    CliOptions options;
    if (const auto ended = options.ParseForVerb(
            args, {.output = true, .json = false, .sections = true}, Usage(), out, err)) {
        status = *ended;
        return std::nullopt;
    }
    if (options.Positional().size() != 1) {
        status = CliExit::UsageError(err, "print needs exactly one file to read", Usage());
        return std::nullopt;
    }
    if (!options.Output()) {
        status = CliExit::UsageError(err, "print needs the file to write (-o OUT.pdf)", Usage());
        return std::nullopt;
    }
    const std::optional<Format> format = FormatOf(*options.Output());
    if (!format) {
        status = CliExit::UsageError(
            err, "the output must end in .pdf, .txt or .html (or be \"-\")", Usage());
        return std::nullopt;
    }
    std::string error;
    // Without --sections, every section is printed.
    const std::optional<clsRig_Print> selection =
        options.Sections() ? PrintSectionList::Parse(*options.Sections(), error)
                           : std::optional<clsRig_Print>(PrintSectionList::All());
    // Parse has filled error with the message shown for a bad section list.
    if (!selection) {
        status = CliExit::UsageError(err, error, Usage());
        return std::nullopt;
    }
    const std::string& input = options.Positional().front();
    CliSession session(options);
    if (!session.LoadInput(input, err)) {
        status = CliExit::kFileError;
        return std::nullopt;
    }
    status = CliExit::kOk;
    // The sections are built from the loaded master here, so the job no longer needs the session.
    return Job{*options.Output(), *format, PrintOut::Sections(session.Master(), *selection)};
}

int PrintCommand::Deliver(const std::string& output, const std::string& content, std::ostream& out,
                          std::ostream& err) {
    // Maps the write result to kOk or kFileError.
    return CliStdio::WriteOutput(output, content, out, err) ? CliExit::kOk : CliExit::kFileError;
}

int PrintCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int status = CliExit::kOk;
    const std::optional<Job> job = Prepare(args, out, err, status);
    if (!job) {
        return status;
    }
    // The checks and load above still run for a PDF, so errors are reported here. The launched
    // program gets the same arguments and runs Prepare again itself.
    if (job->format == Format::Pdf) {
        return CloneVerbLauncher::Launch("print", args, err);
    }
    // The whole text or HTML form is built in memory and then written at once through Deliver.
    std::ostringstream content;
    if (job->format == Format::Html) {
        PrintHtmlWriter::Write(content, job->sections);
    } else {
        // Column groups are split to fit an A4 portrait page.
        PrintTextWriter::Write(content, job->sections, PrintPage::A4Portrait());
    }
    return Deliver(job->output, content.str(), out, err);
}
