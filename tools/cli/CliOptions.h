// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CliExit.h"
#include "app/BandPlanOptions.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The options a verb accepts besides the band-plan options, --profile and --help, which every
// verb takes.
struct CliOptionSet {
    bool output = false;       // -o FILE / --output FILE
    bool json = false;         // --json
    bool csvExport = false;    // --list LIST, --with-banks
    bool csvImport = false;    // --at N, --append, --skip-bad, --off-as-simplex
    bool sections = false;     // --sections LIST
    bool settingsList = false; // --list (no value)
    bool backup = false;       // --no-backup
    bool verify = false;       // --verify
    bool allowDropped = false; // --allow-dropped
};

// The arguments that follow the verb. Options may stand before, between or after the file
// names; "--" ends the options. Values are given as "--name VALUE" or "--name=VALUE".
class CliOptions {
public:
    // False, with the reason in error(), on an unknown option, a missing or bad value, or an
    // option the verb does not accept.
    [[nodiscard]] bool Parse(const std::vector<std::string>& args, const CliOptionSet& accepted);
    const std::string& error() const { return error_; }

    // The start every verb shares: parses, and answers bad arguments (usage on err), --help
    // (usage on out, then helpStatus) and a profile file that cannot be one (the reason on err,
    // then fileErrorStatus). Returns the exit status when the run ends there, nothing when the
    // verb goes on.
    [[nodiscard]] std::optional<int> ParseForVerb(const std::vector<std::string>& args,
                                                  const CliOptionSet& accepted,
                                                  const std::string& usage, std::ostream& out,
                                                  std::ostream& err, int helpStatus = CliExit::kOk,
                                                  int fileErrorStatus = CliExit::kFileError);

    bool Help() const { return help_; }
    bool Json() const { return json_; }
    bool ListSettings() const { return listSettings_; }
    // Whether the clone file read or sent is kept among the automatic backups (--no-backup).
    bool Backup() const { return !noBackup_; }
    // Whether a write is read back and compared (--verify).
    bool Verify() const { return verify_; }
    // Whether a write goes ahead although it leaves out channels the radio cannot use.
    bool AllowDropped() const { return allowDropped_; }
    const std::optional<std::string>& Output() const { return output_; }
    const std::optional<std::string>& Sections() const { return sections_; }
    const std::optional<std::string>& Profile() const { return profile_; }
    const BandPlanOptions& BandPlan() const { return bandPlan_; }
    const std::vector<std::string>& Positional() const { return positional_; }
    const std::optional<std::string>& List() const { return list_; }
    bool WithBanks() const { return withBanks_; }
    const std::optional<std::int16_t>& At() const { return at_; }
    bool Append() const { return append_; }
    bool SkipBad() const { return skipBad_; }
    bool OffAsSimplex() const { return offAsSimplex_; }

    // Where the band plan comes from, for messages that depend on it: the band-plan options
    // given, and the profile for the others ("--radio-version and the profile /p/Tesrna.ini").
    std::string BandPlanSource() const;

    // Help lines of the options every verb takes.
    static std::string CommonOptionsHelp();

private:
    enum class Step { Unknown, Consumed, Failed };

    Step ParseBandPlanOption(const std::string& name, const std::optional<std::string>& inlineValue,
                             const std::vector<std::string>& args, std::size_t& index);
    Step ParseOption(const std::string& name, const std::optional<std::string>& inlineValue,
                     const std::vector<std::string>& args, std::size_t& index,
                     const CliOptionSet& accepted);
    Step ParseCsvOption(const std::string& name, const std::optional<std::string>& inlineValue,
                        const std::vector<std::string>& args, std::size_t& index,
                        const CliOptionSet& accepted);
    bool TakeValue(const std::string& name, const std::optional<std::string>& inlineValue,
                   const std::vector<std::string>& args, std::size_t& index, std::string& value);
    bool Fail(const std::string& message);
    std::optional<int> RefuseUnusableProfile(std::ostream& err, int status) const;

    bool help_ = false;
    bool json_ = false;
    bool listSettings_ = false;
    bool noBackup_ = false;
    bool verify_ = false;
    bool allowDropped_ = false;
    std::optional<std::string> output_;
    std::optional<std::string> sections_;
    std::optional<std::string> profile_;
    BandPlanOptions bandPlan_;
    std::vector<std::string> positional_;
    std::optional<std::string> list_;
    bool withBanks_ = false;
    std::optional<std::int16_t> at_;
    bool append_ = false;
    bool skipBad_ = false;
    bool offAsSimplex_ = false;
    std::string error_;
};
