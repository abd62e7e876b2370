// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

// One QCoreApplication for the whole test binary, so ports and timers have an event loop. Qt
// widget tests make their QApplication instead.
inline QCoreApplication& QtTestApp() {
    static int argc = 1;
    static char name[] = "tessarn_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

// Runs the event loop until done() holds or the bounded wait is over; returns done().
inline bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QtTestApp();
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}
