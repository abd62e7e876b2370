// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFixture.h"
#include "csv/ChannelCsvColumns.h"
#include "csv/ChannelCsvExport.h"
#include "csv/CsvText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::int16_t kChannel = 3;

// One cell read into a memory channel and written out again.
struct FieldCase {
    const char* column;
    const char* text;
    std::vector<std::pair<std::string, std::string>>
        otherCells; // besides Location, Name, Frequency
    // Reads the checked value out of the channel after import, for comparison with stored; one of
    // the accessor functions below.
    std::function<int(const clsRig_Ch&)> field;
    // The raw value expected in the channel record after import and SettleRecords; frequencies and
    // offsets are in units of 10 Hz, so 145.5 MHz is 14550000.
    int stored;
    // The cell text expected back from export in the same column; it can differ from text, as
    // "tsql" comes back as "TSQL" and "67" as "67.0".
    const char* written;
};

int Freq(const clsRig_Ch& c) {
    return c.FreqOp_Pure();
}
int Offset(const clsRig_Ch& c) {
    return c.FreqDup_Pure();
}
int Duplex(const clsRig_Ch& c) {
    return c.DupDir_Pure();
}
int ToneMode(const clsRig_Ch& c) {
    return c.ToneMode_Pure();
}
int RptTone(const clsRig_Ch& c) {
    return c.RptToneNo_Pure();
}
int CtcssTone(const clsRig_Ch& c) {
    return c.CtcssToneNo_Pure();
}
int DtcsCode(const clsRig_Ch& c) {
    return c.DtcsCodeNo_Pure();
}
int Polarity(const clsRig_Ch& c) {
    return c.DtcsMode_Pure();
}
int Mode(const clsRig_Ch& c) {
    return c.ModeNo_Pure();
}
int Step(const clsRig_Ch& c) {
    return c.TsNo_Pure();
}
int Skip(const clsRig_Ch& c) {
    return c.SkipM_Pure();
}
int Bank(const clsRig_Ch& c) {
    return c.Bank_Pure();
}
int BankCh(const clsRig_Ch& c) {
    return c.BankCh_Pure();
}

// The exported cell of a column in the row of a channel.
std::string ExportedCell(const clsRig_Master& master, const std::string& column) {
    // Exports every memory channel (list -1) with the Bank and BankCh columns, so any column of
    // FieldCase, bank ones included, can be looked up.
    const CsvText::Table table = CsvText::Read(ChannelCsvExport::Export(master, -1, true).text);
    const std::vector<std::string>& header = table.records.at(0).fields;
    // A column missing from the header gives an index equal to the header's size, and the at()
    // below then throws out_of_range.
    const auto index =
        static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    // Record 0 is the header; rows are matched by their Location cell, not by position.
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        if (table.records[i].fields.at(0) == std::to_string(kChannel)) {
            return table.records[i].fields.at(index);
        }
    }
    // Reaching here fails the test but lets the remaining cases run, returning an empty cell.
    ADD_FAILURE() << "channel " << kChannel << " not exported";
    return {};
}

TEST(ChannelCsvMapping, EachFieldReadAndWrittenBack) {
    // Worked values: 0.6 MHz offset is 60000; rToneFreq 100.0 is tone 12 and 67 is tone 0 (an
    // empty cell gives 8, written 88.5); DTCS code 023 is 0 and 754 is 103; 118.016667 on the 8.33
    // kHz raster is stored as 11801666 yet exported as 118.016667, so export does not simply print
    // the stored number.
    const std::vector<FieldCase> cases = {
        {"Frequency", "145.5", {}, Freq, 14550000, "145.500000"},
        {"Frequency", " 433.0125 ", {}, Freq, 43301250, "433.012500"},
        // The 8.33 kHz raster written as the grid shows it, and read back the same.
        {"Frequency", "118.00833", {{"TStep", "8.33"}}, Freq, 11800833, "118.008333"},
        {"Frequency", "118.008333", {{"TStep", "8.33"}}, Freq, 11800833, "118.008333"},
        {"Frequency", "118.016667", {{"TStep", "8.33"}}, Freq, 11801666, "118.016667"},
        {"Duplex", "", {}, Duplex, 0, ""},
        {"Duplex", "-", {}, Duplex, 1, "-"},
        {"Duplex", "+", {}, Duplex, 2, "+"},
        {"Offset", "0.6", {{"Duplex", "-"}}, Offset, 60000, "0.600000"},
        {"Offset", "159.995", {{"Duplex", "+"}}, Offset, 15999500, "159.995000"},
        {"Offset", "", {}, Offset, 0, "0.000000"},
        {"Tone", "", {}, ToneMode, 0, ""},
        {"Tone", "Tone", {}, ToneMode, 1, "Tone"},
        {"Tone", "tsql", {}, ToneMode, 2, "TSQL"},
        {"Tone", "DTCS", {}, ToneMode, 3, "DTCS"},
        {"rToneFreq", "100.0", {}, RptTone, 12, "100.0"},
        {"rToneFreq", "67", {}, RptTone, 0, "67.0"},
        {"rToneFreq", "", {}, RptTone, 8, "88.5"},
        {"cToneFreq", "254.1", {}, CtcssTone, 49, "254.1"},
        {"DtcsCode", "23", {}, DtcsCode, 0, "023"},
        {"DtcsCode", "754", {}, DtcsCode, 103, "754"},
        {"RxDtcsCode", "754", {{"DtcsCode", "754"}}, DtcsCode, 103, "754"},
        {"DtcsPolarity", "NN", {}, Polarity, 0, "NN"},
        {"DtcsPolarity", "NR", {}, Polarity, 1, "NR"},
        {"DtcsPolarity", "RN", {}, Polarity, 2, "RN"},
        {"DtcsPolarity", "rr", {}, Polarity, 3, "RR"},
        {"CrossMode", "Tone->DTCS", {}, ToneMode, 0, "Tone->Tone"},
        {"Mode", "FM", {}, Mode, 0, "FM"},
        {"Mode", "AM", {}, Mode, 2, "AM"},
        {"Mode", "WFM", {{"Frequency", "88.5"}}, Mode, 1, "WFM"},
        {"TStep", "12.5", {}, Step, 5, "12.50"},
        {"TStep", "25.00", {}, Step, 8, "25.00"},
        {"TStep", "8.33", {{"Frequency", "118.0"}}, Step, 2, "8.33"},
        {"TStep", "", {}, Step, 8, "25.00"}, // the 144 MHz band's default step
        {"Skip", "", {}, Skip, 0, ""},
        {"Skip", "S", {}, Skip, 1, "S"},
        {"Skip", "P", {}, Skip, 2, "P"},
        {"Bank", "C", {{"BankCh", "7"}}, Bank, 2, "C"},
        {"BankCh", "7", {{"Bank", "C"}}, BankCh, 7, "7"},
        {"Bank", "", {}, Bank, 18, ""},
        {"Comment", "club", {}, Freq, 14550000, ""},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " \"" + c.text + "\"");
        // Location, Name and Frequency are always present; a case may override them, as the WFM
        // case moves Frequency to 88.5 MHz.
        std::vector<std::pair<std::string, std::string>> cells = {
            {"Location", std::to_string(kChannel)}, {"Name", "X"}, {"Frequency", "145.5"}};
        // Other cells go before the tested one, so for a Frequency case the tested text is the
        // last value written to that column.
        for (const auto& cell : c.otherCells) {
            cells.push_back(cell);
        }
        cells.emplace_back(c.column, c.text);
        std::vector<std::string> header;
        std::vector<std::string> row;
        // A column that is already in the header overwrites its cell instead of adding a second
        // column of the same name, so one header and one row always stay aligned.
        for (const auto& [column, text] : cells) {
            const auto same = std::find(header.begin(), header.end(), column);
            if (same != header.end()) {
                row[static_cast<std::size_t>(same - header.begin())] = text;
            } else {
                header.push_back(column);
                row.push_back(text);
            }
        }
        const std::string csv = CsvText::WriteRecord(header) + CsvText::WriteRecord(row);

        // Each case starts from a fresh factory image, so no value carries over from an earlier
        // case.
        const auto master = FactoryMaster();
        const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*master, csv, {});
        // Every case must import without error; its row must be planned for Apply to store it.
        EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
        ChannelCsvImport::Apply(*master, plan);
        master->SettleRecords(); // as the document's change does: what the image holds
        EXPECT_EQ(c.field(master->Channel(ChannelRef::Memory(kChannel))), c.stored);
        // Reads back through a full export, so this checks the write side of the column, not only
        // the import.
        EXPECT_EQ(ExportedCell(*master, c.column), c.written);
    }
}

// The highest frequency a channel holds is read in full where the band plan has it (version 0).
TEST(ChannelCsvMapping, TheHighestFrequencyIsReadWhereTheBandPlanHasIt) {
    // Version 0's band plan includes 999.99 MHz; the stored value is 99999000 in 10 Hz units, with
    // nothing cut off.
    const auto master = FactoryMaster(0);
    const ChannelCsvImportPlan plan =
        ChannelCsvImport::Plan(*master, CsvLines({"Location,Name,Frequency", "3,X,999.99"}), {});
    EXPECT_EQ(IssueTexts(plan.errors), std::vector<std::string>{});
    ChannelCsvImport::Apply(*master, plan);
    EXPECT_EQ(master->Channel(ChannelRef::Memory(3)).FreqOp_Pure(), 99999000);
}

TEST(ChannelCsvMapping, NameStoredAsTheRadioShowsIt) {
    const auto master = FactoryMaster();
    // The quoted cell keeps its comma inside the Name field instead of splitting the row.
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
        *master, CsvLines({"Location,Name,Frequency", "3,\"Rpt, North\",145.5", "4,ab,145.5"}), {});
    ChannelCsvImport::Apply(*master, plan);
    // The expected value is "Rpt, North" in upper case with the comma turned into a blank, cut to
    // six characters.
    EXPECT_EQ(master->Channel(ChannelRef::Memory(3)).Name(),
              "RPT  N"); // the comma is no character of the radio
    EXPECT_EQ(master->Channel(ChannelRef::Memory(4)).Name(), "AB");
    EXPECT_EQ(ExportedCell(*master, "Name"), "RPT  N");
}

TEST(ChannelCsvMapping, HeaderHasTheCommonColumnsAndBankColumnsOnRequest) {
    const auto master = FactoryMaster();
    // The third argument chooses whether Bank and BankCh are written; the header is the text up to
    // the first CRLF.
    const std::string plain = ChannelCsvExport::Export(*master, -1, false).text;
    EXPECT_EQ(plain.substr(0, plain.find("\r\n")),
              "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
              "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,"
              "RPT2CALL,DVCODE");
    const std::string banks = ChannelCsvExport::Export(*master, -1, true).text;
    // With banks the header is the plain one plus exactly two trailing columns.
    EXPECT_EQ(banks.substr(0, banks.find("\r\n")),
              plain.substr(0, plain.find("\r\n")) + ",Bank,BankCh");
}

TEST(ChannelCsvMapping, AutoStepWrittenAsTheBandDefault) {
    const auto master = FactoryMaster(0); // version 0 offers the "Auto" step
    clsRig_Ch& ch = master->Channel(ChannelRef::Memory(kChannel));
    ch.setAppearCh(true);
    ch.setFreqOp_Pure(14550000);
    // Step number 13 is written straight into the record; the assertion checks the record kept it
    // before export is looked at.
    ch.setTsNo_Pure(13);
    ASSERT_EQ(ch.TsNo_Pure(), 13);
    // At 145.5 MHz the export writes the band's default step of 25.00 for step 13 instead of a
    // step name.
    EXPECT_EQ(ExportedCell(*master, "TStep"), "25.00");
}

TEST(ChannelCsvMapping, ListsChosenByName) {
    // Names match without regard to case ("VFO-B", "bank-y"); "memory" gives -1, the value Export
    // takes for every memory channel.
    const std::vector<std::pair<std::string, std::optional<std::int16_t>>> cases = {
        {"memory", -1},
        {"vfo-a", 2},
        {"VFO-B", 3},
        {"mem-0", 6},
        {"mem-4", 10},
        {"bank-A", 12},
        {"bank-y", 29},
        {"scan-edge", 30},
        {"call", 31},
        {"tv", 32},
        {"bank-I", std::nullopt},
        {"mem-5", std::nullopt},
    };
    for (const auto& [name, slot] : cases) {
        EXPECT_EQ(ChannelCsvExport::TreeSlotOfList(name), slot) << name;
    }
}

TEST(ChannelCsvMapping, ListExportNumbersRowsByTheirChannel) {
    const auto master = FactoryMaster();
    const auto csv = [&](const char* list) {
        return CsvText::Read(
            ChannelCsvExport::Export(*master, *ChannelCsvExport::TreeSlotOfList(list), false).text);
    };
    // The factory image of version 1 holds memory channels 0-2 and three call channels; a
    // free bank and an unused memory range are empty lists.
    const CsvText::Table memory = csv("mem-0");
    ASSERT_GE(memory.records.size(), 2u);
    // Rows carry the channel's own number in Location, so the first row of mem-0 is channel "0".
    EXPECT_EQ(memory.records[1].fields[0], "0");
    const CsvText::Table call = csv("call");
    // Record 0 is the header, so 4 records mean three call channels and a size of 1 means an empty
    // list.
    EXPECT_EQ(call.records.size(), 4u);
    EXPECT_EQ(csv("bank-A").records.size(), 1u);
    EXPECT_EQ(csv("mem-4").records.size(), 1u);
}

} // namespace
