// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "clone/ICloneChecks.h"
#include "clone/InfoAnswer.h"
#include "image/clsZazEeprom.h"
#include "model/clsRig_Master.h"

#include <cstdint>
#include <string>

// The model master's verdict on a radio before cloning, and the preparation of the working
// image before a clone write. The answer it judges is laid out in clone/InfoAnswer.h.
class RigModelChecks final : public ICloneChecks {
public:
    static constexpr char kModelDigits[] = "2507";
    static constexpr char kLegalSubDigits[] = "0001";

    explicit RigModelChecks(clsRig_Master& master) : master_(master) {}

    static bool RigOpFunc_CheckSubNameLegal(const std::string& subDigits);

    // Length, model, sub code and version present.
    [[nodiscard]] std::int16_t RigOpFunc_CheckInfoGeneral(const ByteString& ansInfo) const;
    // The general check; then the band plan takes over the radio's version (limited to 0–14)
    // and options, and the factory image is rebuilt for it.
    [[nodiscard]] std::int16_t RigOpFunc_CheckInfoToInitInfo(const ByteString& ansInfo) override;
    // The general check; the radio's version must be the band plan's. The options are then
    // taken over and the expanded-coverage bit of the working image set to match.
    [[nodiscard]] std::int16_t RigOpFunc_CheckInfoBothReadWrite(const ByteString& ansInfo);
    [[nodiscard]] std::int16_t RigOpFunc_CheckInfoToReadOrInfo(const ByteString& ansInfo) override;
    // As for a read; then the working image is prepared for the radio.
    [[nodiscard]] std::int16_t RigOpFunc_CheckInfoToWrite(const ByteString& ansInfo) override;
    // The working image (or the image given) carries the factory image's format marker.
    [[nodiscard]] std::int16_t RigOpFunc_CheckReadedData() const;
    [[nodiscard]] std::int16_t RigOpFunc_CheckReadedData(const clsZazEeprom& image) const override;

    // Makes every channel consistent (illegal ones are emptied) and puts the areas the radio
    // keeps for itself back to their factory contents. Works on the working image.
    void FullCareEepToCloneWrite();

private:
    void TakeOverOptions(const ByteString& ansInfo);
    std::int16_t FullCareChannels();
    void ResetRadioOwnedAreas(std::int16_t firstShownTvCh);

    clsRig_Master& master_;
};
