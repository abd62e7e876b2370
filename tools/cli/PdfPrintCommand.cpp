// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfPrintCommand.h"

#include "CliExit.h"
#include "PrintCommand.h"
#include "printrender/PrintRenderer.h"

#include <ostream>

namespace PdfPrintCommand {

// Prepare checks the command line, loads the input and builds the sections; when it gives no job,
// status already holds the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int status = CliExit::kOk;
    const std::optional<PrintCommand::Job> job = PrintCommand::Prepare(args, out, err, status);
    if (!job) {
        return status;
    }
    const QByteArray pdf = PrintRenderer::Pdf(job->sections);
    // An empty result is taken as a drawing failure.
    if (pdf.isEmpty()) {
        err << CliExit::kProgramName << ": " << job->output << ": cannot draw the PDF\n";
        return CliExit::kFileError;
    }
    // The size is passed explicitly because PDF bytes may include NUL bytes.
    return PrintCommand::Deliver(job->output, std::string(pdf.constData(), pdf.size()), out, err);
}

} // namespace PdfPrintCommand
