// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/Announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

Announcer::Announcer(QLabel& label, QObject* parent) : QObject(parent), label_(label) {
    label_.setTextFormat(Qt::PlainText);
}

Announcer* Announcer::OnStatusBar(QMainWindow& window) {
    auto* line = new QLabel(window.statusBar());
    line->setObjectName(QStringLiteral("lblStatus"));
    window.statusBar()->addWidget(line, 1);
    return new Announcer(*line, &window);
}

void Announcer::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // The label's accessible name is its text; setText reports the name change itself.
    const QString old = label_.text();
    label_.setText(text);
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleTextUpdateEvent changed(&label_, 0, old, text);
    QAccessible::updateAccessibility(&changed);
}

void Announcer::clear() {
    label_.clear();
}

QString Announcer::last() const {
    return label_.text();
}
