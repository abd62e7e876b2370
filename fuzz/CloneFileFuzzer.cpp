// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the clone data file reader. Besides the sanitizers' checks it
// asserts two properties: the result is always one of the reader's codes, and an accepted
// file, written out again, loads back to the same image.
#include "base/MemoryMap.h"
#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kMarker = "VelkCloneFormat3";
constexpr std::int32_t kMarkerAddress = MemoryMap::kMarker;
constexpr std::int32_t kImageSize = MemoryMap::kImageSize;

const clsZazRadio& Radio() {
    static const clsZazRadio radio = [] {
        clsZazRadio r;
        r.setRadioNameM("2507");
        r.setRadionameS("0001");
        r.cloneWriteAdrList_Add(0, kImageSize - 1);
        for (std::size_t i = 0; i < kMarker.size(); ++i) {
            static_cast<void>(r.eepInitial.WriteByte(kMarkerAddress + static_cast<int>(i),
                                                     static_cast<std::uint8_t>(kMarker[i])));
        }
        return r;
    }();
    return radio;
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const clsZazRadio& radio = Radio();
    clsZazEeprom image;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int16_t code = ParseCloneFile(text, image, radio.RadioNameM(), radio.eepInitial);
    Require(code == 0 || code == 4 || code == 5 || code == 6);
    Require(image.eeSize() == kImageSize);
    if (code != 0) {
        return 0;
    }

    clsZazRadio copy = radio;
    copy.eepImage.CopyFrom(image);
    clsZazEeprom reloaded;
    Require(ParseCloneFile(FormatCloneFile(copy), reloaded, radio.RadioNameM(), radio.eepInitial) ==
            0);
    Require(reloaded.IsSameAs(image));
    return 0;
}
