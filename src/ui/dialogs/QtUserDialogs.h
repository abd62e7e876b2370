// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/dialogs/IUserDialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

// The real message boxes and file dialogs, shown modally over the parent window.
class QtUserDialogs : public IUserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    bool showMessage(MsgKind kind, const std::string& text) override;
    bool askProceed(const std::string& text, const std::string& accept,
                    const std::string& reject) override;
    SaveAnswer askSave(const std::string& text) override;
    void showInformation(const std::string& title, const std::string& text) override;
    std::optional<FileChoice> openFileName(const std::string& folder) override;
    std::optional<FileChoice> saveFileName(const std::string& folder,
                                           const std::string& suggestedName) override;
    std::optional<FileChoice> openCsvFileName(const std::string& folder) override;
    std::optional<FileChoice> saveCsvFileName(const std::string& folder,
                                              const std::string& suggestedName) override;
    bool askCsvImport(const std::string& title, ChannelCsvImportForm& form) override;

    // The box askProceed shows: the reject button is the default and answers Escape; a long
    // list shows its first lines and the whole text under Show Details.
    static std::unique_ptr<QMessageBox> proceedBox(QWidget* parent, const std::string& text,
                                                   const std::string& accept,
                                                   const std::string& reject);

    // The file dialogs' filter: "Data Files (*.KLN)", matching ".kln" in any letter case.
    static const char* fileFilter();

private:
    QPointer<QWidget> parent_;
};
