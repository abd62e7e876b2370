// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame/WindowStartup.h"

#include "app/AppStartup.h"
#include "app/InstallLayout.h"
#include "app/ProfileLocation.h"
#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"
#include "ui/clone/frmCom.h"
#include "ui/clone/frmSetup.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/frame/frmMain.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

// A matrix version equal to this sends start-up to the setup dialog, as the "/S" switch does.
constexpr std::int16_t kNoVersion = 15;

std::string withSlash(const std::string& folder) {
    // An empty folder stays empty, so a file name appended to it stays relative rather than being
    // rooted at "/".
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// A file to open, not an option: "-x" and "--x" are options, and so are "/x" switches.
bool isFileArgument(const std::string& argument) {
    const bool option = !argument.empty() && argument.front() == '-';
    // Only two-character arguments count as slash switches: "/S" is one, while "/home/a.kln" is a
    // file.
    const bool slashSwitch = argument.size() == 2 && argument.front() == '/';
    return !argument.empty() && !option && !slashSwitch;
}

} // namespace

const char* WindowStartup::Usage() {
    return "Usage: tessarn [/S] [--profile FILE] [--port DEVICE] [--service-adjust-mode] "
           "[FILE.kln]\n"
           "       tessarn --help | --version\n"
           "  FILE.kln               open this clone data file\n"
           "  /S                     show the initial setup dialog first\n"
           "  --profile FILE         keep the settings in FILE instead of Tesrna.ini\n"
           "  --port DEVICE          use the serial device DEVICE as COM port 1\n"
           "  --service-adjust-mode  service function: show Clone > Go Adjust Mode, which puts\n"
           "                         a connected radio into its service adjust mode\n";
}

std::optional<WindowStartup::Options>
WindowStartup::ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // When there is a next argument, "--profile" and "--port" always take it as their value,
        // even one that starts with "-".
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "/S") {
            options.setupSwitch = true;
        } else if (argument == "--service-adjust-mode") {
            options.serviceAdjustMode = true;
        } else if ((argument == "--profile" || argument == "--port") && hasValue) {
            (argument == "--profile" ? options.profilePath : options.devicePath) = arguments[++i];
        } else if (isFileArgument(argument) && options.openPath.empty()) {
            // The first file argument is the one opened; a second one ends parsing with an error.
            options.openPath = argument;
        } else if (isFileArgument(argument)) {
            error = "only one file can be opened: " + argument;
            return std::nullopt;
        } else {
            // A trailing "--port" gives "--port needs a value"; "-x" or a second "/S"-like switch
            // such as "/Q" gives "unknown argument: -x".
            error = hasValue || (argument != "--profile" && argument != "--port")
                        ? "unknown argument: " + argument
                        : argument + " needs a value";
            return std::nullopt;
        }
    }
    return options;
}

WindowStartup::WindowStartup(IUserDialogs& dialogs, Options options, std::string programFolder,
                             std::string lockFolder)
    : dialogs_(dialogs), options_(std::move(options)), programFolder_(withSlash(programFolder)) {
    // No lock folder given: the lock goes in the user's runtime location, which mkpath then
    // creates if it is missing.
    if (lockFolder.empty()) {
        lockFolder =
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    }
    QDir().mkpath(QString::fromStdString(lockFolder));
    lock_ = std::make_unique<QLockFile>(QString::fromStdString(withSlash(lockFolder)) +
                                        QStringLiteral("tessarn.lock"));
    lock_->setStaleLockTime(0); // stale only when its process is gone
}

WindowStartup::~WindowStartup() {
    // Each object goes before those it was built on: the setup dialog uses the window's clone
    // commands, the master and the serial form; the window uses the document and the form; the
    // form uses the document; the document uses the master.
    setup_.reset();
    window_.reset();
    com_.reset();
    document_.reset();
    master_.reset();
}

bool WindowStartup::TakeInstanceLock() {
    // A timeout of zero tries once and returns at once instead of waiting for the other instance.
    return lock_->tryLock(0);
}

bool WindowStartup::Run() {
    if (!TakeInstanceLock()) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             "Cannot execute Tessarn repeatedly.\r\nTessarn is already executing.");
        return false;
    }
    // The master comes first because the document is built on it, and the serial form on the
    // document.
    master_ = std::make_unique<clsRig_Master>();
    document_ = std::make_unique<TessarnDocument>(*master_);
    com_ = std::make_unique<frmCom>(*document_);
    if (!options_.devicePath.empty()) {
        com_->setDevicePath(1, options_.devicePath);
    }
    com_->Reset();

    // The default profile location is worked out from the program folder.
    profilePath_ = options_.profilePath.empty()
                       ? ProfileLocation::DefaultProfilePath(programFolder_)
                       : options_.profilePath;
    com_->setProfilePath(profilePath_);
    // The profile is read once: every key of start-up comes from one copy of the file.
    com_->profile().BeginBatch();
    AppStartup::Start(*master_, com_->profile(), options_.bandPlan);
    // Start has read the profile by now, so its file problem is known.
    WarnOfUnusableProfile();
    window_ = std::make_unique<frmMain>(*document_, *com_, dialogs_);
    window_->setHelpFile(InstallLayout::HelpFile(programFolder_));
    // False: AppStartup::Start has loaded the model, so the window reads only its own keys and
    // keeps the records its constructor built.
    window_->loadData(com_->profile(), false);
    static_cast<void>(com_->profile().EndBatch()); // writes only what start-up changed
    if (!options_.openPath.empty()) {
        // After loadData, so the window's settings from the profile are in place when the file
        // loads.
        OpenFileOfCommandLine();
    }
    if (!options_.devicePath.empty()) {
        // After loadData, so port 1 replaces the port number read from the profile.
        window_->setComPortNo(1);
    }
    // Closing the window runs AllOver with a saver that writes the window's settings into the
    // profile; the result is discarded.
    window_->setShutdownHandler([this] {
        (void)com_->AllOver(
            [this](clsZazProfileIO& profile) { return window_->saveData(profile); });
    });

    // When the setup dialog comes first, the service option is not applied here and the main
    // window is not shown yet.
    if (options_.setupSwitch || master_->MatrixObj().MtxVerNo() == kNoVersion) {
        if (ShowSetupDialog()) {
            return true;
        }
    } else if (options_.serviceAdjustMode) {
        master_->setAdjustOn(true); // offers Go Adjust Mode; the clone service unlocks it
    }
    ShowMainWindow();
    return true;
}

// A profile that cannot be one is left as it is; the program runs on the defaults.
void WindowStartup::WarnOfUnusableProfile() {
    // An empty problem means the profile is usable and nothing is shown.
    const std::string problem = com_->profile().FileProblem();
    if (!problem.empty()) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             problem +
                                 " Tessarn starts with its default settings and does not "
                                 "change the file.\r\n\r\n" +
                                 profilePath_);
    }
}

// The initial setup dialog, shown non-modal; the main window comes up when it closes.
bool WindowStartup::ShowSetupDialog() {
    // Built from the window's clone commands and clone window, so the window must already exist.
    setup_ = std::make_unique<frmSetup>(window_->cloneCommands(), window_->cloneWindow(), *master_,
                                        *com_);
    setup_->show();
    setup_->PlaceOnScreen();
    // Always true: the main window waits for the dialog to close.
    return true;
}

// Opened by its absolute path, so that the recent files name it wherever the next start is.
// A failed load has told the user why and leaves the new document in place.
void WindowStartup::OpenFileOfCommandLine() {
    std::error_code error;
    // The error_code form does not throw; when it fails, the path is kept exactly as given.
    std::filesystem::path path = std::filesystem::absolute(options_.openPath, error);
    if (error) {
        path = options_.openPath;
    }
    // Dot segments are removed, so "./a/../b.kln" opens as "<current folder>/b.kln" with "b.kln"
    // as its title.
    window_->fileCommands().FileLoad(path.lexically_normal().string(), path.filename().string());
}

void WindowStartup::ShowMainWindow() {
    window_->show();
}
