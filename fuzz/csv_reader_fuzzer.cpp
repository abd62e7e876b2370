// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the CSV reader and writer: any bytes are read without a crash, line
// numbers never go back, and every record read from a file without error reads back the same
// after it is written again.
#include "csv/CsvText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CsvText::Table table = CsvText::Read(text);
    int line = 0;
    std::string written;
    for (const CsvText::Record& record : table.records) {
        if (record.line < line || record.fields.empty()) {
            std::abort();
        }
        line = record.line;
        written += CsvText::WriteRecord(record.fields);
    }
    if (!table.error.empty()) {
        if (table.errorLine < line) {
            std::abort();
        }
        return 0;
    }
    const CsvText::Table again = CsvText::Read(written);
    if (!again.error.empty() || again.records.size() != table.records.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < table.records.size(); ++i) {
        if (again.records[i].fields != table.records[i].fields) {
            std::abort();
        }
    }
    return 0;
}
