// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <string>

class QLabel;
class QMainWindow;

// A live status line: the label shows the last thing said, and a screen reader is told each
// time it changes (a name change and a text change of the label), so a status a sighted user
// sees in passing is also heard. The label belongs to the caller's layout.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The label that speaks; it must have no accessible name of its own, so its text is its name.
    explicit Announcer(QLabel& label, QObject* parent = nullptr);

    // A new live line "lblStatus" across the window's status bar, owned by the window.
    static Announcer* OnStatusBar(QMainWindow& window);

    // Shows the text and tells assistive technology; an empty text is ignored.
    void say(const QString& text);
    void say(const std::string& text) { say(QString::fromStdString(text)); }
    // The last text said.
    QString last() const;
    // Empties the line without saying anything (a dialog shown again starts blank).
    void clear();

private:
    QLabel& label_;
};
