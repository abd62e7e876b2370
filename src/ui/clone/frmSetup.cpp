// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clone/frmSetup.h"

#include "app/clsZazProfileIO.h"
#include "model/clsRig_Master.h"
#include "platform/SerialPortMap.h"
#include "ui/clone/CloneCommands.h"
#include "ui/clone/ICloneWindow.h"
#include "ui/clone/frmCom.h"
#include "ui/dialogs/frmOtherDevice.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The share of the spare screen height that goes above the dialog in PlaceOnScreen. With a free
// height of 1000 and a dialog 400 high, the spare 600 puts the dialog 240 below the top of the
// area and leaves 360 below it.
constexpr double kTopShare = 0.4;

// Item data of a numbered entry: its number; of a present port: 0, with its path in this role;
// of "Other Device…": kOtherDevice.
constexpr int kPathRole = Qt::UserRole + 1;
// Numbered entries carry a positive number and present ports carry 0, so this negative value can
// never be mistaken for a port.
constexpr int kOtherDevice = -1;

// A handheld radio joined by the cloning cable to a computer.
QPixmap Illustration() {
    // The drawing coordinates below all lie inside this 150 × 190 canvas. The white fill gives the
    // undrawn areas a defined colour.
    QPixmap picture(150, 190);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // Antialiasing smooths the cable's curve and the round keys.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Radio: antenna, body, display, keys.
    p.drawLine(30, 10, 30, 40);
    // Later shapes paint over earlier ones, so the display is drawn after the body to sit on top
    // of it.
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(15, 40, 40, 95, 6, 6);
    p.setBrush(QColor(170, 210, 170));
    p.drawRect(21, 50, 28, 16);
    p.setBrush(QColor(200, 200, 200));
    // The keypad is 4 rows of 3 keys, 10 px apart across and 13 px down. The last key sits at (42,
    // 114) and ends at (48, 120), inside the body, which reaches x 55 and y 135.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.drawEllipse(22 + col * 10, 75 + row * 13, 6, 6);
        }
    }
    // Cable from the radio's jack to the computer.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 160), 3));
    // The cable starts at the body's top-right corner (50, 40) and ends at (110, 150), on the
    // computer stand's base.
    QPainterPath cable(QPointF(50, 40));
    cable.cubicTo(QPointF(70, 0), QPointF(95, 170), QPointF(110, 150));
    p.drawPath(cable);
    // Computer: screen and stand.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 230, 245));
    p.drawRect(85, 95, 58, 42);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(108, 137, 12, 10);
    p.drawRect(96, 147, 36, 6);
    return picture;
}

} // namespace

// BuildWidgets must run before FillPortList, because it creates cboSetup_ComPort_, which
// FillPortList fills. With no listPorts function, no present ports are listed.
frmSetup::frmSetup(CloneCommands& commands, ICloneWindow& window, clsRig_Master& master,
                   frmCom& com, QWidget* parent,
                   const std::function<std::vector<SerialPortEntry>()>& listPorts)
    : QDialog(parent), commands_(commands), window_(window), master_(master), com_(com) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Tessarn Initial Setup"));
    BuildWidgets();
    FillPortList(listPorts ? listPorts() : std::vector<SerialPortEntry>{});
    // However the dialog ends, the main window comes up next.
    connect(this, &QDialog::finished, this, [this] {
        // When the window gives no widget, nothing is shown.
        if (QWidget* main = window_.widget()) {
            main->show();
        }
    });
}

// Each entry is followed by CR LF, the last one too, and empty entries become blank lines. The 18
// entries give 18 CR LF pairs.
std::string frmSetup::SetupText() {
    static const char* const kLines[] = {
        "Thank you for purchasing this Velk Tessarn cloning software.",
        "",
        "To use this software, the transceiver's version must be recognized.",
        "Therefore the following start-up operation is necessary in advance.",
        "",
        "If an Dravian is not on hand, push [Cancel] to skip the initial setup.",
        "This program can be used to edit data although actual cloning ",
        "operations cannot be performed in such cases.",
        "",
        "START-UP OPERATION",
        "",
        "(1) Be sure the transceiver and PC are connected using the cloning",
        "cable. If they are not yet connected, turn all power OFF, then connect ",
        "the cable in advance.",
        "",
        "(2) Turn the transceiver power ON and select the RS-232C port.",
        "",
        "(3) Push [OK] to start the initial setup.",
    };
    std::string text;
    for (const char* line : kLines) {
        text.append(line).append("\r\n");
    }
    return text;
}

void frmSetup::BuildWidgets() {
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picSetup"));
    picture->setPixmap(Illustration());
    picture->setAlignment(Qt::AlignTop);
    picture->setAccessibleName(
        QStringLiteral("The radio connected to the computer by the cloning cable"));

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtSetupText"));
    text->setReadOnly(true);
    text->setAccessibleName(QStringLiteral("Start-up instructions"));
    QString shown = QString::fromStdString(SetupText());
    // SetupText's CR LF breaks become plain LF before the text is put into the editor.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text->setPlainText(shown);
    const QFontMetrics metrics(text->font());
    // The instructions' lines whole, where the screen has room for them beside the picture
    // (with large text on a small screen the box is smaller and scrolls).
    const QRect area = screen()->availableGeometry();
    // The wanted size is 76 widths of 'x' by 20 line heights. With a 7 px 'x' and a 16 px line
    // spacing, that is 532 × 320.
    const QSize lines(metrics.horizontalAdvance(QLatin1Char('x')) * 76, metrics.lineSpacing() * 20);
    // The room is the free screen width less the picture and 6 line heights of margin, and the
    // free height less 8 line heights. boundedTo keeps the smaller value in each dimension, so a
    // large screen gives the full 76 × 20 lines.
    const QSize room(area.width() - picture->sizeHint().width() - 6 * metrics.lineSpacing(),
                     area.height() - 8 * metrics.lineSpacing());
    text->setMinimumSize(lines.boundedTo(room));

    auto* portLabel = new QLabel(QStringLiteral("COM Port"), this);
    portLabel->setObjectName(QStringLiteral("lblSetupComPort"));
    cboSetup_ComPort_ = new QComboBox(this);
    cboSetup_ComPort_->setObjectName(QStringLiteral("cboSetup_ComPort"));
    portLabel->setBuddy(cboSetup_ComPort_);
    cmdSetup_Ok_ = new QPushButton(QStringLiteral("OK"), this);
    cmdSetup_Ok_->setObjectName(QStringLiteral("cmdSetup_Ok"));
    // Enter presses OK.
    cmdSetup_Ok_->setDefault(true);
    cmdSetup_Cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdSetup_Cancel_->setObjectName(QStringLiteral("cmdSetup_Cancel"));
    // activated fires only on the user's choices, not on setCurrentIndex. Restoring an entry from
    // inside the handler therefore does not call it again.
    connect(cboSetup_ComPort_, &QComboBox::activated, this, &frmSetup::cboSetup_ComPort_Activated);
    connect(cmdSetup_Ok_, &QPushButton::clicked, this, &frmSetup::cmdSetup_Ok_Click);
    connect(cmdSetup_Cancel_, &QPushButton::clicked, this, &frmSetup::cmdSetup_Cancel_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    // The text box takes all spare width beside the picture.
    top->addWidget(text, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(portLabel);
    bottom->addWidget(cboSetup_ComPort_);
    bottom->addStretch(1);
    bottom->addWidget(cmdSetup_Ok_);
    bottom->addWidget(cmdSetup_Cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    // The dialog is held at its layout's size hint and cannot be resized, so the text box's
    // minimum size decides how large the dialog is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSetup::FillPortList(const std::vector<SerialPortEntry>& present) {
    const SerialPortMap& ports = com_.portMap();
    for (int n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        // addItem appends, and the tool tip is set at row n - 1, which is this entry's row while
        // numbering starts at 1. A port with no device path gets no tool tip.
        cboSetup_ComPort_->addItem(QStringLiteral("COM%1").arg(n), n);
        const std::string device = ports.DevicePath(static_cast<std::int16_t>(n));
        if (!device.empty()) {
            cboSetup_ComPort_->setItemData(n - 1, QString::fromStdString(device), Qt::ToolTipRole);
        }
    }
    // The present ports are kept so that "Other Device…" can pass them to the asker.
    present_ = present;
    for (const SerialPortEntry& device : present) {
        // Item data 0 marks a present port; its device path goes in kPathRole.
        cboSetup_ComPort_->addItem(frmOtherDevice::DeviceCaption(device), 0);
        cboSetup_ComPort_->setItemData(cboSetup_ComPort_->count() - 1,
                                       QString::fromStdString(device.devicePath), kPathRole);
    }
    cboSetup_ComPort_->addItem(QStringLiteral("Other Device…"), kOtherDevice);
    // Only a numbered entry is preselected. With a first port of 1 and four numbered ports, a
    // ComPortNo of 7 selects index 3 (COM4), and 0 or less selects COM1.
    cboSetup_ComPort_->setCurrentIndex(std::clamp(
        window_.ComPortNo() - SerialPortChoice::kFirstPort, 0, SerialPortChoice::kWindowPorts - 1));
    // This is the entry restored when "Other Device…" is cancelled.
    lastPortIndex_ = cboSetup_ComPort_->currentIndex();
}

void frmSetup::cboSetup_ComPort_Activated(int index) {
    // An ordinary entry is only remembered, so that a later cancel can return to it.
    if (cboSetup_ComPort_->itemData(index).toInt() != kOtherDevice) {
        lastPortIndex_ = index;
        return;
    }
    // The device of the entry chosen before is passed to the asker together with the present
    // ports.
    const std::string current = SelectedPortAt(lastPortIndex_);
    // With no asker set, the result is nullopt, which is handled like Cancel.
    const std::optional<std::string> path =
        askDevice_ ? askDevice_(this, present_, current) : std::nullopt;
    // The combo box now shows "Other Device…", so a cancel or an empty path puts the earlier entry
    // back.
    if (!path || path->empty()) {
        cboSetup_ComPort_->setCurrentIndex(lastPortIndex_);
        return;
    }
    // The path joins the list (once) as a port of its own, just above "Other Device…".
    int listed = -1;
    // Only path entries (data 0) are compared. Numbered ports are skipped even when their device
    // has the same path, so choosing such a path adds an entry of its own.
    for (int i = 0; i < cboSetup_ComPort_->count(); ++i) {
        if (cboSetup_ComPort_->itemData(i).toInt() == 0 &&
            cboSetup_ComPort_->itemData(i, kPathRole).toString().toStdString() == *path) {
            listed = i;
        }
    }
    if (listed < 0) {
        listed = index;
        // The new entry goes in at the row of "Other Device…", which moves down by one and stays
        // last. With 4 numbered and 2 present entries, the path takes row 6 and "Other Device…"
        // moves to row 7.
        cboSetup_ComPort_->insertItem(listed, QString::fromStdString(*path), 0);
        cboSetup_ComPort_->setItemData(listed, QString::fromStdString(*path), kPathRole);
    }
    cboSetup_ComPort_->setCurrentIndex(listed);
    lastPortIndex_ = listed;
}

std::string frmSetup::SelectedPortAt(int index) const {
    // A numbered entry's path comes from the port map and may be empty. Any other entry reads
    // kPathRole, which is unset for "Other Device…" and so gives "".
    const int number = cboSetup_ComPort_->itemData(index).toInt();
    if (number > 0) {
        return com_.portMap().DevicePath(static_cast<std::int16_t>(number));
    }
    return cboSetup_ComPort_->itemData(index, kPathRole).toString().toStdString();
}

frmSetup::PortChoice frmSetup::SelectedPort() const {
    // A numbered entry returns its number with an empty path, leaving the port map as it is. A
    // path entry returns the window's current port number with that path; with the window on COM2,
    // choosing a present port gives {2, its path}.
    const int number = cboSetup_ComPort_->currentData().toInt();
    if (number > 0) {
        return {static_cast<std::int16_t>(number), {}};
    }
    return {window_.ComPortNo(),
            cboSetup_ComPort_->currentData(kPathRole).toString().toStdString()};
}

// The frame geometry includes the window frame, so the title bar counts in the centring. With an
// area 1920 wide at left 0 and a frame 600 wide, the dialog goes to x 660.
void frmSetup::PlaceOnScreen() {
    const QScreen* shownOn = screen();
    // With no screen, the dialog keeps its position.
    if (shownOn == nullptr) {
        return;
    }
    const QRect area = shownOn->availableGeometry();
    const QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2,
         area.top() + static_cast<int>(kTopShare * (area.height() - size.height())));
}

void frmSetup::cmdSetup_Ok_Click() {
    const PortChoice port = SelectedPort();
    SerialPortMap& ports = com_.portMap();
    // The configured device is saved first so that a failed read can put it back.
    const std::string deviceBefore = ports.configuredPath(port.number);
    // A numbered entry leaves the port map untouched; a path entry puts its device behind the
    // number before the read, because InitInfo opens that port number.
    if (!port.devicePath.empty()) {
        ports.setDevicePath(port.number, port.devicePath);
    }
    if (!commands_.InitInfo(port.number, this)) {
        // Reported; nothing is kept, and the user may try again or cancel.
        ports.setDevicePath(port.number, deviceBefore);
        return;
    }
    // The window takes the port number only after a successful read, and the rig is reset
    // afterwards.
    window_.setComPortNo(port.number);
    window_.ResetRig();
    // The version learned is kept for the next start at once. A profile that cannot be
    // written is not reported; the band plan is stored again when the window closes.
    clsZazProfileIO& profile = com_.profile();
    // The batch brackets every write saveData makes to the profile. EndBatch follows even when
    // saveData returns false.
    profile.BeginBatch();
    (void)master_.saveData(profile);
    (void)profile.EndBatch();
    // Accepting emits finished, which shows the main window.
    accept();
}

void frmSetup::cmdSetup_Cancel_Click() {
    // Nothing in the port map or the profile has been changed by this dialog at this point.
    reject();
}
