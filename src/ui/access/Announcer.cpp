// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/Announcer.h"

#include "ui/access/StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// What is announced: an invisible widget whose accessible role is a notification and whose
// name is the text said last.
class Announcement : public QWidget {
public:
    // The widget is never shown; assistive technology only learns of it through the ObjectShow
    // event that say raises.
    explicit Announcement(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("announcement"));
        hide();
    }
    // The text given as the accessible name; say sets it before each notification.
    QString said;
};

class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<Announcement*>(widget())->said
                                         : QAccessibleWidget::text(kind);
    }
};

// Other objects get nullptr, so Qt falls back to its usual interfaces for them.
QAccessibleInterface* AnnouncementFactory(const QString& /*className*/, QObject* object) {
    auto* announcement = dynamic_cast<Announcement*>(object);
    return announcement != nullptr ? new AccessibleAnnouncement(announcement) : nullptr;
}

} // namespace

Announcer::Announcer(QLabel& label, QObject* parent, bool announce)
    : QObject(parent), label_(label) {
    label_.setTextFormat(Qt::PlainText);
    if (announce) {
        // The static guards the install, so the factory is installed once per process however many
        // announcers are made.
        static const bool installed = [] {
            QAccessible::installFactory(AnnouncementFactory);
            return true;
        }();
        static_cast<void>(installed);
        // Parented to the label, so it lives and dies with the label.
        announcement_ = new Announcement(&label_);
    }
}

Announcer* Announcer::OnStatusBar(QMainWindow& window) {
    auto* line = new QLabel(window.statusBar());
    line->setObjectName(QStringLiteral("lblStatus"));
    // A stretch of 1 lets the line take the spare width of the status bar.
    window.statusBar()->addWidget(line, 1);
    return new Announcer(*line, &window, true);
}

void Announcer::say(const std::string& text) {
    say(QString::fromStdString(text));
}

void Announcer::say(const QString& text) {
    // StatusLine::Of reduces the text to the single line shown; when that is empty, nothing is
    // said and the last line stays.
    const QString line = QString::fromStdString(StatusLine::Of(text.toStdString()));
    if (line.isEmpty()) {
        return;
    }
    // The label's accessible name is its text; setText reports the name change itself.
    const QString old = label_.text();
    label_.setText(line);
    if (QAccessible::isActive()) {
        // The event carries the old and new text, so a reader can tell what changed.
        QAccessibleTextUpdateEvent changed(&label_, 0, old, line);
        QAccessible::updateAccessibility(&changed);
    }
    if (announcement_ != nullptr) {
        static_cast<Announcement*>(announcement_)->said = line;
        // The name is set first, so a reader that asks on this event gets the new text.
        QAccessibleEvent shown(announcement_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void Announcer::clear() {
    label_.clear();
}

QString Announcer::last() const {
    return label_.text();
}
