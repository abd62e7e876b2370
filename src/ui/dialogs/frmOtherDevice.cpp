// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmOtherDevice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The caption is the path, then two spaces and the description in brackets; an empty description
// leaves the bare path.
QString frmOtherDevice::DeviceCaption(const SerialPortEntry& port) {
    QString caption = QString::fromStdString(port.devicePath);
    if (!port.description.empty()) {
        caption += QStringLiteral("  (%1)").arg(QString::fromStdString(port.description));
    }
    return caption;
}

frmOtherDevice::frmOtherDevice(const std::vector<SerialPortEntry>& present,
                               const std::string& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmOtherDevice"));
    setWindowTitle(QStringLiteral("Other Device"));

    auto* label = new QLabel(QStringLiteral("&Device path of the serial port:"), this);
    cboPath_ = new QComboBox(this);
    cboPath_->setObjectName(QStringLiteral("cboOtherDevice_Path"));
    cboPath_->setEditable(true);
    // The field is editable but NoInsert keeps typed paths out of the list.
    cboPath_->setInsertPolicy(QComboBox::NoInsert);
    cboPath_->setMinimumContentsLength(40);
    cboPath_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    label->setBuddy(cboPath_);
    for (const SerialPortEntry& port : present) {
        // Each item's text is its caption and its data the bare path, which DevicePath returns
        // when a caption is chosen.
        cboPath_->addItem(DeviceCaption(port), QString::fromStdString(port.devicePath));
    }
    // No port is preselected; the field starts with the current path, whether or not that port is
    // listed.
    cboPath_->setCurrentIndex(-1);
    cboPath_->setEditText(QString::fromStdString(current));
    cboPath_->lineEdit()->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    cboPath_->lineEdit()->setAccessibleName(QStringLiteral("Device path of the serial port"));
    // A port picked from the list puts its bare path in the field.
    connect(cboPath_, &QComboBox::activated, this,
            [this](int index) { cboPath_->setEditText(cboPath_->itemData(index).toString()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK stays enabled only while DevicePath is not empty; the call below sets it for the starting
    // text.
    const auto adjustOk = [this] { ok_->setEnabled(!DevicePath().empty()); };
    connect(cboPath_, &QComboBox::editTextChanged, this, adjustOk);
    adjustOk();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(cboPath_);
    layout->addWidget(buttons);
}

std::string frmOtherDevice::DevicePath() const {
    const QString text = cboPath_->currentText().trimmed();
    // When the trimmed text equals one of the captions exactly, that port's bare path is returned;
    // any other text is returned as it stands, trimmed.
    const int listed = cboPath_->findText(text, Qt::MatchExactly);
    if (listed >= 0) {
        return cboPath_->itemData(listed).toString().toStdString();
    }
    return text.toStdString();
}

std::optional<std::string> frmOtherDevice::Ask(QWidget* parent,
                                               const std::vector<SerialPortEntry>& present,
                                               const std::string& current) {
    frmOtherDevice dialog(present, current, parent);
    // An empty path counts as a cancel even when the dialog was accepted.
    if (dialog.exec() != QDialog::Accepted || dialog.DevicePath().empty()) {
        return std::nullopt;
    }
    return dialog.DevicePath();
}
