// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ScrollingPane.h"

#include "ui/dialogs/KeepOnScreen.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// A layout that was a part of the dialog's own keeps its place: no margins of its own.
QWidget* Holding(QLayout* content) {
    auto* widget = new QWidget;
    content->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(content);
    return widget;
}

} // namespace

ScrollingPane::ScrollingPane(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls inside, and the pane scrolls to the one that has the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    content->installEventFilter(this);
}

ScrollingPane::ScrollingPane(QLayout* content, QWidget* parent)
    : ScrollingPane(Holding(content), parent) {}

QSize ScrollingPane::sizeHint() const {
    const QWidget* content = widget();
    if (content == nullptr) {
        return QScrollArea::sizeHint();
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize whole = content->sizeHint().expandedTo(content->minimumSizeHint());
    // Wide enough for the content beside a vertical scroll bar, so that a shorter pane scrolls
    // only up and down.
    return {std::max(whole.width(), content->minimumSizeHint().width() + bar), whole.height()};
}

QSize ScrollingPane::minimumSizeHint() const {
    const QWidget* content = widget();
    if (content == nullptr) {
        return QScrollArea::minimumSizeHint();
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A few lines stay in view, and the content's width beside the scroll bar.
    return {content->minimumSizeHint().width() + bar,
            std::min(content->minimumSizeHint().height(), 4 * fontMetrics().lineSpacing())};
}

bool ScrollingPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        if (window()->isVisible()) {
            KeepOnScreen(*window());
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
