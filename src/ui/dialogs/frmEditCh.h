// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/EditChForm.h"

#include <QDialog>

#include <array>

class IUserDialogs;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The "Edit Memory" dialog: a view of an EditChForm. Each box and list carries its control
// name; typing and picking go straight into the form, which decides what is enabled. Under the
// bank channel and Select CH boxes a note says what a text that is not plain digits in range
// will be read as. OK asks the form and shows its refusal (the dialog then stays open, a
// refused frequency or offset focused and selected); Cancel and Escape leave the work copy as
// it was. The dialog is reused: setForm makes the next show refill it.
class frmEditCh : public QDialog {
    Q_OBJECT
public:
    frmEditCh(IUserDialogs& dialogs, QWidget* parent = nullptr);

    // The form of the channel to edit (CurCh); it must outlive the dialog's next show.
    void setForm(EditChForm& form);
    // Lets go of the form once the caller has read the outcome.
    void releaseForm() { form_ = nullptr; }
    bool PushCancel() const { return form_ == nullptr || form_->PushCancel(); }

    // Keeps the dialog inside the screen.
    void FormAdjust();

    void cmdEditCh_Ok_Click();
    void cmdEditCh_Cancel_Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void ResetOp();
    void ActiveEnabled();
    QWidget* widgetOf(EditChForm::Field field) const { return widgets_[field]; }

    IUserDialogs& dialogs_;
    EditChForm* form_ = nullptr;
    bool resetPending_ = false;
    bool filling_ = false;
    std::array<QWidget*, EditChForm::kFieldCount> widgets_{};
    void ShowReadingNotes();

    QLabel* lblEditCh_BankChNote_ = nullptr;
    QLabel* lblEditCh_SelectChNote_ = nullptr;
    QGroupBox* fraEditCh_Bank_ = nullptr;
    QGroupBox* fraEditCh_SelectCh_ = nullptr;
    QPushButton* cmdEditCh_Ok_ = nullptr;
    QPushButton* cmdEditCh_Cancel_ = nullptr;
};
