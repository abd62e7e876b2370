// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvRowRules.h"

#include "base/Rig_Table.h"
#include "base/ShownText.h"
#include "channel/clsRig_Ch.h"
#include "channel/clsRig_Matrix.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

using Values = ChannelCsvValues;
using Columns = std::vector<std::string>;

// Tone-mode and duplex-direction codes as ChannelCsvValues carries them; 0 stands for no tone mode
// and for simplex.
constexpr std::int16_t kToneModeTone = 1;
constexpr std::int16_t kToneModeTsql = 2;
constexpr std::int16_t kToneModeDtcs = 3;
constexpr std::int16_t kDupMinus = 1;
constexpr std::int16_t kDupPlus = 2;
// The largest offset a row can store, compared with distances between frequencies in the same
// units; a split farther apart is refused.
constexpr std::int32_t kMaxOffset = clsRig_Ch::kHighestDupFreq;

// The amateur bands in which the radio transmits, in 10 Hz units.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kTransmitBands = {{
    {5000000, 5400000},
    {14400000, 14800000},
    {22200000, 22500000},
    {42000000, 45000000},
}};

// The cells that only some tone modes or duplex directions use.
const Columns kToneColumns = {"rToneFreq",    "cToneFreq",  "DtcsCode",
                              "DtcsPolarity", "RxDtcsCode", "CrossMode"};

// The tone name used in warnings: a cross row reads "Cross", otherwise the tone mode indexes
// kNames, so mode 0 gives an empty name.
std::string ToneText(const Values& values) {
    static const std::array<const char*, 4> kNames = {"", "Tone", "TSQL", "DTCS"};
    return values.cross ? "Cross" : kNames[static_cast<std::size_t>(values.toneMode)];
}

// An empty CrossMode cell counts as "Tone->Tone" here, in UsedToneColumns and in ResolveCross
// alike.
std::string CrossText(const Values& values) {
    return values.crossMode.empty() ? std::string("Tone->Tone") : values.crossMode;
}

bool Contains(const Columns& columns, const std::string& column) {
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The tone columns the row's tone mode reads.
Columns UsedToneColumns(const Values& values, const ChannelCsvRowChoices& choices) {
    // Only the cross modes ResolveCross can map read tone columns; any other cross mode reads just
    // CrossMode, so its other bad tone cells are warnings while ResolveCross refuses the row.
    if (values.cross) {
        const std::string cross = CrossText(values);
        if (cross == "Tone->") {
            return {"CrossMode", "rToneFreq"};
        }
        if (cross == "Tone->Tone") {
            return {"CrossMode", "rToneFreq", "cToneFreq"};
        }
        if (cross == "DTCS->DTCS") {
            return {"CrossMode", "DtcsCode", "RxDtcsCode", "DtcsPolarity"};
        }
        return {"CrossMode"};
    }
    switch (values.toneMode) {
    case kToneModeTone:
        return {"rToneFreq"};
    case kToneModeTsql:
        // Without a cToneFreq column, TSQL takes its tone from rToneFreq (ResolveTone copies it),
        // so a bad rToneFreq is then an error.
        return {choices.hasCtoneColumn ? "cToneFreq" : "rToneFreq"};
    case kToneModeDtcs:
        return {"DtcsCode", "DtcsPolarity"};
    default:
        return {};
    }
}

// A split row reads Offset as its transmit frequency; otherwise Offset matters only for a + or -
// direction on a row that is not "off".
bool UsesOffset(const Values& values) {
    return values.split || (!values.off && values.dupDir != 0);
}

class Resolver {
public:
    Resolver(Values& values, const clsRig_Matrix& matrix, const ChannelCsvRowChoices& choices)
        : values_(values), matrix_(matrix), choices_(choices) {}

    // Cell issues are judged against what the row asked for, before ResolveDuplex and ResolveTone
    // change cross, dupDir and toneMode. A row with a bad cell it uses stops here with only those
    // errors; the later steps may each add errors, and all are kept.
    ChannelCsvRowVerdict Run(const std::vector<ChannelCsvCellIssue>& cellIssues) {
        JudgeCells(cellIssues);
        if (!verdict_.errors.empty()) {
            return std::move(verdict_);
        }
        ResolveDuplex();
        ResolveTone();
        if (values_.narrow) {
            Warn("Mode \"NFM\" stored as FM; this radio sets narrow FM for all channels at once "
                 "(\"FM Narrow\")");
        }
        // freqOp must hold the receive frequency here; its band's default step indexes Tbl_Ts for
        // the name shown.
        if (!values_.unofferedStep.empty()) {
            const std::int16_t step = ChannelCsvColumns::BandDefaultStep(matrix_, *values_.freqOp);
            Warn("TStep " + ShownText::Quoted(values_.unofferedStep) +
                 " is not a tuning step this radio offers; stored as the band's default " +
                 Rig_Table().Tbl_Ts[static_cast<std::size_t>(step)]);
        }
        // verdict_ is moved out, so each Resolver runs once.
        return std::move(verdict_);
    }

private:
    void Warn(const std::string& text) { verdict_.warnings.push_back(text); }
    void Fail(const std::string& text) { verdict_.errors.push_back(text); }

    // A bad cell is an error when the row uses it, otherwise it is ignored with a warning.
    void JudgeCells(const std::vector<ChannelCsvCellIssue>& cellIssues) {
        const Columns used = UsedToneColumns(values_, choices_);
        for (const ChannelCsvCellIssue& issue : cellIssues) {
            // For example, a bad DtcsCode on a "Tone" row is only a warning, but on a "DTCS" row
            // it fails the row.
            if (Contains(kToneColumns, issue.column) && !Contains(used, issue.column)) {
                Warn(issue.reason + "; ignored, as Tone \"" + ToneText(values_) +
                     "\" does not use it");
            } else if (issue.column == "Offset" && !UsesOffset(values_)) {
                Warn(issue.reason + "; ignored, as the row has no duplex");
            } else {
                Fail(issue.reason);
            }
        }
    }

    void ResolveDuplex() {
        // "split" and "off" are mapped first: ResolveOff sets dupDir to 0, and the offset check
        // below then follows the mapped direction.
        if (values_.split) {
            ResolveSplit();
        } else if (values_.off) {
            ResolveOff();
        }
        ResolveOffsetAboveHighest();
    }

    // An Offset above the radio's highest is refused where the row's duplex uses it, and
    // ignored where it does not.
    void ResolveOffsetAboveHighest() {
        // Split rows skip this check, as ResolveSplit measured their offset itself against
        // kMaxOffset.
        if (values_.split || values_.offsetAboveHighest.empty()) {
            return;
        }
        // An "off" row, already made simplex by ResolveOff, with a too-large Offset only warns,
        // and its offset is cleared to 0.
        if (values_.dupDir != 0) {
            Fail(values_.offsetAboveHighest);
        } else {
            Warn(values_.offsetAboveHighest + "; ignored, as the row has no duplex");
            values_.freqDup = 0;
        }
    }

    // A separate transmit frequency in the same band becomes a duplex offset.
    void ResolveSplit() {
        // Without this check an empty Offset would be taken as a transmit frequency.
        if (!values_.offsetGiven) {
            Fail("Duplex \"split\" cannot be stored: the Offset (transmit frequency) is empty; "
                 "write the transmit frequency there, or leave Duplex empty for simplex");
            return;
        }
        const std::int32_t receive = *values_.freqOp;
        const std::int32_t transmit = values_.freqDup;
        const std::string asked =
            "Duplex \"split\" with transmit on " + ChannelCsvColumns::MhzText(transmit);
        // The transmit frequency must fall in the receive frequency's band, as the matrix numbers
        // the bands.
        if (matrix_.GetBandNoOfFreq(receive) != matrix_.GetBandNoOfFreq(transmit)) {
            Fail(asked + " cannot be stored: it is in another band than " +
                 ChannelCsvColumns::MhzText(receive) +
                 " and this radio transmits in the band it receives; leave the row out or write "
                 "+ or - with an offset");
            return;
        }
        const std::int32_t distance = std::abs(transmit - receive);
        if (distance > kMaxOffset) {
            Fail(asked + " cannot be stored: it is " + ChannelCsvColumns::MhzText(distance) +
                 " away and this radio's offset goes up to " +
                 ChannelCsvColumns::MhzText(kMaxOffset) + "; write + or - with an offset");
            return;
        }
        // Trace: receive 14652000 and transmit 14712000 (10 Hz units, 146.52 and 147.12 MHz) give
        // distance 60000, direction + and an offset of 0.6 MHz; equal frequencies give simplex
        // with offset 0.
        values_.dupDir = distance == 0 ? 0 : (transmit > receive ? kDupPlus : kDupMinus);
        values_.freqDup = distance;
        Warn(asked + " stored as " +
             (distance == 0 ? std::string("simplex")
                            : std::string(transmit > receive ? "+" : "-") + " with offset " +
                                  ChannelCsvColumns::MhzText(distance)));
    }

    // The radio cannot inhibit transmit; simplex is harmless where it does not transmit.
    void ResolveOff() {
        const std::int32_t frequency = *values_.freqOp;
        // dupDir is cleared before the checks, so even a refused row leaves no duplex direction
        // behind.
        values_.dupDir = 0;
        // Outside kTransmitBands simplex is stored with only a warning; inside, the offAsSimplex
        // choice decides between a warning and an error.
        if (!ChannelCsvRowRules::InTransmitBand(frequency)) {
            Warn("Duplex \"off\" stored as simplex; the radio does not transmit here");
        } else if (choices_.offAsSimplex) {
            Warn("Duplex \"off\" stored as simplex, as chosen; the radio transmits on " +
                 ChannelCsvColumns::MhzText(frequency));
        } else {
            Fail("Duplex \"off\" (transmit inhibited) cannot be stored: this radio transmits on " +
                 ChannelCsvColumns::MhzText(frequency) + "; " + choices_.offAsSimplexWording +
                 " or leave the row out");
        }
    }

    void ResolveTone() {
        if (values_.cross) {
            ResolveCross();
        }
        // This runs after ResolveCross has cleared cross, so a cross row it mapped to TSQL is
        // handled here like any TSQL row. With no cToneFreq column, ctcssTone is taken from
        // rptTone, and rptTone indexes Tbl_Tone for the name shown.
        if (values_.toneMode == kToneModeTsql && !choices_.hasCtoneColumn && !values_.cross) {
            values_.ctcssTone = values_.rptTone;
            Warn("TSQL uses rToneFreq " +
                 Rig_Table().Tbl_Tone[static_cast<std::size_t>(values_.rptTone)] +
                 " as its tone, as the file has no cToneFreq column");
        }
    }

    // The cross modes the radio has a plain tone mode for.
    void ResolveCross() {
        const std::string cross = CrossText(values_);
        const std::string asked = "Tone \"Cross\" with CrossMode " + ShownText::Quoted(cross);
        // cross is cleared on every path, the refused one included.
        values_.cross = false;
        if (cross == "Tone->") {
            values_.toneMode = kToneModeTone;
            Warn(asked + " stored as Tone");
        } else if (cross == "Tone->Tone" && values_.rptTone == values_.ctcssTone) {
            values_.toneMode = kToneModeTsql;
            Warn(asked + " and the same tone both ways stored as TSQL");
        } else if (cross == "DTCS->DTCS" &&
                   values_.rxDtcsCode.value_or(values_.dtcsCode) == values_.dtcsCode) {
            values_.toneMode = kToneModeDtcs;
            Warn(asked + " and the same code both ways stored as DTCS");
        } else {
            Fail(asked + " cannot be stored: this radio offers Tone (rToneFreq sent), TSQL (one "
                         "tone both ways) and DTCS (one code both ways); write one of them in "
                         "Tone");
        }
    }

    // values_ is the caller's row and is changed in place; matrix_ and choices_ are only read.
    Values& values_;
    const clsRig_Matrix& matrix_;
    const ChannelCsvRowChoices& choices_;
    ChannelCsvRowVerdict verdict_;
};

} // namespace

bool ChannelCsvRowRules::InTransmitBand(std::int32_t frequency) {
    // The bounds are inclusive: 5000000 and 5400000, that is 50 and 54 MHz in 10 Hz units, both
    // count as transmit frequencies.
    return std::any_of(kTransmitBands.begin(), kTransmitBands.end(), [frequency](const auto& band) {
        return frequency >= band.first && frequency <= band.second;
    });
}

ChannelCsvRowVerdict ChannelCsvRowRules::Resolve(ChannelCsvValues& values,
                                                 const std::vector<ChannelCsvCellIssue>& cellIssues,
                                                 const clsRig_Matrix& matrix,
                                                 const ChannelCsvRowChoices& choices) {
    // A fresh Resolver serves each call, so no verdict carries over from one row to the next.
    return Resolver(values, matrix, choices).Run(cellIssues);
}
