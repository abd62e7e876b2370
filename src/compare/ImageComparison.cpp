// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageComparison.h"

#include "base/ChListType.h"
#include "base/ChannelRef.h"
#include "base/GridItem.h"
#include "base/MemoryMap.h"
#include "base/TextTrim.h"
#include "model/ChannelCellText.h"
#include "model/ChannelCodec.h"
#include "model/clsRig_Master.h"
#include "settings/clsRig_Common.h"
#include "settings/clsRig_DTMF.h"

#include <set>
#include <utility>

namespace {

using Differences = std::vector<ImageDifference>;

// A text setting in quotes, without the spaces that pad it to its length.
std::string Quoted(std::string text) {
    // find_last_not_of gives npos for an all-space text, and npos + 1 wraps to 0. So three spaces
    // give a pair of empty quotes, and "ab  " gives ab in quotes.
    text.erase(text.find_last_not_of(' ') + 1);
    return "\"" + text + "\"";
}

// Which image bytes the reported differences account for.
class Explained {
public:
    // Stops at the image end, so a range running past kImageSize is cut there.
    void Mark(std::int32_t start, std::int32_t length) {
        for (std::int32_t a = start; a >= 0 && a < start + length && a < MemoryMap::kImageSize;
             ++a) {
            marked_[static_cast<std::size_t>(a)] = true;
        }
    }
    // No bounds check: address must lie in 0 to kImageSize minus 1.
    bool Has(std::int32_t address) const { return marked_[static_cast<std::size_t>(address)]; }

private:
    std::vector<bool> marked_ = std::vector<bool>(MemoryMap::kImageSize, false);
};

// A changed channel accounts for both its record and its flag bytes, so CompareBytes reports
// neither again.
void MarkChannel(Explained& explained, std::int16_t listType, std::int16_t entry) {
    explained.Mark(ChannelCodec::EeAdr_Ch(listType, entry), ChannelCodec::RecordSize(listType));
    explained.Mark(ChannelCodec::EeAdr_Skip(listType, entry), ChannelCodec::FlagSize(listType));
}

// The grid's columns of a list, without the channel number and the closing filler.
std::vector<std::int16_t> FieldItems(const clsRig_Master& master, std::int16_t listType) {
    std::vector<std::int16_t> items;
    for (std::int16_t c = 0; c < master.NumItemNoOfChListType(listType); ++c) {
        const std::int16_t item = master.ItemNoOfChListType(listType, c);
        if (item != GridItem::kChNo && item != GridItem::kFiller && item != GridItem::kNone) {
            items.push_back(item);
        }
    }
    return items;
}

void CompareChannels(const clsRig_Master& a, const clsRig_Master& b, Differences& out,
                     Explained& explained) {
    // Every channel once: the lists other than the banks, which show memory channels again.
    for (const ChannelSlot& slot : ChannelSlots::All()) {
        if (!slot.IsList() || slot.listType == ChListType::kBank) {
            continue;
        }
        // Columns come from the old master's plan and are used for both sides; the public wrappers
        // give both masters the same plan.
        const std::vector<std::int16_t> items = FieldItems(a, slot.listType);
        for (std::int16_t row = 0; row < slot.rows; ++row) {
            const ChannelRef at{slot.index, row};
            bool differs = false;
            for (const std::int16_t item : items) {
                // Comparing display text means a byte change that shows no different text is not
                // reported here; left unmarked, it reaches CompareBytes.
                const std::string oldText = ChannelCellText::Text(a, at, item);
                const std::string newText = ChannelCellText::Text(b, at, item);
                if (oldText == newText) {
                    continue;
                }
                ImageDifference d;
                d.kind = ImageDifference::Kind::Channel;
                d.list = slot.name;
                d.number = at.Number();
                d.caption = at.Caption();
                d.field = TextTrim::Both(clsRig_Master::ChItemName(item));
                d.oldText = TextTrim::Both(oldText);
                d.newText = TextTrim::Both(newText);
                out.push_back(std::move(d));
                differs = true;
            }
            // A row is marked once, after all its fields, and only when something shown differs.
            if (differs) {
                MarkChannel(explained, slot.listType, at.Entry());
            }
        }
    }
}

void AddSetting(Differences& out, const std::string& field, const std::string& oldText,
                const std::string& newText) {
    if (oldText == newText) {
        return;
    }
    ImageDifference d;
    d.kind = ImageDifference::Kind::Setting;
    d.field = field;
    d.oldText = oldText;
    d.newText = newText;
    out.push_back(std::move(d));
}

void CompareSettings(clsRig_Master& a, clsRig_Master& b, Differences& out, Explained& explained) {
    // before tells whether any setting added below, up to DTMF speed, differs.
    const std::size_t before = out.size();
    // The version comes from the old master only and is used to render both sides.
    const std::int16_t version = a.MatrixObj().MtxVerNo();
    for (int i = 0; i < clsRig_Common::kItemCount; ++i) {
        const auto item = static_cast<clsRig_Common::Item>(i);
        // Items not offered for this version are neither compared nor listed.
        if (clsRig_Common::IsOffered(item, version)) {
            AddSetting(out, clsRig_Common::Label(item), a.CommonObj().DisplayText(item, version),
                       b.CommonObj().DisplayText(item, version));
        }
    }
    AddSetting(out, "Opening Message text", Quoted(a.CommonObj().OpeningMessage()),
               Quoted(b.CommonObj().OpeningMessage()));
    AddSetting(out, "Comment", Quoted(a.CommonObj().Comment()), Quoted(b.CommonObj().Comment()));

    clsRig_DTMF& dtmfA = a.DTMFObj();
    clsRig_DTMF& dtmfB = b.DTMFObj();
    // Both DTMF objects run Eeprom_Access before any DTMF text is read from them; the results are
    // discarded.
    static_cast<void>(dtmfA.Eeprom_Access());
    static_cast<void>(dtmfB.Eeprom_Access());
    AddSetting(out, "DTMF Channel Selection", dtmfA.SelectCh_String(), dtmfB.SelectCh_String());
    AddSetting(out, "DTMF Speed", dtmfA.Speed_String(), dtmfB.Speed_String());
    // Any one setting difference marks all five setting areas at once. For example, a changed
    // opening message alone still marks the three set-mode parts and the comment.
    if (out.size() != before) {
        explained.Mark(MemoryMap::kSetModePart1, MemoryMap::kSetModePart1Length);
        explained.Mark(MemoryMap::kSetModePart2, MemoryMap::kSetModePart2Length);
        explained.Mark(MemoryMap::kSetModePart3, MemoryMap::kSetModePart3Length);
        explained.Mark(MemoryMap::kOpeningMessage, MemoryMap::kOpeningMessageLength);
        explained.Mark(MemoryMap::kComment, MemoryMap::kCommentLength);
    }

    // DTMF memories are compared line by line, and each one that differs marks only its own slot
    // at kDtmfMemories + index × kDtmfMemoryLength.
    for (std::int16_t index = 0; index < clsRig_DTMF::kMemoryCount; ++index) {
        const std::string oldLine = dtmfA.DTMF_MR(index);
        const std::string newLine = dtmfB.DTMF_MR(index);
        if (oldLine == newLine) {
            continue;
        }
        ImageDifference d;
        d.kind = ImageDifference::Kind::Dtmf;
        d.number = std::to_string(index);
        d.oldText = TextTrim::Both(oldLine);
        d.newText = TextTrim::Both(newLine);
        out.push_back(std::move(d));
        explained.Mark(MemoryMap::kDtmfMemories + index * MemoryMap::kDtmfMemoryLength,
                       MemoryMap::kDtmfMemoryLength);
    }
}

// Needs the marks of the channel and setting passes; any byte still unmarked and different is
// reported raw.
void CompareBytes(const clsRig_Master& a, const clsRig_Master& b, Differences& out,
                  const Explained& explained) {
    const clsZazEeprom& imageA = a.Radio().eepImage;
    const clsZazEeprom& imageB = b.Radio().eepImage;
    for (std::int32_t address = 0; address < MemoryMap::kImageSize; ++address) {
        if (explained.Has(address) || imageA.ReadByte(address) == imageB.ReadByte(address)) {
            continue;
        }
        // Addresses rise by one, so a difference right after the last byte entry extends it.
        // Differences at 0100, 0101 and 0102 give one entry 0100 to 0102, while a gap or an
        // explained byte starts a new entry.
        if (!out.empty() && out.back().kind == ImageDifference::Kind::Bytes &&
            out.back().last == address - 1) {
            out.back().last = address;
            continue;
        }
        ImageDifference d;
        d.kind = ImageDifference::Kind::Bytes;
        d.first = address;
        d.last = address;
        out.push_back(std::move(d));
    }
}

// Lowest four hex digits in upper case, e.g. 0x2D3F gives "2D3F"; higher digits are dropped.
std::string Hex4(std::int32_t value) {
    static const char* digits = "0123456789ABCDEF";
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = digits[value & 0xF];
        value >>= 4;
    }
    return text;
}

// A field a blank channel does not show, or an empty name.
std::string Shown(const std::string& text) {
    return text.empty() ? "(blank)" : text;
}

} // namespace

std::string ImageDifference::Text() const {
    // Empty texts show as (blank) on either side of the arrow.
    const std::string change = Shown(oldText) + " -> " + Shown(newText);
    switch (kind) {
    case Kind::Channel:
        return caption + " " + field + ": " + change;
    case Kind::Setting:
        return field + ": " + change;
    case Kind::Dtmf:
        return "DTMF memory " + number + ": " + change;
    case Kind::Bytes:
        // For example, first 0x0100 and last 0x0102 give "bytes 0100-0102 differ; no visible field
        // changes"; a single byte shows one address.
        return "bytes " + Hex4(first) + (first == last ? "" : "-" + Hex4(last)) +
               " differ; no visible field changes";
    }
    // Reached only by a kind value outside the four cases.
    return {};
}

std::vector<ImageDifference> ImageComparison::Compare(clsRig_Master& oldMaster,
                                                      clsRig_Master& newMaster) {
    Differences differences;
    Explained explained;
    // Order matters: channels and settings mark what they explain before CompareBytes looks for
    // the rest.
    CompareChannels(oldMaster, newMaster, differences, explained);
    CompareSettings(oldMaster, newMaster, differences, explained);
    CompareBytes(oldMaster, newMaster, differences, explained);
    return differences;
}

std::vector<ImageDifference> ImageComparison::CompareImages(const clsRig_Master& planFrom,
                                                            const clsZazEeprom& oldImage,
                                                            const clsZazEeprom& newImage) {
    // planFrom is only the source of the plan; its own image is not compared.
    clsRig_Master oldMaster;
    clsRig_Master newMaster;
    oldMaster.TakePlanOf(planFrom);
    newMaster.TakePlanOf(planFrom);
    oldMaster.Radio().eepImage.CopyFrom(oldImage);
    newMaster.Radio().eepImage.CopyFrom(newImage);
    // ReadFromEep turns each copied image into the objects the comparison reads.
    oldMaster.ReadFromEep();
    newMaster.ReadFromEep();
    return Compare(oldMaster, newMaster);
}

std::vector<ImageDifference> ImageComparison::CompareWithFile(clsRig_Master& master,
                                                              const std::string& path,
                                                              std::int16_t& loadCode) {
    clsRig_Master other;
    other.TakePlanOf(master);
    loadCode = other.FileLoad(path);
    // On failure the list is empty just as for identical images, so callers must check loadCode.
    if (loadCode != 0) {
        return {};
    }
    // Only the loaded side is decoded; master is compared in its current state.
    other.ReadFromEep();
    return Compare(master, other);
}

std::int16_t ImageComparison::LoadFileImage(const clsRig_Master& planFrom, const std::string& path,
                                            clsZazEeprom& image) {
    clsRig_Master reader;
    reader.TakePlanOf(planFrom);
    const std::int16_t code = reader.FileLoad(path);
    // image is overwritten only after a successful load, so a failing file leaves it unchanged.
    if (code == 0) {
        image.CopyFrom(reader.Radio().eepImage);
    }
    return code;
}
