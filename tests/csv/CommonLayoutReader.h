// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strict reader of the common channel CSV layout, written from its published column rules and
// independent of the program's own reader: it drops every row that a reader following those
// rules would drop, so a test can check that every exported row is read.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace CommonLayout {

// One accepted data row, keeping its cells as text except where converted: frequency and offset in
// Hz, the DTCS codes as integers and the step in hundredths of kHz.
struct Row {
    int location = 0;
    std::string name;
    std::int64_t frequencyHz = 0;
    std::string duplex;
    std::int64_t offsetHz = 0;
    std::string tone;
    std::string rTone;
    std::string cTone;
    int dtcsCode = 0;
    int rxDtcsCode = 0;
    std::string polarity;
    std::string crossMode;
    std::string mode;
    // From a TStep cell such as "12.50": 12 * 100 + 50 = 1250.
    std::int64_t stepHundredthsKhz = 0;
    std::string skip;
};

struct File {
    bool crlf = true; // every line ended by CR LF
    std::vector<Row> rows;
    // The column named is the first check, in Read's order, that failed; later failures on the
    // same row are not noted.
    std::vector<std::string> dropped; // "line N: column"
};

// Read accepts rToneFreq and cToneFreq cells only as exact text from this list, so "67" or "67.00"
// drops the row.
inline const std::vector<std::string>& StandardTones() {
    static const std::vector<std::string> tones = {
        "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
        "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
        "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
        "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
    return tones;
}

// Read turns the three-digit cell into an int before looking it up, so "023" matches 23 here.
inline const std::vector<int>& StandardDtcsCodes() {
    static const std::vector<int> codes = {
        23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
        116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
        225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
        325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
        452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
        627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};
    return codes;
}

// Lines split at CR LF (or LF, noted), fields at commas outside double quotes.
inline std::vector<std::vector<std::string>> SplitRecords(const std::string& text, bool& crlf) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    std::string field;
    // Inside quotes, commas and line feeds are field text; the quote characters themselves are
    // never kept.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes gives one literal quote; a single one closes the
            // quotes, and any text after it joins the same field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\n') {
            // crlf stays true only while each LF follows a CR at the end of the current field;
            // that CR is then stripped, so it never reaches a cell.
            crlf = crlf && !field.empty() && field.back() == '\r';
            if (!field.empty() && field.back() == '\r') {
                field.pop_back();
            }
            fields.push_back(field);
            field.clear();
            // Every LF ends a record, blank lines included, so record index r is always line r + 1
            // of the text.
            records.push_back(fields);
            fields.clear();
        } else {
            field += c;
        }
    }
    // Text after the last LF is not returned as a record and makes crlf false; empty text keeps
    // crlf true and gives no records.
    crlf = crlf && field.empty() && fields.empty();
    return records;
}

template <typename T> bool OneOf(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// "145.500000" -> 145500000 Hz; only MHz with exactly 6 decimals.
inline std::optional<std::int64_t> MhzSixDecimals(const std::string& text) {
    // regex_match must cover the whole cell: digits, a point and exactly six digits, so "145.5"
    // and "145.5000000" both fail.
    static const std::regex pattern("([0-9]+)\\.([0-9]{6})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return std::nullopt;
    }
    return std::stoll(match[1]) * 1000000 + std::stoll(match[2]);
}

// Reads every row; a row with any cell against the rules is dropped and noted.
inline File Read(const std::string& text) {
    File file;
    const auto records = SplitRecords(text, file.crlf);
    // With no header there is nothing to read, so the file has no rows and nothing dropped.
    if (records.empty()) {
        return file;
    }
    // Header name to index; a header name given twice maps to its last position.
    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < records[0].size(); ++i) {
        column[records[0][i]] = i;
    }
    static const std::vector<std::string> kDuplex = {"", "+", "-", "split", "off"};
    static const std::vector<std::string> kTone = {"", "Tone", "TSQL", "DTCS", "Cross"};
    static const std::vector<std::string> kPolarity = {"NN", "NR", "RN", "RR"};
    static const std::vector<std::string> kCross = {"Tone->Tone", "Tone->DTCS", "DTCS->Tone",
                                                    "DTCS->",     "->Tone",     "->DTCS",
                                                    "Tone->",     "DTCS->DTCS"};
    static const std::vector<std::string> kModes = {"WFM", "FM", "NFM",  "AM",  "NAM", "DV",  "USB",
                                                    "LSB", "CW", "RTTY", "DIG", "PKT", "Auto"};
    static const std::vector<std::string> kSteps = {"5.00",  "6.25",   "8.33",   "9.00",  "10.00",
                                                    "12.50", "15.00",  "20.00",  "25.00", "30.00",
                                                    "50.00", "100.00", "125.00", "200.00"};
    static const std::vector<std::string> kSkip = {"", "S", "P"};
    // Power is only checked, never kept: digits, optional decimals and an optional W, e.g. "5" or
    // "0.5W".
    static const std::regex kWatts("[0-9]+(\\.[0-9]+)?W?");
    // Exactly three digits, so "23" drops the row even though 23 is in the list.
    static const std::regex kCode("[0-9]{3}");
    // Record 0 is the header; the data records start at 1.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& fields = records[r];
        std::string bad;
        // A missing column, or a row shorter than the header, reads as empty text, which passes
        // columns that allow empty (Duplex, Tone, Skip, Name) and fails the rest.
        const auto cell = [&](const std::string& name) -> std::string {
            const auto found = column.find(name);
            return found == column.end() || found->second >= fields.size() ? std::string()
                                                                           : fields[found->second];
        };
        // Only the first failure's name is kept, so the order of the check calls decides what the
        // note says.
        const auto check = [&](bool ok, const char* name) {
            if (!ok && bad.empty()) {
                bad = name;
            }
        };
        Row row;
        check(std::regex_match(cell("Location"), std::regex("[0-9]+")), "Location");
        const auto frequency = MhzSixDecimals(cell("Frequency"));
        const auto offset = MhzSixDecimals(cell("Offset"));
        check(frequency.has_value(), "Frequency");
        check(offset.has_value(), "Offset");
        check(OneOf(kDuplex, cell("Duplex")), "Duplex");
        check(OneOf(kTone, cell("Tone")), "Tone");
        check(OneOf(StandardTones(), cell("rToneFreq")), "rToneFreq");
        check(OneOf(StandardTones(), cell("cToneFreq")), "cToneFreq");
        // The && keeps stoi from running on a cell that is not three digits, where it could throw.
        for (const char* name : {"DtcsCode", "RxDtcsCode"}) {
            check(std::regex_match(cell(name), kCode) &&
                      OneOf(StandardDtcsCodes(), std::stoi(cell(name))),
                  name);
        }
        check(OneOf(kPolarity, cell("DtcsPolarity")), "DtcsPolarity");
        check(OneOf(kCross, cell("CrossMode")), "CrossMode");
        check(OneOf(kModes, cell("Mode")), "Mode");
        check(OneOf(kSteps, cell("TStep")), "TStep");
        check(OneOf(kSkip, cell("Skip")), "Skip");
        // A file without a Power column passes; once the column exists, an empty Power cell fails.
        check(!column.contains("Power") || std::regex_match(cell("Power"), kWatts), "Power");
        if (!bad.empty()) {
            file.dropped.push_back("line " + std::to_string(r + 1) + ": " + bad);
            continue;
        }
        // Every cell converted below passed its check above, so its format is already known.
        row.location = std::stoi(cell("Location"));
        row.name = cell("Name");
        row.frequencyHz = *frequency;
        row.duplex = cell("Duplex");
        row.offsetHz = *offset;
        row.tone = cell("Tone");
        row.rTone = cell("rToneFreq");
        row.cTone = cell("cToneFreq");
        row.dtcsCode = std::stoi(cell("DtcsCode"));
        row.rxDtcsCode = std::stoi(cell("RxDtcsCode"));
        row.polarity = cell("DtcsPolarity");
        row.crossMode = cell("CrossMode");
        row.mode = cell("Mode");
        const std::string step = cell("TStep");
        // Every kSteps entry has a point and two decimals: "6.25" gives 6 * 100 + 25 = 625.
        row.stepHundredthsKhz = std::stoll(step.substr(0, step.find('.'))) * 100 +
                                std::stoll(step.substr(step.find('.') + 1));
        row.skip = cell("Skip");
        file.rows.push_back(row);
    }
    return file;
}

} // namespace CommonLayout
