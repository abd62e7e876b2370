// SPDX-License-Identifier: GPL-3.0-or-later
// dravian-sim: a simulated Dravian on a pseudo-terminal, for tests and for trying the program
// without a radio. See --help.
#include "base/ShownText.h"
#include "fileio/SafeFileWriter.h"
#include "platform/LinuxSchedulingSystem.h"
#include "platform/RealtimeRaise.h"
#include "platform/ShortTimeSlice.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimEventLoop.h"
#include "sim/SimImageFile.h"
#include "sim/SimOptions.h"
#include "sim/SimRadio.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Complain(const std::string& text) {
    std::cerr << "dravian-sim: " << text << '\n';
}

// Blocks the stop signals and returns a descriptor that becomes readable when one arrives;
// the radio also stops when the process that started it ends.
int StopSignalFd(pid_t startedBy) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    if (sigprocmask(SIG_BLOCK, &stopSignals, nullptr) != 0) {
        return -1;
    }
    std::signal(SIGPIPE, SIG_IGN);
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != startedBy) {
        // The parent may have gone before the request took effect.
        raise(SIGTERM);
    }
    return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

bool MakeImage(const SimOptions& options, clsZazEeprom& image) {
    if (options.imagePath.empty()) {
        image = SimImageFile::FactoryImage(options);
        return true;
    }
    std::string error;
    if (SimImageFile::Load(options.imagePath, image, error) != 0) {
        Complain(error);
        return false;
    }
    return true;
}

void ConnectHandlers(const SimOptions& options, SimRadio& radio) {
    if (options.verbose) {
        radio.setNoteHandler([](const std::string& note) { Complain(note); });
    }
    if (!options.saveReceivedPath.empty()) {
        radio.setWriteHandler([path = options.saveReceivedPath](const clsZazEeprom& image) {
            std::string error;
            if (SimImageFile::Save(path, image, error) != 0) {
                Complain(error);
                return false;
            }
            return true;
        });
    }
}

// The file first, so that whoever has read the line on stdout finds the file complete.
bool AnnouncePath(const SimOptions& options, const std::string& path) {
    if (!options.ptyFile.empty() && !SafeFileWriter().Write(options.ptyFile, path + "\n").ok()) {
        Complain("cannot write " + ShownText::Path(options.ptyFile));
        return false;
    }
    std::cout << path << std::endl;
    return true;
}

// How late the paced runs ended and how long the program took to answer them, in total,
// whether the loop ran real-time, and when the program's first byte came and the last byte to
// it went (steady clock), for benchmarks that time a program against the line.
void WriteTiming(const std::string& path, const SimEventLoop& loop, bool realtime) {
    char line[256];
    std::snprintf(
        line, sizeof line,
        "runs=%lld late_ms=%.3f answered=%lld answer_ms=%.3f realtime=%d "
        "first_in_ns=%lld last_out_ns=%lld\n",
        static_cast<long long>(loop.pacedRuns()), static_cast<double>(loop.lateNanos()) / 1e6,
        static_cast<long long>(loop.answeredRuns()), static_cast<double>(loop.answerNanos()) / 1e6,
        realtime ? 1 : 0, static_cast<long long>(loop.firstInAt()),
        static_cast<long long>(loop.lastOutAt()));
    if (!SafeFileWriter().Write(path, line).ok()) {
        Complain("cannot write " + ShownText::Path(path));
    }
}

} // namespace

int main(int argc, char** argv) {
    const pid_t startedBy = getppid();
    SimOptions options;
    std::string error;
    const std::int16_t parsed =
        SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error);
    for (const std::string& note : options.notes) {
        Complain(note);
    }
    if (parsed != SimOptions::kOk) {
        Complain(error + " (see --help)");
        return kExitUsage;
    }
    if (options.help) {
        std::cout << SimOptions::HelpText();
        return kExitOk;
    }
    if (options.showVersion) {
        std::cout << "dravian-sim " << TESSARN_VERSION << "\n";
        return kExitOk;
    }

    const int signalFd = StopSignalFd(startedBy);
    if (signalFd < 0) {
        Complain("cannot set up the stop signals");
        return kExitFailure;
    }
    clsZazEeprom image;
    if (!MakeImage(options, image)) {
        return kExitFailure;
    }
    SimRadio radio(options.identity, options.faults, image);
    ConnectHandlers(options, radio);

    PseudoTerminal pty;
    if (pty.Open() != PseudoTerminal::kOk) {
        Complain(pty.errorText());
        return kExitFailure;
    }
    if (!AnnouncePath(options, pty.slavePath())) {
        return kExitFailure;
    }

    SimEventLoop loop(pty, radio, signalFd,
                      {options.realtime, options.parentPid, options.idleTimeoutMs, options.paceBaud,
                       options.usbAdapter ? options.adapterLatencyMs : 0,
                       options.adapterBufferBytes});
    // A line's bytes are never late: while the output is paced, the loop asks for short time
    // slices and, where the system allows, real-time scheduling, so that other busy programs
    // delay its wake-ups as little as possible.
    ShortTimeSlice slice;
    LinuxSchedulingSystem scheduling;
    RealtimeRaise realtime(scheduling, nullptr);
    if (options.realtime || options.paceBaud > 0) {
        static_cast<void>(slice.Apply());
        static_cast<void>(realtime.Raise());
        if (options.verbose) {
            Complain("paced output: " + realtime.Describe());
        }
    }
    const std::int16_t result = loop.Run();
    realtime.Restore();
    const bool ranRealtime =
        realtime.choice() != RealtimeRaise::Choice::AsBefore && !realtime.DroppedBack();
    if (!options.ptyFile.empty()) {
        std::remove(options.ptyFile.c_str());
    }
    if (!options.timingFile.empty()) {
        WriteTiming(options.timingFile, loop, ranRealtime);
    }
    close(signalFd);
    if (result != SimEventLoop::kStopped) {
        Complain(loop.errorText());
        return kExitFailure;
    }
    if (options.verbose) {
        Complain("stopped: " + loop.stopReason());
    }
    return kExitOk;
}
