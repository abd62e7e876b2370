// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/clsRig_Print.h"

#include <array>
#include <cstdint>

// The state and rules of the "Print" dialog without its widgets: the check boxes, the
// Memory/Bank list, which controls are enabled and shown, and what OK and Cancel store.
class PrintSelectionForm {
public:
    static constexpr int kNumSections = 7; // VFO A, VFO B, Scan Edge, Call, TV Ch, Common, DTMF
    enum class List : std::uint8_t { Memory, Bank };

    // Every check box cleared, the three "All" boxes included; the list stays as it is.
    void ResetOp();

    void setAll(bool v) { all_ = v; }
    bool All() const { return all_; }
    void setSection(int index, bool v);
    bool Section(int index) const;
    void setList(List list) { list_ = list; }
    List CurrentList() const { return list_; }
    void setMemoryAll(bool v) { memoryAll_ = v; }
    bool MemoryAll() const { return memoryAll_; }
    void setMemory(int block, bool v);
    bool Memory(int block) const;
    void setBankAll(bool v) { bankAll_ = v; }
    bool BankAll() const { return bankAll_; }
    void setBank(int bank, bool v);
    bool Bank(int bank) const;

    // Section boxes, the list and the two "All" boxes are usable while "All" is clear.
    bool OthersEnabled() const { return !all_; }
    bool MemoryFrameShown() const { return list_ == List::Memory; }
    bool BankFrameShown() const { return list_ == List::Bank; }
    bool MemoryBoxesEnabled() const { return !all_ && !memoryAll_; }
    bool BankBoxesEnabled() const { return !all_ && !bankAll_; }

    // True when OK would choose at least one section: a ticked box of any kind.
    bool AnythingSelected() const;
    // What OK with nothing selected says; the dialog stays open.
    static constexpr const char* kNothingSelected = "Nothing is selected to print.";

    // Ticks what "All" and the two list "All" boxes stand for, then stores every box into the
    // record and confirms it.
    void Ok(clsRig_Print& record);
    // Leaves the record's choices and marks it not confirmed.
    static void Cancel(clsRig_Print& record) { record.setPrintAnswer_Pure(false); }

private:
    bool all_ = false;
    std::array<bool, kNumSections> sections_{};
    List list_ = List::Memory;
    bool memoryAll_ = false;
    std::array<bool, clsRig_Print::kNumMemoryBlocks> memory_{};
    bool bankAll_ = false;
    std::array<bool, clsRig_Print::kNumBanks> bank_{};
};
