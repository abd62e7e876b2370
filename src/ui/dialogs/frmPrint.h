// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintSelectionForm.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QStackedWidget;
class IUserDialogs;
class clsRig_Print;

// The "Print" dialog: which sections to print. A thin view over PrintSelectionForm; OK and
// Cancel store into the print record handed over with CurPrnt. Every opening starts with
// nothing selected; OK with nothing selected says so and keeps the dialog open. The Memory and
// Bank frames share one place, so the dialog keeps its size when the list switches.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(IUserDialogs& dialogs, QWidget* parent = nullptr);

    // Hands over the record and marks the dialog for a reset at its next showing.
    void CurPrnt(clsRig_Print& record);
    // Every check box cleared, the enable states following.
    void ResetOp();
    // Keeps the dialog inside the screen it is on.
    void FormAdjust();

    QCheckBox* chkPrint_All() const { return all_; }
    QCheckBox* chkPrint_Menu(int index) const { return sections_.at(index); }
    QComboBox* cboPrint_Memory() const { return list_; }
    QCheckBox* chkPrint_MemoryAll() const { return memoryAll_; }
    QCheckBox* chkPrint_Memory(int index) const { return memory_.at(index); }
    QCheckBox* chkPrint_BankAll() const { return bankAll_; }
    QCheckBox* chkPrint_BankCh(int index) const { return bank_.at(index); }
    QGroupBox* fraPrint_Memory() const { return memoryFrame_; }
    QGroupBox* fraPrint_Bank() const { return bankFrame_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    // The form from the boxes, and the widgets' enabled and shown states from the form.
    void readBoxes();
    void showState();

    IUserDialogs& dialogs_;
    PrintSelectionForm form_;
    clsRig_Print* record_ = nullptr;
    bool resetPending_ = false;
    QCheckBox* all_ = nullptr;
    std::array<QCheckBox*, PrintSelectionForm::kNumSections> sections_{};
    QComboBox* list_ = nullptr;
    QStackedWidget* frames_ = nullptr;
    QGroupBox* memoryFrame_ = nullptr;
    QCheckBox* memoryAll_ = nullptr;
    std::array<QCheckBox*, clsRig_Print::kNumMemoryBlocks> memory_{};
    QGroupBox* bankFrame_ = nullptr;
    QCheckBox* bankAll_ = nullptr;
    std::array<QCheckBox*, clsRig_Print::kNumBanks> bank_{};
};
