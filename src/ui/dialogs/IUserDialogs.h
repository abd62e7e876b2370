// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

class ChannelCsvImportForm;

// The one service through which the window and its commands show message boxes and file
// dialogs, so that tests can answer them from a script. Every message box is titled "Tessarn".
class IUserDialogs {
public:
    // The four message-box kinds and the save question.
    enum class MsgKind {
        Warning,  // exclamation, OK
        Error,    // critical, OK
        Confirm,  // exclamation, OK and Cancel
        Question, // exclamation, Yes and No
    };
    enum class SaveAnswer { Yes, No, Cancel };

    // A file chosen in a file dialog: the full path and the file name without its folder.
    struct FileChoice {
        std::string path;
        std::string title;
    };

    virtual ~IUserDialogs() = default;

    // Shows a message box of the kind with the text as given (line breaks already in place).
    // Returns true for OK (Warning, Error, Confirm) or Yes (Question); false for Cancel or No.
    virtual bool showMessage(MsgKind kind, const std::string& text) = 0;
    // A question with an exclamation icon whose two buttons say what they do ("Write anyway",
    // "Cancel"); the text may be a long list. The reject button is the default and answers
    // Escape. True only for the accept button.
    virtual bool askProceed(const std::string& text, const std::string& accept,
                            const std::string& reject) = 0;
    // The Yes/No/Cancel question with an exclamation icon, asked before unsaved edits are lost.
    virtual SaveAnswer askSave(const std::string& text) = 0;
    // A notice with the information icon and an OK button under its own title (the clone
    // commands' "Information" answer and their success message); the text as given.
    virtual void showInformation(const std::string& title, const std::string& text) = 0;
    // The open and save dialogs for "Data Files (*.KLN)|*.kln" (".kln" in any letter case),
    // starting in the folder. The save dialog proposes the suggested name, adds ".kln" when the
    // user gives no extension and asks before overwriting. Nothing when the user cancels.
    virtual std::optional<FileChoice> openFileName(const std::string& folder) = 0;
    virtual std::optional<FileChoice> saveFileName(const std::string& folder,
                                                   const std::string& suggestedName) = 0;
    // The same dialogs for channel lists, "CSV Files (*.csv)"; the save dialog adds ".csv".
    virtual std::optional<FileChoice> openCsvFileName(const std::string& folder) = 0;
    virtual std::optional<FileChoice> saveCsvFileName(const std::string& folder,
                                                      const std::string& suggestedName) = 0;
    // The question before a CSV import of the file called title: the form's choices and its
    // summary, updated as the choices change. True for Import (only offered while the form can
    // import), false for Cancel.
    virtual bool askCsvImport(const std::string& title, ChannelCsvImportForm& form) = 0;

    // The four message routines. Each turns every backslash-n pair in the text into a line break.
    void warning(const std::string& text) { (void)showMessage(MsgKind::Warning, lineBreaks(text)); }
    void error(const std::string& text) { (void)showMessage(MsgKind::Error, lineBreaks(text)); }
    // True only for OK.
    [[nodiscard]] bool confirm(const std::string& text) {
        return showMessage(MsgKind::Confirm, lineBreaks(text));
    }
    // True only for Yes.
    [[nodiscard]] bool question(const std::string& text) {
        return showMessage(MsgKind::Question, lineBreaks(text));
    }

    // Every two-character sequence backslash-n becomes CR LF.
    static std::string lineBreaks(const std::string& text) {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                out += "\r\n";
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }
};
