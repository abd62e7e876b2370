// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QScrollArea>

// The part of a dialog that scrolls when the screen is too small for it (large text, a small
// screen): its preferred size is the whole content with room for a vertical scroll bar, so
// that at the usual sizes nothing scrolls and the dialog looks as before; KeepOnScreen then
// makes the dialog smaller where the screen asks for it. When the content grows (a note
// appears) the dialog grows with it as far as the screen allows. No frame of its own.
class ScrollingPane : public QScrollArea {
    Q_OBJECT
public:
    // Takes the content (its parent becomes the pane).
    explicit ScrollingPane(QWidget* content, QWidget* parent = nullptr);
    // The same for a layout, put into a content widget of its own.
    explicit ScrollingPane(QLayout* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
