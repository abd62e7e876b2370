// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ScriptedUserDialogs.h"
#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"
#include "ui/clone/frmCom.h"
#include "ui/frame/MainMenus.h"
#include "ui/frame/WindowStartup.h"
#include "ui/frame/frmMain.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// One QApplication on the offscreen platform for the whole test program.
inline void EnsureQtApplication() {
    // Returns at once when any QApplication exists, so every test's SetUp can call this and only
    // the first call creates the application.
    if (QApplication::instance() != nullptr)
        return;
    // A platform already chosen in the environment is kept; only an unset or empty QT_QPA_PLATFORM
    // becomes offscreen, so the tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QApplication keeps references to argc and argv for its whole life,
    // and locals would be gone after this function returns.
    static int argc = 1;
    static char name[] = "tessarn_window_test";
    static char* argv[] = {name, nullptr};
    // No owner keeps this pointer, so the application lives until the process ends and is shared
    // by all tests.
    new QApplication(argc, argv);
}

inline std::string ReadText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened reads as empty text, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

inline void WriteText(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    // ASSERT_TRUE ends only this helper on failure; the calling test goes on, with the test
    // already marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// Starts the program as a user would (a private folder for the profile, lock and files) and
// reaches its controls by their names.
class WindowTest : public ::testing::Test {
protected:
    // The same radio version is written into the profile and set on every clone-file master made
    // here, so the profile and the files agree.
    static constexpr std::int16_t kVersion = 1;

    void SetUp() override {
        EnsureQtApplication();
        ASSERT_TRUE(temp.isValid());
    }

    // Every path is inside this test's temporary folder: file("a.kln") gives "<temp>/a.kln".
    std::string file(const std::string& name) const {
        return temp.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string profilePath() const { return file("Tesrna.ini"); }

    // A profile that knows the radio version, so start-up goes straight to the main window.
    void writeKnownVersionProfile() {
        // With kVersion 1 the file reads "[M_Property]\nM_Property_V=1\n".
        WriteText(profilePath(), "[M_Property]\nM_Property_V=" + std::to_string(kVersion) + "\n");
    }

    std::unique_ptr<WindowStartup> startProgram(std::vector<std::string> arguments = {}) {
        // --profile is put first, before whatever arguments the test passes.
        arguments.insert(arguments.begin(), {"--profile", profilePath()});
        std::string error;
        auto options = WindowStartup::ParseArguments(arguments, error);
        // On a parse failure the parser's error text is printed with the test failure.
        EXPECT_TRUE(options.has_value()) << error;
        // The startup gets the scripted dialogs, the temporary folder and its "run" path, so the
        // program's files stay inside the test folder.
        auto startup = std::make_unique<WindowStartup>(dialogs, *options, temp.path().toStdString(),
                                                       file("run"));
        return startup;
    }

    frmMain& run(std::vector<std::string> arguments = {}) {
        // A second call replaces the earlier startup, which is destroyed along with its window.
        program = startProgram(std::move(arguments));
        EXPECT_TRUE(program->Run());
        return program->window();
    }

    // This helper and the ones below need run() to have been called first, because they go through
    // program.
    frmMain& window() { return program->window(); }
    QAction* entry(const char* menu, int index) {
        return MainMenus::entry(window(), QString::fromLatin1(menu), index);
    }
    // Each control is looked up by object name on every call, so a missing child gives null rather
    // than a stale pointer.
    QTreeWidget* tree() { return window().findChild<QTreeWidget*>(QStringLiteral("trvChList")); }
    QTableView* grid() { return window().findChild<QTableView*>(QStringLiteral("mfgCh")); }
    QWidget* shield() { return window().findChild<QWidget*>(QStringLiteral("txtShield")); }

    QTreeWidgetItem* node(const QString& text) {
        // The search matches the whole text at any depth of the tree; when several nodes match,
        // the first one found is used.
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void select(const QString& text) {
        QTreeWidgetItem* item = node(text);
        // When no node has this text, the assertion stops select here and prints the text it
        // looked for.
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree()->setCurrentItem(item);
    }
    QString cell(int row, int column) {
        // The cell's display data is read as text.
        return grid()->model()->index(row, column).data().toString();
    }
    QString header(int column) {
        return grid()->model()->headerData(column, Qt::Horizontal).toString();
    }

    // Saves a clone file from a master of the same radio version, after `edit` changed it.
    std::string makeCloneFile(const std::string& name,
                              const std::function<void(clsRig_Master&)>& edit = {}) {
        TessarnDocument document;
        // The radio version is set on the matrix before the initial master is made from it, so the
        // saved file carries kVersion.
        document.Master().MatrixObj().setMtxVerNo(kVersion);
        document.Master().Init_MakeInitial();
        if (edit)
            document.Change("Edit", [&edit](clsRig_Master& master) {
                edit(master);
                return true;
            });
        const std::string path = file(name);
        // Save returns 0 on success; a failure is recorded, but the path is still returned.
        EXPECT_EQ(document.Save(path), 0);
        return path;
    }

    // The open dialog's next answer.
    void willOpen(const std::string& path, const std::string& title) {
        // Answers are queued in order: each call lines up one more answer for the next open
        // dialog.
        dialogs.fileAnswers.push_back(IUserDialogs::FileChoice{path, title});
    }

    QTemporaryDir temp;
    ScriptedUserDialogs dialogs;
    std::unique_ptr<WindowStartup> program;
};
