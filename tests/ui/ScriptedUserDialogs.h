// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv/ChannelCsvImportForm.h"
#include "ui/dialogs/IUserDialogs.h"

#include <deque>
#include <string>
#include <vector>

// A test double of the dialog service: records every box and dialog shown and answers from
// queues the test fills beforehand. A box or dialog with no answer queued is recorded as
// unscripted and answered with the "safe" choice (OK for a notice, false/Cancel otherwise), so
// a test can tell an unexpected question from an expected one.
class ScriptedUserDialogs : public IUserDialogs {
public:
    struct Shown {
        std::string what;      // "warning", "error", "confirm", "question", "proceed",
                               // "information", "save", "open", "saveAs", "openCsv",
                               // "saveCsv", "importCsv"
        std::string text;      // message text, or the folder a file dialog started in
        std::string suggested; // the save dialog's proposed name; an information box's title
    };

    std::deque<bool> messageAnswers;    // for confirm and question
    std::deque<SaveAnswer> saveAnswers; // for askSave
    // For the open and save dialogs, .kln and CSV alike; nullopt = Cancel.
    std::deque<std::optional<FileChoice>> fileAnswers;
    // For askCsvImport: the choices made in the question, then Import (true) or Cancel.
    struct CsvImportAnswer {
        ChannelCsvImportForm::Placement placement = ChannelCsvImportForm::Placement::ByLocation;
        bool offAsSimplex = false;
        bool import = false;
    };
    std::deque<CsvImportAnswer> csvImportAnswers;
    std::vector<Shown> shown;
    int unscripted = 0;

    bool showMessage(MsgKind kind, const std::string& text) override {
        shown.push_back({kindName(kind), text, {}});
        if (kind == MsgKind::Warning || kind == MsgKind::Error)
            return true;
        return showMessageAnswer();
    }

    // Recorded as "proceed" with the text; answered from messageAnswers (true = accept).
    bool askProceed(const std::string& text, const std::string& accept,
                    const std::string&) override {
        shown.push_back({"proceed", text, accept});
        return showMessageAnswer();
    }

    // Recorded as "information" with the text; the title goes into `suggested`.
    void showInformation(const std::string& title, const std::string& text) override {
        shown.push_back({"information", text, title});
    }

    SaveAnswer askSave(const std::string& text) override {
        shown.push_back({"save", text, {}});
        if (saveAnswers.empty()) {
            ++unscripted;
            return SaveAnswer::Cancel;
        }
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    std::optional<FileChoice> openFileName(const std::string& folder) override {
        shown.push_back({"open", folder, {}});
        return nextFile();
    }

    std::optional<FileChoice> saveFileName(const std::string& folder,
                                           const std::string& suggestedName) override {
        shown.push_back({"saveAs", folder, suggestedName});
        return nextFile();
    }

    std::optional<FileChoice> openCsvFileName(const std::string& folder) override {
        shown.push_back({"openCsv", folder, {}});
        return nextFile();
    }

    std::optional<FileChoice> saveCsvFileName(const std::string& folder,
                                              const std::string& suggestedName) override {
        shown.push_back({"saveCsv", folder, suggestedName});
        return nextFile();
    }

    // Recorded as "importCsv" with the summary shown for the choices made; the title goes into
    // `suggested`. Import is answered only when the form can import.
    bool askCsvImport(const std::string& title, ChannelCsvImportForm& form) override {
        if (csvImportAnswers.empty()) {
            shown.push_back({"importCsv", form.summaryText(), title});
            ++unscripted;
            return false;
        }
        const CsvImportAnswer answer = csvImportAnswers.front();
        csvImportAnswers.pop_front();
        form.setPlacement(answer.placement);
        form.setOffAsSimplex(answer.offAsSimplex);
        shown.push_back({"importCsv", form.summaryText(), title});
        return answer.import && form.canImport();
    }

    // The texts of the boxes of one kind, in the order shown.
    std::vector<std::string> textsOf(const std::string& what) const {
        std::vector<std::string> texts;
        for (const Shown& s : shown)
            if (s.what == what)
                texts.push_back(s.text);
        return texts;
    }

    static std::string kindName(MsgKind kind) {
        switch (kind) {
        case MsgKind::Warning:
            return "warning";
        case MsgKind::Error:
            return "error";
        case MsgKind::Confirm:
            return "confirm";
        case MsgKind::Question:
            return "question";
        }
        return "?";
    }

private:
    bool showMessageAnswer() {
        if (messageAnswers.empty()) {
            ++unscripted;
            return false;
        }
        const bool answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    std::optional<FileChoice> nextFile() {
        if (fileAnswers.empty()) {
            ++unscripted;
            return std::nullopt;
        }
        std::optional<FileChoice> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};
