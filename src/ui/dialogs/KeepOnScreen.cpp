// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/KeepOnScreen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame the window system draws around the window: its own once reported, otherwise that
// of the window it belongs to (a window manager frames dialogs alike).
QMargins FrameOf(const QWidget& window) {
    for (const QWidget* framed = &window; framed != nullptr;
         framed = framed->parentWidget() != nullptr ? framed->parentWidget()->window() : nullptr) {
        const QWindow* handle = framed->windowHandle();
        if (handle != nullptr && !handle->frameMargins().isNull()) {
            return handle->frameMargins();
        }
    }
    return {};
}

bool IsKeptOnScreen(const QWidget& widget) {
    if (!widget.isWindow()) {
        return false;
    }
    switch (widget.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return qobject_cast<const QDialog*>(&widget) != nullptr || widget.parentWidget() != nullptr;
    }
}

// Every dialog and secondary window as it is shown; again once its own show handling (a
// message box sizes itself then) is done.
class WindowsOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsKeptOnScreen(*widget)) {
                KeepOnScreen(*widget);
                QTimer::singleShot(0, widget, [widget] { KeepOnScreen(*widget); });
            }
        }
        return false;
    }
};

} // namespace

QSize RoomOnScreen(const QWidget& window) {
    const QScreen* shownOn = window.screen();
    return shownOn != nullptr ? shownOn->availableGeometry().size().shrunkBy(FrameOf(window))
                              : QSize();
}

void KeepOnScreen(QWidget& window) {
    const QScreen* shownOn = window.screen();
    if (shownOn == nullptr) {
        return;
    }
    const QRect area = shownOn->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = window.size()
                           .expandedTo(window.sizeHint())
                           .boundedTo(room)
                           .expandedTo(window.minimumSize());
    if (size != window.size()) {
        window.resize(size);
    }
    // pos() and move() are the frame's top left corner.
    const QSize outer = size.grownBy(frame);
    const QPoint at = window.pos();
    const int left = std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width()));
    const int top = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height()));
    if (left != at.x() || top != at.y()) {
        window.move(left, top);
    }
}

void KeepWindowsOnScreen() {
    static QPointer<WindowsOnScreen> installed;
    if (installed != nullptr || QApplication::instance() == nullptr) {
        return;
    }
    installed = new WindowsOnScreen(QApplication::instance());
    QApplication::instance()->installEventFilter(installed);
}
