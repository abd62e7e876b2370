// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

class ICommandWindow;
class IUserDialogs;
class TessarnDocument;
class frmCompare;

// File ▸ Compare With…: asks for a clone file and shows what differs between the document
// (old) and it (new) in a read-only list; a file that does not load is reported instead.
class CompareCommand {
public:
    static constexpr const char* kSameText = "The document and the file hold the same.";

    CompareCommand(TessarnDocument& document, IUserDialogs& dialogs, ICommandWindow& window);
    ~CompareCommand();

    // The file dialog starts in folder.
    void Run(const std::string& folder);
    // The list last shown, or nullptr.
    frmCompare* shown() const { return shown_.get(); }

private:
    TessarnDocument& document_;
    IUserDialogs& dialogs_;
    ICommandWindow& window_;
    std::unique_ptr<frmCompare> shown_;
};
