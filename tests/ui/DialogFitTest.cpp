// SPDX-License-Identifier: GPL-3.0-or-later
// Large text on a small screen: text twice the usual size (QT_FONT_DPI=192) on a 1366x768
// screen, where every dialog, the help window and the long message boxes must lie inside the
// screen with their buttons in view; what does not fit scrolls inside the dialog. The program
// runs on the offscreen platform with that screen (its configfile argument), in a test program
// of its own, as the screen and the text size are chosen before the first window.
#include "WindowTestSupport.h"

#include "ui/clone/frmSetup.h"
#include "ui/commands/CompareCommand.h"
#include "ui/commands/EditCommandsUi.h"
#include "ui/commands/PrintCommands.h"
#include "ui/dialogs/QtUserDialogs.h"
#include "ui/dialogs/frmCloneProgress.h"
#include "ui/dialogs/frmCompare.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/dialogs/frmImportCsv.h"
#include "ui/dialogs/frmOtherDevice.h"
#include "ui/dialogs/frmPrint.h"

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

// Chooses the screen and the text size before the test program's one QApplication exists.
void UseSmallScreenWithLargeText() {
    static QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0,
                   "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                   "dpr": 1}], "windowFrameMargins": true})")
                       .arg(kScreenWidth)
                       .arg(kScreenHeight)
                       .toUtf8());
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_FONT_DPI", "192");
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What lies outside the screen: the window's frame, or one of its push buttons (a button the
// window shows, not one inside a scrolled list).
QString FitFault(QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    QStringList faults;
    const QRect frame = window.frameGeometry();
    if (!area.contains(frame)) {
        faults << QStringLiteral("frame %1 outside the screen %2")
                      .arg(Describe(frame), Describe(area));
    }
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window)) {
            continue;
        }
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!area.contains(shown) || !inside.contains(shown)) {
            faults << QStringLiteral("button \"%1\" at %2 outside the window %3 or the screen")
                          .arg(button->text(), Describe(shown), Describe(inside));
        }
    }
    return faults.join(QStringLiteral("; "));
}

class DialogFitTest : public WindowTest {
protected:
    static void SetUpTestSuite() { UseSmallScreenWithLargeText(); }

    void SetUp() override {
        WindowTest::SetUp();
        // Qt scales the whole window for the text: the screen's 1366x768 pixels are 683x384
        // of the window's own.
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_EQ(screen->devicePixelRatio(), 2.0);
        ASSERT_EQ(screen->size() * screen->devicePixelRatio(), QSize(kScreenWidth, kScreenHeight));
    }

    // Checks the modal dialog `open` shows (or the window `shown` finds afterwards), then
    // closes it.
    void expectFits(const char* what, const std::function<void()>& open) {
        bool seen = false;
        QTimer::singleShot(0, &window(), [&] { seen = checkModal(what); });
        open();
        EXPECT_TRUE(seen) << what << ": no dialog was shown";
    }
    bool checkModal(const char* what) {
        QApplication::processEvents();
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            return false;
        }
        EXPECT_EQ(FitFault(*dialog).toStdString(), "") << what;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            // The whole text under Show Details has room too.
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->text().startsWith(QStringLiteral("Show Details"))) {
                    button->click();
                    ++detailsOpened;
                    QApplication::processEvents();
                    EXPECT_EQ(FitFault(*dialog).toStdString(), "") << what << " with its details";
                }
            }
            box->done(QMessageBox::Cancel);
        } else if (auto* modal = qobject_cast<QDialog*>(dialog)) {
            modal->reject();
        } else {
            dialog->close();
        }
        return true;
    }
    void expectShownFits(const char* what, QWidget& shown) {
        shown.show();
        QApplication::processEvents();
        EXPECT_EQ(FitFault(shown).toStdString(), "") << what;
    }

    int detailsOpened = 0; // message boxes whose Show Details was pressed

    // A file whose first memory list has channels in use, some of them outside the radio's
    // bands, so that a write asks about them.
    void openFullFile() {
        writeKnownVersionProfile();
        const std::string path = makeCloneFile("full.kln", [](clsRig_Master& m) {
            for (std::int16_t ch = 0; ch < 100; ++ch) {
                clsRig_Ch& c = m.Channel(ChannelRef::Memory(ch));
                c.setAppearCh(true);
                c.setFreqOp_Pure(ch < 60 ? 17400000 : 14500000 + ch * 2500);
                c.setName("CH" + std::to_string(ch));
            }
        });
        run();
        window().show();
        willOpen(path, "full.kln");
        entry("mnuFile", 1)->trigger();
        select(QStringLiteral("  0- 99"));
        grid()->setCurrentIndex(grid()->model()->index(3, 0));
    }
};

TEST_F(DialogFitTest, EveryDialogLiesInsideASmallScreenWithLargeText) {
    openFullFile();
    expectFits("Edit Memory", [this] { entry("mnuEdit", 0)->trigger(); });
    expectFits("Set Field", [this] { entry("mnuEdit", EditCommandsUi::kSetField)->trigger(); });
    expectFits("Print", [this] { entry("mnuFile", 5)->trigger(); });
    for (const int settings : {0, 1}) { // DTMF Autodial and Setting open without blocking
        entry("mnuView", settings)->trigger();
        QApplication::processEvents();
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(FitFault(*dialog).toStdString(), "") << dialog->objectName().toStdString();
        static_cast<QDialog*>(dialog)->reject();
    }

    window().setHelpFile(TESSARN_BUNDLED_HELP);
    entry("mnuHelp", 0)->trigger();
    ASSERT_NE(window().HelpWindow(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(FitFault(*window().HelpWindow()).toStdString(), "") << "help";
    window().HelpWindow()->close();

    frmCloneProgress progress(&window());
    progress.CentreOver(&window());
    expectShownFits("clone progress", progress);
    std::vector<std::string> differences;
    for (int ch = 0; ch < 100; ++ch) {
        differences.push_back("Memory " + std::to_string(ch) +
                              " Frequency: 145.000000 -> 146.000000");
    }
    frmCompare compare("other.kln", differences, &window());
    expectShownFits("compare", compare);
    std::vector<SerialPortEntry> devices;
    for (int n = 0; n < 40; ++n) {
        devices.push_back({"/dev/ttyUSB" + std::to_string(n), "USB serial adapter"});
    }
    frmOtherDevice device(devices, "/dev/ttyUSB0", &window());
    expectShownFits("other device", device);
    std::string csv = "Location,Name,Frequency\r\n";
    for (int row = 0; row < 100; ++row) {
        csv += std::to_string(row) + ",N" + std::to_string(row) + ",145.5\r\n";
    }
    ChannelCsvImportForm form(window().master(), csv, std::int16_t{3});
    frmImportCsv import("list.csv", form, &window());
    expectShownFits("import CSV", import);
}

// The boxes whose text is a list: the question before a write with many channels it leaves
// out, a long report, and Qt's own print preview and file dialog.
TEST_F(DialogFitTest, LongMessagesAndQtsOwnDialogsLieInsideTheScreen) {
    openFullFile();
    QtUserDialogs real(&window());
    std::string lines = "60 channels cannot be stored by this radio:";
    for (int ch = 0; ch < 60; ++ch) {
        lines += "\r\nMemory " + std::to_string(ch) +
                 ": 174.000000 MHz, outside this radio's "
                 "bands for version 1";
    }
    expectFits("write question", [&] { (void)real.askProceed(lines, "Write anyway", "Cancel"); });
    expectFits("report", [&] { real.showInformation("Set Field", lines); });
    expectFits("warning", [&] { (void)real.showMessage(IUserDialogs::MsgKind::Warning, lines); });
    EXPECT_EQ(detailsOpened, 3) << "each long text keeps the rest under Show Details";
    expectFits("open file", [&] { (void)real.openFileName(temp.path().toStdString()); });

    // Print Preview: the Print dialog is answered with one section, then the preview shows.
    bool previewed = false;
    QTimer::singleShot(0, &window(), [&] {
        frmPrint& print = window().printCommands().dialog();
        print.chkPrint_Memory(0)->click();
        QTimer::singleShot(0, &window(), [&] { previewed = checkModal("print preview"); });
        print.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    entry("mnuFile", MainMenus::kPrintPreview)->trigger();
    EXPECT_TRUE(previewed);
}

TEST_F(DialogFitTest, TheInitialSetupLiesInsideTheScreen) {
    run(); // no radio version known yet: the setup comes first
    ASSERT_NE(program->setupDialog(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(FitFault(*program->setupDialog()).toStdString(), "");
}

} // namespace
