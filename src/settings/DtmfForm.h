// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings/clsRig_DTMF.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the "DTMF Autodial" dialog shows and stores, without a widget: the autodial selection,
// the speed, the ten memories and the one being edited. It edits its own copy; Apply stores
// the copy through the record into the image, as OK does.
// Digits are shown with "*" and "#" for the stored E and F, so the user reads what the radio
// dials; typed text goes through the record's filter.
class DtmfForm {
public:
    // Loads the record from the image and takes its values (the dialog's set-up).
    void Load(clsRig_DTMF& record);

    // "Tone Call", "D0" … "D9" and "100msec" … "500msec".
    static std::vector<std::string> ChannelOptions();
    static std::vector<std::string> SpeedOptions();
    std::int16_t SelectCh() const { return selectCh_; }
    void setSelectCh(int position);
    std::int16_t Speed() const { return speed_; }
    void setSpeed(int position);

    // The memory list: "D0 12*#" … one line per memory.
    std::vector<std::string> MemoryLines() const;
    // The memory on show in the digit box; choosing limits the row to 0 … 9.
    std::int16_t WriteCh() const { return writeCh_; }
    void ChooseMemory(int row);
    // Digits of the memory on show, as the digit box shows them.
    std::string DigitsText() const;
    // The digit box was left: the filtered digits become the memory on show.
    void setDigitsText(const std::string& typed);
    // Stored digits ("0"–"9", "A"–"F") of a memory, and the same shown with "*" and "#".
    const std::string& Digits(std::int16_t index) const;
    void setDigits(std::int16_t index, const std::string& typed);
    static std::string ShownDigits(const std::string& digits);

    // Stores selection, speed and the memories into the record and through it into the image.
    void Apply(clsRig_DTMF& record) const;

private:
    std::int16_t selectCh_ = 0;
    std::int16_t speed_ = 0;
    std::int16_t writeCh_ = 0;
    std::array<std::string, clsRig_DTMF::kMemoryCount> memories_;
};
