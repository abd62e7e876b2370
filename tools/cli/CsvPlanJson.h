// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct ChannelCsvImportPlan;

// The plan of a CSV import as one JSON object, for scripts: the rows planned, how many were
// imported, the channels overwritten, and every error and warning with its line (0: the file
// as a whole) and reason.
namespace CsvPlanJson {

std::string Write(const ChannelCsvImportPlan& plan, bool imported);

} // namespace CsvPlanJson
