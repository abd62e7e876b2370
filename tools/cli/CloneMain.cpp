// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli-clone: the verbs of tessarn-cli that need Qt: the clone verbs (setup, info, read,
// write) with Qt's event loop and serial port, and the PDF form of "print" with its painter.
// tessarn-cli starts it in its own place for these verbs.
#include "CliExit.h"
#include "CliInterrupt.h"
#include "CliStdio.h"
#include "CliVerb.h"
#include "CloneVerbHelp.h"
#include "InfoCommand.h"
#include "PdfPrintCommand.h"
#include "ReadCommand.h"
#include "SetupCommand.h"
#include "WriteCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

const std::array<CliVerb, 4> kCloneVerbs{{
    {"setup", "", &SetupCommand::Usage, &SetupCommand::Run},
    {"info", "", &InfoCommand::Usage, &InfoCommand::Run},
    {"read", "", &ReadCommand::Usage, &ReadCommand::Run},
    {"write", "", &WriteCommand::Usage, &WriteCommand::Run},
}};

// "print" with a PDF: the renderer needs fonts, hence a GUI application, but no screen.
int RunPdfPrint(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    return CliStdio::FinalStatus(
        PdfPrintCommand::Run(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr),
        std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    // As in tessarn-cli: a closed pipe is an output error with its own exit status.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 1 && std::string(argv[1]) == "print") {
        return RunPdfPrint(argc, argv);
    }
    // Bytes arrive one at a time at the wire rate and each wakes the event loop: Qt's own
    // event dispatcher costs less per wakeup than the GLib one.
    qputenv("QT_NO_GLIB", "1");
    // Qt sees only the program name: the verb's arguments are ours alone.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    CliInterrupt::Install();
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const CliVerb& verb : kCloneVerbs) {
        if (!args.empty() && args.front() == verb.name) {
            return CliStdio::FinalStatus(
                verb.run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                         std::cerr),
                std::cout, std::cerr);
        }
    }
    std::cerr << CliExit::kProgramName << ": the clone program runs setup, info, read or write\n";
    return CliExit::kUsage;
}
