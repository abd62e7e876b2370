// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings/DtmfForm.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "DTMF Autodial" dialog: the autodial selection, the sending speed, the ten memories
// D0–D9 in a fixed-pitch list and the digits of the chosen memory. It shows a DtmfForm and
// hands the edited form back; the caller stores it. Leaving the digit box filters what was
// typed into the memory on show.
class frmEditDTMF : public QDialog {
    Q_OBJECT
public:
    explicit frmEditDTMF(QWidget* parent = nullptr);

    // Shows the form's values (the dialog's set-up); the memory list gets the focus.
    void setCurDTMF(const DtmfForm& form);
    const DtmfForm& CurDTMF() const { return form_; }
    // Keeps the dialog on its screen.
    void FormAdjust();

    void cmdEditDTMF_OK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void ResetOp();
    // The digit box was left: its filtered text becomes the memory on show.
    void TakeDigits();
    void ChooseMemory(int row);

    DtmfForm form_;
    bool resetting_ = false;
    QComboBox* cboEditDTMF_Ch_ = nullptr;
    QComboBox* cboEditDTMF_Speed_ = nullptr;
    QListWidget* lstDTMF_ = nullptr;
    QLineEdit* txtDTMF_ = nullptr;
    QPushButton* cmdEditDTMF_OK_ = nullptr;
    QPushButton* cmdEditDTMF_Cancel_ = nullptr;
};
