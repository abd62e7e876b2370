// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintTable.h"
#include "print/clsRig_Print.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ICommandWindow;
class IUserDialogs;
class QMainWindow;
class QPagedPaintDevice;
class clsRig_Master;
class frmPrint;

// File ▸ Print, Print Preview and Export PDF: the "Print" dialog chooses the sections, the
// renderer draws them on the printer, the preview or a PDF file. Cancel prints nothing; OK with
// nothing selected is refused by the dialog, which stays open.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(clsRig_Master& master, IUserDialogs& dialogs, ICommandWindow& window);

    void Print();
    void Preview();
    void ExportPdf();

    // The sections chosen in the dialog; nothing after Cancel or with nothing selected.
    std::optional<std::vector<PrintTable>> ChooseSections();
    // Writes the sections to one PDF file, replaced only once completely written. False (and
    // the file as it was) when it could not be written; Export PDF then warns
    // "Cannot write <path>".
    static bool WritePdf(const std::string& path, const std::vector<PrintTable>& sections);

    // Where Export PDF writes; by default a save-file dialog. Tests answer it themselves.
    void setPdfPathChooser(std::function<std::optional<std::string>()> chooser) {
        choosePdfPath_ = std::move(chooser);
    }
    // The dialog, made when first needed and kept (it remembers the last choice); tests answer it.
    frmPrint& dialog();

private:
    clsRig_Master& master_;
    IUserDialogs& dialogs_;
    QMainWindow& window_;
    frmPrint* dialog_ = nullptr;
    clsRig_Print record_;
    std::function<std::optional<std::string>()> choosePdfPath_;
};
