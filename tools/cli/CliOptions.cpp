// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliOptions.h"

#include "CliSession.h"
#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"
#include "base/ShownText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>

namespace {

// One band-plan option: its name, the highest value it takes, the BandPlanOptions field it sets
// through a pointer to member, and its help line.
struct BandPlanOption {
    const char* name;
    std::int16_t maximum;
    std::optional<std::int16_t> BandPlanOptions::*member;
    const char* help;
};

// This one table drives parsing, the help text and BandPlanSource, so a new entry appears in all
// three.
constexpr std::array<BandPlanOption, 5> kBandPlanOptions{{
    {"--radio-version", 15, &BandPlanOptions::MtxVerNo,
     "  --radio-version N   radio version 0-15 (15: not known)\n"},
    {"--exp", 1, &BandPlanOptions::MtxExpOn, "  --exp 0|1           expanded receive ranges\n"},
    {"--cellular-ng", 1, &BandPlanOptions::MtxCellularNg,
     "  --cellular-ng 0|1   cellular band blocked\n"},
    {"--tx-inh50", 1, &BandPlanOptions::MtxTxInh50,
     "  --tx-inh50 0|1      50 MHz band not present\n"},
    {"--tx-inh220", 1, &BandPlanOptions::MtxTxInh220,
     "  --tx-inh220 0|1     220 MHz band not present\n"},
}};

// The highest memory channel --at accepts; the --at error message spells out the same range, 0 to
// 499.
constexpr std::int16_t kLastMemoryChannel = 499;

// Plain decimal digits only, within 0 … maximum.
std::optional<std::int16_t> SmallNumber(const std::string& text, std::int16_t maximum) {
    int value = 0;
    const char* last = text.data() + text.size();
    // Examples with maximum 15: "7" gives 7, "16" is over the maximum, "12x" stops before the end,
    // and "" leaves error set. "-1" is refused by the front check even though from_chars would
    // read it, and a value too large for int gives result_out_of_range.
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != last ||
        value > maximum) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace

// The help lists the band-plan lines in table order, then the options under Other.
std::string CliOptions::CommonOptionsHelp() {
    std::string text =
        "Band plan (default: the one stored in the profile, version 15 when none):\n";
    for (const BandPlanOption& option : kBandPlanOptions) {
        text += option.help;
    }
    text += "Other:\n"
            "  --profile FILE      read the band plan from this profile file\n"
            "  --help              show this help\n";
    return text;
}

// Each band-plan option given is named; the profile is added only when at least one of the five
// was not given. With only --radio-version: "--radio-version and the profile /p/Tesrna.ini".
std::string CliOptions::BandPlanSource() const {
    std::vector<std::string> given;
    for (const BandPlanOption& option : kBandPlanOptions) {
        if (bandPlan_.*option.member) {
            given.emplace_back(option.name);
        }
    }
    if (given.size() < kBandPlanOptions.size()) {
        given.push_back("the profile " +
                        ShownText::Path(profile_.value_or(CliSession::DefaultProfilePath())));
    }
    std::string text;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // The first item gets no separator, the last gets " and ", and the others get ", ": three
        // items become "a, b and c".
        text += (i == 0 ? "" : i + 1 == given.size() ? " and " : ", ") + given[i];
    }
    return text;
}

bool CliOptions::Fail(const std::string& message) {
    error_ = message;
    return false;
}

bool CliOptions::TakeValue(const std::string& name, const std::optional<std::string>& inlineValue,
                           const std::vector<std::string>& args, std::size_t& index,
                           std::string& value) {
    // An inline value is used as is, even when empty: "--list=" gives "".
    if (inlineValue) {
        value = *inlineValue;
        return true;
    }
    // The next argument is taken whatever it looks like, even "--json". Advancing index makes the
    // outer loop skip it.
    if (index + 1 >= args.size()) {
        return Fail("option " + ShownText::Escaped(name) + " needs a value");
    }
    value = args[++index];
    return true;
}

CliOptions::Step CliOptions::ParseBandPlanOption(const std::string& name,
                                                 const std::optional<std::string>& inlineValue,
                                                 const std::vector<std::string>& args,
                                                 std::size_t& index) {
    // Band-plan options are accepted by every verb, whatever accepted says.
    for (const BandPlanOption& option : kBandPlanOptions) {
        if (name != option.name) {
            continue;
        }
        std::string value;
        if (!TakeValue(name, inlineValue, args, index, value)) {
            return Step::Failed;
        }
        const std::optional<std::int16_t> number = SmallNumber(value, option.maximum);
        if (!number) {
            // Example: "--exp 2" fails with "option --exp takes a number from 0 to 1", followed by
            // the quoted value.
            Fail("option " + name + " takes a number from 0 to " + std::to_string(option.maximum) +
                 ", not " + ShownText::Quoted(value));
            return Step::Failed;
        }
        // When an option is repeated, the last value given wins.
        bandPlan_.*option.member = number;
        return Step::Consumed;
    }
    return Step::Unknown;
}

CliOptions::Step CliOptions::ParseCsvOption(const std::string& name,
                                            const std::optional<std::string>& inlineValue,
                                            const std::vector<std::string>& args,
                                            std::size_t& index, const CliOptionSet& accepted) {
    // --list takes a value here only for a verb that accepts CSV export. This check runs before
    // ParseOption's value-less settings --list, so a verb accepting both would read --list as
    // taking a value.
    const bool isList = accepted.csvExport && name == "--list";
    const bool isAt = accepted.csvImport && name == "--at";
    if (isList || isAt) {
        std::string value;
        if (!TakeValue(name, inlineValue, args, index, value)) {
            return Step::Failed;
        }
        if (isList) {
            list_ = value;
            return Step::Consumed;
        }
        // at_ is set even when the number is bad, in which case it is left empty.
        at_ = SmallNumber(value, kLastMemoryChannel);
        if (!at_) {
            Fail("option --at takes a memory channel from 0 to 499, not " +
                 ShownText::Quoted(value));
            return Step::Failed;
        }
        return Step::Consumed;
    }
    bool* flag = nullptr;
    if (accepted.csvExport && name == "--with-banks") {
        flag = &withBanks_;
    } else if (accepted.csvImport && name == "--append") {
        flag = &append_;
    } else if (accepted.csvImport && name == "--skip-bad") {
        flag = &skipBad_;
    } else if (accepted.csvImport && name == "--off-as-simplex") {
        flag = &offAsSimplex_;
    } else {
        return Step::Unknown;
    }
    // A flag given with '=' fails: "--append=1" is refused.
    if (inlineValue) {
        Fail("option " + ShownText::Escaped(name) + " takes no value");
        return Step::Failed;
    }
    *flag = true;
    return Step::Consumed;
}

CliOptions::Step CliOptions::ParseOption(const std::string& name,
                                         const std::optional<std::string>& inlineValue,
                                         const std::vector<std::string>& args, std::size_t& index,
                                         const CliOptionSet& accepted) {
    // Options are tried in a fixed order: band plan, CSV, output and profile, sections, then the
    // flags.
    const Step bandPlanStep = ParseBandPlanOption(name, inlineValue, args, index);
    if (bandPlanStep != Step::Unknown) {
        return bandPlanStep;
    }
    const Step csvStep = ParseCsvOption(name, inlineValue, args, index, accepted);
    if (csvStep != Step::Unknown) {
        return csvStep;
    }
    // -o and --output count only for verbs that accept output; --profile is always accepted.
    const bool isOutput = accepted.output && (name == "-o" || name == "--output");
    if (isOutput || name == "--profile") {
        std::string value;
        if (!TakeValue(name, inlineValue, args, index, value)) {
            return Step::Failed;
        }
        // An empty value is refused for both. "-" is refused for --profile but accepted for the
        // output.
        if (value.empty() || (!isOutput && value == "-")) {
            Fail("option " + ShownText::Escaped(name) + " needs a file name");
            return Step::Failed;
        }
        (isOutput ? output_ : profile_) = value;
        return Step::Consumed;
    }
    if (accepted.sections && name == "--sections") {
        std::string value;
        if (!TakeValue(name, inlineValue, args, index, value)) {
            return Step::Failed;
        }
        sections_ = value;
        return Step::Consumed;
    }
    bool* flag = nullptr;
    // --help and -h are accepted by every verb.
    if (name == "--help" || name == "-h") {
        flag = &help_;
    } else if (accepted.json && name == "--json") {
        flag = &json_;
    } else if (accepted.settingsList && name == "--list") {
        flag = &listSettings_;
    } else if (accepted.backup && name == "--no-backup") {
        flag = &noBackup_;
    } else if (accepted.verify && name == "--verify") {
        flag = &verify_;
    } else if (accepted.allowDropped && name == "--allow-dropped") {
        flag = &allowDropped_;
    } else {
        return Step::Unknown;
    }
    if (inlineValue) {
        Fail("option " + ShownText::Escaped(name) + " takes no value");
        return Step::Failed;
    }
    *flag = true;
    return Step::Consumed;
}

bool CliOptions::Parse(const std::vector<std::string>& args, const CliOptionSet& accepted) {
    positional_.reserve(args.size()); // at once: a long list is not copied while it grows
    bool optionsEnded = false;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        // These count as positional: anything after "--", anything shorter than two characters (so
        // "-" alone and "" are file names), and anything not starting with '-'.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            positional_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        const std::size_t equals = arg.find('=');
        // Only long options are split at '=': "--at=5" gives name "--at" and value "5". "-o=x"
        // stays whole, as the name "-o=x", and is reported as unknown.
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        // index is passed by reference so a separate value argument is consumed along with its
        // option.
        switch (ParseOption(name, inlineValue, args, index, accepted)) {
        case Step::Consumed:
            break;
        case Step::Failed:
            return false;
        case Step::Unknown:
            // An option the verb does not accept also lands here, and is reported as unknown.
            return Fail("unknown option " + ShownText::Escaped(name));
        }
    }
    return true;
}

std::optional<int> CliOptions::ParseForVerb(const std::vector<std::string>& args,
                                            const CliOptionSet& accepted, const std::string& usage,
                                            std::ostream& out, std::ostream& err, int helpStatus,
                                            int fileErrorStatus) {
    // Help is looked at only after a clean parse, so "--help --bogus" gets the usage error, not
    // the help.
    if (!Parse(args, accepted)) {
        return CliExit::UsageError(err, error_, usage);
    }
    if (help_) {
        out << usage;
        return helpStatus;
    }
    // The profile is checked only after --help is handled, so help works even with an unusable
    // profile.
    return RefuseUnusableProfile(err, fileErrorStatus);
}

std::optional<int> CliOptions::RefuseUnusableProfile(std::ostream& err, int status) const {
    // Without --profile, the same default path as CliSession is used.
    const std::string path = profile_.value_or(CliSession::DefaultProfilePath());
    clsZazProfileIO profile;
    AppStartup::PrepareProfile(profile, path);
    const std::string problem = profile.FileProblem();
    // An empty problem means the profile can be used, and the verb goes on.
    if (problem.empty()) {
        return std::nullopt;
    }
    err << CliExit::kProgramName << ": " << ShownText::Path(path) << ": " << problem << "\n";
    return status;
}
