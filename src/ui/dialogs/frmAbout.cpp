// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmAbout.h"

#include "ui/icons/AppIcon.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Space in pixels around the dialog and between its parts; the bottom margin is three quarters of
// it, 20 × 3 / 4 = 15.
constexpr int kMargin = 20;
// The purpose label is kept at least this wide, so word wrapping cannot squeeze it into a narrow
// column.
constexpr int kTextWidth = 300;

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tessarn"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picAbout"));
    picture->setPixmap(AppIcon::Icon().pixmap(kIconSize, kIconSize));

    // The program's name and revision stand out above the line that says what it is for.
    auto* name =
        new QLabel(QStringLiteral("Tessarn Rev.%1").arg(QString::fromLatin1(kRevision)), this);
    name->setObjectName(QStringLiteral("lblAbout"));
    QFont nameFont = name->font();
    nameFont.setBold(true);
    // The name is 1.4 times the label's point size: 10 pt becomes 14 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    name->setFont(nameFont);
    auto* purpose =
        new QLabel(QStringLiteral("Clone programming for the Dravian transceiver"), this);
    purpose->setObjectName(QStringLiteral("lblAboutPurpose"));
    purpose->setWordWrap(true);
    purpose->setMinimumWidth(kTextWidth);
    // The licence text is read as UTF-8, so non-ASCII characters in it show as they should.
    auto* licence = new QLabel(QString::fromUtf8(kLicence), this);
    licence->setObjectName(QStringLiteral("lblAboutLicence"));
    licence->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdAbout_Ok"));
    // The single OK button accepts the dialog, and Escape rejects it; either way the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(name);
    text->addWidget(purpose);
    text->addWidget(licence);
    // The stretch keeps the three labels together at the top when the picture is taller than they
    // are.
    text->addStretch(1);
    auto* row = new QHBoxLayout;
    row->setSpacing(kMargin);
    row->addWidget(picture, 0, Qt::AlignTop);
    // Stretch 1 gives any extra width to the text column, not to the picture.
    row->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin * 3 / 4);
    layout->setSpacing(kMargin);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The dialog is fixed at the size its layout asks for, so the user cannot resize it, and its
    // height follows the wrapped text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setModal(true);
}
