// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "settings/SettingsScript.h"

#include <ostream>

namespace {

// Prints two lines per setting: LABEL=VALUE as an assignment would take it, then the property name
// and the values it accepts, indented.
void PrintList(const SettingsScript& script, std::ostream& out) {
    for (const SettingsScript::Row& row : script.List()) {
        out << row.label << "=" << row.value << "\n";
        out << "    " << row.property << ": " << row.accepts << "\n";
    }
}

} // namespace

// The verb's help text, with the options every verb shares appended.
std::string SettingsCommand::Usage() {
    return "Usage: tessarn-cli settings IN.kln -o OUT.kln [options] \"LABEL=VALUE\" ...\n"
           "       tessarn-cli settings IN.kln --list [options]\n\n"
           "Sets values of the Setting and DTMF Autodial dialogs as their OK does and saves the\n"
           "result; IN is never changed.\n"
           "  LABEL  a label of the Setting dialog (\"Scan Resume\", \"Memory Scan\", \"Opening\n"
           "         Message\", \"Comment\", ...) or of the DTMF dialog (\"Channel Selection\",\n"
           "         \"Speed\", \"D0\" ... \"D9\"), or the setting's property name "
           "(\"ScanResume_Pure\",\n"
           "         \"OpeningMessage_Pure\" for the opening message's check box); case does not\n"
           "         matter\n"
           "  VALUE  a text the dialog's list shows (case and spaces do not matter: \"5sec\"),\n"
           "         ON or OFF for a check box, the text for a text box, up to 16 digits with\n"
           "         * and # for D0-D9\n"
           "A label the band plan's version does not show, an unknown label or a value the\n"
           "setting does not take ends with exit status 4 and nothing written.\n\n"
           "  -o, --output FILE   the file to write (replaced only once completely written;\n"
           "                      \"-\": standard output). IN may be \"-\" for standard input.\n"
           "  --list              print every label with its current value (as LABEL=VALUE) and\n"
           "                      the values it takes\n" +
           CliOptions::CommonOptionsHelp();
}

int SettingsCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    CliOptions options;
    if (const auto ended = options.ParseForVerb(
            args, {.output = true, .json = false, .settingsList = true}, Usage(), out, err)) {
        return *ended;
    }
    if (options.Positional().empty()) {
        return CliExit::UsageError(err, "settings needs the file to read", Usage());
    }
    const std::vector<std::string>& words = options.Positional();
    // The first positional is the input file; every further word is an assignment.
    const bool assigns = words.size() > 1; // LABEL=VALUE words follow the file
    // --list only prints, so an output file or assignments with it are a usage error.
    if (options.ListSettings() && (options.Output() || assigns)) {
        return CliExit::UsageError(err, "--list takes neither -o nor LABEL=VALUE", Usage());
    }
    // Without --list, the result must go somewhere, so -o is required.
    if (!options.ListSettings() && !options.Output()) {
        return CliExit::UsageError(err, "settings needs the file to write (-o OUT.kln)", Usage());
    }
    const std::string& input = options.Positional().front();
    CliSession session(options);
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    clsRig_Master& master = session.Master();
    // Both forms are filled from the loaded document before any assignment. Settings not named on
    // the command line therefore keep the file's values when the forms are applied.
    CommonSettingsForm common = CommonSettingsForm::ForBandPlan(master.MatrixObj());
    common.Load(master.CommonObj());
    DtmfForm dtmf;
    dtmf.Load(master.DTMFObj());
    SettingsScript script(common, dtmf);
    if (options.ListSettings()) {
        PrintList(script, out);
        return CliExit::kOk;
    }
    // Assignments are taken in command-line order. The first one refused prints its error and
    // returns kRefused before the document is changed or anything is written.
    for (auto assignment = words.begin() + 1; assignment != words.end(); ++assignment) {
        if (!script.Assign(*assignment)) {
            err << CliExit::kProgramName << ": " << script.error() << "\n";
            return CliExit::kRefused;
        }
    }
    // Only a form that received an assignment is applied, so the other record stays as loaded. The
    // edit always reports success, and its result is ignored. With no assignments nothing is
    // applied, and the file is saved as loaded.
    static_cast<void>(session.Document().Change("Setting", [&](clsRig_Master& edited) {
        if (script.CommonAssigned()) {
            common.Apply(edited.CommonObj());
        }
        if (script.DtmfAssigned()) {
            dtmf.Apply(edited.DTMFObj());
        }
        return true;
    }));
    // The output is written only after every assignment has been accepted.
    if (!session.SaveOutput(*options.Output(), out, err)) {
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
