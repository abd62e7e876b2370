// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmEditCh.h"

#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/KeepOnScreen.h"
#include "ui/dialogs/ScrollingPane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

using F = EditChForm;

// Pairs a form field with the object name its widget gets. ResetOp and ActiveEnabled walk all
// kFieldCount slots of widgets_, so each field needs an entry in kFields.
struct FieldWidget {
    F::Field field;
    const char* name;
};

// Control names of the fields, in the order they are laid out; their labels are the form's.
constexpr FieldWidget kFields[] = {
    {F::kFreqOp, "txtEditCh_FreqOp"},
    {F::kDupDir, "cboEditCh_DupDir"},
    {F::kFreqDup, "txtEditCh_FreqDup"},
    {F::kName, "txtEditCh_Name"},
    {F::kTuningStep, "cboEditCh_TuningStep"},
    {F::kToneMode, "cboEditCh_ToneMode"},
    {F::kRptToneNo, "cboEditCh_RptToneNo"},
    {F::kCtcssToneNo, "cboEditCh_CtcssToneNo"},
    {F::kDtcsCodeNo, "cboEditCh_DtcsCodeNo"},
    {F::kDtcsMode, "cboEditCh_DtcsMode"},
    {F::kModeNo, "cboEditCh_ModeNo"},
    {F::kSkipM, "cboEditCh_SkipM"},
    {F::kBank, "cboEditCh_Bank"},
    {F::kBankCh, "txtEditCh_BankCh"},
    {F::kSelectCh, "txtEditCh_SelectCh"},
};

} // namespace

// The dialogs object is held by reference and must outlive the dialog. The widgets are built once
// and stay empty until setForm and the next show fill them.
frmEditCh::frmEditCh(IUserDialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmEditCh"));
    setWindowTitle(QStringLiteral("Edit Memory"));
    setModal(true);
    buildWidgets();
}

// Text fields get a line edit and the other fields a drop-down list. Bank and bank channel share
// one row of the Bank frame, in columns 0-1 and 2-3, and Select CH sits alone in its frame. Every
// other field takes the next row of the main grid, and the two frames go below them, each spanning
// both columns.
void frmEditCh::buildWidgets() {
    auto* fields = new QGridLayout;
    QGridLayout* bankLayout = nullptr;
    QGridLayout* selectLayout = nullptr;
    fraEditCh_Bank_ = new QGroupBox(QStringLiteral("Bank"), this);
    fraEditCh_Bank_->setObjectName(QStringLiteral("fraEditCh_Bank"));
    bankLayout = new QGridLayout(fraEditCh_Bank_);
    fraEditCh_SelectCh_ = new QGroupBox(QStringLiteral("Select CH"), this);
    fraEditCh_SelectCh_->setObjectName(QStringLiteral("fraEditCh_SelectCh"));
    selectLayout = new QGridLayout(fraEditCh_SelectCh_);

    int row = 0;
    for (const FieldWidget& f : kFields) {
        QWidget* widget = nullptr;
        if (F::IsTextField(f.field)) {
            auto* box = new QLineEdit(this);
            box->installEventFilter(this);
            // Each keystroke goes straight into the form. Nothing is written while ResetOp is
            // filling the boxes (filling_) or while no form is set, so a refill never writes back
            // into the form.
            connect(box, &QLineEdit::textChanged, this, [this, field = f.field](const QString& t) {
                if (form_ == nullptr || filling_) {
                    return;
                }
                form_->setText(field, t.toStdString());
                // A new frequency can change what the form enables. A bank channel or Select CH
                // text only changes the reading notes.
                if (field == F::kFreqOp) {
                    ActiveEnabled();
                } else if (field == F::kBankCh || field == F::kSelectCh) {
                    ShowReadingNotes();
                }
            });
            widget = box;
        } else {
            auto* list = new QComboBox(this);
            // clear() and setCurrentIndex in ResetOp also fire this signal, and filling_ keeps
            // those calls out of the form.
            connect(list, &QComboBox::currentIndexChanged, this, [this, field = f.field](int i) {
                if (form_ == nullptr || filling_) {
                    return;
                }
                form_->setSelection(field, i);
                // The chosen bank can switch the view between the Bank frame and the Select CH
                // frame, so the enabled state is recomputed.
                if (field == F::kBank) {
                    ActiveEnabled();
                }
            });
            widget = list;
        }
        widget->setObjectName(QString::fromLatin1(f.name));
        // widgets_ is indexed by the field's value, the same index ResetOp and ActiveEnabled use.
        widgets_[f.field] = widget;
        auto* label = new QLabel(QString::fromStdString(F::Label(f.field)), this);
        // A mnemonic in the label, if it has one, moves focus to this widget.
        label->setBuddy(widget);
        if (f.field == F::kBank || f.field == F::kBankCh) {
            const int column = f.field == F::kBank ? 0 : 2;
            bankLayout->addWidget(label, 0, column);
            bankLayout->addWidget(widget, 0, column + 1);
        } else if (f.field == F::kSelectCh) {
            selectLayout->addWidget(label, 0, 0);
            selectLayout->addWidget(widget, 0, 1);
        } else {
            fields->addWidget(label, row, 0);
            fields->addWidget(widget, row, 1);
            ++row;
        }
    }
    lblEditCh_BankChNote_ = new QLabel(fraEditCh_Bank_);
    lblEditCh_BankChNote_->setObjectName(QStringLiteral("lblEditCh_BankChNote"));
    // The note sits on a second row spanning all four columns of the bank row.
    bankLayout->addWidget(lblEditCh_BankChNote_, 1, 0, 1, 4);
    lblEditCh_SelectChNote_ = new QLabel(fraEditCh_SelectCh_);
    lblEditCh_SelectChNote_->setObjectName(QStringLiteral("lblEditCh_SelectChNote"));
    selectLayout->addWidget(lblEditCh_SelectChNote_, 1, 0, 1, 2);
    // The frames take the two rows after the last plain field and span both columns.
    fields->addWidget(fraEditCh_Bank_, row++, 0, 1, 2);
    fields->addWidget(fraEditCh_SelectCh_, row++, 0, 1, 2);
    // The fields scroll where the screen is too small for them; the buttons, made after them
    // so that Tab reaches them last, stay in view.
    auto* pane = new ScrollingPane(fields, this);

    cmdEditCh_Ok_ = new QPushButton(QStringLiteral("OK"), this);
    cmdEditCh_Ok_->setObjectName(QStringLiteral("cmdEditCh_Ok"));
    cmdEditCh_Ok_->setDefault(true);
    cmdEditCh_Ok_->setAutoDefault(true);
    cmdEditCh_Cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdEditCh_Cancel_->setObjectName(QStringLiteral("cmdEditCh_Cancel"));
    cmdEditCh_Cancel_->setAutoDefault(false);
    connect(cmdEditCh_Ok_, &QPushButton::clicked, this, &frmEditCh::cmdEditCh_Ok_Click);
    connect(cmdEditCh_Cancel_, &QPushButton::clicked, this, &frmEditCh::cmdEditCh_Cancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEditCh_Ok_);
    buttons->addWidget(cmdEditCh_Cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pane, 1);
    layout->addLayout(buttons);
}

// Only the pointer is kept, and the form must outlive the next show. The refill waits for the next
// show, or happens now if the dialog is already visible. Until it happens, resetPending_ also
// makes OK do nothing.
void frmEditCh::setForm(EditChForm& form) {
    form_ = &form;
    resetPending_ = true;
    if (isVisible()) {
        ResetOp();
    }
}

// The refill runs only after setForm. A show without a new form keeps what the boxes held before.
// After a refill, focus goes to the frequency with its text selected.
void frmEditCh::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!resetPending_) {
        return;
    }
    ResetOp();
    auto* frequency = static_cast<QLineEdit*>(widgetOf(F::kFreqOp));
    frequency->setFocus();
    frequency->selectAll();
    // The size of this channel's fields (the Bank or the Select CH frame), as far as the
    // screen allows, once the layouts have taken in what ResetOp showed and hid.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    resize(sizeHint());
    FormAdjust();
}

// Fills every control from the form, then sets what is enabled.
void frmEditCh::ResetOp() {
    // The flag is cleared even when no form is set.
    resetPending_ = false;
    if (form_ == nullptr) {
        return;
    }
    // This mutes the change handlers, so the refill neither writes back into the form nor
    // recomputes the enabled state once per control.
    filling_ = true;
    for (int f = 0; f < F::kFieldCount; ++f) {
        const auto field = static_cast<F::Field>(f);
        if (F::IsTextField(field)) {
            static_cast<QLineEdit*>(widgets_[f])
                ->setText(QString::fromStdString(form_->Text(field)));
            continue;
        }
        auto* list = static_cast<QComboBox*>(widgets_[f]);
        // Each list is refilled from the form's current entries before its selection is set, so
        // the selection index refers to the new entries.
        list->clear();
        for (const std::string& entry : form_->Entries(field)) {
            list->addItem(QString::fromStdString(entry));
        }
        list->setCurrentIndex(form_->Selection(field));
    }
    filling_ = false;
    // The handlers were muted, so the enabled state and the notes are computed once, after all the
    // values are in.
    ActiveEnabled();
}

// Each widget is enabled as the form says. Exactly one of the two frames is shown and enabled:
// Select CH when the form says so, otherwise Bank. The reading notes are then refreshed to match.
void frmEditCh::ActiveEnabled() {
    if (form_ == nullptr) {
        return;
    }
    for (int f = 0; f < F::kFieldCount; ++f) {
        widgets_[f]->setEnabled(form_->Enabled(static_cast<F::Field>(f)));
    }
    const bool selectCh = form_->SelectChShown();
    fraEditCh_SelectCh_->setVisible(selectCh);
    fraEditCh_SelectCh_->setEnabled(selectCh);
    fraEditCh_Bank_->setVisible(!selectCh);
    fraEditCh_Bank_->setEnabled(!selectCh);
    ShowReadingNotes();
}

// A note is hidden while there is nothing to say, so the dialog keeps its size then.
void frmEditCh::ShowReadingNotes() {
    if (form_ == nullptr) {
        return;
    }
    // Each note label is paired with the field whose text it explains.
    const std::pair<QLabel*, F::Field> notes[] = {{lblEditCh_BankChNote_, F::kBankCh},
                                                  {lblEditCh_SelectChNote_, F::kSelectCh}};
    for (const auto& [label, field] : notes) {
        const std::string note = form_->ReadingNote(field);
        label->setText(QString::fromStdString(note));
        label->setVisible(!note.empty());
    }
}

// The select-all is posted with a zero timer, so it runs after the box has handled the focus
// change itself. That way the box's own focus handling does not undo the selection. The event is
// then passed on unchanged.
bool frmEditCh::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Nothing happens without a form or while a refill is pending, so an outdated view is never
// submitted. On a refusal, the form's message is shown as a warning and the dialog stays open. The
// entry the form names must be a text field, because it is cast to a line edit to be focused and
// selected.
void frmEditCh::cmdEditCh_Ok_Click() {
    if (form_ == nullptr || resetPending_) {
        return;
    }
    if (form_->Ok() == EditChForm::OkResult::Refused) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, form_->Message());
        if (const auto entry = form_->RefusedEntry()) {
            auto* box = static_cast<QLineEdit*>(widgetOf(*entry));
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    static_cast<QLineEdit*>(widgetOf(F::kFreqOp))->clear();
    accept();
}

void frmEditCh::cmdEditCh_Cancel_Click() {
    reject();
}

// Cancel, Escape and the close button all come here. The form is told to cancel before the dialog
// closes.
void frmEditCh::reject() {
    if (form_ != nullptr) {
        form_->Cancel();
    }
    static_cast<QLineEdit*>(widgetOf(F::kFreqOp))->clear();
    QDialog::reject();
}

// KeepOnScreen does the work; showEvent calls this once the size fits the channel's fields.
void frmEditCh::FormAdjust() {
    KeepOnScreen(*this);
}
