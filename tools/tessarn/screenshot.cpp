// tessarn-screenshot: starts the main window with a clone file loaded and a tree node chosen,
// and saves a picture of it, or of the Setting dialog opened over it when the last argument
// is "setting". Used to make doc/screenshot.png and doc/setting.png (run it under Xvfb):
//   tessarn-screenshot OUT.png FILE.kln [RADIO_VERSION] [NODE] [setting]
#include "ui/FileCommands.h"
#include "ui/MainMenus.h"
#include "ui/QtUserDialogs.h"
#include "ui/WindowStartup.h"
#include "ui/frmEditCommon.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: tessarn-screenshot OUT.png FILE.kln [RADIO_VERSION] [NODE] [setting]\n",
                   stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const std::string version = argc > 3 ? argv[3] : "1";
    const QString node = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("  0- 99");
    const bool setting = argc > 5 && QString::fromLocal8Bit(argv[5]) == QLatin1String("setting");

    QTemporaryDir temp;
    const std::string profile = temp.filePath(QStringLiteral("Tesrna.ini")).toStdString();
    std::ofstream(profile) << "[M_Property]\nM_Property_V=" << version << "\n";
    WindowStartup::Options options;
    options.profilePath = profile;
    QtUserDialogs dialogs;
    WindowStartup startup(dialogs, options, QApplication::applicationDirPath().toStdString(),
                          temp.filePath(QStringLiteral("run")).toStdString());
    if (!startup.Run())
        return 1;
    frmMain& window = startup.window();
    dialogs.setParent(&window);
    if (!window.fileCommands().FileLoad(file.toStdString(),
                                        QFileInfo(file).fileName().toStdString()))
        return 1;
    window.AdjustRecentFile();
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("trvChList"));
    const auto found = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
        tree->setCurrentItem(found.front());
    window.resize(1180, 600);
    window.activateWindow();
    if (auto* grid = window.findChild<QWidget*>(QStringLiteral("mfgCh")))
        grid->setFocus();
    QWidget* shown = &window;
    if (setting) {
        MainMenus::entry(window, QStringLiteral("mnuView"), 1)->trigger();
        shown = window.findChild<frmEditCommon*>(QStringLiteral("frmEditCommon"));
    }
    for (int i = 0; i < 20; ++i) { // let the window system map and paint the window
        window.timMainTick();
        QApplication::processEvents();
        QThread::msleep(25);
    }
    const bool saved = shown != nullptr && shown->grab().save(out);
    window.fileCommands().NoFileName(); // nothing was edited; close without questions
    return saved ? 0 : 1;
}
