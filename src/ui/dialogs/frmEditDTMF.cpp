// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmEditDTMF.h"

#include "ui/dialogs/KeepOnScreen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

QGroupBox* Framed(const QString& title, QWidget* content) {
    auto* frame = new QGroupBox(title);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(content);
    return frame;
}

} // namespace

frmEditDTMF::frmEditDTMF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditDTMF"));
    setWindowTitle(QStringLiteral("DTMF Autodial"));
    setModal(true);
    BuildWidgets();
}

void frmEditDTMF::BuildWidgets() {
    cboEditDTMF_Ch_ = new QComboBox;
    cboEditDTMF_Ch_->setObjectName(QStringLiteral("cboEditDTMF_Ch"));
    cboEditDTMF_Ch_->setAccessibleName(QStringLiteral("Channel Selection"));
    cboEditDTMF_Ch_->addItems(ToQt(DtmfForm::ChannelOptions()));
    cboEditDTMF_Speed_ = new QComboBox;
    cboEditDTMF_Speed_->setObjectName(QStringLiteral("cboEditDTMF_Speed"));
    cboEditDTMF_Speed_->setAccessibleName(QStringLiteral("Speed"));
    cboEditDTMF_Speed_->addItems(ToQt(DtmfForm::SpeedOptions()));
    lstDTMF_ = new QListWidget;
    lstDTMF_->setObjectName(QStringLiteral("lstDTMF"));
    lstDTMF_->setAccessibleName(QStringLiteral("DTMF memories"));
    // The fixed-pitch font gives every character the same width, in the list and in the digit box
    // below it.
    lstDTMF_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtDTMF_ = new QLineEdit;
    txtDTMF_->setObjectName(QStringLiteral("txtDTMF"));
    txtDTMF_->setAccessibleName(QStringLiteral("Digits of the selected memory"));
    txtDTMF_->setAccessibleDescription(
        QStringLiteral("Enter or leaving the box stores the digits"));
    txtDTMF_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The filter lets eventFilter select the whole text each time the box gains the focus.
    txtDTMF_->installEventFilter(this);

    // resetting_ is true while ResetOp refills the widgets, so index changes caused by that refill
    // are not written back into form_; only the user's own changes reach it.
    connect(cboEditDTMF_Ch_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!resetting_) {
            form_.setSelectCh(index);
        }
    });
    connect(cboEditDTMF_Speed_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!resetting_) {
            form_.setSpeed(index);
        }
    });
    // Picking a row makes form_ switch to that memory, and ResetOp then redraws everything from
    // the form, the digit box included.
    connect(lstDTMF_, &QListWidget::currentRowChanged, this, &frmEditDTMF::ChooseMemory);
    // editingFinished fires on Enter and when the box loses the focus, so either one stores the
    // digits.
    connect(txtDTMF_, &QLineEdit::editingFinished, this, &frmEditDTMF::TakeDigits);

    // Parented by the layout after the lists, so Tab reaches the buttons last.
    auto* buttons = new QDialogButtonBox;
    cmdEditDTMF_OK_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdEditDTMF_OK_->setObjectName(QStringLiteral("cmdEditDTMF_OK"));
    // Neither button is auto-default and neither is set as default, so Enter in the digit box
    // finishes the edit instead of pressing OK.
    cmdEditDTMF_OK_->setAutoDefault(false);
    cmdEditDTMF_Cancel_ =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdEditDTMF_Cancel_->setObjectName(QStringLiteral("cmdEditDTMF_Cancel"));
    cmdEditDTMF_Cancel_->setAutoDefault(false);
    // OK goes through cmdEditDTMF_OK_Click, so the widgets' values are copied into form_ before
    // the dialog is accepted.
    connect(cmdEditDTMF_OK_, &QPushButton::clicked, this, &frmEditDTMF::cmdEditDTMF_OK_Click);
    connect(cmdEditDTMF_Cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* choices = new QVBoxLayout;
    choices->addWidget(Framed(QStringLiteral("Channel Selection"), cboEditDTMF_Ch_));
    choices->addWidget(Framed(QStringLiteral("Speed"), cboEditDTMF_Speed_));
    choices->addStretch(1);
    auto* memories = new QVBoxLayout;
    memories->addWidget(lstDTMF_, 1);
    memories->addWidget(txtDTMF_);
    auto* row = new QHBoxLayout;
    row->addLayout(choices);
    row->addLayout(memories, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

// Takes a copy of the form and fills the widgets from it; after exec the caller reads the edited
// copy back with CurDTMF.
void frmEditDTMF::setCurDTMF(const DtmfForm& form) {
    form_ = form;
    ResetOp();
}

// Redraws every widget from form_. resetting_ stays true for the whole refill, so the index, row
// and text signals raised by these setters, including the row of -1 from clear, are ignored by the
// handlers.
void frmEditDTMF::ResetOp() {
    resetting_ = true;
    cboEditDTMF_Ch_->setCurrentIndex(form_.SelectCh());
    cboEditDTMF_Speed_->setCurrentIndex(form_.Speed());
    lstDTMF_->clear();
    lstDTMF_->addItems(ToQt(form_.MemoryLines()));
    // WriteCh picks the list row, and with it the memory whose digits the box shows.
    lstDTMF_->setCurrentRow(form_.WriteCh());
    txtDTMF_->setText(QString::fromStdString(form_.DigitsText()));
    resetting_ = false;
}

void frmEditDTMF::TakeDigits() {
    if (resetting_) {
        return;
    }
    // The form is handed the typed text, and ResetOp then shows what the form kept, so the box
    // ends up holding the stored result rather than the raw typing.
    form_.setDigitsText(txtDTMF_->text().toStdString());
    ResetOp();
}

void frmEditDTMF::ChooseMemory(int row) {
    // The row is -1 when the list is cleared or empty; such calls, and rows changed by a refill,
    // are skipped.
    if (resetting_ || row < 0) {
        return;
    }
    form_.ChooseMemory(row);
    ResetOp();
}

void frmEditDTMF::cmdEditDTMF_OK_Click() {
    // All three values are copied again, so the form holds exactly what the widgets show when OK
    // is pressed, including digits whose editing has not finished.
    form_.setSelectCh(cboEditDTMF_Ch_->currentIndex());
    form_.setSpeed(cboEditDTMF_Speed_->currentIndex());
    form_.setDigitsText(txtDTMF_->text().toStdString());
    accept();
}

void frmEditDTMF::FormAdjust() {
    KeepOnScreen(*this);
}

void frmEditDTMF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormAdjust();
    // The focus starts on the memory list rather than on the first combo box.
    lstDTMF_->setFocus();
}

bool frmEditDTMF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDTMF_ && event->type() == QEvent::FocusIn) {
        // The zero-delay single shot runs selectAll after the line edit has handled the focus
        // itself, which would otherwise undo a selection made here.
        QTimer::singleShot(0, txtDTMF_, &QLineEdit::selectAll);
    }
    // The event is passed on and never consumed here.
    return QDialog::eventFilter(watched, event);
}
