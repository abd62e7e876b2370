// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv/ChannelCsvImport.h"
#include "model/clsRig_Master.h"

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A master of one radio version holding its factory image.
inline std::unique_ptr<clsRig_Master> FactoryMaster(std::int16_t version = 1) {
    auto master = std::make_unique<clsRig_Master>();
    master->MatrixObj().setMtxVerNo(version);
    master->Init_MakeInitial();
    return master;
}

// A master of one radio version whose image is random bytes, with the memory channels
// frequencies and offsets spread over their whole ranges (random bytes put most frequencies
// above the top).
inline std::unique_ptr<clsRig_Master> RandomMaster(std::int16_t version, std::mt19937& random) {
    auto master = FactoryMaster(version);
    clsZazEeprom& image = master->Radio().eepImage;
    for (std::int32_t address = 0; address < 0x2D40; ++address) {
        static_cast<void>(image.WriteByte(address, static_cast<std::uint8_t>(random())));
    }
    master->ReadFromEep();
    std::uniform_int_distribution<std::int32_t> frequency(50000, 99999000);
    std::uniform_int_distribution<std::int32_t> offset(0, 15999500);
    for (std::int16_t ch = 0; ch < 500; ++ch) {
        master->Channel(ChannelRef::Memory(ch)).setFreqOp_Pure(frequency(random));
        master->Channel(ChannelRef::Memory(ch)).setFreqDup_Pure(offset(random));
    }
    master->WriteToEep();
    master->ReadFromEep();
    return master;
}

// CSV text of a header and rows, LF line ends.
inline std::string CsvLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Every issue as "line N: reason", for comparing with expectations.
inline std::vector<std::string> IssueTexts(const std::vector<ChannelCsvIssue>& issues) {
    std::vector<std::string> texts;
    for (const ChannelCsvIssue& issue : issues) {
        texts.push_back(issue.Text());
    }
    return texts;
}
