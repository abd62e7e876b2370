// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/QtUserDialogs.h"

#include "ui/dialogs/FileDialogSize.h"
#include "ui/dialogs/FittingMessageBox.h"
#include "ui/dialogs/frmImportCsv.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

const char* const kTitle = "Tessarn";

// Message texts carry CR LF line breaks; a message box wants plain LF.
QString displayText(const std::string& text) {
    // lineBreaks turns a backslash-n pair into CR LF; here "a\r\nb" becomes "a\nb". A lone CR
    // stays as it is.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

IUserDialogs::FileChoice choiceOf(const QString& path) {
    // The title is the bare file name: "/data/radio.kln" gives "radio.kln".
    return {path.toStdString(), QFileInfo(path).fileName().toStdString()};
}

// Qt's own dialog everywhere, so the filter matches ".kln" in any letter case on every platform.
void prepare(QFileDialog& dialog, const std::string& folder, const char* filter = nullptr,
             const char* suffix = "kln") {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(QString::fromStdString(folder));
    // A null filter means the data-file filter.
    dialog.setNameFilter(
        QString::fromLatin1(filter != nullptr ? filter : QtUserDialogs::fileFilter()));
    // AllDirs lists folders whatever the name filter, so the user can still move through them;
    // NoDotAndDotDot hides "." and "..".
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // The suffix is added only when the typed name has no extension of its own.
    dialog.setDefaultSuffix(QString::fromLatin1(suffix));
    dialog.setWindowModality(Qt::ApplicationModal);
    // This has to come after the options above, because fitColumns needs Qt's own dialog and its
    // detail view.
    FileDialogSize::fitColumns(dialog);
}

// Both letter cases are listed, so the match does not depend on whether the dialog ignores case.
const char* const kCsvFilter = "CSV Files (*.csv *.CSV)";

// The file chosen in a file dialog on folder: an existing file to open or, given a suggested
// name, any name to save under; none when the dialog was cancelled.
std::optional<IUserDialogs::FileChoice> chooseFile(QWidget* parent, const std::string& folder,
                                                   const char* filter, const char* suffix,
                                                   const std::string* suggestedName) {
    QFileDialog dialog(parent);
    prepare(dialog, folder, filter, suffix);
    // A suggested name selects save mode and lets the user type a new name; without one, only a
    // file that already exists can be chosen.
    dialog.setAcceptMode(suggestedName != nullptr ? QFileDialog::AcceptSave
                                                  : QFileDialog::AcceptOpen);
    dialog.setFileMode(suggestedName != nullptr ? QFileDialog::AnyFile
                                                : QFileDialog::ExistingFile);
    if (suggestedName != nullptr) {
        dialog.selectFile(QString::fromStdString(*suggestedName));
    }
    // Cancelling, or accepting with nothing selected, gives no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return choiceOf(dialog.selectedFiles().constFirst());
}

} // namespace

const char* QtUserDialogs::fileFilter() {
    return "Data Files (*.KLN)";
}

bool QtUserDialogs::showMessage(MsgKind kind, const std::string& text) {
    // Only Error shows the critical icon; Warning, Confirm and Question all show the exclamation.
    FittingMessageBox box(kind == MsgKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
                          QString::fromLatin1(kTitle), displayText(text), QMessageBox::NoButton,
                          parent_);
    // The buttons are set after construction, one set per kind.
    switch (kind) {
    case MsgKind::Warning:
    case MsgKind::Error:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgKind::Confirm:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Question:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    const int answer = box.exec();
    // Cancel, No and closing the box all give false.
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

std::unique_ptr<QMessageBox> QtUserDialogs::proceedBox(QWidget* parent, const std::string& text,
                                                       const std::string& accept,
                                                       const std::string& reject) {
    auto box =
        std::make_unique<FittingMessageBox>(QMessageBox::Warning, QString::fromLatin1(kTitle),
                                            displayText(text), QMessageBox::NoButton, parent);
    box->addButton(QString::fromStdString(accept), QMessageBox::AcceptRole);
    QPushButton* rejectButton =
        box->addButton(QString::fromStdString(reject), QMessageBox::RejectRole);
    // The reject button is made both the default and the Escape button, so Enter or Escape with no
    // other choice does not go ahead.
    box->setDefaultButton(rejectButton);
    box->setEscapeButton(rejectButton);
    return box;
}

bool QtUserDialogs::askProceed(const std::string& text, const std::string& accept,
                               const std::string& reject) {
    const std::unique_ptr<QMessageBox> box = proceedBox(parent_, text, accept, reject);
    box->exec();
    // The role of the button actually clicked decides the answer, so closing the box without
    // pressing the accept button gives false.
    return box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
}

void QtUserDialogs::showInformation(const std::string& title, const std::string& text) {
    // This is the only box that uses the caller's title instead of kTitle.
    FittingMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                          displayText(text), QMessageBox::Ok, parent_);
    box.exec();
}

IUserDialogs::SaveAnswer QtUserDialogs::askSave(const std::string& text) {
    FittingMessageBox box(QMessageBox::Warning, QString::fromLatin1(kTitle), displayText(text),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    // Cancel, Escape or closing the window all count as Cancel, so no edits are lost without a
    // clear Yes or No.
    default:
        return SaveAnswer::Cancel;
    }
}

std::optional<IUserDialogs::FileChoice> QtUserDialogs::openFileName(const std::string& folder) {
    // A null filter gives the data-file filter, and a null name gives open mode.
    return chooseFile(parent_, folder, nullptr, "kln", nullptr);
}

std::optional<IUserDialogs::FileChoice>
QtUserDialogs::saveFileName(const std::string& folder, const std::string& suggestedName) {
    // Passing the suggested name's address switches chooseFile to save mode.
    return chooseFile(parent_, folder, nullptr, "kln", &suggestedName);
}

std::optional<IUserDialogs::FileChoice> QtUserDialogs::openCsvFileName(const std::string& folder) {
    return chooseFile(parent_, folder, kCsvFilter, "csv", nullptr);
}

std::optional<IUserDialogs::FileChoice>
QtUserDialogs::saveCsvFileName(const std::string& folder, const std::string& suggestedName) {
    return chooseFile(parent_, folder, kCsvFilter, "csv", &suggestedName);
}

bool QtUserDialogs::askCsvImport(const std::string& title, ChannelCsvImportForm& form) {
    frmImportCsv dialog(title, form, parent_);
    // Only Import accepts the dialog; every other way out counts as Cancel.
    return dialog.exec() == QDialog::Accepted;
}
