// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmSetField.h"

#include "ui/dialogs/IUserDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The fields_ list and the Field combo are filled in the same loop from Settable(), keeping only
// fields that Exists() finds in the selection's list. Combo position i therefore always names
// fields_[i], and Field() depends on this.
frmSetField::frmSetField(IUserDialogs& dialogs, clsRig_Master& master, const ChannelRows& selection,
                         QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), master_(master), selection_(selection) {
    setObjectName(QStringLiteral("frmSetField"));
    setWindowTitle(QStringLiteral("Set Field"));
    lblSetField_Reach_ = new QLabel(this);
    lblSetField_Reach_->setObjectName(QStringLiteral("lblSetField_Reach"));
    QString reach = QString::fromStdString(
        ChannelSetField::ReachText(ChannelSetField::ReachOf(master_, selection_)));
    // The reach text comes with CRLF line ends; replacing them with LF lets the label break each
    // line once.
    lblSetField_Reach_->setText(reach.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cboSetField_Field_ = new QComboBox(this);
    cboSetField_Field_->setObjectName(QStringLiteral("cboSetField_Field"));
    for (const ChannelSetField::Field field : ChannelSetField::Settable()) {
        if (ChannelSetField::Exists(selection_.list, field)) {
            fields_.push_back(field);
            cboSetField_Field_->addItem(
                QString::fromStdString(ChannelSetField::ListCaption(field)));
        }
    }
    cboSetField_Value_ = new QComboBox(this);
    cboSetField_Value_->setObjectName(QStringLiteral("cboSetField_Value"));
    txtSetField_Value_ = new QLineEdit(this);
    txtSetField_Value_->setObjectName(QStringLiteral("txtSetField_Value"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The connection is made after the items are added, so the first addItem's index change never
    // reached FillValues. That is why the constructor calls FillValues itself at the end.
    connect(cboSetField_Field_, &QComboBox::currentIndexChanged, this, &frmSetField::FillValues);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Field"), cboSetField_Field_);
    lblSetField_Value_ = new QLabel(QStringLiteral("&Value"), this);
    auto* values = new QVBoxLayout;
    values->addWidget(cboSetField_Value_);
    values->addWidget(txtSetField_Value_);
    form->addRow(lblSetField_Value_, values);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSetField_Reach_);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // With a fixed-size constraint, the dialog resizes itself when FillValues hides one value
    // widget and shows the other.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FillValues();
}

// When no field exists, the combo is empty and currentIndex is -1. The kToneMode fallback is then
// only a placeholder: ValueIsTyped, accept and FillValues all check fields_.empty() before they
// rely on it.
ChannelSetField::Field frmSetField::Field() const {
    const int position = cboSetField_Field_->currentIndex();
    return position >= 0 ? fields_[static_cast<std::size_t>(position)]
                         : ChannelSetField::Field::kToneMode;
}

// The value is read from whichever widget FillValues left visible, the text box or the choice
// combo.
std::string frmSetField::Value() const {
    return (ValueIsTyped() ? txtSetField_Value_->text() : cboSetField_Value_->currentText())
        .toStdString();
}

bool frmSetField::ValueIsTyped() const {
    return !fields_.empty() && EditChForm::IsTextField(Field());
}

// A value no channel could take is refused here, once, with the text selected to type again.
void frmSetField::accept() {
    // With no fields there is nothing to check, so OK closes the dialog directly.
    if (!fields_.empty()) {
        const std::string refusal =
            ChannelSetField::ValueRefusal(master_, selection_, Field(), Value());
        if (!refusal.empty()) {
            dialogs_.showMessage(IUserDialogs::MsgKind::Warning, refusal);
            // Focus and selection are set only for the typed value; a combo value comes from
            // Choices() and has nothing to retype.
            if (ValueIsTyped()) {
                txtSetField_Value_->setFocus();
                txtSetField_Value_->selectAll();
            }
            return;
        }
    }
    QDialog::accept();
}

// A list of the dialog's entries; the offset, which has none, is typed.
void frmSetField::FillValues() {
    // The combo is cleared first so the previous field's choices never linger, even when the new
    // field is typed.
    cboSetField_Value_->clear();
    const bool typed = ValueIsTyped();
    cboSetField_Value_->setVisible(!typed);
    txtSetField_Value_->setVisible(typed);
    lblSetField_Value_->setBuddy(typed ? static_cast<QWidget*>(txtSetField_Value_)
                                       : cboSetField_Value_);
    // With no fields, typed is false, so the empty combo stays shown and the text box stays
    // hidden.
    if (fields_.empty() || typed) {
        return;
    }
    for (const std::string& choice : ChannelSetField::Choices(master_, selection_, Field())) {
        cboSetField_Value_->addItem(QString::fromStdString(choice));
    }
}
