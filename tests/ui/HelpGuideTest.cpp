// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "ui/dialogs/frmHelp.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include <set>

namespace {

// The bundled guide as the reader sees it: its text without markup, runs of white space as one
// space.
QString GuideText() {
    QFile page(QStringLiteral(TESSARN_BUNDLED_HELP));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    return document.toPlainText().simplified();
}

// A menu command's text as the guide names it: without the "&" of its access key and without
// the dots that say a dialog follows.
QString CommandName(const QAction* action) {
    QString text = action->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.remove(QStringLiteral("…")).remove(QStringLiteral("..."));
    return text.simplified();
}

bool IsRecentFileEntry(const QString& objectName) {
    for (int i = 0; i < MainMenus::kRecentCount; ++i)
        if (objectName ==
            MainMenus::entryName(QStringLiteral("mnuFile"), MainMenus::kRecentFirst + i))
            return true;
    return false;
}

// Every command of the menu bar and its submenus, the menus' own titles included. Left out are
// the entries whose text is the user's data: the recent files and the serial devices present.
void CollectCommands(const QList<QAction*>& actions, std::set<QString>& names) {
    for (const QAction* action : actions) {
        const QString object = action->objectName();
        const bool recent = IsRecentFileEntry(object);
        if (action->isSeparator() || recent || object.startsWith(QStringLiteral("mnuComDevice")))
            continue;
        names.insert(CommandName(action));
        if (const QMenu* menu = action->menu())
            CollectCommands(menu->actions(), names);
    }
}

class HelpGuideTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeKnownVersionProfile();
        run({"--service-adjust-mode"});
    }

    frmHelp& openGuide() {
        EXPECT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("help")));
        EXPECT_TRUE(QFile::copy(QStringLiteral(TESSARN_BUNDLED_HELP),
                                QString::fromStdString(window().HelpFile())));
        entry("mnuHelp", 0)->trigger();
        EXPECT_NE(window().HelpWindow(), nullptr);
        return *window().HelpWindow();
    }

    // Types the text into the find box and presses Enter there.
    static void find(frmHelp& help, const QString& text) {
        help.findBox()->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(help.findBox(), &press);
    }
    static QTextCursor selection(frmHelp& help) { return help.browser()->textCursor(); }
    // The selection, in lower case: the find box ignores the letter case.
    static QString selected(frmHelp& help) { return selection(help).selectedText().toLower(); }
};

TEST_F(HelpGuideTest, TheGuideMentionsEveryMenuCommand) {
    std::set<QString> commands;
    CollectCommands(window().menuBar()->actions(), commands);
    // The walk reaches the menus built by the window's parts as well as the menu bar's own.
    for (const char* expected : {"Undo", "Write and Verify", "Other Device", "Go Adjust Mode",
                                 "Preset TV CH", "U.K.", "Compare With"})
        EXPECT_EQ(commands.count(QString::fromUtf8(expected)), 1U) << expected;

    const QString guide = GuideText();
    for (const QString& command : commands)
        EXPECT_TRUE(guide.contains(command))
            << "the guide does not mention the menu command \"" << command.toStdString() << "\"";
}

TEST_F(HelpGuideTest, TheFindBoxSelectsEachPlaceInTurnAndSaysWhenThereIsNone) {
    frmHelp& help = openGuide();
    ASSERT_TRUE(help.isVisible());

    find(help, QStringLiteral("Undo"));
    EXPECT_EQ(selected(help), QStringLiteral("undo"));
    const int first = selection(help).position();
    find(help, QStringLiteral("Undo"));
    EXPECT_EQ(selected(help), QStringLiteral("undo"));
    EXPECT_GT(selection(help).position(), first);
    // Back from there is the first place again; back from the first goes round to the last.
    EXPECT_TRUE(help.Find(QStringLiteral("Undo"), true));
    EXPECT_EQ(selection(help).position(), first);
    EXPECT_TRUE(help.Find(QStringLiteral("Undo"), true));
    QTextDocument* page = help.browser()->document();
    const QTextCursor last =
        page->find(QStringLiteral("Undo"), page->characterCount() - 1, QTextDocument::FindBackward);
    ASSERT_FALSE(last.isNull());
    EXPECT_GT(last.position(), first);
    EXPECT_EQ(selection(help).position(), last.position());
    EXPECT_TRUE(help.findStatus()->text().isEmpty());

    find(help, QStringLiteral("write and verify"));
    EXPECT_EQ(selection(help).selectedText(), QStringLiteral("Write and Verify"));

    const QTextCursor before = selection(help);
    find(help, QStringLiteral("Xylophone"));
    EXPECT_EQ(help.findStatus()->text(), QStringLiteral("Not found"));
    EXPECT_EQ(selection(help).position(), before.position());
    EXPECT_EQ(selection(help).selectedText(), QStringLiteral("Write and Verify"));
}

} // namespace
