#pragma once
#include "csv/ChannelCsvImport.h"
#include "model/clsRig_Master.h"

#include <memory>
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
