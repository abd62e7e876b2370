// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/Banks.h"

#include <array>
#include <cstdint>

// What the user chose to print: one flag per section, all clear when created. Indexed
// properties answer false (and ignore a store) outside their range.
class clsRig_Print {
public:
    static constexpr std::int16_t kNumMemoryBlocks = 5;      // 0–99 … 400–499
    static constexpr std::int16_t kNumBanks = Banks::kCount; // banks A … Y

    bool PrintAnswer_Pure() const { return answer_; }
    void setPrintAnswer_Pure(bool v) { answer_ = v; }
    bool PrintVfoA_Pure() const { return vfoA_; }
    void setPrintVfoA_Pure(bool v) { vfoA_ = v; }
    bool PrintVfoB_Pure() const { return vfoB_; }
    void setPrintVfoB_Pure(bool v) { vfoB_ = v; }
    bool PrintScanEdge_Pure() const { return scanEdge_; }
    void setPrintScanEdge_Pure(bool v) { scanEdge_ = v; }
    bool PrintCall_Pure() const { return call_; }
    void setPrintCall_Pure(bool v) { call_ = v; }
    bool PrintTVCh_Pure() const { return tv_; }
    void setPrintTVCh_Pure(bool v) { tv_ = v; }
    bool PrintCommon_Pure() const { return common_; }
    void setPrintCommon_Pure(bool v) { common_ = v; }
    bool PrintDTMF_Pure() const { return dtmf_; }
    void setPrintDTMF_Pure(bool v) { dtmf_ = v; }

    // Memory block 0–4; slot 5 exists and is never set.
    bool PrintMemory_Pure(std::int16_t block) const;
    void setPrintMemory_Pure(std::int16_t block, bool v);
    // Bank 0–17; slot 18 exists and is never set.
    bool PrintBankCh_Pure(std::int16_t bank) const;
    void setPrintBankCh_Pure(std::int16_t bank, bool v);

    // The flag of the channel list at that tree index (the slot table's order is the print
    // order); false, and a store ignored, for a folder.
    bool PrintList(std::int16_t list) const;
    void setPrintList(std::int16_t list, bool v);

    // Whether any section is chosen (the answer flag aside).
    bool AnySection() const;

private:
    // The flag of a list; nullptr for a folder.
    bool* FlagOf(std::int16_t list);

    bool answer_ = false;
    bool vfoA_ = false;
    bool vfoB_ = false;
    bool scanEdge_ = false;
    bool call_ = false;
    bool tv_ = false;
    bool common_ = false;
    bool dtmf_ = false;
    std::array<bool, kNumMemoryBlocks + 1> memory_{};
    std::array<bool, kNumBanks + 1> bank_{};
};
