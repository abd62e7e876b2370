// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvPlanJson.h"

#include "JsonWriter.h"
#include "csv/ChannelCsvImport.h"

namespace {

// Writes the issues as an array under key, one {"line", "reason"} object each, in the vector's
// order. An empty vector still writes the key with an empty array. The line is widened to int64
// for the writer, and the reason goes through Utf8Value.
void WriteIssues(JsonWriter& json, const char* key, const std::vector<ChannelCsvIssue>& issues) {
    json.Key(key);
    json.BeginArray();
    for (const ChannelCsvIssue& issue : issues) {
        json.BeginObject();
        json.Field("line", static_cast<std::int64_t>(issue.line));
        json.Key("reason");
        json.Utf8Value(issue.reason);
        json.EndObject();
    }
    json.EndArray();
}

} // namespace

// The keys come in a fixed order: rows, importing, imported, overwritten, the two counts, errors,
// warnings. "imported" is the caller's number and can differ from "importing" (plan.rows.size()).
// The counts are taken from the plan's own fields, not from the lengths of the arrays written
// below.
std::string CsvPlanJson::Write(const ChannelCsvImportPlan& plan, std::size_t imported) {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    json.Field("rows", static_cast<std::int64_t>(plan.rowsRead));
    json.Field("importing", static_cast<std::int64_t>(plan.rows.size()));
    json.Field("imported", static_cast<std::int64_t>(imported));
    json.Key("overwritten");
    json.BeginArray();
    // Each overwritten channel number becomes one plain JSON number, in the plan's order.
    for (const std::int16_t channel : plan.overwritten) {
        json.Value(channel);
    }
    json.EndArray();
    json.Field("error_count", static_cast<std::int64_t>(plan.errorCount));
    json.Field("warning_count", static_cast<std::int64_t>(plan.warningCount));
    WriteIssues(json, "errors", plan.errors);
    WriteIssues(json, "warnings", plan.warnings);
    json.EndObject();
    return text;
}
