// SPDX-License-Identifier: GPL-3.0-or-later
// The clone progress dialog and its modal display.
#include "CloneTestRig.h"

#include "clone/clsZazKln3Drv.h"
#include "ui/dialogs/frmCloneProgress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

TEST(CloneProgressDialog, StaysUntilTheCloneEndsAndStartsFromZeroEachTime) {
    CloneTestApp();
    frmCloneProgress dialog;
    int cancelRequests = 0;
    QObject::connect(&dialog, &frmCloneProgress::cancelRequested, [&] { ++cancelRequests; });
    EXPECT_EQ(dialog.windowTitle(), "Cloning");
    dialog.Value(150);
    EXPECT_EQ(dialog.value(), 100);
    dialog.Value(-5);
    EXPECT_EQ(dialog.value(), 0);
    dialog.Value(70);

    bool running = true;
    std::vector<int> shown;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        shown.push_back(dialog.value());
        static_cast<QDialog&>(dialog).reject(); // Escape only asks to stop
        dialog.close();                         // and so does the window's close button
        dialog.Update(running, CloneProgressStep::Of(clsZazKln3Drv::kModeRead, 5791));
        if (shown.size() == 3)
            running = false;
    });
    tick.start(10);
    dialog.exec();
    tick.stop();

    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], 0); // the first show starts the bar at 0
    EXPECT_EQ(shown[1], 50);
    EXPECT_EQ(dialog.activity().toStdString(), "Reading the radio…");
    // The line on show, and what a screen reader hears once, not on every tick.
    EXPECT_EQ(dialog.spoken().toStdString(), "Reading the radio… 50 %");
    EXPECT_EQ(cancelRequests, 8); // Escape and close on each of the four ticks
    EXPECT_FALSE(dialog.isVisible());
}

TEST(CloneProgressDialog, KeepsCancelInViewWithALargeFont) {
    CloneTestApp();
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 2.5);
    QApplication::setFont(large);
    frmCloneProgress dialog;
    QApplication::setFont(normal);
    const auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_LE(cancel->geometry().bottom(), dialog.height()) << dialog.height();
}

} // namespace
