// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clone/ComPortMenu.h"

#include "platform/SerialPortMap.h"
#include "ui/commands/ICommandWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace {

const QString kMenuName = QStringLiteral("mnuCom");
const QString kDeviceEntryName = QStringLiteral("mnuComDevice");

// The window's menu entries are found by their objectName ("mnuCom_1" …).
QAction* NumberedEntry(const QMainWindow& window, int number) {
    return window.findChild<QAction*>(kMenuName + QStringLiteral("_%1").arg(number));
}

} // namespace

ComPortMenu::ComPortMenu(ICommandWindow& window, SerialPortMap& portMap, PortLister listPorts,
                         QObject* parent)
    : QObject(parent), window_(window), portMap_(portMap), listPorts_(std::move(listPorts)) {
    setObjectName(QStringLiteral("ComPortMenu"));
    menu_ = window_.window().findChild<QMenu*>(kMenuName);
    if (menu_ == nullptr) {
        return;
    }
    menu_->setToolTipsVisible(true);
    separator_ = menu_->addSeparator();
    otherDevice_ = menu_->addAction(QStringLiteral("Other Device…"));
    otherDevice_->setObjectName(QStringLiteral("mnuComOtherDevice"));
    connect(otherDevice_, &QAction::triggered, this, &ComPortMenu::ChooseOtherDevice);
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        if (QAction* entry = NumberedEntry(window_.window(), n)) {
            connect(entry, &QAction::triggered, this, &ComPortMenu::AdjustMarks);
        }
    }
    // Listing the ports present asks the system's device database, which costs more than the
    // rest of the window's start; the list is needed only once the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &ComPortMenu::Refresh);
    RefreshNumberedTips();
}

void ComPortMenu::Refresh() {
    if (menu_ == nullptr) {
        return;
    }
    RefreshNumberedTips();
    for (QAction* entry : deviceEntries_) {
        menu_->removeAction(entry);
        entry->deleteLater();
    }
    deviceEntries_.clear();

    std::vector<SerialPortEntry> ports = listPorts_ ? listPorts_() : std::vector<SerialPortEntry>{};
    const std::string current = portMap_.DevicePath(window_.ComPortNo());
    const bool listed = std::any_of(ports.begin(), ports.end(), [&](const SerialPortEntry& p) {
        return p.devicePath == current;
    });
    if (!current.empty() && !listed) {
        ports.push_back({current, {}});
    }

    for (const SerialPortEntry& port : ports) {
        auto* entry = new QAction(frmOtherDevice::DeviceCaption(port), menu_);
        entry->setObjectName(kDeviceEntryName + QLatin1Char('_') +
                             QString::number(deviceEntries_.size()));
        entry->setCheckable(true);
        entry->setData(QString::fromStdString(port.devicePath));
        connect(entry, &QAction::triggered, this,
                [this, path = port.devicePath] { ChooseDevice(path); });
        menu_->insertAction(otherDevice_, entry);
        deviceEntries_.push_back(entry);
    }
    AdjustMarks();
}

void ComPortMenu::RefreshNumberedTips() {
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        QAction* entry = NumberedEntry(window_.window(), n);
        if (entry == nullptr) {
            continue;
        }
        const std::string device = portMap_.DevicePath(static_cast<std::int16_t>(n));
        const QString tip =
            device.empty() ? QStringLiteral("COM%1: no serial adapter found for this number").arg(n)
                           : QStringLiteral("COM%1: %2").arg(n).arg(QString::fromStdString(device));
        entry->setToolTip(tip);
        entry->setStatusTip(tip);
    }
}

void ComPortMenu::AdjustMarks() {
    const QString current = QString::fromStdString(portMap_.DevicePath(window_.ComPortNo()));
    for (QAction* entry : deviceEntries_) {
        entry->setChecked(!current.isEmpty() && entry->data().toString() == current);
    }
}

void ComPortMenu::ChooseDevice(const std::string& path) {
    portMap_.setDevicePath(window_.ComPortNo(), path);
    RefreshNumberedTips();
    AdjustMarks();
}

void ComPortMenu::ChooseOtherDevice() {
    if (!askDevice_) {
        return;
    }
    const std::vector<SerialPortEntry> present =
        listPorts_ ? listPorts_() : std::vector<SerialPortEntry>{};
    const std::optional<std::string> path =
        askDevice_(&window_.window(), present, portMap_.DevicePath(window_.ComPortNo()));
    if (!path || path->empty()) {
        return;
    }
    ChooseDevice(*path);
    Refresh(); // a path not present is listed as the current device
}
