// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/ChannelSetField.h"

#include <QDialog>

#include <string>
#include <vector>

class IUserDialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class clsRig_Master;

// "Set Field": picks one field of the Edit Memory dialog and its value for the selected
// channels, and says how many channels in use it sets (and how many blank rows it skips). The
// fields are those the list on show has, named as the grid's headers; the values are the
// dialog's entries for the selected channels, the offset is typed into a text box. A value no
// channel could take is refused by OK with its message, and the dialog stays open. Applying is
// the caller's business.
class frmSetField : public QDialog {
    Q_OBJECT
public:
    frmSetField(IUserDialogs& dialogs, clsRig_Master& master, const ChannelRows& selection,
                QWidget* parent = nullptr);

    ChannelSetField::Field Field() const;
    std::string Value() const;

    void accept() override;

private:
    void FillValues();
    bool ValueIsTyped() const;

    IUserDialogs& dialogs_;
    clsRig_Master& master_;
    ChannelRows selection_;
    std::vector<ChannelSetField::Field> fields_;
    QLabel* lblSetField_Reach_ = nullptr;
    QComboBox* cboSetField_Field_ = nullptr;
    QLabel* lblSetField_Value_ = nullptr;
    QComboBox* cboSetField_Value_ = nullptr;
    QLineEdit* txtSetField_Value_ = nullptr;
};
