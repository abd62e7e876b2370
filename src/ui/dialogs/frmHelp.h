// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolBar;

// The program's own help window: the bundled help pages in a text browser that follows their
// links, with Back, Forward and Contents (the page first opened), and a find box (Ctrl+F) that
// selects the next place of its text on the page (Enter or F3; Shift+F3 goes back), starting
// again at the other end of the page, and says "Not found" when the page lacks it. Links
// leaving the bundled pages (web addresses) are handed to the system.
class frmHelp : public QWidget {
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

private:
    // The find box and its label at the end of the toolbar, with the keys that find.
    void addFindBox(QToolBar& bar);

    QTextBrowser* txtHelp_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* findStatus_ = nullptr;
};
