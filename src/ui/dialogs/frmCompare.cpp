// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmCompare.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// Each entry of lines becomes one row, in order, and spoken is matched to it by index: spoken[i]
// only ever speaks for lines[i]. A row gets its own accessible text only where spoken reaches that
// far and differs from the shown line. For example, with three lines and two spoken texts, the
// third row is read as shown.
frmCompare::frmCompare(const std::string& fileTitle, const std::vector<std::string>& lines,
                       QWidget* parent, const std::vector<std::string>& spoken)
    : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(QStringLiteral("Compare With %1").arg(QString::fromStdString(fileTitle)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("The document -> %1").arg(QString::fromStdString(fileTitle)), this));
    list_->setObjectName(QStringLiteral("lstDifferences"));
    list_->setAccessibleName(QStringLiteral("Differences"));
    list_->setAccessibleDescription(
        QStringLiteral("The document -> %1").arg(QString::fromStdString(fileTitle)));
    // Several rows can be selected with Shift or Ctrl, but none can be edited, so the list stays a
    // read-only view of the differences.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        auto* item = new QListWidgetItem(QString::fromStdString(lines[row]), list_);
        if (row < spoken.size() && spoken[row] != lines[row]) {
            item->setData(Qt::AccessibleTextRole, QString::fromStdString(spoken[row]));
        }
    }
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, so the dialog ends through reject with a Rejected result.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This is only a starting size in pixels; the layout still lets the user resize the dialog.
    resize(640, 420);
}
