// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/GuideAccessible.h"

#include <QDesktopServices>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include <utility>

#include <algorithm>

namespace {

// Only a text browser with this object name gets the guide's accessible interface.
const QString kGuideName = QStringLiteral("txtHelp");

// One link of the page: the run of its text, its target, and a press that follows it as a click
// would.
class GuideLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    GuideLinkAccessible(QTextBrowser* browser, int start, int end, QString href, QString text)
        : browser_(browser), start_(start), end_(end), href_(std::move(href)),
          text_(std::move(text)) {}

    bool isValid() const override { return browser_ != nullptr; }
    // No QObject stands behind a link; it exists only as an interface registered with QAccessible.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return browser_ != nullptr ? browser_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // The QPointer becomes null when the browser is destroyed, and isValid then reports false.
        return QAccessible::queryAccessibleInterface(browser_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : kind == QAccessible::Value ? href_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.linked = true;
        state.focusable = true;
        state.invisible = browser_ == nullptr || !browser_->isVisible();
        // Links scrolled out of the viewport are marked offscreen.
        state.offscreen = !rect().intersects(viewportOnScreen());
        return state;
    }
    QRect rect() const override {
        if (browser_ == nullptr) {
            return {};
        }
        QTextCursor from(browser_->document());
        from.setPosition(start_);
        QTextCursor to(browser_->document());
        to.setPosition(end_);
        // The link's box is the union of the cursor rectangles at its two ends, in viewport
        // coordinates, then mapped to the screen. A link broken over two lines gets one box
        // spanning both.
        const QRect local = browser_->cursorRect(from).united(browser_->cursorRect(to));
        return {browser_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (browser_ == nullptr || name != pressAction()) {
            return;
        }
        const QUrl target = browser_->source().resolved(QUrl(href_));
        // Links inside the guide, that is file or relative targets, load in the browser itself.
        // Other schemes are opened outside only when the browser allows external links; otherwise
        // the press does nothing.
        if (target.scheme() == QLatin1String("file") || target.isRelative()) {
            browser_->setSource(target);
        } else if (browser_->openExternalLinks()) {
            QDesktopServices::openUrl(target);
        }
    }

private:
    QRect viewportOnScreen() const {
        const QWidget* view = browser_->viewport();
        return {view->mapToGlobal(QPoint(0, 0)), view->size()};
    }

    QPointer<QTextBrowser> browser_;
    int start_;
    int end_;
    QString href_;
    QString text_;
};

QAccessibleInterface* GuideFactory(const QString& className, QObject* object) {
    auto* browser = qobject_cast<QTextBrowser*>(object);
    if (className == QLatin1String("QTextBrowser") && browser != nullptr &&
        browser->objectName() == kGuideName) {
        // Any other object gets nullptr, so Qt uses its own interface for it.
        return new GuideAccessible(browser);
    }
    return nullptr;
}

} // namespace

GuideAccessible::GuideAccessible(QTextBrowser* browser) : QAccessibleWidget(browser) {}

GuideAccessible::~GuideAccessible() {
    // The link interfaces are registered with QAccessible and are not owned by anything else, so
    // they are deleted here with their page.
    DropLinks();
}

void GuideAccessible::Install() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(&GuideFactory);
    }
}

QTextBrowser* GuideAccessible::browser() const {
    return static_cast<QTextBrowser*>(widget());
}

void* GuideAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role GuideAccessible::role() const {
    return QAccessible::Document;
}

QAccessible::State GuideAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// Called from const methods, so links_ has to be mutable; the ids are deleted from QAccessible
// before the list is emptied.
void GuideAccessible::DropLinks() const {
    for (const QAccessible::Id id : links_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    links_.clear();
}

void GuideAccessible::UpdateLinks() const {
    const QTextDocument* page = browser()->document();
    const QString source = browser()->source().toString(QUrl::RemoveFragment);
    // The links are rebuilt only when the page's text changes or another page is loaded. The
    // fragment is left out of the source, so jumping to an anchor on the same page keeps the
    // links.
    if (page->revision() == revision_ && source == source_) {
        return;
    }
    DropLinks();
    revision_ = page->revision();
    source_ = source;
    struct Run {
        int start;
        int end;
        QString href;
        QString text;
    };
    std::vector<Run> runs;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            const QString href = piece.charFormat().anchorHref();
            if (!piece.isValid() || href.isEmpty()) {
                continue;
            }
            // A link whose text changes its look half way is still one link.
            if (!runs.empty() && runs.back().href == href && runs.back().end == piece.position()) {
                runs.back().end += piece.length();
                runs.back().text += piece.text();
            } else {
                runs.push_back(
                    {piece.position(), piece.position() + piece.length(), href, piece.text()});
            }
        }
    }
    for (const Run& run : runs) {
        // Each link is registered in page order, so a child index is the link's place on the page.
        links_.push_back(QAccessible::registerAccessibleInterface(new GuideLinkAccessible(
            browser(), run.start, run.end, run.href, run.text.simplified())));
    }
}

int GuideAccessible::childCount() const {
    // Each of the child lookups refreshes the links first, so their counts and indexes agree with
    // the page shown.
    UpdateLinks();
    return static_cast<int>(links_.size());
}

QAccessibleInterface* GuideAccessible::child(int index) const {
    UpdateLinks();
    if (index < 0 || index >= static_cast<int>(links_.size())) {
        return nullptr;
    }
    return QAccessible::accessibleInterface(links_[static_cast<std::size_t>(index)]);
}

int GuideAccessible::indexOfChild(const QAccessibleInterface* child) const {
    UpdateLinks();
    // uniqueId takes a non-const pointer, hence the cast; a child that is not one of the links
    // gives -1.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    const auto found = std::find(links_.begin(), links_.end(), id);
    return found == links_.end() ? -1 : static_cast<int>(found - links_.begin());
}

void GuideAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = browser()->textCursor();
    // Only one selection exists, at index 0; any other index reports an empty range 0..0.
    const bool any = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = any ? cursor.selectionStart() : 0;
    *endOffset = any ? cursor.selectionEnd() : 0;
}

int GuideAccessible::selectionCount() const {
    return browser()->textCursor().hasSelection() ? 1 : 0;
}

void GuideAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void GuideAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
}

void GuideAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    // Offsets are clamped to the text: with 100 characters, 250 becomes 100 and -5 becomes 0.
    const int last = characterCount();
    QTextCursor cursor(browser()->document());
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

int GuideAccessible::cursorPosition() const {
    return browser()->textCursor().position();
}

void GuideAccessible::setCursorPosition(int position) {
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    browser()->setTextCursor(cursor);
}

// The page's positions and its plain text count alike: a paragraph or table cell break is one
// character, a line break.
QString GuideAccessible::text(int startOffset, int endOffset) const {
    const QString all = browser()->document()->toPlainText();
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // A negative end means the end of the text, so (5, -1) returns everything from offset 5 on.
    const int end = endOffset < 0 ? static_cast<int>(all.size())
                                  : std::clamp(endOffset, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
}

int GuideAccessible::characterCount() const {
    // The document's count includes a closing paragraph separator that is not part of the text, so
    // one is subtracted, never going below zero.
    return std::max(0, browser()->document()->characterCount() - 1);
}

QRect GuideAccessible::characterRect(int offset) const {
    QTextCursor cursor(browser()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    QRect place = browser()->cursorRect(cursor);
    // A cursor rectangle is only a thin caret, so it is widened to the font's average character
    // width, at least 1 px.
    place.setWidth(std::max(1, browser()->fontMetrics().averageCharWidth()));
    return {browser()->viewport()->mapToGlobal(place.topLeft()), place.size()};
}

int GuideAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = browser()->viewport()->mapFromGlobal(point);
    return browser()->cursorForPosition(local).position();
}

void GuideAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QTextCursor cursor(browser()->document());
    // Showing the end first and then the start brings as much of the range into view as fits, with
    // the start winning and the cursor left there.
    cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
    browser()->setTextCursor(cursor);
    browser()->ensureCursorVisible();
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    browser()->setTextCursor(cursor);
    browser()->ensureCursorVisible();
}

QString GuideAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    // No text attributes are reported; the range is empty, at the offset asked for.
    return {};
}
