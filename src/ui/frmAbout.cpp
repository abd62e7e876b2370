/*
 * Builds the modal About dialog: the application icon beside a label naming the program, its
 * revision taken from kRevision and its purpose, with an OK button below that accepts the dialog.
 * The icon and text sit in one row, and the text label takes the row's spare width through its
 * stretch factor of 1.
 */
#include "ui/frmAbout.h"

#include "ui/AppIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tessarn"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picAbout"));
    // The icon is rendered as a square pixmap of kIconSize, 48 by 48 pixels.
    picture->setPixmap(AppIcon::Icon().pixmap(kIconSize, kIconSize));
    auto* text =
        new QLabel(QStringLiteral("Tessarn Rev.%1\nClone programming for the Dravian transceiver")
                       .arg(QString::fromLatin1(kRevision)),
                   this);
    text->setObjectName(QStringLiteral("lblAbout"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdAbout_Ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    setModal(true);
}
