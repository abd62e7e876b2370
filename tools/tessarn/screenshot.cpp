// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-screenshot: starts the main window with a clone file loaded and a tree node chosen,
// and saves a picture of one scene (run it under Xvfb; scripts/make-screenshots.sh makes the
// pictures in doc/):
//   tessarn-screenshot [--whole-screen] [--palette dark|high-contrast] OUT.png FILE.kln
//                      [RADIO_VERSION] [NODE] [SCENE [OTHER.kln]]
// SCENE is "window" (the default), "setting" (the Setting dialog), "about" (the About box),
// "progress" (the clone progress dialog waiting for the radio to confirm a write), "compare"
// (File > Compare With... against OTHER.kln), "prewrite" (Clone > Write asking about channels
// the radio cannot use; answered Cancel, nothing is sent) or "help" (the help window, its find
// box having found "Write and Verify"), "paste" (Paste over channels in use asking which it
// overwrites; answered Cancel), "selection" (rows 3 to 6 and 9 selected in the grid) or
// "incell" (a name being typed into the grid's cell of row 2), "edit" (Edit Memory on row 2) or
// "print" (the Print dialog). Dialogs are drawn over the window; with --whole-screen the
// picture is the whole screen as the program left it (with large text, to see that each dialog
// lies inside it). --palette shows the program in a dark or a high-contrast palette, as a
// desktop with such a theme gives it.
#include "base/MemoryMap.h"
#include "clone/clsZazKln3Drv.h"
#include "edit/EditCommands.h"
#include "ui/commands/CompareCommand.h"
#include "ui/commands/FileCommands.h"
#include "ui/dialogs/QtUserDialogs.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmCloneProgress.h"
#include "ui/dialogs/frmCompare.h"
#include "ui/dialogs/frmEditCommon.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/frame/MainMenus.h"
#include "ui/frame/WindowStartup.h"
#include "ui/frame/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <fstream>
#include <optional>

namespace {

QPixmap dialogOverWindow(frmMain& window, QWidget& dialog);
void centreOver(QWidget& dialog, const frmMain& window);
QPixmap screenPicture(frmMain& window);

// Pictures of the whole screen rather than of the window (--whole-screen).
bool wholeScreen = false;

// The palettes of --palette: a dark theme's, and a high-contrast one (white and yellow on
// black).
std::optional<QPalette> NamedPalette(const std::string& name) {
    struct Colours {
        const char* window;
        const char* base;
        const char* alternate;
        const char* text;
        const char* button;
        const char* highlight;
        const char* highlightedText;
        const char* link;
    };
    Colours colours{};
    if (name == "dark") {
        colours = {"#353535", "#232323", "#2c2c2c", "#e6e6e6",
                   "#3c3c3c", "#2a82da", "#ffffff", "#8ab4f8"};
    } else if (name == "high-contrast") {
        colours = {"#000000", "#000000", "#101010", "#ffffff",
                   "#000000", "#ffff00", "#000000", "#00ffff"};
    } else {
        return std::nullopt;
    }
    QPalette palette(QColor(QString::fromLatin1(colours.button)),
                     QColor(QString::fromLatin1(colours.window)));
    const QColor text(QString::fromLatin1(colours.text));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Base, QColor(QString::fromLatin1(colours.base)));
    palette.setColor(QPalette::AlternateBase, QColor(QString::fromLatin1(colours.alternate)));
    palette.setColor(QPalette::Highlight, QColor(QString::fromLatin1(colours.highlight)));
    palette.setColor(QPalette::HighlightedText,
                     QColor(QString::fromLatin1(colours.highlightedText)));
    palette.setColor(QPalette::Link, QColor(QString::fromLatin1(colours.link)));
    palette.setColor(QPalette::ToolTipBase, QColor(QString::fromLatin1(colours.base)));
    const QColor grey = text.darker(170);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grey);
    }
    return palette;
}

// The real dialogs, except that the open dialog answers with a given file at once, and the
// question before a write is pictured and answered Cancel.
class AnsweringDialogs : public QtUserDialogs {
public:
    bool askProceed(const std::string& text, const std::string& accept,
                    const std::string& reject) override {
        if (window_ == nullptr) {
            return false;
        }
        const std::unique_ptr<QMessageBox> box = proceedBox(window_, text, accept, reject);
        box->setModal(false);
        box->show();
        centreOver(*box, *window_);
        proceedPicture = wholeScreen ? screenPicture(*window_) : dialogOverWindow(*window_, *box);
        return false;
    }
    void setWindow(frmMain* window) {
        window_ = window;
        setParent(window);
    }
    QPixmap proceedPicture;

    std::optional<FileChoice> openFileName(const std::string& folder) override {
        if (answer_.empty()) {
            return QtUserDialogs::openFileName(folder);
        }
        return FileChoice{answer_,
                          QFileInfo(QString::fromStdString(answer_)).fileName().toStdString()};
    }
    void answerOpen(const std::string& path) { answer_ = path; }

private:
    std::string answer_;
    frmMain* window_ = nullptr;
};

// Lets the window system map and paint what is shown.
void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
}

// The window's picture with a dialog drawn over it where it stands, under a plain title bar
// with its caption, framed and shadowed (the X server of the pictures has no window manager to
// draw frames).
QPixmap dialogOverWindow(frmMain& window, QWidget& dialog) {
    constexpr int kTitleHeight = 24;
    settle();
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    const QRect body(dialog.geometry().topLeft() - window.geometry().topLeft(), dialog.size());
    const QRect title(body.left(), body.top() - kTitleHeight, body.width(), kTitleHeight);
    const QRect whole = title.united(body);
    painter.fillRect(whole.translated(4, 4), QColor(0, 0, 0, 50));
    painter.fillRect(title, QColor(0xdd, 0xe3, 0xe8));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x26, 0x32, 0x38));
    painter.drawText(title.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     dialog.windowTitle());
    painter.drawPixmap(body.topLeft(), dialog.grab());
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(whole.adjusted(-1, -1, 0, 0));
    return picture;
}

// The whole screen as the program left it.
QPixmap screenPicture(frmMain& window) {
    settle();
    return window.screen()->grabWindow(0);
}

void centreOver(QWidget& dialog, const frmMain& window) {
    const QRect over = window.geometry();
    dialog.move(over.center().x() - dialog.width() / 2, over.center().y() - dialog.height() / 2);
}

QPixmap windowScene(frmMain& window) {
    settle();
    return wholeScreen ? screenPicture(window) : window.grab();
}

QPixmap settingScene(frmMain& window) {
    MainMenus::entry(window, QStringLiteral("mnuView"), 1)->trigger();
    auto* setting = window.findChild<frmEditCommon*>(QStringLiteral("frmEditCommon"));
    if (setting == nullptr) {
        return {};
    }
    settle();
    return wholeScreen ? screenPicture(window) : setting->grab();
}

QPixmap aboutScene(frmMain& window) {
    frmAbout about(&window);
    about.setModal(false);
    about.show();
    centreOver(about, window);
    return dialogOverWindow(window, about);
}

// The progress dialog as a write shows it once every block is sent: the bar full, waiting
// for the radio's answer.
QPixmap progressScene(frmMain& window) {
    frmCloneProgress progress(&window);
    progress.setModal(false);
    progress.show();
    progress.CentreOver(&window);
    progress.Update(true,
                    CloneProgressStep::Of(clsZazKln3Drv::kModeWriteEnd, MemoryMap::kImageSize));
    return dialogOverWindow(window, progress);
}

QPixmap compareScene(frmMain& window, AnsweringDialogs& dialogs, const std::string& other) {
    if (other.empty()) {
        return {};
    }
    dialogs.answerOpen(QFileInfo(QString::fromStdString(other)).absoluteFilePath().toStdString());
    window.compareCommand().Run({});
    frmCompare* compare = window.compareCommand().shown();
    if (compare == nullptr) {
        return {};
    }
    centreOver(*compare, window);
    return dialogOverWindow(window, *compare);
}

QPixmap helpScene(frmMain& window) {
    MainMenus::entry(window, QStringLiteral("mnuHelp"), 0)->trigger();
    frmHelp* help = window.HelpWindow();
    if (help == nullptr) {
        return {};
    }
    help->findBox()->setText(QStringLiteral("Write and Verify"));
    help->Find(help->findBox()->text());
    settle();
    return help->grab();
}

QPixmap selectionScene(frmMain& window) {
    window.SelectRows({3, 4, 5, 6, 9});
    return windowScene(window);
}

// F2 on the Name cell of row 2, and a name typed into the box that opens.
QPixmap inCellScene(frmMain& window) {
    auto* grid = window.findChild<QTableView*>(QStringLiteral("mfgCh"));
    if (grid == nullptr) {
        return {};
    }
    window.SelectRows({2});
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->model()->headerData(column, Qt::Horizontal).toString().trimmed() ==
            QLatin1String("Name")) {
            grid->setCurrentIndex(grid->model()->index(2, column));
        }
    }
    grid->setFocus();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(grid, &f2);
    auto* box = grid->findChild<QLineEdit*>(QStringLiteral("gridCellEditor"));
    if (box == nullptr) {
        return {};
    }
    box->setText(QStringLiteral("REPEAT"));
    return windowScene(window);
}

// A menu entry that opens a modal dialog: the dialog as the command placed it, then Cancel.
QPixmap modalScene(frmMain& window, const QString& menu, int index) {
    QPixmap picture;
    QTimer::singleShot(0, &window, [&window, &picture] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        picture = wholeScreen ? screenPicture(window) : dialogOverWindow(window, *dialog);
        dialog->reject();
    });
    MainMenus::entry(window, menu, index)->trigger();
    return picture;
}

// Clone > Write as the user chooses it: the check finds the channels, the question lists them.
QPixmap prewriteScene(frmMain& window, AnsweringDialogs& dialogs) {
    MainMenus::entry(window, QStringLiteral("mnuClone"), 1)->trigger();
    return dialogs.proceedPicture;
}

// Rows 3 to 5 copied and pasted from row 4 down: the question names the channels it overwrites.
QPixmap pasteScene(frmMain& window, AnsweringDialogs& dialogs) {
    window.SelectRows({3, 4, 5});
    MainMenus::entry(window, QStringLiteral("mnuEdit"), EditCommands::kCopy)->trigger();
    window.SelectRows({4});
    MainMenus::entry(window, QStringLiteral("mnuEdit"), EditCommands::kPaste)->trigger();
    return dialogs.proceedPicture;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--whole-screen") {
        wholeScreen = true;
        --argc;
        ++argv;
    }
    if (argc > 2 && std::string(argv[1]) == "--palette") {
        const std::optional<QPalette> palette = NamedPalette(argv[2]);
        if (!palette) {
            std::fprintf(stderr, "tessarn-screenshot: no palette \"%s\"\n", argv[2]);
            return 2;
        }
        QApplication::setPalette(*palette);
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fputs("usage: tessarn-screenshot [--whole-screen] [--palette dark|high-contrast] "
                   "OUT.png FILE.kln [RADIO_VERSION] [NODE] [window|setting|about|progress|"
                   "prewrite|paste|compare [OTHER.kln]|help|selection|incell|edit|print]\n",
                   stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const std::string version = argc > 3 ? argv[3] : "1";
    const QString node = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("  0- 99");
    const QString scene = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("window");
    const std::string other = argc > 6 ? argv[6] : "";

    QTemporaryDir temp;
    const std::string profile = temp.filePath(QStringLiteral("Tesrna.ini")).toStdString();
    std::ofstream(profile) << "[M_Property]\nM_Property_V=" << version << "\n";
    WindowStartup::Options options;
    options.profilePath = profile;
    AnsweringDialogs dialogs;
    WindowStartup startup(dialogs, options, QApplication::applicationDirPath().toStdString(),
                          temp.filePath(QStringLiteral("run")).toStdString());
    if (!startup.Run()) {
        return 1;
    }
    frmMain& window = startup.window();
    dialogs.setWindow(&window);
    if (!window.fileCommands().FileLoad(file.toStdString(),
                                        QFileInfo(file).fileName().toStdString())) {
        return 1;
    }
    window.AdjustRecentFile();
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("trvChList"));
    const auto found = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) {
        tree->setCurrentItem(found.front());
    }
    window.resize(QSize(1180, 600).boundedTo(window.screen()->availableSize()));
    window.activateWindow();
    if (auto* grid = window.findChild<QWidget*>(QStringLiteral("mfgCh"))) {
        grid->setFocus();
    }
    settle();

    QPixmap picture;
    if (scene == QLatin1String("window")) {
        picture = windowScene(window);
    } else if (scene == QLatin1String("setting")) {
        picture = settingScene(window);
    } else if (scene == QLatin1String("about")) {
        picture = aboutScene(window);
    } else if (scene == QLatin1String("progress")) {
        picture = progressScene(window);
    } else if (scene == QLatin1String("compare")) {
        picture = compareScene(window, dialogs, other);
    } else if (scene == QLatin1String("prewrite")) {
        picture = prewriteScene(window, dialogs);
    } else if (scene == QLatin1String("paste")) {
        picture = pasteScene(window, dialogs);
    } else if (scene == QLatin1String("help")) {
        picture = helpScene(window);
    } else if (scene == QLatin1String("selection")) {
        picture = selectionScene(window);
    } else if (scene == QLatin1String("incell")) {
        picture = inCellScene(window);
    } else if (scene == QLatin1String("edit")) {
        window.SelectRows({2});
        picture = modalScene(window, QStringLiteral("mnuEdit"), 0);
    } else if (scene == QLatin1String("print")) {
        picture = modalScene(window, QStringLiteral("mnuFile"), 5);
    }
    const bool saved = !picture.isNull() && picture.save(out);
    if (!saved) {
        std::fprintf(stderr, "tessarn-screenshot: no picture of \"%s\"\n", qPrintable(scene));
    }
    window.fileCommands().NoFileName(); // nothing was edited; close without questions
    return saved ? 0 : 1;
}
