// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazRadio.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CloneFileFixture {

inline constexpr std::string_view kMarker = "VelkCloneFormat3";
inline constexpr std::int32_t kMarkerAddress = 0x2D30;
inline constexpr std::int32_t kImageSize = 0x2D40;

inline void WriteMarker(clsZazEeprom& image) {
    for (std::size_t i = 0; i < kMarker.size(); ++i) {
        static_cast<void>(image.WriteByte(kMarkerAddress + static_cast<std::int32_t>(i),
                                          static_cast<std::uint8_t>(kMarker[i])));
    }
}

// A radio as start-up sets it: names 2507/0001, the whole image in the write list, a factory
// image with the format marker and a working image of varied bytes that ends in the marker.
inline clsZazRadio MakeRadio() {
    clsZazRadio radio;
    radio.setRadioNameM("2507");
    radio.setRadionameS("0001");
    radio.cloneWriteAdrList_Clear();
    radio.cloneWriteAdrList_Add(0, kImageSize - 1);
    WriteMarker(radio.eepInitial);
    for (std::int32_t a = 0; a < kImageSize; ++a) {
        static_cast<void>(radio.eepImage.WriteByte(a, static_cast<std::uint8_t>(a * 13 + a / 256)));
    }
    WriteMarker(radio.eepImage);
    return radio;
}

inline std::vector<std::string> SplitLines(const std::string& text, std::string_view end) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t found = text.find(end, pos);
        if (found == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, found - pos));
        pos = found + end.size();
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, std::string_view end) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

} // namespace CloneFileFixture
