// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class ICommandWindow;
class IUserDialogs;
class TessarnDocument;
class clsZazRecentFile;

// The File menu's document commands: New, Open, Save, Save As and the recent files, the save
// question before unsaved edits are lost, and the current document's name, title and folder.
// Every change goes through the document service; a failed load leaves the document as it was.
class FileCommands {
public:
    // File menu indices this class runs.
    static constexpr int kNew = 0;
    static constexpr int kOpen = 1;
    static constexpr int kSave = 2;
    static constexpr int kSaveAs = 3;
    static constexpr int kRecentFirst = 7;
    static constexpr int kRecentLast = 10;
    // Answers of CheckEditedAndSave.
    static constexpr int kGoOn = 1;
    static constexpr int kCancel = 2;
    static constexpr const char* kUntitled = "Untitled";

    FileCommands(TessarnDocument& document, IUserDialogs& dialogs, clsZazRecentFile& recent,
                 ICommandWindow& window, std::string processFolder);

    // Runs File menu entry `index` (New, Open, Save, Save As, recent 7–10); others do nothing.
    void run(int index);
    // Asks whether to save unsaved edits: kGoOn (saved, not edited, or No) or kCancel.
    [[nodiscard]] int CheckEditedAndSave();
    // Load and save through the document; true on success. A failure shows the file error message.
    bool FileLoad(const std::string& path, const std::string& title);
    bool FileSave(const std::string& path, const std::string& title);

    // File ▸ Open with the file dialog starting in folder (Open Backup… uses the backups').
    void OpenFrom(const std::string& folder);

    void NoFileName();
    // The working folder becomes the part of path before title (process folder if none).
    void SetCurDir(const std::string& path, const std::string& title);

    const std::string& FileName() const;
    // The title of the document's file; "Untitled" while the document has none (after New and
    // after a clone read, which replaces the document).
    std::string FileTitle() const;
    const std::string& CurDir() const { return curDir_; }

private:
    void New();
    void Open();
    void Save();
    void SaveAs();
    void OpenRecent(int k);
    void LoadAfterQuestion(const std::string& path, const std::string& title);
    void becomeDocument(const std::string& path, const std::string& title);
    bool canSaveInPlace() const;

    TessarnDocument& document_;
    IUserDialogs& dialogs_;
    clsZazRecentFile& recent_;
    ICommandWindow& window_;
    std::string processFolder_;
    std::string fileTitle_ = kUntitled;
    std::string curDir_;
    bool sameFile_ = false;
};
