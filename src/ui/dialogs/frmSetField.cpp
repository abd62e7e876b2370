// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmSetField.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSetField::frmSetField(clsRig_Master& master, const ChannelRows& selection, QWidget* parent)
    : QDialog(parent), master_(master), selection_(selection) {
    setObjectName(QStringLiteral("frmSetField"));
    setWindowTitle(QStringLiteral("Set Field"));
    cboSetField_Field_ = new QComboBox(this);
    cboSetField_Field_->setObjectName(QStringLiteral("cboSetField_Field"));
    for (const ChannelSetField::Field field : ChannelSetField::Settable()) {
        if (ChannelSetField::Exists(selection_.list, field)) {
            fields_.push_back(field);
            cboSetField_Field_->addItem(QString::fromStdString(ChannelSetField::Caption(field)));
        }
    }
    cboSetField_Value_ = new QComboBox(this);
    cboSetField_Value_->setObjectName(QStringLiteral("cboSetField_Value"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cboSetField_Field_, &QComboBox::currentIndexChanged, this, &frmSetField::FillValues);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Field"), cboSetField_Field_);
    form->addRow(QStringLiteral("&Value"), cboSetField_Value_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FillValues();
}

ChannelSetField::Field frmSetField::Field() const {
    const int position = cboSetField_Field_->currentIndex();
    return position >= 0 ? fields_[static_cast<std::size_t>(position)]
                         : ChannelSetField::Field::kToneMode;
}

std::string frmSetField::Value() const {
    return cboSetField_Value_->currentText().toStdString();
}

// A list of the dialog's entries; the offset, which has none, is typed.
void frmSetField::FillValues() {
    cboSetField_Value_->clear();
    if (fields_.empty()) {
        return;
    }
    const auto choices = ChannelSetField::Choices(master_, selection_, Field());
    for (const std::string& choice : choices) {
        cboSetField_Value_->addItem(QString::fromStdString(choice));
    }
    cboSetField_Value_->setEditable(choices.empty());
}
