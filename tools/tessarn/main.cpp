// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn: the desktop program. Parses the command line and runs the entry procedure.
#include "ui/dialogs/QtUserDialogs.h"
#include "ui/frame/WindowStartup.h"
#include "ui/frame/frmMain.h"
#include "ui/icons/AppIcon.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // Help and version need no window system, so they are answered before Qt connects to the
    // display.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(WindowStartup::Usage(), stdout);
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::puts("tessarn " TESSARN_VERSION);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarn"));
    // Every window carries the icon; the desktop matches the windows to the menu entry.
    QApplication::setWindowIcon(AppIcon::WindowIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARN_APP_ID));

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    std::string error;
    const auto options = WindowStartup::ParseArguments(arguments, error);
    if (!options) {
        std::fprintf(stderr, "tessarn: %s\n%s", error.c_str(), WindowStartup::Usage());
        return 2;
    }

    QtUserDialogs dialogs;
    WindowStartup startup(dialogs, *options, QApplication::applicationDirPath().toStdString());
    if (!startup.Run())
        return 1;
    dialogs.setParent(&startup.window());
    return QApplication::exec();
}
