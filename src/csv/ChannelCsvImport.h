// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv/ChannelCsvColumns.h"
#include "csv/ChannelCsvImportWording.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class clsRig_Ch;
class clsRig_Master;

// Reads a channel CSV file into memory channels in two steps: Plan works out, without
// touching the master, which row goes to which channel, what cannot be stored (errors) and
// what the record's repair would change (warnings); Apply stores the planned rows.
struct ChannelCsvImportOptions {
    enum class Placement {
        ByLocation, // each row into memory channel Location
        From,       // one after another from memory channel `from`
        Append,     // into the free memory channels in order
    };
    Placement placement = Placement::ByLocation;
    std::int16_t from = 0;
    bool skipBad = false;      // import the good rows even when others have errors
    bool offAsSimplex = false; // Duplex "off" in a band the radio transmits in stored as simplex
    ChannelCsvImportWording wording;
};

struct ChannelCsvIssue {
    int line = 0; // 0: the file as a whole
    std::string reason;
    std::string Text() const; // "line 7: <reason>"
};

struct ChannelCsvImportRow {
    int line = 0;
    std::int16_t channel = 0;
    ChannelCsvValues values;
};

// The plan holds at most one row per memory channel and the first kKeptIssues errors and
// warnings, and counts the rest, so that its size does not grow with the file.
struct ChannelCsvImportPlan {
    bool refused = false;     // the file cannot be read as a channel list at all
    std::size_t rowsRead = 0; // rows after the header that are neither blank nor comments
    std::vector<ChannelCsvImportRow> rows; // the rows to import
    std::vector<ChannelCsvIssue> errors;   // the first kKeptIssues
    std::vector<ChannelCsvIssue> warnings; // the first kKeptIssues
    std::size_t errorCount = 0;
    std::size_t warningCount = 0;
    std::vector<std::int16_t> overwritten; // planned channels now in use
    int narrowRows = 0;                    // rows with Mode "NFM", stored as FM
    bool skipBad = false;

    static constexpr std::size_t kKeptIssues = 10000;
    void AddError(int line, std::string reason);
    void AddWarning(int line, std::string reason);

    // Something to import, and no error unless the bad rows are to be skipped.
    bool CanApply() const { return !rows.empty() && (errorCount == 0 || skipBad); }
    // Errors and warnings listed in a summary before the rest are only counted.
    static constexpr std::size_t kShownIssues = 100;
    // A line of counts ("12 rows read: 10 to import, …"), then the first `shown` errors and
    // warnings (errors first), each on a line of its own, and "… and N more" for the rest.
    std::string Summary(std::size_t shown = kShownIssues) const;
};

namespace ChannelCsvImport {

// Reads the text one row at a time: besides the text, memory holds one row and the plan.
ChannelCsvImportPlan Plan(const clsRig_Master& master, std::string_view text,
                          const ChannelCsvImportOptions& options);
// Stores the planned rows in the memory records, as an edit does: the document's change then
// settles them into the image. Does nothing unless plan.CanApply().
void Apply(clsRig_Master& master, const ChannelCsvImportPlan& plan);

// Stores one row into a record through its setters, so the record repairs what it must.
void Store(const ChannelCsvValues& values, const clsRig_Master& master, clsRig_Ch& ch);

} // namespace ChannelCsvImport
