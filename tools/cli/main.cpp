// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli: makes, inspects and converts clone data files without the window.
// main only finds the verb and hands the remaining arguments to it.
#include "CliExit.h"
#include "CliStdio.h"
#include "CliVerb.h"
#include "CloneVerbHelp.h"
#include "CloneVerbLauncher.h"
#include "DiffCommand.h"
#include "DumpCommand.h"
#include "EditCommand.h"
#include "ExportCsvCommand.h"
#include "ImportCsvCommand.h"
#include "NewCommand.h"
#include "NormalizeCommand.h"
#include "PrintCommand.h"
#include "SettingsCommand.h"
#include "base/ShownText.h"

#include <array>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Further verbs are added here, one line each.
const std::array<CliVerb, 13> kVerbs{{
    {"new", "make the factory image of a band plan and save it", &NewCommand::Usage,
     &NewCommand::Run},
    {"dump", "print every channel list and setting of a clone data file", &DumpCommand::Usage,
     &DumpCommand::Run},
    {"diff", "list what differs between two clone data files", &DiffCommand::Usage,
     &DiffCommand::Run},
    {"normalize", "load a clone data file and save it again as the program writes it",
     &NormalizeCommand::Usage, &NormalizeCommand::Run},
    {"export-csv", "write the channels of one list as CSV", &ExportCsvCommand::Usage,
     &ExportCsvCommand::Run},
    {"import-csv", "store the rows of a channel CSV file into memory channels",
     &ImportCsvCommand::Usage, &ImportCsvCommand::Run},
    {"print", "write the print-out of a clone data file as PDF, text or HTML", &PrintCommand::Usage,
     &PrintCommand::Run},
    {"edit", "change channels as the Edit menu does and save the result", &EditCommand::Usage,
     &EditCommand::Run},
    {"settings", "set the set-mode and DTMF settings of a clone data file by their labels",
     &SettingsCommand::Usage, &SettingsCommand::Run},
    {"setup", "learn the radio's version and options and store them in the profile",
     &CloneVerbHelp::Setup, &CloneVerbLauncher::RunSetup},
    {"info", "show the radio's model and comment", &CloneVerbHelp::Info,
     &CloneVerbLauncher::RunInfo},
    {"read", "read the radio's memory image into a clone data file", &CloneVerbHelp::Read,
     &CloneVerbLauncher::RunRead},
    {"write", "write a clone data file to the radio", &CloneVerbHelp::Write,
     &CloneVerbLauncher::RunWrite},
}};

// Names are padded to 12 columns; longer names get one space. Example: "export-csv" has 10 letters
// and gets 2 spaces, so every summary starts in column 15.
std::string ToolUsage() {
    std::string text = std::string("Usage: ") + CliExit::kProgramName +
                       " <command> [options] [files]\n"
                       "       " +
                       CliExit::kProgramName + " --help | --version\n\nCommands:\n";
    for (const CliVerb& verb : kVerbs) {
        const std::string name = verb.name;
        text += "  " + name + std::string(name.size() < 12 ? 12 - name.size() : 1, ' ');
        text += std::string(verb.summary) + "\n";
    }
    text += "\n\"" + std::string(CliExit::kProgramName) +
            " <command> --help\" describes a command and its options.\n";
    return text;
}

// A linear search over the table; nullptr when no verb has that exact name.
const CliVerb* FindVerb(const std::string& name) {
    for (const CliVerb& verb : kVerbs) {
        if (name == verb.name) {
            return &verb;
        }
    }
    return nullptr;
}

// Takes the arguments over: the verb gets them without a copy, as an argument list may be
// megabytes long.
int Dispatch(std::vector<std::string> args) {
    // No arguments at all is a usage error that prints the tool's usage.
    if (args.empty()) {
        return CliExit::UsageError(std::cerr, "no command given", ToolUsage());
    }
    const std::string& first = args.front();
    // "--help <verb>" prints that verb's usage; with no second word, or an unknown one, the tool's
    // usage is printed. Both exit with kOk.
    if (first == "--help" || first == "-h" || first == "help") {
        const CliVerb* verb = args.size() > 1 ? FindVerb(args[1]) : nullptr;
        std::cout << (verb != nullptr ? verb->usage() : ToolUsage());
        return CliExit::kOk;
    }
    if (first == "--version") {
        std::cout << CliExit::kProgramName << " " << TESSARN_VERSION << "\n";
        return CliExit::kOk;
    }
    // Any other first word must be a verb name; options before the verb are not accepted.
    const CliVerb* verb = FindVerb(first);
    if (verb == nullptr) {
        return CliExit::UsageError(std::cerr, "unknown command " + ShownText::Quoted(first),
                                   ToolUsage());
    }
    // The verb name is removed so that the verb sees only its own arguments.
    args.erase(args.begin());
    return verb->run(args, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe is an output error like a full disk, reported with its own exit status.
    std::signal(SIGPIPE, SIG_IGN);
    // argv[0], the program path, is left out.
    const int status = Dispatch(std::vector<std::string>(argv + 1, argv + argc));
    // FinalStatus gets both streams as well as the verb's status, so an output error on either can
    // decide the exit status.
    return CliStdio::FinalStatus(status, std::cout, std::cerr);
}
