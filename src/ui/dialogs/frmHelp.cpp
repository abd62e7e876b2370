// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmHelp.h"

#include "ui/icons/AppIcon.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tessarn Help"));
    setWindowIcon(AppIcon::WindowIcon());

    // Parented by the layout after the toolbar, so Tab goes from the find box to the page.
    txtHelp_ = new QTextBrowser;
    txtHelp_->setObjectName(QStringLiteral("txtHelp"));
    txtHelp_->setAccessibleName(QStringLiteral("User guide"));
    txtHelp_->setOpenLinks(true);
    txtHelp_->setOpenExternalLinks(true);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barHelp"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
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
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, txtHelp_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, txtHelp_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, txtHelp_, &QTextBrowser::home);
    connect(txtHelp_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(txtHelp_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(txtHelp_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = txtHelp_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Tessarn Help")
                                       : title + QStringLiteral(" - Tessarn Help"));
    });

    addFindBox(*bar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(txtHelp_, 1);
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
    connect(find_, &QLineEdit::textEdited, findStatus_, &QLabel::clear);
}

bool frmHelp::Find(const QString& text, bool backward) {
    findStatus_->clear();
    if (text.isEmpty()) {
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (txtHelp_->find(text, flags)) {
        return true;
    }
    // Round the end of the page: search again from its other end.
    const QTextCursor before = txtHelp_->textCursor();
    QTextCursor edge(txtHelp_->document());
    edge.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    txtHelp_->setTextCursor(edge);
    if (txtHelp_->find(text, flags)) {
        return true;
    }
    txtHelp_->setTextCursor(before);
    findStatus_->setText(QStringLiteral("Not found"));
    return false;
}

bool frmHelp::OpenFile(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QFile probe(file);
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
