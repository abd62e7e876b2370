// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimImageFile.h"

#include "base/ShownText.h"
#include "channel/clsRig_Matrix.h"
#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileResult.h"
#include "clonefile/CloneFileWriter.h"
#include "image/InitialImage.h"
#include "image/clsZazRadio.h"

namespace {

constexpr std::uint8_t kTxInhibit50Bit = 0x10;  // option flags A, bit 4
constexpr std::uint8_t kTxInhibit220Bit = 0x04; // option flags A, bit 2

// A radio object with model 2507, sub code 0001 and one clone write range over the whole default
// EEPROM size; Load and Save both use it, so files are read and written as that model whatever
// identity the options give the simulated radio.
clsZazRadio DravianIdentity() {
    clsZazRadio radio;
    radio.setRadioNameM("2507");
    radio.setRadionameS("0001");
    radio.cloneWriteAdrList_Add(0, clsZazEeprom::kDefaultSize - 1);
    return radio;
}

} // namespace

namespace SimImageFile {

clsZazEeprom FactoryImage(const SimOptions& options) {
    const SimIdentity& id = options.identity;
    const bool inhibit50 = (id.optionFlagsA & kTxInhibit50Bit) != 0;
    const bool inhibit220 = (id.optionFlagsA & kTxInhibit220Bit) != 0;
    clsRig_Matrix plan;
    plan.setMtxVerNo(id.version);
    plan.setMtxTxInh50(inhibit50 ? 1 : 0);
    plan.setMtxTxInh220(inhibit220 ? 1 : 0);

    // A band switch that was given wins; otherwise band 2 is included only when the TX-inhibit-50
    // bit is clear and plan.VfoAppear(2) is true. Example: option flags A 0x10 with no --band2
    // gives a factory image without the 50 MHz band.
    const bool band2 = options.band2.value_or(!inhibit50 && plan.VfoAppear(2));
    const bool band5 = options.band5.value_or(plan.VfoAppear(5));
    const bool band6 = options.band6.value_or(!inhibit220 && plan.VfoAppear(6));
    const bool band8 = options.band8.value_or(plan.VfoAppear(8));

    clsZazEeprom image;
    Let_Initial_Eep(image, id.version, band2, band5, band6, band8);
    return image;
}

std::int16_t Load(const std::string& path, clsZazEeprom& image, std::string& error) {
    clsZazRadio radio = DravianIdentity();
    // Only the format marker of the factory image is compared; it is the same for every version.
    clsZazEeprom initial;
    Let_Initial_Eep(initial, 1, true, true, true, true);
    clsZazEeprom loaded;
    const std::int16_t result = LoadCloneFile(path, loaded, radio, initial);
    if (result != CloneFileResult::kOk) {
        error = FileErrorMessage(result) + " " + ShownText::Path(path);
        return result;
    }
    // The caller's image is replaced only after a successful load; on failure it is left as it was
    // and error names the result and the path.
    image = loaded;
    return result;
}

std::int16_t Save(const std::string& path, const clsZazEeprom& image, std::string& error) {
    clsZazRadio radio = DravianIdentity();
    // SaveCloneFile writes from the radio object, so the image to save is placed in it first.
    radio.eepImage = image;
    const std::int16_t result = SaveCloneFile(path, radio);
    if (result != CloneFileResult::kOk) {
        error = FileErrorMessage(result) + " " + ShownText::Path(path);
    }
    return result;
}

} // namespace SimImageFile
