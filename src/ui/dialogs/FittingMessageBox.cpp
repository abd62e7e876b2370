// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/FittingMessageBox.h"

#include "ui/dialogs/KeepOnScreen.h"

#include <QLayout>
#include <QTextEdit>

#include <algorithm>

FittingMessageBox::FittingMessageBox(Icon icon, const QString& title, const QString& text,
                                     StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, QString(), buttons, parent), full_(text),
      lines_(text.split(QLatin1Char('\n'))) {
    ShowLines(std::min(lines_.size(), kMostLines));
}

void FittingMessageBox::ShowLines(qsizetype count) {
    shown_ = count;
    if (count >= lines_.size()) {
        setText(full_);
        setDetailedText(QString());
        return;
    }
    setText(lines_.first(count).join(QLatin1Char('\n')) +
            QStringLiteral("\n… and %1 more (Show Details…)").arg(lines_.size() - count));
    setDetailedText(full_);
}

int FittingMessageBox::DetailsHeight() const {
    const auto* details = findChild<QTextEdit*>();
    if (details == nullptr || detailedText().isEmpty()) {
        return 0;
    }
    return details->maximumHeight() + 2 * std::max(0, layout()->spacing()) +
           fontMetrics().lineSpacing();
}

// The box has its size now (a message box takes it as it is shown): as many lines stay as
// leave room on the screen for the box with its details; the rest go under Show Details.
void FittingMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    const int room = RoomOnScreen(*this).height();
    const auto fits = [this, room] { return height() + DetailsHeight() <= room; };
    if (!fits()) {
        qsizetype fitting = 1; // the most lines known to fit (one line stays in any case)
        qsizetype tooMany = shown_;
        while (tooMany - fitting > 1) {
            const qsizetype middle = (fitting + tooMany) / 2;
            ShowLines(middle);
            (fits() ? fitting : tooMany) = middle;
        }
        ShowLines(fitting);
    }
    KeepOnScreen(*this);
}
