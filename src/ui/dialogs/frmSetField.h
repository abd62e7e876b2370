// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/ChannelSetField.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class clsRig_Master;

// "Set Field": picks one field of the Edit Memory dialog and its value for the selected
// channels. The fields are those the list on show has; the values are the dialog's entries for
// the selected channels (the offset is typed). Applying is the caller's business.
class frmSetField : public QDialog {
    Q_OBJECT
public:
    frmSetField(clsRig_Master& master, const ChannelRows& selection, QWidget* parent = nullptr);

    ChannelSetField::Field Field() const;
    std::string Value() const;

private:
    void FillValues();

    clsRig_Master& master_;
    ChannelRows selection_;
    std::vector<ChannelSetField::Field> fields_;
    QComboBox* cboSetField_Field_ = nullptr;
    QComboBox* cboSetField_Value_ = nullptr;
};
