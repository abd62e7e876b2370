// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmHelp.h"

#include "ui/access/GuideAccessible.h"
#include "ui/dialogs/GuideStyle.h"
#include "ui/icons/AppIcon.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Where the words stand in the paragraph's text, from the first to the end of the last (each
// word's first place); empty when one of them is missing.
std::optional<std::pair<int, int>> WordsSpan(const QString& paragraph, const QStringList& words) {
    // first starts at the paragraph's length and last at 0, so the first word found replaces both
    // values. Only each word's first place counts, in any case. Example: with "Verify failed on
    // read" and the words "failed" (7 to 13) and "verify" (0 to 6), the result is (0, 13). An
    // empty word list gives (length, 0).
    int first = static_cast<int>(paragraph.size());
    int last = 0;
    for (const QString& word : words) {
        const auto at = paragraph.indexOf(word, 0, Qt::CaseInsensitive);
        if (at < 0) {
            return std::nullopt;
        }
        first = std::min(first, static_cast<int>(at));
        last = std::max(last, static_cast<int>(at + word.size()));
    }
    return std::make_pair(first, last);
}

} // namespace

frmHelp::frmHelp(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tessarn Help"));
    setWindowIcon(AppIcon::WindowIcon());
    GuideAccessible::Install(); // before the page is made, so a reader meets it as the guide

    auto* bar = new QToolBar(QStringLiteral("Help"), this);
    bar->setObjectName(QStringLiteral("barHelp"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(bar);
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"));
    back_->setObjectName(QStringLiteral("actHelpBack"));
    back_->setShortcut(QKeySequence::Back);
    forward_ =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"));
    forward_->setObjectName(QStringLiteral("actHelpForward"));
    forward_->setShortcut(QKeySequence::Forward);
    home_ =
        bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Contents"));
    home_->setObjectName(QStringLiteral("actHelpHome"));
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals turn them
    // on once there is history.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    addFindBox(*bar);

    // Made after the toolbar, so Tab goes from the find box to the page.
    txtHelp_ = new QTextBrowser(this);
    txtHelp_->setObjectName(QStringLiteral("txtHelp"));
    txtHelp_->setAccessibleName(QStringLiteral("User guide"));
    txtHelp_->setOpenLinks(true);
    txtHelp_->setOpenExternalLinks(true);
    setCentralWidget(txtHelp_);
    connect(back_, &QAction::triggered, txtHelp_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, txtHelp_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, txtHelp_, &QTextBrowser::home);
    connect(txtHelp_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(txtHelp_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // The title follows the page's own document title; a page without one gets the bare title.
    connect(txtHelp_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = txtHelp_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Tessarn Help")
                                       : title + QStringLiteral(" - Tessarn Help"));
    });
    // ApplyPalette uses txtHelp_, so it can only run once the browser exists.
    ApplyPalette();

    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("actHelpClose"));
    // The action belongs to the window, so Escape closes it from any child widget that leaves the
    // key unused.
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    resize(760, 600);
}

void frmHelp::addFindBox(QToolBar& bar) {
    bar.addSeparator();
    find_ = new QLineEdit(&bar);
    find_->setObjectName(QStringLiteral("txtHelpFind"));
    find_->setAccessibleName(QStringLiteral("Find in the guide"));
    find_->setPlaceholderText(QStringLiteral("Find in the guide"));
    find_->setClearButtonEnabled(true);
    find_->setMaximumWidth(240);
    bar.addWidget(find_);
    findStatus_ = new QLabel(&bar);
    findStatus_->setObjectName(QStringLiteral("lblHelpFind"));
    findStatus_->setContentsMargins(6, 0, 6, 0);
    bar.addWidget(findStatus_);
    auto* focusFind = new QAction(this);
    focusFind->setShortcut(QKeySequence::Find);
    addAction(focusFind);
    // Ctrl+F focuses the box and selects its old text, so typing replaces it.
    connect(focusFind, &QAction::triggered, find_, [this] {
        find_->setFocus();
        find_->selectAll();
    });
    auto* next = new QAction(this);
    next->setShortcut(QKeySequence::FindNext);
    addAction(next);
    auto* previous = new QAction(this);
    previous->setShortcut(QKeySequence::FindPrevious);
    addAction(previous);
    connect(find_, &QLineEdit::returnPressed, this, [this] { Find(find_->text()); });
    connect(next, &QAction::triggered, this, [this] { Find(find_->text()); });
    connect(previous, &QAction::triggered, this, [this] { Find(find_->text(), true); });
    // Any edit to the text clears a "Not found" left by an earlier search.
    connect(find_, &QLineEdit::textEdited, findStatus_, &QLabel::clear);
}

// Tries the whole text first, then again from the other end of the page, and only then, for two or
// more words, the paragraph search.
bool frmHelp::Find(const QString& text, bool backward) {
    findStatus_->clear();
    // Blank or whitespace-only text finds nothing, shows no "Not found" and leaves the selection
    // as it was.
    if (text.trimmed().isEmpty()) {
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // QTextBrowser::find searches onward from the current cursor and selection, and on success
    // selects the match.
    bool found = txtHelp_->find(text, flags);
    if (!found) {
        // Round the end of the page: search again from its other end.
        const QTextCursor before = txtHelp_->textCursor();
        QTextCursor edge(txtHelp_->document());
        edge.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        txtHelp_->setTextCursor(edge);
        found = txtHelp_->find(text, flags);
        if (!found) {
            txtHelp_->setTextCursor(before);
        }
    }
    // Splits on runs of whitespace: "Verify  failed" gives ["Verify", "failed"]. A single word has
    // already been searched for as the whole text, so only two or more words lead to FindWords.
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    found = found || (words.size() > 1 && FindWords(words, backward));
    if (!found) {
        findStatus_->setText(QStringLiteral("Not found"));
        return false;
    }
    CentreSelection();
    return true;
}

bool frmHelp::FindWords(const QStringList& words, bool backward) {
    QTextDocument* page = txtHelp_->document();
    const QTextCursor here = txtHelp_->textCursor();
    // A forward search starts at the selection's end and a backward one at its start, so the match
    // already selected is not found again.
    const int from = backward ? here.selectionStart() : here.selectionEnd();
    const QTextBlock start = page->findBlock(from);
    QTextBlock block = start;
    // Every paragraph once, from the cursor's on, and the cursor's own again at the end.
    for (int step = 0; step <= page->blockCount(); ++step) {
        if (const auto span = WordsSpan(block.text(), words)) {
            const int first = block.position() + span->first;
            const int end = block.position() + span->second;
            // On the first visit to the cursor's own paragraph, a match counts only when it lies
            // past the cursor in the search direction; on the closing visit any match counts.
            const bool beyond = backward ? end <= here.selectionStart() : first >= from;
            if (step > 0 || beyond) {
                QTextCursor match(page);
                match.setPosition(first);
                match.setPosition(end, QTextCursor::KeepAnchor);
                txtHelp_->setTextCursor(match);
                return true;
            }
        }
        // Stepping off either end of the page goes on from the other end.
        block = backward ? block.previous() : block.next();
        if (!block.isValid()) {
            block = backward ? page->lastBlock() : page->firstBlock();
        }
    }
    return false;
}

// Scrolls so that the start of the selection sits at the middle of the viewport height. Example:
// with the cursor rectangle centred at y 500, a viewport 400 high and the scroll bar at 1000, the
// new value is 1000 + 500 - 200 = 1300. The scroll bar clamps its value, so near the top or bottom
// of the page it stops short.
void frmHelp::CentreSelection() {
    QTextCursor start = txtHelp_->textCursor();
    start.setPosition(start.selectionStart());
    const QRect place = txtHelp_->cursorRect(start);
    QScrollBar* bar = txtHelp_->verticalScrollBar();
    bar->setValue(bar->value() + place.center().y() - txtHelp_->viewport()->height() / 2);
}

void frmHelp::ApplyPalette() {
    // A default style sheet only applies to content loaded after it is set, so a page that is
    // already shown is reloaded; with no source yet there is nothing to reload.
    txtHelp_->document()->setDefaultStyleSheet(GuideStyle::Sheet(palette()));
    if (txtHelp_->source().isValid()) {
        txtHelp_->reload();
    }
}

void frmHelp::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The null check covers a palette change that arrives before the constructor has made the
    // browser.
    if (event->type() == QEvent::PaletteChange && txtHelp_ != nullptr) {
        ApplyPalette();
    }
}

bool frmHelp::OpenFile(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QFile probe(file);
    // The file is opened only to test that it can be read; the browser loads it itself.
    if (!probe.open(QIODevice::ReadOnly)) {
        return false;
    }
    probe.close();
    // Relative links and pictures resolve against the page's own folder.
    txtHelp_->setSearchPaths({QFileInfo(file).absolutePath()});
    txtHelp_->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    txtHelp_->clearHistory(); // the page is the start, where Contents returns
    return true;
}
