// SPDX-License-Identifier: GPL-3.0-or-later
// The clone progress dialog: the bar's value for the driver's state, and its modal display.
#include "CloneTestRig.h"

#include "clone/clsZazKln3Drv.h"
#include "ui/frmCloneProgress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

TEST(CloneProgressValue, FollowsTheHighestImageAddressAndFillsWhileTheWriteResultIsAwaited) {
    struct Case {
        std::int16_t workMode;
        std::int32_t lastEeAdr;
        int value;
    };
    const Case cases[] = {
        {clsZazKln3Drv::kModeRead, 0, 0},
        {clsZazKln3Drv::kModeRead, 114, 0},
        {clsZazKln3Drv::kModeRead, 115, 1},
        {clsZazKln3Drv::kModeRead, 5791, 50},
        {clsZazKln3Drv::kModeWritePackets, 11583, 100},
        {clsZazKln3Drv::kModeWritePackets, 11584, 100},
        {clsZazKln3Drv::kModeWritePackets, 0x7FFFFFFF, 100},
        {clsZazKln3Drv::kModeRead, -1, 0},
        {clsZazKln3Drv::kModeWriteEnd, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmCloneProgress::ProgressValue(100, c.workMode, c.lastEeAdr), c.value)
            << "workMode " << c.workMode << " lastEeAdr " << c.lastEeAdr;
}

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
        dialog.Update(running, clsZazKln3Drv::kModeRead, 5791);
        if (shown.size() == 3)
            running = false;
    });
    tick.start(10);
    dialog.ShowModal(true);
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

TEST(CloneProgressDialog, IsNotShownForACloneThatHasAlreadyEnded) {
    CloneTestApp();
    frmCloneProgress dialog;
    dialog.ShowModal(false); // returns at once; a hang here fails the test by its time-out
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
