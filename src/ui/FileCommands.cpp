/*
 * Backs the File menu and its list of recent files: run() sends each menu index to New, Open,
 * Save, Save As or a recent entry. Every path that would drop unsaved edits first goes through
 * CheckEditedAndSave, which asks the user and may save. FileLoad and FileSave talk to the rig
 * master and, on success, make the path the current document with becomeDocument, which also sets
 * the folder the file dialogs start in and adds the file to the recent list. sameFile_ is set only
 * while a file is being re-opened, so that a save made then goes through Save As.
 */
#include "ui/FileCommands.h"

#include "app/clsZazRecentFile.h"
#include "clonefile/CloneFileResult.h"
#include "fileio/SafeFileWriter.h"
#include "model/clsRig_Master.h"
#include "ui/IUserDialogs.h"

FileCommands::FileCommands(clsRig_Master& master, IUserDialogs& dialogs, clsZazRecentFile& recent,
                           Host& host, std::string processFolder)
    : master_(master), dialogs_(dialogs), recent_(recent), host_(host),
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
        // Any index from kRecentFirst to kRecentLast is an entry of the recent list, counted from
        // zero.
        if (index >= kRecentFirst && index <= kRecentLast)
            OpenRecent(index - kRecentFirst);
        break;
    }
}

void FileCommands::New() {
    // If the user cancels, or a save they asked for fails, the current channels stay as they are.
    if (CheckEditedAndSave() != kGoOn)
        return;
    master_.init_Reload();
    master_.Radio().setEditOn(false);
    NoFileName();
    host_.DispChList();
}

void FileCommands::Open() {
    const auto choice = dialogs_.openFileName(curDir_);
    if (!choice || choice->path.empty())
        return;
    LoadAfterQuestion(choice->path, choice->title);
}

void FileCommands::OpenRecent(int k) {
    // Indexes past the entries the list holds do nothing.
    if (k >= recent_.NumIndex())
        return;
    const auto index = static_cast<std::int16_t>(k);
    LoadAfterQuestion(recent_.filename(index), recent_.fileTitle(index));
}

// Re-opening the current file asks "Save changes ?" and saves elsewhere (Save As), so the
// edits are not written over the file that is about to be read.
void FileCommands::LoadAfterQuestion(const std::string& path, const std::string& title) {
    // The flag stays set only for this question and any save it starts, and is cleared before
    // returning.
    sameFile_ = !fileName_.empty() && path == fileName_;
    if (CheckEditedAndSave() == kGoOn)
        FileLoad(path, title);
    sameFile_ = false;
}

void FileCommands::Save() {
    if (canSaveInPlace())
        FileSave(fileName_, fileTitle_);
    else
        SaveAs();
}

bool FileCommands::canSaveInPlace() const {
    // An untitled document and a file that is about to be re-read are never written in place, so
    // Save turns into Save As.
    if (fileName_.empty() || sameFile_)
        return false;
    return SafeFileWriter::MaySaveInPlace(fileName_);
}

void FileCommands::SaveAs() {
    const auto choice = dialogs_.saveFileName(curDir_, fileTitle_);
    if (!choice || choice->path.empty())
        return;
    FileSave(choice->path, choice->title);
}

int FileCommands::CheckEditedAndSave() {
    if (!master_.Radio().EditOn())
        return kGoOn;
    const std::string text = sameFile_ ? "Save changes ?" : "Save changes to " + fileTitle_ + " ?";
    switch (dialogs_.askSave(text)) {
    case IUserDialogs::SaveAnswer::Yes:
        Save();
        // A Save that failed or was cancelled leaves the edit flag set, and the load or new
        // document then does not go ahead.
        return master_.Radio().EditOn() ? kCancel : kGoOn;
    case IUserDialogs::SaveAnswer::No:
        return kGoOn;
    case IUserDialogs::SaveAnswer::Cancel:
        break;
    }
    return kCancel;
}

bool FileCommands::FileLoad(const std::string& path, const std::string& title) {
    master_.WriteToEep();
    // The backup lets a failed load put back the channels that were there before it.
    master_.Radio().Eep_Backup();
    host_.setWaitCursor(true);
    const std::int16_t code = master_.FileLoad(path);
    host_.setWaitCursor(false);
    if (code != CloneFileResult::kOk) {
        // The path goes into the text as it is: no backslash-n conversion.
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, FileErrorText(code, path));
        master_.Radio().Eep_Restore();
        master_.ReadFromEep();
        master_.WriteToEep();
        return false;
    }
    becomeDocument(path, title);
    master_.ReadFromEep();
    master_.WriteToEep();
    master_.Radio().setEditOn(false);
    host_.DispChList();
    return true;
}

bool FileCommands::FileSave(const std::string& path, const std::string& title) {
    master_.WriteToEep();
    host_.setWaitCursor(true);
    const std::int16_t code = master_.FileSave(path);
    host_.setWaitCursor(false);
    if (code != CloneFileResult::kOk) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, FileErrorText(code, path));
        return false;
    }
    becomeDocument(path, title);
    master_.Radio().setEditOn(false);
    return true;
}

void FileCommands::becomeDocument(const std::string& path, const std::string& title) {
    fileName_ = path;
    fileTitle_ = title;
    SetCurDir(path, title);
    recent_.AddItem(path, title);
}

void FileCommands::NoFileName() {
    fileName_.clear();
    fileTitle_ = "Untitled";
}

void FileCommands::SetCurDir(const std::string& path, const std::string& title) {
    const auto at = title.empty() ? std::string::npos : path.rfind(title);
    // For example, path "C:\radio\a.dat" with title "a.dat" gives "C:\radio\". An empty title, a
    // title that is not found or a path that starts with the title falls back to the process
    // folder.
    curDir_ = at == std::string::npos || at == 0 ? processFolder_ : path.substr(0, at);
}
