// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

struct ChannelCsvImportPlan;

// The plan of a CSV import as one JSON object, for scripts: the rows read, the rows the plan
// takes, how many were imported, the channels overwritten, the counts of errors and warnings
// and the ones the plan kept, each with its line (0: the file as a whole) and reason.
namespace CsvPlanJson {

std::string Write(const ChannelCsvImportPlan& plan, std::size_t imported);

} // namespace CsvPlanJson
