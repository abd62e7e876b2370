// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/FileCommands.h"

#include "app/clsZazRecentFile.h"
#include "clonefile/CloneFileResult.h"
#include "document/TessarnDocument.h"
#include "fileio/SafeFileWriter.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/IUserDialogs.h"

FileCommands::FileCommands(TessarnDocument& document, IUserDialogs& dialogs,
                           clsZazRecentFile& recent, ICommandWindow& window,
                           std::string processFolder)
    : document_(document), dialogs_(dialogs), recent_(recent), window_(window),
      processFolder_(std::move(processFolder)), curDir_(processFolder_) {}

void FileCommands::run(int index) {
    switch (index) {
    case kNew:
        New();
        break;
    case kOpen:
        Open();
        break;
    case kSave:
        Save();
        break;
    case kSaveAs:
        SaveAs();
        break;
    default:
        // Entries 7 to 10 map to recent positions 0 to 3 (entry 9 opens position 2); any other
        // index does nothing.
        if (index >= kRecentFirst && index <= kRecentLast) {
            OpenRecent(index - kRecentFirst);
        }
        break;
    }
}

void FileCommands::New() {
    // New stops when the save question is cancelled or the save did not leave the document
    // unedited.
    if (CheckEditedAndSave() != kGoOn) {
        return;
    }
    document_.New();
    NoFileName();
}

void FileCommands::Open() {
    OpenFrom(curDir_);
}

void FileCommands::OpenFrom(const std::string& folder) {
    const auto choice = dialogs_.openFileName(folder);
    // No choice and an empty path both count as Cancel.
    if (!choice || choice->path.empty()) {
        return;
    }
    LoadAfterQuestion(choice->path, choice->title);
}

void FileCommands::OpenRecent(int k) {
    // A position past the recent list's current count is ignored.
    if (k >= recent_.NumIndex()) {
        return;
    }
    const auto index = static_cast<std::int16_t>(k);
    LoadAfterQuestion(recent_.filename(index), recent_.fileTitle(index));
}

// Re-opening the current file asks "Save changes ?" and saves elsewhere (Save As), so the
// edits are not written over the file that is about to be read.
void FileCommands::LoadAfterQuestion(const std::string& path, const std::string& title) {
    // sameFile_ holds only while the question runs, so that it asks the shorter question and Save
    // goes to Save As (canSaveInPlace refuses). It is reset afterwards whatever the answer.
    sameFile_ = !FileName().empty() && path == FileName();
    if (CheckEditedAndSave() == kGoOn) {
        FileLoad(path, title);
    }
    sameFile_ = false;
}

void FileCommands::Save() {
    // Save falls back to Save As when there is no file name, when the file is about to be re-read,
    // or when SafeFileWriter refuses to save in place.
    if (canSaveInPlace()) {
        FileSave(FileName(), fileTitle_);
    } else {
        SaveAs();
    }
}

bool FileCommands::canSaveInPlace() const {
    const std::string& path = FileName();
    if (path.empty() || sameFile_) {
        return false;
    }
    return SafeFileWriter::MaySaveInPlace(path);
}

void FileCommands::SaveAs() {
    const auto choice = dialogs_.saveFileName(curDir_, FileTitle());
    if (!choice || choice->path.empty()) {
        return;
    }
    FileSave(choice->path, choice->title);
}

int FileCommands::CheckEditedAndSave() {
    if (!document_.Edited()) {
        return kGoOn;
    }
    const std::string text = sameFile_ ? "Save changes ?" : "Save changes to " + FileTitle() + " ?";
    switch (dialogs_.askSave(text)) {
    case IUserDialogs::SaveAnswer::Yes:
        Save();
        // Yes leads on only when the document reports no edits after Save. Otherwise the caller
        // stops, as for Cancel.
        return document_.Edited() ? kCancel : kGoOn;
    case IUserDialogs::SaveAnswer::No:
        return kGoOn;
    case IUserDialogs::SaveAnswer::Cancel:
        break;
    }
    return kCancel;
}

bool FileCommands::FileLoad(const std::string& path, const std::string& title) {
    // The wait cursor is turned off before any message box, so the warning does not show an
    // hourglass.
    window_.setWaitCursor(true);
    const std::int16_t code = document_.Load(path);
    window_.setWaitCursor(false);
    if (code != CloneFileResult::kOk) {
        // The path goes into the text as it is: no backslash-n conversion.
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, FileErrorText(code, path));
        return false;
    }
    // Title, folder and recent list change only after a successful load, so a failure leaves them
    // as they were.
    becomeDocument(path, title);
    return true;
}

bool FileCommands::FileSave(const std::string& path, const std::string& title) {
    window_.setWaitCursor(true);
    const std::int16_t code = document_.Save(path);
    window_.setWaitCursor(false);
    if (code != CloneFileResult::kOk) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             FileErrorText(code, path, document_.SaveFailureReason()));
        return false;
    }
    becomeDocument(path, title);
    return true;
}

const std::string& FileCommands::FileName() const {
    return document_.FileName();
}

std::string FileCommands::FileTitle() const {
    // The title depends on whether the document has a file name, so a fileTitle_ left over from an
    // earlier file never shows while the name is empty.
    return FileName().empty() ? kUntitled : fileTitle_;
}

// The document service has taken path as its file name; the title, folder and recent list
// follow it.
void FileCommands::becomeDocument(const std::string& path, const std::string& title) {
    fileTitle_ = title;
    SetCurDir(path, title);
    recent_.AddItem(path, title);
    window_.FileNameChanged();
}

void FileCommands::NoFileName() {
    document_.ClearFileName();
    fileTitle_ = kUntitled;
    window_.FileNameChanged();
}

void FileCommands::SetCurDir(const std::string& path, const std::string& title) {
    // For path "/home/a/x.dat" with title "x.dat", rfind gives 8 and curDir_ becomes "/home/a/".
    // An empty title, a title not found, or a path that starts with the title falls back to the
    // process folder.
    const auto at = title.empty() ? std::string::npos : path.rfind(title);
    curDir_ = at == std::string::npos || at == 0 ? processFolder_ : path.substr(0, at);
}
