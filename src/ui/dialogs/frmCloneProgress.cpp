// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmCloneProgress.h"

#include "ui/access/Announcer.h"
#include "ui/dialogs/KeepOnScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {

// The dialog's layout in twips: client size, distance of the bar from the top, side margin
// and bar height.
constexpr int kClientWidthTwips = 4380;
constexpr int kClientHeightTwips = 1680;
constexpr int kBarTopTwips = 280;
constexpr int kBarMarginTwips = 240;
constexpr int kBarHeightTwips = 330;
constexpr int kLineGapTwips = 120;
constexpr int kTwipsPerInch = 1440;

int Pixels(const QWidget& widget, int twips) {
    return twips * widget.logicalDpiX() / kTwipsPerInch;
}

} // namespace

frmCloneProgress::frmCloneProgress(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCloneProgress"));
    setWindowTitle(QStringLiteral("Cloning"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(Pixels(*this, kClientWidthTwips), Pixels(*this, kClientHeightTwips));

    pgbClone_ = new QProgressBar(this);
    pgbClone_->setObjectName(QStringLiteral("pgbClone"));
    pgbClone_->setAccessibleName(QStringLiteral("Cloning progress"));
    pgbClone_->setRange(0, kMaximum);
    pgbClone_->setValue(0);
    const int margin = Pixels(*this, kBarMarginTwips);
    pgbClone_->setGeometry(margin, Pixels(*this, kBarTopTwips), width() - 2 * margin,
                           Pixels(*this, kBarHeightTwips));

    const int gap = Pixels(*this, kLineGapTwips);
    // What the clone does or waits for; the line on show is the live line below, which says it
    // with the tenth reached, so a screen reader hears each change once.
    lblActivity_ = new QLabel(this);
    lblActivity_->setObjectName(QStringLiteral("lblActivity"));
    lblActivity_->hide();
    auto* spoken = new QLabel(this);
    spoken->setObjectName(QStringLiteral("lblSpoken"));
    spoken->setWordWrap(true); // two lines, for the longest activity with its tenth
    spoken->setGeometry(margin, pgbClone_->geometry().bottom() + gap, width() - 2 * margin,
                        2 * spoken->fontMetrics().lineSpacing());
    announcer_ = new Announcer(*spoken, this);

    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);
    const QSize button = cmdCancel_->sizeHint();
    cmdCancel_->setGeometry(width() - margin - button.width(), spoken->geometry().bottom() + gap,
                            button.width(), button.height());
    connect(cmdCancel_, &QPushButton::clicked, this, &frmCloneProgress::cancelRequested);
    // A large desktop font makes the lines taller: the dialog grows to keep Cancel in view.
    const int needed = cmdCancel_->geometry().bottom() + margin;
    if (needed > height()) {
        setFixedSize(width(), needed);
    }
}

void frmCloneProgress::Value(int value) {
    pgbClone_->setValue(std::clamp(value, pgbClone_->minimum(), pgbClone_->maximum()));
}

int frmCloneProgress::value() const {
    return pgbClone_->value();
}

QString frmCloneProgress::activity() const {
    return lblActivity_->text();
}

QString frmCloneProgress::spoken() const {
    return announcer_->last();
}

void frmCloneProgress::Terminate() {
    if (isVisible()) {
        done(QDialog::Accepted);
    }
    firstShowPending_ = true;
}

void frmCloneProgress::FormAdjust() {
    KeepOnScreen(*this);
}

void frmCloneProgress::CentreOver(const QWidget* owner) {
    if (owner == nullptr) {
        return;
    }
    const QRect over = owner->frameGeometry();
    move(over.center().x() - width() / 2, over.center().y() - height() / 2);
}

void frmCloneProgress::Update(bool opRunning, const CloneProgressStep& step) {
    if (!isVisible()) {
        return;
    }
    if (!opRunning) {
        Terminate();
        return;
    }
    Value(step.Scaled(pgbClone_->maximum()));
    lblActivity_->setText(QString::fromStdString(step.activity));
    announcer_->say(speech_.Next(value() * 100 / pgbClone_->maximum(), step.activity));
}

void frmCloneProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (firstShowPending_) {
        firstShowPending_ = false;
        Value(0);
        lblActivity_->clear();
        speech_.Reset();
        announcer_->clear();
        FormAdjust();
    }
}

void frmCloneProgress::closeEvent(QCloseEvent* event) {
    // Only Terminate ends the display; the clone underneath decides whether it stops.
    event->ignore();
    emit cancelRequested();
}

void frmCloneProgress::reject() {
    emit cancelRequested();
}
