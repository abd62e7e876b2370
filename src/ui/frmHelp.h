#pragma once
#include <QWidget>

#include <string>

class QAction;
class QTextBrowser;

// The program's own help window: the bundled help pages in a text browser that follows their
// links, with Back, Forward and Contents (the page first opened). Links leaving the bundled
// pages (web addresses) are handed to the system.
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

private:
    QTextBrowser* txtHelp_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
};
