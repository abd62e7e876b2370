// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmImportCsv.h"

#include "csv/ChannelCsvImportForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The button's parent is the group box, so the three radio buttons are siblings there and are
// mutually exclusive.
QRadioButton* Choice(const QString& name, const std::string& caption, QWidget* parent) {
    auto* button = new QRadioButton(QString::fromStdString(caption), parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// form_ is a reference, so the dialog edits the caller's form in place; the form must outlive the
// dialog, and after exec the caller reads the choices from it.
frmImportCsv::frmImportCsv(const std::string& title, ChannelCsvImportForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    using Placement = ChannelCsvImportForm::Placement;
    setObjectName(QStringLiteral("frmImportCsv"));
    setWindowTitle(QStringLiteral("Import CSV - ") + QString::fromStdString(title));

    auto* where = new QGroupBox(QStringLiteral("Place the rows"), this);
    optByLocation_ = Choice(QStringLiteral("optImportCsv_ByLocation"),
                            ChannelCsvImportForm::kByLocationCaption, where);
    optFromSelected_ =
        Choice(QStringLiteral("optImportCsv_FromSelected"), form.fromSelectedCaption(), where);
    optFreeChannels_ = Choice(QStringLiteral("optImportCsv_FreeChannels"),
                              ChannelCsvImportForm::kFreeChannelsCaption, where);
    // When the form does not offer this placement, the button is still shown but greyed out.
    optFromSelected_->setEnabled(form.fromSelectedOffered());
    auto* whereLayout = new QVBoxLayout(where);
    for (QRadioButton* button : {optByLocation_, optFromSelected_, optFreeChannels_}) {
        whereLayout->addWidget(button);
    }
    chkOffAsSimplex_ = new QCheckBox(ChannelCsvImportForm::kOffAsSimplexCaption, this);
    chkOffAsSimplex_->setObjectName(QStringLiteral("chkImportCsv_OffAsSimplex"));

    txtSummary_ = new QPlainTextEdit(this);
    txtSummary_->setObjectName(QStringLiteral("txtImportCsv_Summary"));
    txtSummary_->setAccessibleName(QStringLiteral("Summary of the import"));
    txtSummary_->setReadOnly(true);
    txtSummary_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for a summary line beside the others at the usual sizes; on a small screen it
    // scrolls.
    txtSummary_->setMinimumSize(240, 80);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    import_ = buttons->addButton(QStringLiteral("&Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("cmdImportCsv_Import"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Each button reports only when it becomes checked, so a switch writes one placement, from the
    // newly checked button, and not a second one from the button turned off.
    const auto place = [this](QRadioButton* button, Placement placement) {
        connect(button, &QRadioButton::toggled, this, [this, placement](bool on) {
            if (on) {
                form_.setPlacement(placement);
                Refresh();
            }
        });
    };
    place(optByLocation_, Placement::ByLocation);
    place(optFromSelected_, Placement::From);
    place(optFreeChannels_, Placement::Append);
    connect(chkOffAsSimplex_, &QCheckBox::toggled, this, [this](bool on) {
        form_.setOffAsSimplex(on);
        Refresh();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(chkOffAsSimplex_);
    layout->addWidget(txtSummary_);
    layout->addWidget(buttons);

    // The buttons are checked only after they have been connected, so toggled writes the form's
    // own placement back and refreshes. Any placement other than From or Append checks By
    // location.
    const Placement now = form.placement();
    (now == Placement::From     ? optFromSelected_
     : now == Placement::Append ? optFreeChannels_
                                : optByLocation_)
        ->setChecked(true);
    chkOffAsSimplex_->setChecked(form.offAsSimplex());
    // Fills the summary and the Import button even when neither setChecked changed a state and so
    // raised no toggled signal.
    Refresh();
    // Drops the summary's own size hint from the dialog's preferred size and adds 640 by 260 in
    // its place, so the summary starts at about that size.
    resize(sizeHint() + QSize(640, 260) - txtSummary_->sizeHint());
}

// Re-reads the summary and whether Import is allowed from the form after each change, so the view
// never keeps state of its own.
void frmImportCsv::Refresh() {
    txtSummary_->setPlainText(QString::fromStdString(form_.summaryText()));
    import_->setEnabled(form_.canImport());
}
