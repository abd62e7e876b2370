// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

#include <vector>

class QTextBrowser;

// What a screen reader is given for the user guide in the help window: a document (not a
// label) with its whole text to read, the caret and the selection, and each link of the page
// as a child of its own (role link, named by its text) that a reader can list and follow.
// Qt reads a text browser as a static label and gives no links; the guide's browser is named
// "txtHelp" and is read this way instead.
class GuideAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit GuideAccessible(QTextBrowser* browser);
    ~GuideAccessible() override;

    // Makes every text browser named "txtHelp" read as the guide; once for the application.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    using QAccessibleWidget::text;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The text interface, in positions of the page's text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextBrowser* browser() const;
    // The links of the page on show, made again when the page changed.
    void UpdateLinks() const;
    void DropLinks() const;

    mutable std::vector<QAccessible::Id> links_;
    mutable int revision_ = -1;
    mutable QString source_;
};
