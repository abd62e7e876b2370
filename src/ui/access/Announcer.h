// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <string>

class QLabel;
class QMainWindow;
class QWidget;

// A live status line: the label shows the last thing said, and a screen reader is told each
// time it changes (a name change and a text change of the label), so a status a sighted user
// sees in passing is also heard. The label belongs to the caller's layout.
//
// The window's status line also announces: each text is shown to assistive technology as a
// notification (an object in the notification role, named by the text, that becomes showing),
// which readers speak wherever the focus is, in the grid as much as in a dialog. Every outcome
// goes this one way, success and failure alike; a failure's message box comes after it.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The label that speaks; it must have no accessible name of its own, so its text is its name.
    // With announce, each text is also raised as a notification.
    explicit Announcer(QLabel& label, QObject* parent = nullptr, bool announce = false);

    // A new live line "lblStatus" across the window's status bar, owned by the window, that
    // announces what it says.
    static Announcer* OnStatusBar(QMainWindow& window);

    // Shows the text (one complete line of it, StatusLine) and tells assistive technology; an
    // empty text is ignored.
    void say(const QString& text);
    void say(const std::string& text);
    // The last text said.
    QString last() const;
    // Empties the line without saying anything (a dialog shown again starts blank).
    void clear();
    // The notification object (nullptr when the line does not announce), for tests.
    QWidget* announcement() const { return announcement_; }

private:
    QLabel& label_;
    QWidget* announcement_ = nullptr;
};
