/*
 * Builds a top-level help window around a text browser, with Back, Forward and Contents actions on
 * a toolbar above it. The browser's history signals enable and disable Back and Forward, and the
 * page's title sets the window's. OpenFile checks that the page can be read, then loads it and
 * clears the history, so the page it loaded is where Contents returns.
 */
#include "ui/frmHelp.h"

#include "ui/AppIcon.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window makes this a separate top-level window even when it has a parent.
frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tessarn Help"));
    setWindowIcon(AppIcon::Icon());

    txtHelp_ = new QTextBrowser(this);
    txtHelp_->setObjectName(QStringLiteral("txtHelp"));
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
    // Both start disabled because the history is empty; backwardAvailable and forwardAvailable
    // enable them once there is somewhere to go.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, txtHelp_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, txtHelp_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, txtHelp_, &QTextBrowser::home);
    connect(txtHelp_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(txtHelp_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // A page titled "Cloning" gives "Cloning - Tessarn Help"; a page without a title falls back to
    // the plain name.
    connect(txtHelp_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = txtHelp_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Tessarn Help")
                                       : title + QStringLiteral(" - Tessarn Help"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(txtHelp_, 1);
    resize(760, 600);
}

bool frmHelp::OpenFile(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QFile probe(file);
    // The file is opened only to test that it can be read; on failure the page on show stays as it
    // was.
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
