// tessarn-cli-clone: the clone verbs of tessarn-cli (setup, info, read, write), which need
// Qt's event loop and serial port. tessarn-cli starts it in its own place for these verbs.
#include "CliExit.h"
#include "CliVerb.h"
#include "CloneVerbHelp.h"
#include "InfoCommand.h"
#include "ReadCommand.h"
#include "SetupCommand.h"
#include "WriteCommand.h"

#include <QCoreApplication>

#include <array>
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

} // namespace

int main(int argc, char** argv) {
    // Bytes arrive one at a time at the wire rate and each wakes the event loop: Qt's own
    // event dispatcher costs less per wakeup than the GLib one.
    qputenv("QT_NO_GLIB", "1");
    // Qt sees only the program name: the verb's arguments are ours alone.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const CliVerb& verb : kCloneVerbs) {
        if (!args.empty() && args.front() == verb.name) {
            return verb.run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                            std::cerr);
        }
    }
    std::cerr << CliExit::kProgramName << ": the clone program runs setup, info, read or write\n";
    return CliExit::kUsage;
}
