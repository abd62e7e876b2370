// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/GridSpeech.h"

#include "base/GridItem.h"
#include "base/TextTrim.h"
#include "model/SpokenText.h"
#include "model/clsRig_Master.h"

QString GridSpeech::HeaderName(std::int16_t item) {
    // Only the bank channel and filler columns have fixed names; every other column takes its item
    // name from clsRig_Master, trimmed at both ends.
    switch (item) {
    case GridItem::kBankCh:
        return QStringLiteral("Bank CH");
    case GridItem::kFiller:
        return QStringLiteral("End of row");
    default:
        return QString::fromStdString(TextTrim::Both(clsRig_Master::ChItemName(item)));
    }
}

QString GridSpeech::CellName(std::int16_t item, const std::string& display, bool inUse) {
    if (item == GridItem::kFiller) {
        return QStringLiteral("end of row");
    }
    const bool skip = item == GridItem::kSkip || item == GridItem::kTvSkip;
    // "off" is given only for a Skip or TV Skip cell of an in-use channel whose text is blank
    // after trimming. Any other cell is spoken through SpokenText::Cell.
    if (skip && inUse && TextTrim::Both(display).empty()) {
        return QStringLiteral("off");
    }
    return QString::fromStdString(SpokenText::Cell(display));
}

QString GridSpeech::CellWithHeader(std::int16_t item, const std::string& display, bool inUse) {
    // For the filler column this gives "End of row, end of row".
    return HeaderName(item) + QStringLiteral(", ") + CellName(item, display, inUse);
}
