// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QStringList>

// A message box that stays inside its screen whatever the length of its text and the size of
// the letters: a text of more lines than the screen has room for shows its first lines, says
// how many more there are, and holds the whole text under Show Details, with room kept on the
// screen for the details too.
class FittingMessageBox : public QMessageBox {
    Q_OBJECT
public:
    // At most this many lines are shown before the rest goes under Show Details.
    static constexpr qsizetype kMostLines = 24;

    FittingMessageBox(Icon icon, const QString& title, const QString& text,
                      StandardButtons buttons = NoButton, QWidget* parent = nullptr);

    // The lines on show (a part of the text when it is long).
    qsizetype linesShown() const { return shown_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLines(qsizetype count);
    // What Show Details adds to the box's height.
    int DetailsHeight() const;

    QString full_;
    QStringList lines_;
    qsizetype shown_ = 0;
};
