// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloneTestRig.h"

#include "CloneDemoImage.h"

#include "app/AppStartup.h"
#include "model/RigModelChecks.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "platform/ClonePump.h"
#include "platform/SerialPortMap.h"
#include "ui/dialogs/frmCloneProgress.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <unistd.h>

// If a QApplication already exists, it is returned instead of a second one being created.
QApplication& CloneTestApp() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    // These are static because the QApplication keeps argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tessarn_clone_ui_tests";
    static char* argv[] = {name, nullptr};
    // The offscreen platform is set only when none was chosen, so a test that set QT_QPA_PLATFORM
    // beforehand, such as the one with a configured screen, keeps its own choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Polls done() between event-processing rounds of at most 10 ms each. The final call to done()
// lets a condition that became true just as the deadline passed still count.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    CloneTestApp();
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The caller's arguments come first. Pacing, the parent's pid and a 120 s idle timeout are always
// appended.
bool SimRadio::Start(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    // Paced like a fast wire: unpaced, the pseudo-terminal can hand over a whole receive
    // buffer in one read, which the serial link rightly takes for an overflow.
    all.insert(all.end(), {"--pace", std::to_string(kPaceBaud), "--parent-pid",
                           std::to_string(getpid()), "--idle-timeout", "120"});
    if (!process_.Start(DRAVIAN_SIM_PATH, all))
        return false;
    // The simulator's first output line is taken as its pseudo-terminal path. If it stays silent
    // for 5 s, or sends an empty line, the start fails.
    const std::optional<std::string> line = process_.ReadLine(std::chrono::milliseconds(5000));
    if (!line || line->empty())
        return false;
    pty_ = *line;
    return true;
}

// The master is started before frmCom and CloneCommands are built on the document. CloneCommands
// takes the form, the dialogs and the window.
CloneRig::CloneRig(std::int16_t version) {
    AppStartup::PrepareProfile(profile, TempPath("Tesrna.ini"));
    BandPlanOptions options;
    options.MtxVerNo = version;
    AppStartup::Start(master, profile, options);
    com = std::make_unique<frmCom>(document);
    com->setProfilePath(TempPath("Tesrna.ini"));
    commands = std::make_unique<CloneCommands>(document, *com, dialogs, window);
    commands->setBackupFolder(TempPath("backups"));
    document.setListener(&changes);
}

// Detaches the listener and ends the commands before the form, and both before any member is
// destroyed, while the window, dialogs and changes they refer to still exist.
CloneRig::~CloneRig() {
    document.setListener(nullptr);
    commands.reset();
    com.reset();
}

bool CloneRig::StartRadio(std::vector<std::string> args) {
    if (!radio.Start(args))
        return false;
    // The radio is on the window's port (COM1).
    com->portMap().setDevicePath(window.comPortNo, radio.pty());
    return true;
}

void ArmCloneWatchdog(QObject* context, bool* fired, int ms) {
    QTimer::singleShot(ms, context, [fired] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<frmCloneProgress*>(widget);
            if (progress != nullptr && progress->isVisible()) {
                *fired = true;
                progress->Terminate();
            }
        }
    });
}

// The commands are the context, so the watchdog is dropped once the commands are reset.
void CloneRig::ArmWatchdog(int ms) {
    ArmCloneWatchdog(commands.get(), &watchdogFired_, ms);
}

std::string CloneRig::TempPath(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
}

// Sets the version and makes the initial image before loading the file. A nonzero Load result
// means failure, and in that case image is not touched.
bool LoadImage(const std::string& path, std::int16_t version, clsZazEeprom& image) {
    TessarnDocument loader;
    loader.Master().MatrixObj().setMtxVerNo(version);
    loader.Master().Init_MakeInitial();
    if (loader.Load(path) != 0)
        return false;
    image.CopyFrom(loader.Master().Radio().eepImage);
    return true;
}

clsZazEeprom DemoImageAsRead() {
    clsZazEeprom image;
    // If the file cannot be loaded, an image of size 0 is returned.
    if (!LoadImage(TESSARN_DEMO_IMAGE, DemoImage::kVersion, image))
        image.seteeSize(0);
    return image;
}

clsZazEeprom PreparedForWrite(const clsZazEeprom& image, std::int16_t version) {
    clsRig_Master preparer;
    preparer.MatrixObj().setMtxVerNo(version);
    preparer.Init_MakeInitial();
    preparer.Radio().eepImage.CopyFrom(image);
    // The write check first sets the expanded-coverage bit to the radio's option (off here).
    constexpr std::int32_t kOptionByte = 0x2A9E;
    constexpr std::int16_t kExpandedBit = 2;
    (void)preparer.Radio().eepImage.WriteBit(kOptionByte, kExpandedBit, false);
    // The preparation runs on a private master of the given version, so the caller's image stays
    // unchanged and the result is a copy.
    RigModelChecks(preparer).FullCareEepToCloneWrite();
    clsZazEeprom prepared;
    prepared.CopyFrom(preparer.Radio().eepImage);
    return prepared;
}
