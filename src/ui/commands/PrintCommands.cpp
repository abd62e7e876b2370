// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/PrintCommands.h"

#include "clonefile/CloneFileWriter.h"
#include "print/PrintOut.h"
#include "printrender/PrintRenderer.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/PreviewNames.h"
#include "ui/dialogs/frmPrint.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <string_view>

PrintCommands::PrintCommands(clsRig_Master& master, IUserDialogs& dialogs, ICommandWindow& window)
    : QObject(&window.window()), master_(master), dialogs_(dialogs), window_(window.window()) {
    // The default chooser returns nothing when the dialog is cancelled (empty path). It adds
    // ".pdf" unless the name already ends in it in any case: "list" becomes "list.pdf", "a.PDF"
    // stays.
    choosePdfPath_ = [this]() -> std::optional<std::string> {
        const QString path = QFileDialog::getSaveFileName(&window_, QStringLiteral("Export PDF"),
                                                          QString(), QStringLiteral("PDF (*.pdf)"));
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                   ? path.toStdString()
                   : (path + QStringLiteral(".pdf")).toStdString();
    };
}

frmPrint& PrintCommands::dialog() {
    // The dialog is made once and kept, with the main window as its parent.
    if (dialog_ == nullptr) {
        dialog_ = new frmPrint(dialogs_, &window_);
    }
    return *dialog_;
}

std::optional<std::vector<PrintTable>> PrintCommands::ChooseSections() {
    // What gets printed depends only on record_ as the dialog leaves it, not on exec's result. An
    // empty section list stops Print, Preview and Export PDF.
    dialog().CurPrnt(record_);
    dialog().exec();
    std::vector<PrintTable> sections = PrintOut::Sections(master_, record_);
    if (sections.empty()) {
        return std::nullopt;
    }
    return sections;
}

void PrintCommands::Print() {
    const auto sections = ChooseSections();
    if (!sections) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // 36 points is half an inch of margin on each side, at 72 points per inch.
    printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    QPrintDialog choose(&printer, &window_);
    if (choose.exec() != QDialog::Accepted) {
        return;
    }
    PrintRenderer::Render(printer, *sections);
}

void PrintCommands::Preview() {
    const auto sections = ChooseSections();
    if (!sections) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    QPrintPreviewDialog preview(&printer, &window_);
    PreviewNames::Give(preview);
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&sections](QPrinter* target) { PrintRenderer::Render(*target, *sections); });
    preview.exec();
}

void PrintCommands::ExportPdf() {
    const auto sections = ChooseSections();
    if (!sections) {
        return;
    }
    const std::optional<std::string> path = choosePdfPath_();
    if (!path) {
        return;
    }
    // The warning comes only after both the sections and the path were chosen.
    if (!WritePdf(*path, *sections)) {
        dialogs_.warning("Cannot write " + *path);
    }
}

bool PrintCommands::WritePdf(const std::string& path, const std::vector<PrintTable>& sections) {
    const QByteArray pdf = PrintRenderer::Pdf(sections);
    // An empty rendered PDF counts as failure without the file being touched. SaveWholeFile
    // returning 0 is success.
    return !pdf.isEmpty() &&
           SaveWholeFile(
               path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))) == 0;
}
