// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SerialPortList.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

// "Other Device": asks for the device path of the serial port. The path field offers the ports
// present on this computer with their descriptions and takes any other path typed in. OK is
// offered once the field holds a path.
class frmOtherDevice : public QDialog {
    Q_OBJECT
public:
    // Asks for a device path, starting from the current one; nullopt when the user cancels.
    using Asker = std::function<std::optional<std::string>(
        QWidget* parent, const std::vector<SerialPortEntry>& present, const std::string& current)>;

    frmOtherDevice(const std::vector<SerialPortEntry>& present, const std::string& current,
                   QWidget* parent = nullptr);

    // The path in the field, without surrounding blanks; a port picked from the list stands
    // for its device path, not its caption.
    std::string DevicePath() const;

    // "/dev/ttyUSB0  (FT232R USB UART)", or the bare path when there is no description.
    static QString DeviceCaption(const SerialPortEntry& port);

    // The dialog, shown modally: the Asker used by the window.
    static std::optional<std::string>
    Ask(QWidget* parent, const std::vector<SerialPortEntry>& present, const std::string& current);

private:
    QComboBox* cboPath_ = nullptr;
    QPushButton* ok_ = nullptr;
};
