// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCommand.h"

#include "CliExit.h"
#include "CliOptions.h"
#include "CliSession.h"
#include "base/ShownText.h"
#include "edit/EditScript.h"
#include "image/clsZazEeprom.h"
#include "model/ListNames.h"

#include <optional>
#include <ostream>

std::string EditCommand::Usage() {
    return "Usage: tessarn-cli edit IN.kln -o OUT.kln [options] OP [OP ...]\n\n"
           "Runs the Edit menu's commands on a clone data file, in the order given, as the\n"
           "window would run them on those rows, and saves the result. Each OP is one argument:\n\n"
           "  \"edit NODE ROW [FIELD=VALUE ...]\"  Edit Memory, then OK with these fields changed\n"
           "  \"copy NODE ROWS\"    the rows' channels into the clipboard, in order\n"
           "  \"paste NODE ROW\"    the clipboard's channels from ROW down\n"
           "  \"clear NODE ROWS\"  \"delete NODE ROWS\"  \"insert NODE ROW\"\n"
           "  \"set NODE ROWS FIELD=VALUE ...\"  the fields of every selected channel in use\n"
           "  \"move NODE ROWS up|down\"  one place, a run of rows as one block\n"
           "  \"sort NODE freq|name|tone [ROWS]\"  the rows (one row: the run of channels in\n"
           "         use around it; none: the whole list), blank rows last\n"
           "  \"unbank NODE ROWS\"  in a bank list: the channels leave the bank, keeping the "
           "rest\n\n"
           "  NODE   the tree index 2-32, or a list name in any letter case (mem-0 ... mem-4\n"
           "         are channels 0-99 ... 400-499):\n"
           "         " +
           ListNames::Summary() +
           "\n"
           "  ROW    the grid row of that node, counted from 0\n"
           "  ROWS   a ROW, a range \"3-7\" or a list of both \"1,3,5-7\", in one word: a\n"
           "         second ROWS word is refused (sort 0-9,20-29 sorts those rows together;\n"
           "         sort each range in an OP of its own to keep them apart)\n"
           "  FIELD  freq, dup, offset, name, ts, tone, rpt, ctcss, dtcs, polarity, bank,\n"
           "         bankch, selectch, mode, skip (set takes dup, offset, ts, tone, rpt, ctcss,\n"
           "         dtcs, polarity, bank, mode, skip); VALUE is what the dialog's box holds or\n"
           "         its list shows (\"145.5\", \"+Dup\", \"TSQL\", \"88.5\", \"023\", "
           "\"BOTH N\",\n"
           "         \"A\", \"OFF\", \"12\", \"WFM\", \"Memory\"). \"freq=\" empties a "
           "channel that\n"
           "         may be cleared. Fields not named keep what the dialog shows when it opens.\n"
           "         A value runs to the next FIELD=, its spaces as typed (\"name=A  B\").\n\n"
           "freq and offset take megahertz with \".\" or \",\" as the decimal separator, at most\n"
           "999.990 (offset 159.995); bankch and selectch take the leading digits as the\n"
           "dialog does (\"1234\" is 234) and say on stderr what a text that is not plain\n"
           "digits in range was read as. A set puts a channel into a bank at its own slot\n"
           "number when that is free there, otherwise at the bank's lowest free slot.\n\n"
           "Paste overwrites channels in use without asking; copied rows below the end of the\n"
           "list are left out, and stderr says how many. A set leaves a blank row, and a\n"
           "channel that does not take the value (not offered, or changed by the channel's\n"
           "repair), as it was and names it on stderr. A command the Edit menu has disabled\n"
           "on those rows (a move past the end of the list included), a field the dialog lacks\n"
           "for that list, a value no entry of the list shows, a frequency or offset that is\n"
           "not such a number, a refused edit and a refused insert end with exit status 4 and\n"
           "the reason on stderr; then nothing is written. So does a set that changes no\n"
           "channel and leaves rows as they were, unless another OP of the call changed\n"
           "something (the call's result decides).\n"
           "IN is never changed.\n\n"
           "  -o, --output FILE   the file to write (replaced only once completely written;\n"
           "                      \"-\": standard output). IN may be \"-\" for standard input.\n" +
           CliOptions::CommonOptionsHelp();
}

int EditCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options;
    if (const auto ended =
            options.ParseForVerb(args, {.output = true, .json = false}, Usage(), out, err)) {
        return *ended;
    }
    // The first positional is IN and every later one is an OP. So at least two are needed.
    if (options.Positional().size() < 2) {
        return CliExit::UsageError(err, "edit needs the file to read and at least one OP", Usage());
    }
    // -o is checked only after the positionals, so a missing OP is reported first.
    if (!options.Output()) {
        return CliExit::UsageError(err, "edit needs the file to write (-o OUT.kln)", Usage());
    }
    const std::string& input = options.Positional().front();
    CliSession session(options);
    if (!session.LoadInput(input, err)) {
        return CliExit::kFileError;
    }
    // A copy of the image as loaded, taken before any OP runs. Being a value and not a reference,
    // later edits leave it alone. The final refusal check compares against it.
    const clsZazEeprom loaded = session.Master().Radio().eepImage;
    // The first set that changed nothing: it refuses the call only when the call as a whole
    // changed nothing.
    std::optional<std::string> unchangedSet;
    // One EditScript serves every OP in turn, so any state it keeps between runs lasts for the
    // whole call.
    EditScript script;
    // OPs run strictly in argument order, each inside its own Change.
    for (auto op = options.Positional().begin() + 1; op != options.Positional().end(); ++op) {
        EditScript::Result result;
        // The undo label is never shown here; the operation's word keeps the history small.
        static_cast<void>(session.Document().Change("edit", [&](clsRig_Master& master) {
            result = script.Run(master, *op);
            return result.outcome == EditScript::Outcome::Done;
        }));
        const std::string shown = ShownText::Quoted(*op);
        // A malformed OP is a usage error. Earlier OPs' changes are lost with the session because
        // nothing has been saved yet.
        if (result.outcome == EditScript::Outcome::BadLine) {
            return CliExit::UsageError(err, shown + ": " + result.message, Usage());
        }
        // Notes are printed before the refusal check, so a refused OP still shows what it noted.
        // Each line is prefixed with the program name and the quoted OP.
        for (const std::string& note : result.notes) {
            err << CliExit::kProgramName << ": " << shown << ": " << note << "\n";
        }
        // Any refused OP ends the call with kRefused and writes nothing, even if earlier OPs
        // succeeded.
        if (result.outcome == EditScript::Outcome::Refused) {
            err << CliExit::kProgramName << ": " << shown << ": " << result.message << "\n";
            return CliExit::kRefused;
        }
        // Only the first set that changed nothing is remembered. It is named if the call ends up
        // refused.
        if (result.changedNothing && !unchangedSet) {
            unchangedSet = shown;
        }
    }
    // The refusal needs both a set that changed nothing and a final image byte-for-byte equal to
    // the loaded one. For example, "set mem-0 3 skip=OFF" that changes nothing followed by a
    // "clear" that empties a channel leaves a different image, so the file is saved. A move up
    // followed by a move down back to the same place, plus such a set, restores the image and is
    // refused.
    if (unchangedSet && session.Master().Radio().eepImage.IsSameAs(loaded)) {
        err << CliExit::kProgramName << ": " << *unchangedSet << ": "
            << EditScript::kNoChannelChanged << "\n";
        return CliExit::kRefused;
    }
    // Saving happens only after every OP has run and the no-change check has passed.
    if (!session.SaveOutput(*options.Output(), out, err)) {
        return CliExit::kFileError;
    }
    return CliExit::kOk;
}
