// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "image/clsZazEeprom.h"

#include <cstdint>

// The model's judgement of a radio and of clone data, as the clone sequences need it. The
// model master's checks implement it; the sequences call it at their check steps and keep the
// code as their error. Every check returns 0 for pass or one of the codes below.
class ICloneChecks {
public:
    static constexpr std::int16_t kPass = 0;
    static constexpr std::int16_t kOtherModel = 1;      // model digits other than the radio's
    static constexpr std::int16_t kIllegalSubCode = 2;  // sub code not legal
    static constexpr std::int16_t kVersionMismatch = 3; // version differs from the band plan's
    static constexpr std::int16_t kIllegalInfo = 4;     // answer not 26 bytes, or no version
    static constexpr std::int16_t kIllegalData = 5;     // image without the format marker

    virtual ~ICloneChecks() = default;

    // The information answer of the initial setup: learns the radio's version.
    [[nodiscard]] virtual std::int16_t RigOpFunc_CheckInfoToInitInfo(const ByteString& ansInfo) = 0;
    // The information answer before a read or an information request.
    [[nodiscard]] virtual std::int16_t
    RigOpFunc_CheckInfoToReadOrInfo(const ByteString& ansInfo) = 0;
    // The information answer before a write; on pass the working image has been prepared for
    // the radio.
    [[nodiscard]] virtual std::int16_t RigOpFunc_CheckInfoToWrite(const ByteString& ansInfo) = 0;
    // Whether the image carries the format marker of the factory image.
    [[nodiscard]] virtual std::int16_t
    RigOpFunc_CheckReadedData(const clsZazEeprom& image) const = 0;
};
