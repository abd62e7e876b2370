// tessarn: the desktop program. Parses the command line and runs the entry procedure.
#include "ui/QtUserDialogs.h"
#include "ui/WindowStartup.h"
#include "ui/frmMain.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // Help needs no window system, so it is answered before Qt connects to the display.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(WindowStartup::Usage(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarn"));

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
