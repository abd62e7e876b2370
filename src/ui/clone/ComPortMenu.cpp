// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clone/ComPortMenu.h"

#include "platform/SerialPortMap.h"
#include "ui/commands/ICommandWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace {

// Each listed device entry is named by this prefix plus its index, for example "mnuComDevice_0".
const QString kDeviceEntryName = QStringLiteral("mnuComDevice");

} // namespace

ComPortMenu::ComPortMenu(ICommandWindow& window, const MenuEntries& com, SerialPortMap& portMap,
                         PortLister listPorts, QObject* parent)
    : QObject(parent), window_(window), com_(com), portMap_(portMap),
      listPorts_(std::move(listPorts)) {
    setObjectName(QStringLiteral("ComPortMenu"));
    QMenu* menu = com_.menu;
    menu->setToolTipsVisible(true);
    // The separator and "Other Device…" go after the numbered entries. Listed devices are later
    // inserted before "Other Device…", which places them between the two.
    separator_ = menu->addSeparator();
    otherDevice_ = menu->addAction(QStringLiteral("Other Device…"));
    otherDevice_->setObjectName(QStringLiteral("mnuComOtherDevice"));
    connect(otherDevice_, &QAction::triggered, this, &ComPortMenu::ChooseOtherDevice);
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        // Choosing another number changes which device is current, so the device check marks must
        // follow.
        connect(com_.at(n), &QAction::triggered, this, &ComPortMenu::AdjustMarks);
    }
    // Listing the ports present asks the system's device database, which costs more than the
    // rest of the window's start; the list is needed only once the menu opens.
    connect(menu, &QMenu::aboutToShow, this, &ComPortMenu::Refresh);
    // The tips need only the port map and no port listing, so they can be filled at start.
    RefreshNumberedTips();
}

void ComPortMenu::Refresh() {
    RefreshNumberedTips();
    // deleteLater is used rather than delete, because Refresh can run from inside a triggered
    // handler of the same menu.
    for (QAction* entry : deviceEntries_) {
        com_.menu->removeAction(entry);
        entry->deleteLater();
    }
    deviceEntries_.clear();

    // Without a lister, no ports are listed, and only the current device can appear.
    std::vector<SerialPortEntry> ports = listPorts_ ? listPorts_() : std::vector<SerialPortEntry>{};
    const std::string current = portMap_.DevicePath(window_.ComPortNo());
    const bool listed = std::any_of(ports.begin(), ports.end(), [&](const SerialPortEntry& p) {
        return p.devicePath == current;
    });
    // A current device that is not present is appended with an empty description, so its check
    // mark can still show. A number without a device adds nothing.
    if (!current.empty() && !listed) {
        ports.push_back({current, {}});
    }

    for (const SerialPortEntry& port : ports) {
        auto* entry = new QAction(frmOtherDevice::DeviceCaption(port), com_.menu);
        entry->setObjectName(kDeviceEntryName + QLatin1Char('_') +
                             QString::number(deviceEntries_.size()));
        entry->setCheckable(true);
        entry->setData(QString::fromStdString(port.devicePath));
        connect(entry, &QAction::triggered, this,
                [this, path = port.devicePath] { ChooseDevice(path); });
        com_.menu->insertAction(otherDevice_, entry);
        deviceEntries_.push_back(entry);
    }
    AdjustMarks();
}

void ComPortMenu::RefreshNumberedTips() {
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        QAction* entry = com_.at(n);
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
        // An empty current path checks no entry, even one whose data is also empty.
        entry->setChecked(!current.isEmpty() && entry->data().toString() == current);
    }
}

void ComPortMenu::ChooseDevice(const std::string& path) {
    // The path is set for the current number, and the numbered tips are redone because the tip of
    // that number names its device.
    portMap_.setDevicePath(window_.ComPortNo(), path);
    RefreshNumberedTips();
    AdjustMarks();
}

void ComPortMenu::ChooseOtherDevice() {
    // Without an asker, the entry does nothing.
    if (!askDevice_) {
        return;
    }
    const std::vector<SerialPortEntry> present =
        listPorts_ ? listPorts_() : std::vector<SerialPortEntry>{};
    const std::optional<std::string> path =
        askDevice_(&window_.window(), present, portMap_.DevicePath(window_.ComPortNo()));
    // A cancelled or empty answer leaves the port map as it was.
    if (!path || path->empty()) {
        return;
    }
    ChooseDevice(*path);
    Refresh(); // a path not present is listed as the current device
}
