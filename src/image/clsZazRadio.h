// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "image/clsZazEeprom.h"

#include <cstdint>
#include <string>

// The attached (or edited) transceiver: its identification codes, the address ranges a clone
// write sends, the four memory images and the edit flag of the working image.
class clsZazRadio {
public:
    clsZazEeprom eepImage;   // working image: the document
    clsZazEeprom eepBackup;  // taken before a risky operation
    clsZazEeprom eepInitial; // factory image of the current radio version
    clsZazEeprom eepCompare; // snapshot taken when the edit flag was last cleared

    const std::string& RadioNameM() const { return radioNameM_; }
    void setRadioNameM(const std::string& v) { radioNameM_ = v; }
    const std::string& RadionameS() const { return radioNameS_; }
    void setRadionameS(const std::string& v) { radioNameS_ = v; }

    // The list is a text of 10-character entries "SSSS-EEEE," (start and inclusive end as the
    // last 4 upper-case hex digits of the address).
    void cloneWriteAdrList_Clear();
    void cloneWriteAdrList_Add(std::int32_t start, std::int32_t end);
    const std::string& cloneWriteAdrList() const { return cloneWriteAdrList_; }

    // Reading compares the working image with the snapshot while the flag is still false;
    // once true it stays true until assigned false (which takes a new snapshot).
    bool EditOn();
    void setEditOn(bool on);
    void CheckEditOn();

    void Eep_Backup();
    void Eep_Restore();
    void Eep_InitAll();
    // Puts bytes of the working image back to their factory contents; a block that does not
    // lie wholly inside the image is left alone.
    void Eep_InitBlock(std::int32_t start, std::int32_t length);
    void Eep_InitByte(std::int32_t address);
    void Eep_InitBit(std::int32_t address, std::int16_t bit);
    // True when the bytes start … start+length−1 are equal in the working and factory images;
    // a length of 0 or less is true, a range reaching outside the images is false.
    bool Eep_SameAsInitBlock(std::int32_t start, std::int32_t length) const;

private:
    std::string radioNameM_ = "0000";
    std::string radioNameS_ = "0000";
    std::string cloneWriteAdrList_;
    bool editOn_ = false;
};
