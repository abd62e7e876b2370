// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvImport.h"

#include "base/Banks.h"
#include "base/ChannelRef.h"
#include "base/MemoryMap.h"
#include "base/Rig_Table.h"
#include "base/ShownText.h"
#include "channel/BandPlanName.h"
#include "channel/ChannelName.h"
#include "csv/ChannelCsvRowRules.h"
#include "csv/CsvNumber.h"
#include "csv/CsvText.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace {

constexpr auto kMemoryChannels = static_cast<std::int16_t>(MemoryMap::kMemoryCount);
constexpr std::int16_t kToneModeDtcs = 3;
// Every header line must contain these. ReadHeader looks each one up through Find, so they match
// with Find's case and space rules.
constexpr const char* kRequired[] = {"Location", "Frequency", "Name"};

std::string Mhz(std::int32_t frequency) {
    return ChannelCsvColumns::MhzText(frequency);
}

// A row left out without a word: every cell blank, or a comment whose first cell starts with "#".
bool IsSkippedRow(const CsvText::Record& record) {
    const auto blank = [](const std::string& field) {
        return field.find_first_not_of(" \t") == std::string::npos;
    };
    // A record with no fields counts as blank here, so front() below is only reached when there is
    // at least one field.
    if (std::all_of(record.fields.begin(), record.fields.end(), blank)) {
        return true;
    }
    const std::string& first = record.fields.front();
    const std::size_t start = first.find_first_not_of(" \t");
    // Leading spaces or tabs before the '#' are allowed, so "  # repeaters" is skipped, while "x#"
    // is a row.
    return start != std::string::npos && first[start] == '#';
}

// Predicts the name the record stores: bytes upper-cased one at a time and trailing spaces (not
// tabs) dropped. This way a name that only differs by case or trailing spaces produces no note.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// What the record's repair changed against what the row asked for.
std::vector<std::string> RepairNotes(const ChannelCsvValues& asked, const clsRig_Ch& stored,
                                     std::int16_t askedStep) {
    std::vector<std::string> notes;
    const std::string name = Upper(asked.name);
    if (stored.Name() != name) {
        notes.push_back("Name " + ShownText::Quoted(asked.name) + " stored as \"" + stored.Name() +
                        "\"");
    }
    if (stored.FreqOp_Pure() != *asked.freqOp) {
        notes.push_back("Frequency " + Mhz(*asked.freqOp) + " snapped to " +
                        Mhz(stored.FreqOp_Pure()));
    }
    if (stored.FreqDup_Pure() != asked.freqDup) {
        notes.push_back("Offset " + Mhz(asked.freqDup) + " stored as " +
                        Mhz(stored.FreqDup_Pure()));
    }
    // A step the radio lacks is already carried in unofferedStep and replaced by the band default,
    // so no second note is made for it.
    if (stored.TsNo_Pure() != askedStep && asked.unofferedStep.empty()) {
        const RigTables& tables = Rig_Table();
        // askedStep indexes Tbl_Ts directly; it is either the row's step or BandDefaultStep's.
        notes.push_back("TStep " + tables.Tbl_Ts[static_cast<std::size_t>(askedStep)] +
                        " stored as " + stored.TsNo_String());
    }
    if (stored.ModeNo_Pure() != asked.mode) {
        notes.push_back("Mode " + Rig_Table().Tbl_Mode[static_cast<std::size_t>(asked.mode)] +
                        " stored as " + stored.ModeNo_String());
    }
    // This is noted only in DTCS tone mode when the row gives a receive code that differs; an
    // equal or absent RxDtcsCode passes silently.
    if (asked.toneMode == kToneModeDtcs && asked.rxDtcsCode &&
        *asked.rxDtcsCode != asked.dtcsCode) {
        notes.push_back("RxDtcsCode ignored: this radio uses DtcsCode both ways");
    }
    return notes;
}

// Holds the state of one planning pass: the column of each header cell, the row choices, the
// channels taken with their lines, and the next-channel cursor. Run moves plan_ out, so each
// Planner is run once.
class Planner {
public:
    Planner(const clsRig_Master& master, const ChannelCsvImportOptions& options)
        : master_(master), options_(options) {
        // Copied into the plan so that CanApply can judge the plan without the options.
        plan_.skipBad = options.skipBad;
        // Only From starts the cursor at the chosen channel. ByLocation ignores it, and Append
        // starts at 0 and then skips channels in use in Place.
        nextChannel_ = options.placement == ChannelCsvImportOptions::Placement::From
                           ? options.from
                           : std::int16_t{0};
    }

    // One record at a time: rows beyond the channels end as errors and are not kept.
    ChannelCsvImportPlan Run(std::string_view text) {
        CsvText::Reader reader(text);
        CsvText::Record record;
        bool found = false;
        // Blank and comment lines before the header are passed over; the first other record is
        // taken as the header.
        while (!found && reader.Next(record)) {
            found = !IsSkippedRow(record);
        }
        if (!found) {
            Refuse(0, "the file holds no header line; the first line must name the columns");
        } else if (ReadHeader(record)) {
            while (reader.Next(record)) {
                if (!IsSkippedRow(record)) {
                    ++plan_.rowsRead;
                    PlanRow(record);
                }
            }
            // Runs after every row so that taken_ is complete: a bank slot held by a channel this
            // import overwrites is then not an error.
            CheckBankSlots();
        }
        if (!reader.error().empty()) {
            plan_.AddError(reader.errorLine(), reader.error());
        }
        SummariseNarrowRows();
        // Computed after CheckBankSlots, so rows dropped there are not listed; the order follows
        // the plan's rows.
        for (const ChannelCsvImportRow& row : plan_.rows) {
            if (master_.Channel(ChannelRef::Memory(row.channel)).AppearCh()) {
                plan_.overwritten.push_back(row.channel);
            }
        }
        return std::move(plan_);
    }

private:
    // One line for all NFM rows: the radio narrows FM for every channel at once.
    void SummariseNarrowRows() {
        // Counts only kept rows, so NFM rows that failed are not included in the warning.
        plan_.narrowRows =
            static_cast<int>(std::count_if(plan_.rows.begin(), plan_.rows.end(),
                                           [](const auto& row) { return row.values.narrow; }));
        if (plan_.narrowRows > 0) {
            plan_.AddWarning(0, std::to_string(plan_.narrowRows) +
                                    " NFM rows are stored as FM: to receive and transmit them "
                                    "narrow, set \"FM Narrow\" in View \xE2\x96\xB8 Common Setting "
                                    "(it applies to every channel)");
        }
    }

    void Refuse(int line, const std::string& reason) {
        plan_.refused = true;
        plan_.AddError(line, reason);
    }

    bool ReadHeader(const CsvText::Record& header) {
        // One entry per header cell, null for unknown headers, so cell i of every row is read by
        // columns_[i].
        for (const std::string& name : header.fields) {
            columns_.push_back(ChannelCsvColumns::Find(name));
        }
        std::string missing;
        for (const char* required : kRequired) {
            // Compares the pointers Find returns, so " frequency " in the header counts as
            // Frequency.
            const bool found = std::any_of(columns_.begin(), columns_.end(), [&](auto* column) {
                return column == ChannelCsvColumns::Find(required);
            });
            if (!found) {
                // For example, a header lacking Frequency and Name gives "Frequency, Name".
                missing += missing.empty() ? required : std::string(", ") + required;
            }
        }
        if (!missing.empty()) {
            Refuse(header.line, "the header has no column " + missing +
                                    "; the first line must name the columns, with Location, "
                                    "Frequency and Name among them");
            return false;
        }
        choices_.offAsSimplex = options_.offAsSimplex;
        choices_.offAsSimplexWording = options_.wording.offAsSimplex;
        choices_.hasCtoneColumn = std::find(columns_.begin(), columns_.end(),
                                            ChannelCsvColumns::Find("cToneFreq")) != columns_.end();
        return true;
    }

    void PlanRow(const CsvText::Record& record) {
        ChannelCsvValues values;
        std::vector<ChannelCsvCellIssue> cellIssues;
        // Indexed by position in All(): when a header repeats a column, only the first of its
        // cells is read.
        std::vector<bool> seen(ChannelCsvColumns::All().size(), false);
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ChannelCsvColumn* column = columns_[i];
            if (column == nullptr) {
                continue;
            }
            // Valid because Find returns pointers into the vector All() returns.
            const auto index = static_cast<std::size_t>(column - ChannelCsvColumns::All().data());
            if (seen[index]) {
                continue;
            }
            seen[index] = true;
            // A record shorter than the header reads its missing cells as empty text, which gives
            // the column's default.
            const std::string text = i < record.fields.size() ? record.fields[i] : std::string();
            std::string reason = column->read(text, values);
            if (!reason.empty()) {
                cellIssues.push_back({column->header, std::move(reason)});
            }
        }
        // The cell issues go to Resolve with the values, and only its verdict adds errors and
        // warnings for the row.
        const ChannelCsvRowVerdict verdict =
            ChannelCsvRowRules::Resolve(values, cellIssues, master_.MatrixObj(), choices_);
        for (const std::string& error : verdict.errors) {
            plan_.AddError(record.line, error);
        }
        if (!verdict.errors.empty()) {
            return;
        }
        // The channel is found before the row is stored on trial: once the channels are taken,
        // every further row ends here, cheaply.
        const std::optional<std::int16_t> channel = Place(record.line, values);
        if (!channel) {
            return;
        }
        // A copy of a record, so storing the row on trial lets the record repair the values as an
        // edit would, while the master is left untouched.
        clsRig_Ch draft = master_.Channel(ChannelRef::Memory(0));
        ChannelCsvImport::Store(values, master_, draft);
        // A row outside the band plan takes no channel, so the next row can still use it.
        if (!draft.IsLegalFreqOp()) {
            plan_.AddError(record.line, OutsideBandPlan(*values.freqOp));
            return;
        }
        // The channel and cursor advance only for a kept row. For example, with From 10, rows
        // stored in 10 and 11 followed by a rejected row leave 12 for the row after it.
        taken_[*channel] = record.line;
        nextChannel_ = static_cast<std::int16_t>(*channel + 1);
        plan_.rows.push_back({record.line, *channel, values});
        // The verdict's warnings and the repair notes are added only for rows that are kept.
        for (const std::string& warning : verdict.warnings) {
            plan_.AddWarning(record.line, warning);
        }
        Warn(record.line, values, draft);
    }

    // Which band plan decided, and where it came from: another plan may take the row.
    std::string OutsideBandPlan(std::int32_t frequency) const {
        const ChannelCsvImportWording& wording = options_.wording;
        // For example, with the form's wording: "…outside the band plan of X taken from the
        // program's settings; leave the row out". The skipBad wording adds nothing there.
        return "this radio cannot store " + Mhz(frequency) + ": it is outside the band plan of " +
               BandPlanName::Of(master_.MatrixObj()) +
               (wording.bandPlanSource.empty() ? "" : " taken from " + wording.bandPlanSource) +
               "; leave the row out" + wording.skipBad;
    }

    // The memory channel the row goes to; the row takes it only once it is planned.
    std::optional<std::int16_t> Place(int line, const ChannelCsvValues& values) {
        using Placement = ChannelCsvImportOptions::Placement;
        const std::string toFreeChannels =
            options_.wording.append + " to place the rows into free channels";
        if (options_.placement == Placement::ByLocation) {
            const std::optional<std::int64_t> number = CsvNumber::Parse(values.location, 0);
            // A Location with a dot is refused even when it parses, so "12.0" is not taken as
            // channel 12.
            if (!number || values.location.find('.') != std::string::npos ||
                *number >= kMemoryChannels) {
                plan_.AddError(line, "Location " + ShownText::Quoted(values.location) +
                                         " is not a memory channel 0-499; write 0-499, or " +
                                         toFreeChannels);
                return std::nullopt;
            }
            const auto channel = static_cast<std::int16_t>(*number);
            // Within ByLocation, the first row to name a channel keeps it, and the error names
            // that row's line.
            if (const auto earlier = taken_.find(channel); earlier != taken_.end()) {
                plan_.AddError(line, ChannelRef::Memory(channel).Caption() +
                                         " is already given by line " +
                                         std::to_string(earlier->second) +
                                         "; give each row its own Location, or " + toFreeChannels);
                return std::nullopt;
            }
            return channel;
        }
        // Only Append steps over channels in use; From goes on in sequence and may overwrite used
        // channels, which are then listed in overwritten.
        if (options_.placement == Placement::Append) {
            while (nextChannel_ < kMemoryChannels &&
                   master_.Channel(ChannelRef::Memory(nextChannel_)).AppearCh()) {
                ++nextChannel_;
            }
        }
        if (nextChannel_ >= kMemoryChannels) {
            plan_.AddError(line, "no free memory channel is left for this row; clear channels or "
                                 "import fewer rows");
            return std::nullopt;
        }
        return nextChannel_;
    }

    void Warn(int line, const ChannelCsvValues& values, const clsRig_Ch& draft) {
        // The same step Store uses, so a row without TStep is not reported for getting its band's
        // default.
        const std::int16_t askedStep =
            values.step ? *values.step
                        : ChannelCsvColumns::BandDefaultStep(master_.MatrixObj(), *values.freqOp);
        for (const std::string& note : RepairNotes(values, draft, askedStep)) {
            plan_.AddWarning(line, note);
        }
    }

    // A bank slot may hold one channel: one given twice in the file, or held by a channel the
    // import leaves alone, is an error of the row.
    void CheckBankSlots() {
        // Each bank slot, as (bank, bankCh), maps to the line of the first kept row that asked for
        // it.
        std::map<std::pair<std::int16_t, std::int16_t>, int> slots;
        std::vector<ChannelCsvImportRow> kept;
        for (const ChannelCsvImportRow& row : plan_.rows) {
            const std::int16_t bank = row.values.bank;
            const std::int16_t bankCh = row.values.bankCh;
            if (bank != Banks::kNoBank) {
                const std::int16_t holder = master_.Bank_Used(bank, bankCh);
                if (const auto earlier = slots.find({bank, bankCh}); earlier != slots.end()) {
                    plan_.AddError(row.line, ChannelRef::InBank(bank, bankCh).Caption() +
                                                 " is already given by line " +
                                                 std::to_string(earlier->second) +
                                                 "; give each row its own BankCh");
                    continue;
                }
                // A holder that this import also writes is allowed, because that channel is
                // rewritten with the row's own bank values.
                if (holder != Banks::kFreeSlot && !taken_.contains(holder)) {
                    plan_.AddError(row.line, ChannelRef::InBank(bank, bankCh).Caption() +
                                                 " is held by " +
                                                 ChannelRef::Memory(holder).Caption() +
                                                 "; choose a free BankCh");
                    continue;
                }
                slots[{bank, bankCh}] = row.line;
            }
            kept.push_back(row);
        }
        // The kept rows replace the plan's rows in their original order; dropped rows leave only
        // their errors.
        plan_.rows = std::move(kept);
    }

    // Both are references, so the master and options must outlive the Planner; Plan builds and
    // runs it within one expression.
    const clsRig_Master& master_;
    const ChannelCsvImportOptions& options_;
    ChannelCsvImportPlan plan_;
    std::vector<const ChannelCsvColumn*> columns_;
    ChannelCsvRowChoices choices_;
    std::map<std::int16_t, int> taken_; // channel → line
    std::int16_t nextChannel_ = 0;
};

} // namespace

std::string ChannelCsvIssue::Text() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
}

void ChannelCsvImportPlan::AddError(int line, std::string reason) {
    // Beyond kKeptIssues, reasons are dropped but still counted, so the summary's totals stay
    // exact.
    if (errors.size() < kKeptIssues) {
        errors.push_back({line, std::move(reason)});
    }
    ++errorCount;
}

void ChannelCsvImportPlan::AddWarning(int line, std::string reason) {
    if (warnings.size() < kKeptIssues) {
        warnings.push_back({line, std::move(reason)});
    }
    ++warningCount;
}

// For example, it gives "12 rows read: 10 to import, 0 warnings, 2 errors, 2 channels will be
// overwritten (3, 7)" and then the issue lines.
std::string ChannelCsvImportPlan::Summary(std::size_t shown) const {
    std::string text = std::to_string(rowsRead) + " rows read: " + std::to_string(rows.size()) +
                       " to import, " + std::to_string(warningCount) + " warnings, " +
                       std::to_string(errorCount) + " errors, " +
                       std::to_string(overwritten.size()) + " channels will be overwritten";
    if (!overwritten.empty()) {
        text += " (";
        for (std::size_t i = 0; i < overwritten.size(); ++i) {
            text += (i > 0 ? ", " : "") + std::to_string(overwritten[i]);
        }
        text += ")";
    }
    text += "\n";
    std::size_t listed = 0;
    // listed is shared by both lists, so errors use up the budget first and warnings get what is
    // left.
    const auto list = [&](const std::vector<ChannelCsvIssue>& issues, const char* kind) {
        for (std::size_t i = 0; i < issues.size() && listed < shown; ++i, ++listed) {
            text += kind + issues[i].Text() + "\n";
        }
    };
    list(errors, "error: ");
    list(warnings, "warning: ");
    // Compares against the counts, not the kept lists. With shown 100, 150 errors and 20 warnings,
    // 100 errors are listed and then "… and 70 more".
    if (const std::size_t issues = errorCount + warningCount; issues > listed) {
        text += "\u2026 and " + std::to_string(issues - listed) + " more\n";
    }
    return text;
}

ChannelCsvImportPlan ChannelCsvImport::Plan(const clsRig_Master& master, std::string_view text,
                                            const ChannelCsvImportOptions& options) {
    return Planner(master, options).Run(text);
}

void ChannelCsvImport::Store(const ChannelCsvValues& values, const clsRig_Master& master,
                             clsRig_Ch& ch) {
    // value_or(0) lets Store run on values without a frequency; the step default below is then
    // taken for frequency 0.
    const std::int32_t frequency = values.freqOp.value_or(0);
    ch.setAppearCh(true);
    ch.setFreqOp_Pure(frequency);
    ch.setDupDir_Pure(values.dupDir);
    ch.setFreqDup_Pure(values.freqDup);
    ch.setName(values.name);
    ch.setTsNo_Pure(values.step
                        ? *values.step
                        : ChannelCsvColumns::BandDefaultStep(master.MatrixObj(), frequency));
    ch.setToneMode_Pure(values.toneMode);
    ch.setDtcsMode_Pure(values.dtcsMode);
    ch.setDtcsCodeNo_Pure(values.dtcsCode);
    ch.setRptToneNo_Pure(values.rptTone);
    ch.setCtcssToneNo_Pure(values.ctcssTone);
    ch.setBank_Pure(values.bank);
    ch.setBankCh_Pure(values.bankCh);
    ch.setModeNo_Pure(values.mode);
    // No CSV column gives these two fields, so every imported channel gets them as 0.
    ch.setTvModeNo_Pure(0);
    ch.setSkipM_Pure(values.skipM);
    ch.setSkipT_Pure(0);
}

void ChannelCsvImport::Apply(clsRig_Master& master, const ChannelCsvImportPlan& plan) {
    if (!plan.CanApply()) {
        return;
    }
    // Each row is written into the master's own record, through the same setters as the trial in
    // PlanRow.
    for (const ChannelCsvImportRow& row : plan.rows) {
        Store(row.values, master, master.Channel(ChannelRef::Memory(row.channel)));
    }
}
