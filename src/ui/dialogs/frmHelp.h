// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>

#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolBar;

// The program's own help window: a window of its own (Escape closes it) with the bundled help
// pages in a text browser that follows their links, with Back, Forward and Contents (the page
// first opened), and a find box (Ctrl+F). Find selects the next place of its text on the page
// (Enter or F3; Shift+F3 goes back), starting again at the other end of the page, and shows it
// in the middle of the view. Where the page lacks the words together as typed, it finds a
// paragraph that holds all of them (a message's own words, "Verify failed", find the passage
// about it); "Not found" when there is none. The page's colours follow the palette, also when
// it changes. Links leaving the bundled pages (web addresses) are handed to the system.
class frmHelp : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Shows the page (an HTML file) as the start of the history; false when it cannot be read.
    bool OpenFile(const std::string& path);

    QTextBrowser* browser() const { return txtHelp_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    QAction* homeAction() const { return home_; }
    QLineEdit* findBox() const { return find_; }
    QLabel* findStatus() const { return findStatus_; }

    // Selects the next (or previous) place of the text on the page, going round at its end;
    // false, with the selection as it was, when the page does not hold it.
    bool Find(const QString& text, bool backward = false);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The find box and its label at the end of the toolbar, with the keys that find.
    void addFindBox(QToolBar& bar);
    // The next paragraph (table cell) after the cursor, or before it, that holds every word;
    // selected from its first word to its last.
    bool FindWords(const QStringList& words, bool backward);
    // The selection in the middle of the view, as far as the page allows.
    void CentreSelection();
    // The page's colours from the palette of the moment.
    void ApplyPalette();

    QTextBrowser* txtHelp_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* findStatus_ = nullptr;
};
