// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSelectionForm.h"

#include <algorithm>
#include <cstddef>

namespace {

// An index outside 0 to N-1 reads as false instead of indexing past the array, so callers may pass
// any int.
template <std::size_t N> bool At(const std::array<bool, N>& boxes, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N &&
           boxes[static_cast<std::size_t>(index)];
}

// A write to an index outside 0 to N-1 is ignored.
template <std::size_t N> void Put(std::array<bool, N>& boxes, int index, bool v) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) {
        boxes[static_cast<std::size_t>(index)] = v;
    }
}

} // namespace

void PrintSelectionForm::ResetOp() {
    all_ = false;
    sections_.fill(false);
    memoryAll_ = false;
    memory_.fill(false);
    bankAll_ = false;
    bank_.fill(false);
}

void PrintSelectionForm::setSection(int index, bool v) {
    Put(sections_, index, v);
}
bool PrintSelectionForm::Section(int index) const {
    return At(sections_, index);
}
void PrintSelectionForm::setMemory(int block, bool v) {
    Put(memory_, block, v);
}
bool PrintSelectionForm::Memory(int block) const {
    return At(memory_, block);
}
void PrintSelectionForm::setBank(int bank, bool v) {
    Put(bank_, bank, v);
}
bool PrintSelectionForm::Bank(int bank) const {
    return At(bank_, bank);
}

// The three All boxes count on their own: with only All ticked, OK still chooses every section.
bool PrintSelectionForm::AnythingSelected() const {
    const auto any = [](const auto& boxes) {
        return std::any_of(boxes.begin(), boxes.end(), [](bool v) { return v; });
    };
    return all_ || memoryAll_ || bankAll_ || any(sections_) || any(memory_) || any(bank_);
}

// Ok changes the form itself: with All set, it ticks every section box and sets exactly one list
// All box by the current list, clearing the other. Boxes ticked one by one in the other list stay
// ticked.
void PrintSelectionForm::Ok(clsRig_Print& record) {
    if (all_) {
        sections_.fill(true);
        memoryAll_ = list_ == List::Memory;
        bankAll_ = list_ == List::Bank;
    }
    if (memoryAll_) {
        memory_.fill(true);
    }
    if (bankAll_) {
        bank_.fill(true);
    }
    // Section box indices follow the order given at kNumSections: 0 VFO A through 6 DTMF.
    record.setPrintVfoA_Pure(sections_[0]);
    record.setPrintVfoB_Pure(sections_[1]);
    record.setPrintScanEdge_Pure(sections_[2]);
    record.setPrintCall_Pure(sections_[3]);
    record.setPrintTVCh_Pure(sections_[4]);
    record.setPrintCommon_Pure(sections_[5]);
    record.setPrintDTMF_Pure(sections_[6]);
    for (std::int16_t i = 0; i < clsRig_Print::kNumMemoryBlocks; ++i) {
        record.setPrintMemory_Pure(i, memory_[static_cast<std::size_t>(i)]);
    }
    for (std::int16_t i = 0; i < clsRig_Print::kNumBanks; ++i) {
        record.setPrintBankCh_Pure(i, bank_[static_cast<std::size_t>(i)]);
    }
    // The record is confirmed even when nothing is ticked; AnythingSelected is the separate test
    // for that case.
    record.setPrintAnswer_Pure(true);
}
