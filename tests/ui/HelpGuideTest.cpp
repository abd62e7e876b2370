// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "clone/CloneOutcomeText.h"
#include "edit/EditCommands.h"
#include "print/PrintSelectionForm.h"
#include "ui/icons/ColourContrast.h"
#include "ui/dialogs/frmHelp.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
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

// The least contrast of the page's text with its ground, and where: every run of text in the
// colour it is drawn in (its own or the palette's) on its ground (its own or the page's).
std::pair<double, QString> LeastContrast(const QTextBrowser& page) {
    const QColor text = page.palette().color(QPalette::Text);
    const QColor base = page.palette().color(QPalette::Base);
    std::pair<double, QString> least{21.0, QString()};
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (it.fragment().text().trimmed().isEmpty()) {
                continue;
            }
            const QColor ink =
                format.foreground().style() != Qt::NoBrush ? format.foreground().color() : text;
            const QColor ground =
                format.background().style() != Qt::NoBrush ? format.background().color() : base;
            const double contrast = ColourContrast::Ratio(ink, ground);
            if (contrast < least.first) {
                least = {contrast, it.fragment().text().left(40)};
            }
        }
    }
    return least;
}

QPalette PaletteOf(const char* window, const char* base, const char* text, const char* accent,
                   const char* link) {
    QPalette palette(QColor(QString::fromLatin1(window)));
    palette.setColor(QPalette::Base, QColor(QString::fromLatin1(base)));
    palette.setColor(QPalette::Text, QColor(QString::fromLatin1(text)));
    palette.setColor(QPalette::WindowText, QColor(QString::fromLatin1(text)));
    palette.setColor(QPalette::Highlight, QColor(QString::fromLatin1(accent)));
    palette.setColor(QPalette::Link, QColor(QString::fromLatin1(link)));
    return palette;
}

// A message's own words as a user copies them from its box: the text up to its colon or the
// end of its first line.
QString OwnWords(const std::string& message) {
    return QString::fromStdString(message)
        .split(QRegularExpression(QStringLiteral("[:\r\n]")))
        .front()
        .trimmed();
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

// The help window is a window of its own that Escape closes; a reader meets the guide as a
// document with its text and its links, and a link's press follows it.
TEST_F(HelpGuideTest, TheHelpWindowIsAWindowWithTheGuideAsADocumentOfLinks) {
    frmHelp& help = openGuide();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->role() == QAccessible::Window || window->role() == QAccessible::Dialog)
        << "role " << window->role();

    QAccessibleInterface* guide = QAccessible::queryAccessibleInterface(help.browser());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->role(), QAccessible::Document);
    EXPECT_EQ(guide->text(QAccessible::Name), QStringLiteral("User guide"));
    QAccessibleTextInterface* text = guide->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), help.browser()->document()->characterCount() - 1);
    EXPECT_EQ(text->text(0, 7), QStringLiteral("Tessarn"));

    QAccessibleInterface* firstStart = nullptr;
    int links = 0;
    for (int i = 0; i < guide->childCount(); ++i) {
        QAccessibleInterface* child = guide->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(guide->indexOfChild(child), i);
        links += child->role() == QAccessible::Link ? 1 : 0;
        if (child->text(QAccessible::Name) == QStringLiteral("First start"))
            firstStart = child;
    }
    EXPECT_GE(links, 19) << "every entry of the contents at least";
    ASSERT_NE(firstStart, nullptr);
    ASSERT_NE(firstStart->actionInterface(), nullptr);
    firstStart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("first"));

    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(help.findBox(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

// The page's colours come from the palette, so it reads on a dark or high-contrast one too,
// and follows a palette change while it is open.
TEST_F(HelpGuideTest, TheGuideReadsInEveryPalette) {
    frmHelp& help = openGuide();
    const QPalette before = QApplication::palette();
    const struct {
        const char* what;
        QPalette palette;
    } cases[] = {
        {"the usual", before},
        {"dark", PaletteOf("#353535", "#232323", "#e6e6e6", "#2a82da", "#8ab4f8")},
        {"high contrast, dark", PaletteOf("#000000", "#000000", "#ffffff", "#ffff00", "#00ffff")},
        {"high contrast, light", PaletteOf("#ffffff", "#ffffff", "#000000", "#000080", "#0000ee")},
    };
    for (const auto& c : cases) {
        QApplication::setPalette(c.palette);
        QApplication::processEvents();
        const auto [contrast, where] = LeastContrast(*help.browser());
        EXPECT_GE(contrast, 4.5) << c.what << ": \"" << where.toStdString() << "\"";
    }
    QApplication::setPalette(before);
}

// A message's own words find the place the guide tells of it.
TEST_F(HelpGuideTest, FindFindsTheMessagesOwnWords) {
    frmHelp& help = openGuide();
    const std::string messages[] = {
        CloneOutcomeText::VerifyFailed({"Memory 001 Frequency: 145.5 -> 146.5"}),
        CloneOutcomeText::NotVerifiedStopped(),
        CloneOutcomeText::WriteSucceeded({}),
        CloneOutcomeText::ReadSucceeded(),
        PrintSelectionForm::kNothingSelected,
        EditCommands::kMsgLastNotBlank,
        EditCommands::kMsgAllUsed,
        EditCommands::kMsgOverwrite,
    };
    for (const std::string& message : messages) {
        const QString words = OwnWords(message);
        find(help, words);
        EXPECT_EQ(help.findStatus()->text().toStdString(), "") << words.toStdString();
        EXPECT_TRUE(selection(help).hasSelection()) << words.toStdString();
    }
}

// Where the words do not stand together as typed, a paragraph holding all of them is found,
// and each match is shown in the middle of the view.
TEST_F(HelpGuideTest, FindMatchesTheWordsOfAParagraphAndCentresTheMatch) {
    QString page = QStringLiteral("<html><body>");
    for (int i = 0; i < 80; ++i)
        page += QStringLiteral("<p>Paragraph %1 says nothing.</p>").arg(i);
    page += QStringLiteral("<p>A failed verify read is kept as a backup.</p>");
    for (int i = 80; i < 160; ++i)
        page += QStringLiteral("<p>Paragraph %1 says nothing.</p>").arg(i);
    const std::string path = file("page.html");
    WriteText(path, page.toStdString() + "</body></html>");
    frmHelp help;
    help.resize(600, 400);
    help.show();
    ASSERT_TRUE(help.OpenFile(path));
    QApplication::processEvents();

    find(help, QStringLiteral("Verify failed"));
    EXPECT_EQ(help.findStatus()->text().toStdString(), "");
    EXPECT_EQ(selected(help).toStdString(), "failed verify");
    const QTextCursor start(
        help.browser()->document()->findBlock(selection(help).selectionStart()));
    const int middle = help.browser()->viewport()->height() / 2;
    const int line = help.browser()->fontMetrics().lineSpacing();
    EXPECT_NEAR(help.browser()->cursorRect(start).center().y(), middle, line);

    find(help, QStringLiteral("Paragraph 150"));
    EXPECT_NEAR(help.browser()->cursorRect().center().y(), middle, line);
    find(help, QStringLiteral("failed backup"));
    EXPECT_EQ(selected(help).toStdString(), "failed verify read is kept as a backup");
    find(help, QStringLiteral("failed xylophone"));
    EXPECT_EQ(help.findStatus()->text(), QStringLiteral("Not found"));
}

} // namespace
