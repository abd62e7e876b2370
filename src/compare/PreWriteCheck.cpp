// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/PreWriteCheck.h"

#include "base/ChListType.h"
#include "base/ChannelRef.h"
#include "base/TextTrim.h"
#include "model/RigModelChecks.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr const char* kNewLine = "\r\n";

// Every channel in use that the write preparation empties (its frequency is not one this radio
// may use): in use in master, no longer in prepared.
std::vector<PreWriteReport::Dropped> DroppedChannels(const clsRig_Master& master,
                                                     const clsRig_Master& prepared) {
    std::vector<PreWriteReport::Dropped> dropped;
    const std::string reason =
        "outside this radio's bands for version " + std::to_string(master.MatrixObj().MtxVerNo());
    // Every channel once: the lists other than the banks, which show memory channels again.
    for (const ChannelSlot& slot : ChannelSlots::All()) {
        if (!slot.IsList() || slot.listType == ChListType::kBank) {
            continue;
        }
        for (std::int16_t row = 0; row < slot.rows; ++row) {
            const ChannelRef at{slot.index, row};
            const clsRig_Ch& channel = master.Channel(at);
            // A channel the radio lacks (a VFO band this version does not have) is never shown
            // and never used: leaving it out loses nothing.
            if (!channel.Usable() || !channel.AppearCh() || prepared.Channel(at).AppearCh()) {
                continue;
            }
            dropped.push_back({slot.name, at.Number(), at.Caption(),
                               TextTrim::Both(channel.FreqOp_String()) + " MHz", reason});
        }
    }
    return dropped;
}

// A master of the document's band plan holding a copy of its working image, decoded.
void LoadCopy(const clsRig_Master& document, clsRig_Master& copy) {
    copy.TakePlanOf(document);
    copy.Radio().eepImage.CopyFrom(document.Radio().eepImage);
    copy.ReadFromEep();
}

} // namespace

std::string PreWriteReport::Dropped::Text() const {
    return caption + ": " + frequency + ", " + reason;
}

std::vector<std::string> PreWriteReport::Lines() const {
    std::vector<std::string> lines;
    for (const Dropped& channel : dropped) {
        lines.push_back(channel.Text());
    }
    for (const ImageDifference& difference : otherChanges) {
        lines.push_back(difference.Text());
    }
    return lines;
}

bool PreWriteReport::Covers(const PreWriteReport& other) const {
    const std::vector<std::string> mine = Lines();
    const std::set<std::string> accepted(mine.begin(), mine.end());
    const std::vector<std::string> theirs = other.Lines();
    return std::all_of(theirs.begin(), theirs.end(),
                       [&](const std::string& line) { return accepted.contains(line); });
}

PreWriteReport PreWriteCheck::Run(const clsRig_Master& document) {
    clsRig_Master preparer;
    LoadCopy(document, preparer);
    RigModelChecks(preparer).FullCareEepToCloneWrite();
    return Of(document, preparer.Radio().eepImage);
}

PreWriteReport PreWriteCheck::Of(const clsRig_Master& document, const clsZazEeprom& prepared) {
    clsRig_Master before;
    clsRig_Master after;
    LoadCopy(document, before);
    after.TakePlanOf(document);
    after.Radio().eepImage.CopyFrom(prepared);
    after.ReadFromEep();

    PreWriteReport report;
    report.plan = BandPlanFlags::Of(document.MatrixObj());
    report.dropped = DroppedChannels(before, after);
    for (const ImageDifference& difference : ImageComparison::Compare(before, after)) {
        // A dropped channel is one finding: its emptied fields are not listed again. It is the
        // channel of its own list; the same number in another list is another channel.
        const bool ofDropped =
            difference.kind == ImageDifference::Kind::Channel &&
            std::any_of(report.dropped.begin(), report.dropped.end(), [&](const auto& channel) {
                return channel.list == difference.list && channel.number == difference.number;
            });
        // Bytes no field shows are the radio's own areas: the user never sees them change.
        if (!ofDropped && difference.kind != ImageDifference::Kind::Bytes) {
            report.otherChanges.push_back(difference);
        }
    }
    return report;
}

PreWriteCheck::KeptIn PreWriteCheck::KeptInFor(const std::string& fileName) {
    return fileName.empty() ? KeptIn::Document : KeptIn::File;
}

std::string PreWriteCheck::QuestionText(const PreWriteReport& report, KeptIn keptIn) {
    const std::string where = keptIn == KeptIn::File ? "your file" : "the document";
    std::string text;
    if (!report.dropped.empty()) {
        text = report.dropped.size() == 1
                   ? "1 channel cannot be stored by this radio and will not be written (it "
                     "stays in " +
                         where + "):"
                   : std::to_string(report.dropped.size()) +
                         " channels cannot be stored by this radio and will not be written "
                         "(they stay in " +
                         where + "):";
        for (const PreWriteReport::Dropped& channel : report.dropped) {
            text += kNewLine + channel.Text();
        }
    }
    if (!report.otherChanges.empty()) {
        if (!text.empty()) {
            text += std::string(kNewLine) + kNewLine;
        }
        text += "The radio will be written with these changes (" + where + " keeps its values):";
        for (const ImageDifference& difference : report.otherChanges) {
            text += kNewLine + difference.Text();
        }
    }
    return text;
}
