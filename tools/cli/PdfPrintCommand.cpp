#include "PdfPrintCommand.h"

#include "CliExit.h"
#include "PrintCommand.h"
#include "printrender/PrintRenderer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <ostream>

namespace PdfPrintCommand {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int status = CliExit::kOk;
    const std::optional<PrintCommand::Job> job = PrintCommand::Prepare(args, out, err, status);
    if (!job) {
        return status;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        writer.setTitle(QStringLiteral("Tessarn print-out"));
        writer.setCreator(QStringLiteral("Tessarn"));
        if (!PrintRenderer::Render(writer, job->sections)) {
            err << CliExit::kProgramName << ": " << job->output << ": cannot draw the PDF\n";
            return CliExit::kFileError;
        }
    }
    const QByteArray& pdf = buffer.data();
    return PrintCommand::Deliver(job->output, std::string(pdf.constData(), pdf.size()), out, err);
}

} // namespace PdfPrintCommand
