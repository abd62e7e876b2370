// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmPrint.h"

#include "base/Rig_Table.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/KeepOnScreen.h"
#include "ui/dialogs/ScrollingPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QCheckBox* Box(QWidget* parent, const QString& caption, const QString& name) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// Sets up the checkboxes, the Memory or Bank list with its two pages, and the buttons. Every user
// change is read into form_ and the enabled states are redrawn from it.
frmPrint::frmPrint(IUserDialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
    // The choices scroll where the screen is too small for them; the buttons stay in view.
    auto* layout = new QVBoxLayout;

    auto* selections = new QGroupBox(QStringLiteral("Print Selections"), this);
    auto* selectionsLayout = new QVBoxLayout(selections);
    all_ = Box(selections, QStringLiteral("All"), QStringLiteral("chkPrint_All"));
    selectionsLayout->addWidget(all_);
    // Entry i is section i of the form, and i is also the suffix of the box's object name.
    static const char* const kSections[PrintSelectionForm::kNumSections] = {
        "VFO A", "VFO B", "Scan Edge", "Call", "TV Ch", "Common", "DTMF"};
    for (int i = 0; i < PrintSelectionForm::kNumSections; ++i) {
        sections_[static_cast<std::size_t>(i)] = Box(selections, QString::fromLatin1(kSections[i]),
                                                     QStringLiteral("chkPrint_Menu_%1").arg(i));
        selectionsLayout->addWidget(sections_[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(selections);

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("cboPrint_Memory"));
    list_->addItems({QStringLiteral("Memory"), QStringLiteral("Bank")});
    list_->setCurrentIndex(0);
    // The label names the list for screen readers (as its buddy) and for everyone.
    auto* listLabel = new QLabel(QStringLiteral("C&hannels"), this);
    listLabel->setObjectName(QStringLiteral("lblPrint_Memory"));
    listLabel->setBuddy(list_);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listLabel);
    listRow->addWidget(list_, 1);
    layout->addLayout(listRow);

    frames_ = new QStackedWidget(this);
    memoryFrame_ = new QGroupBox(QStringLiteral("Memory"), frames_);
    memoryFrame_->setObjectName(QStringLiteral("fraPrint_Memory"));
    auto* memoryLayout = new QVBoxLayout(memoryFrame_);
    memoryAll_ = Box(memoryFrame_, QStringLiteral("All"), QStringLiteral("chkPrint_MemoryAll"));
    memoryLayout->addWidget(memoryAll_);
    static const char* const kBlocks[clsRig_Print::kNumMemoryBlocks] = {
        "     0 -   99", "100 - 199", "200 - 299", "300 - 399", "400 - 499"};
    for (int i = 0; i < clsRig_Print::kNumMemoryBlocks; ++i) {
        memory_[static_cast<std::size_t>(i)] = Box(memoryFrame_, QString::fromLatin1(kBlocks[i]),
                                                   QStringLiteral("chkPrint_Memory_%1").arg(i));
        memoryLayout->addWidget(memory_[static_cast<std::size_t>(i)]);
    }
    frames_->addWidget(memoryFrame_);

    bankFrame_ = new QGroupBox(QStringLiteral("Bank"), frames_);
    bankFrame_->setObjectName(QStringLiteral("fraPrint_Bank"));
    auto* bankLayout = new QGridLayout(bankFrame_);
    bankAll_ = Box(bankFrame_, QStringLiteral("All"), QStringLiteral("chkPrint_BankAll"));
    bankLayout->addWidget(bankAll_, 0, 0, 1, 6);
    // Entry 0 of the table is "OFF", so bank i takes entry i + 1.
    const auto& letters = Rig_Table().Tbl_Bank; // "OFF", "A" … "Y"
    for (int i = 0; i < clsRig_Print::kNumBanks; ++i) {
        QCheckBox* box =
            Box(bankFrame_, QString::fromStdString(letters[static_cast<std::size_t>(i) + 1]),
                QStringLiteral("chkPrint_BankCh_%1").arg(i));
        bank_[static_cast<std::size_t>(i)] = box;
        // Banks sit six to a row below the All box, which spans the six columns: bank 7 goes to
        // row 2, column 1.
        bankLayout->addWidget(box, 1 + i / 6, i % 6);
    }
    frames_->addWidget(bankFrame_);
    layout->addWidget(frames_);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(new ScrollingPane(layout, this), 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    whole->addWidget(buttons);

    connect(ok, &QPushButton::clicked, this, &frmPrint::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
    // Every rejection, whether from Cancel, Escape or closing the window, cancels the form on the
    // record, if one was given.
    connect(this, &QDialog::rejected, this, [this] {
        if (record_ != nullptr) {
            PrintSelectionForm::Cancel(*record_);
        }
    });
    // Each checkbox made above is a child of the dialog. clicked fires only on user action and not
    // on setChecked, so ResetOp and cmdOK_Click can set boxes without form_ reading them back.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::clicked, this, [this] {
            readBoxes();
            showState();
        });
    }
    connect(list_, &QComboBox::currentIndexChanged, this, [this] {
        readBoxes();
        showState();
    });
    // Sets the starting enabled states from the form before anything has been read into it.
    showState();
}

// Only stores the record; the reset waits for showEvent. The record must stay valid while the
// dialog is in use.
void frmPrint::CurPrnt(clsRig_Print& record) {
    record_ = &record;
    resetPending_ = true;
}

// Clears the form and unticks every box; setChecked raises no clicked, so the boxes are not read
// back into form_.
void frmPrint::ResetOp() {
    form_.ResetOp();
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        box->setChecked(false);
    }
    showState();
}

void frmPrint::FormAdjust() {
    KeepOnScreen(*this);
}

void frmPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // resetPending_ limits the reset to the first show after each CurPrnt, so showing the window
    // again without a new record keeps the user's ticks.
    if (resetPending_) {
        resetPending_ = false;
        ResetOp();
        FormAdjust();
        all_->setFocus();
    }
}

// Copies every widget into form_, the disabled ones included; list index 1 means Bank and any
// other index means Memory.
void frmPrint::readBoxes() {
    form_.setAll(all_->isChecked());
    for (int i = 0; i < PrintSelectionForm::kNumSections; ++i) {
        form_.setSection(i, sections_[static_cast<std::size_t>(i)]->isChecked());
    }
    form_.setList(list_->currentIndex() == 1 ? PrintSelectionForm::List::Bank
                                             : PrintSelectionForm::List::Memory);
    form_.setMemoryAll(memoryAll_->isChecked());
    for (int i = 0; i < clsRig_Print::kNumMemoryBlocks; ++i) {
        form_.setMemory(i, memory_[static_cast<std::size_t>(i)]->isChecked());
    }
    form_.setBankAll(bankAll_->isChecked());
    for (int i = 0; i < clsRig_Print::kNumBanks; ++i) {
        form_.setBank(i, bank_[static_cast<std::size_t>(i)]->isChecked());
    }
}

// The enabled states and the visible page come from the form's rules; the bank page is shown when
// BankFrameShown is true, and the memory page otherwise.
void frmPrint::showState() {
    const bool others = form_.OthersEnabled();
    for (QCheckBox* box : sections_) {
        box->setEnabled(others);
    }
    list_->setEnabled(others);
    frames_->setCurrentWidget(form_.BankFrameShown() ? bankFrame_ : memoryFrame_);
    memoryFrame_->setEnabled(form_.MemoryFrameShown());
    bankFrame_->setEnabled(form_.BankFrameShown());
    memoryAll_->setEnabled(others);
    bankAll_->setEnabled(others);
    for (QCheckBox* box : memory_) {
        box->setEnabled(form_.MemoryBoxesEnabled());
    }
    for (QCheckBox* box : bank_) {
        box->setEnabled(form_.BankBoxesEnabled());
    }
}

// With nothing selected a warning is shown and the dialog stays open; otherwise the form writes
// the selection into the record.
void frmPrint::cmdOK_Click() {
    readBoxes();
    if (!form_.AnythingSelected()) {
        dialogs_.warning(PrintSelectionForm::kNothingSelected);
        return;
    }
    if (record_ != nullptr) {
        form_.Ok(*record_);
    }
    // Show what OK ticked, as the boxes stand for the record now.
    all_->setChecked(form_.All());
    for (int i = 0; i < PrintSelectionForm::kNumSections; ++i) {
        sections_[static_cast<std::size_t>(i)]->setChecked(form_.Section(i));
    }
    memoryAll_->setChecked(form_.MemoryAll());
    bankAll_->setChecked(form_.BankAll());
    for (int i = 0; i < clsRig_Print::kNumMemoryBlocks; ++i) {
        memory_[static_cast<std::size_t>(i)]->setChecked(form_.Memory(i));
    }
    for (int i = 0; i < clsRig_Print::kNumBanks; ++i) {
        bank_[static_cast<std::size_t>(i)]->setChecked(form_.Bank(i));
    }
    done(QDialog::Accepted);
}

void frmPrint::cmdCancel_Click() {
    // Goes through reject, so the rejected handler cancels the form on the record.
    reject();
}
