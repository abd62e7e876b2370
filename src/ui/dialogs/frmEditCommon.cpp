// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/frmEditCommon.h"

#include "ui/dialogs/KeepOnScreen.h"
#include "ui/dialogs/ScrollingPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Control = CommonSettingsForm::Control;
using Kind = CommonSettingsForm::Kind;
using Place = CommonSettingsForm::Place;

// "ScanResume_Pure" → "ScanResume": the widget names carry the setting without its suffix.
QString ControlName(const CommonSettingsForm::Field& field) {
    // Both suffixes are tried in turn, and 5 is the length of each. A name with neither suffix
    // comes back unchanged.
    QString name = QString::fromLatin1(field.name);
    for (const char* suffix : {"_Pure", "_pure"}) {
        if (name.endsWith(QLatin1String(suffix))) {
            name.chop(5);
        }
    }
    return name;
}

// The three side frames have fixed names. Any other place is a tab page and is named by its
// numeric value, so page 0 becomes "fraEditCom_Tag0".
QString FrameName(Place place) {
    switch (place) {
    case Place::Frame:
        return QStringLiteral("fraEditCom_CheckBoxes");
    case Place::OpeningMessage:
        return QStringLiteral("fraEditCom_OpeningMessage");
    case Place::Comment:
        return QStringLiteral("fraEditCom_Comment");
    default:
        return QStringLiteral("fraEditCom_Tag%1").arg(static_cast<int>(place));
    }
}

// The texts keep their order, so list indices match the form's option indices.
QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

} // namespace

// The widgets are built once. form_ stays empty until setCurCommon, and until then OK does
// nothing.
frmEditCommon::frmEditCommon(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditCommon"));
    setWindowTitle(QStringLiteral("Setting"));
    setModal(true);
    BuildWidgets();
}

frmEditCommon::ControlWidgets& frmEditCommon::WidgetsOf(Control control) {
    // widgets_ has one slot per control, indexed by the control's value. A slot's pointers stay
    // null for the kinds a control does not have.
    return widgets_[static_cast<std::size_t>(control)];
}

// One page or frame: its lists with their labels, then its check boxes, then its text box.
QWidget* frmEditCommon::BuildPlace(Place place) {
    // Places numbered below kPageCount are the tab pages, made as plain widgets. The others become
    // group boxes. A text field puts its label into its frame's title through a cast, so a text
    // field must sit in a side frame, never on a page.
    const bool page = static_cast<std::size_t>(place) < CommonSettingsForm::kPageCount;
    QWidget* frame = page ? new QWidget : new QGroupBox;
    frame->setObjectName(FrameName(place));
    auto* lists = new QFormLayout;
    auto* checks = new QVBoxLayout;
    // This walks every field and keeps only those placed here. Lists go into the form layout with
    // their labels, while check boxes and the text box share the column below.
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        if (field.place != place) {
            continue;
        }
        const QString name = ControlName(field);
        const QString label = QString::fromStdString(CommonSettingsForm::Label(field.control));
        ControlWidgets& w = WidgetsOf(field.control);
        switch (field.kind) {
        case Kind::List:
            w.label = new QLabel(label, frame);
            w.label->setObjectName(QStringLiteral("lblEditCom_") + name);
            w.list = new QComboBox(frame);
            w.list->setObjectName(QStringLiteral("cboEditCom_") + name);
            // The list widens to its longest entry. The entries only arrive in ResetOp, so the
            // width follows each refill.
            w.list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            w.label->setBuddy(w.list);
            lists->addRow(w.label, w.list);
            break;
        case Kind::Check:
            w.check = new QCheckBox(label, frame);
            w.check->setObjectName(QStringLiteral("chkEditCom_") + name);
            checks->addWidget(w.check);
            break;
        case Kind::Text:
            static_cast<QGroupBox*>(frame)->setTitle(label);
            w.text = new QLineEdit(frame);
            w.text->setObjectName(QStringLiteral("txtEditCom_") + name);
            w.text->setAccessibleName(label); // the frame's title names it
            w.text->setMaxLength(static_cast<int>(CommonSettingsForm::MaxLength(field.control)));
            // The filter selects the whole text whenever the box takes focus.
            w.text->installEventFilter(this);
            checks->addWidget(w.text);
            break;
        }
    }
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(lists);
    layout->addLayout(checks);
    layout->addStretch(1);
    return frame;
}

void frmEditCommon::BuildWidgets() {
    tabEditCom_ = new QTabWidget(this);
    tabEditCom_->setObjectName(QStringLiteral("tabEditCom"));
    tabEditCom_->setAccessibleName(QStringLiteral("Setting pages"));
    tabEditCom_->setUsesScrollButtons(false); // all three tabs always in view
    for (std::size_t page = 0; page < CommonSettingsForm::kPageCount; ++page) {
        tabEditCom_->addTab(new ScrollingPane(BuildPlace(static_cast<Place>(page))),
                            QString::fromStdString(CommonSettingsForm::PageCaption(page)));
    }
    // The filter on the tab strip turns Enter there into OK.
    tabEditCom_->tabBar()->installEventFilter(this);

    // Each page, and the frames beside them, scroll where the screen is too small for them.
    auto* side = new QVBoxLayout;
    side->addWidget(BuildPlace(Place::Frame));
    side->addWidget(BuildPlace(Place::OpeningMessage));
    side->addWidget(BuildPlace(Place::Comment));
    side->addStretch(1);

    // Parented by the layout after the side column, so Tab reaches the buttons last.
    auto* buttons = new QDialogButtonBox;
    // OK is wired to cmdEditCommon_Ok_Click, not to the box's accepted signal, so the controls are
    // always read into the form before the dialog accepts.
    cmdEditCommon_Ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdEditCommon_Ok_->setObjectName(QStringLiteral("cmdEditCommon_Ok"));
    cmdEditCommon_Ok_->setDefault(true);
    cmdEditCommon_Cancel_ =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdEditCommon_Cancel_->setObjectName(QStringLiteral("cmdEditCommon_Cancel"));
    connect(cmdEditCommon_Ok_, &QPushButton::clicked, this, &frmEditCommon::cmdEditCommon_Ok_Click);
    // Cancel goes straight to reject without reading the controls, so form_ keeps the values
    // setCurCommon gave it.
    connect(cmdEditCommon_Cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(tabEditCom_, 1);
    row->addWidget(new ScrollingPane(side, this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
}

// The dialog works on its own copy of the form, and the caller reads the edited copy back through
// CurCommon.
void frmEditCommon::setCurCommon(const CommonSettingsForm& form) {
    form_ = form;
    ResetOp();
}

// form_ must be set, since every field reads it. A list and its label are shown and enabled only
// when the form shows the control. A hidden list is refilled but gets index -1, so it displays
// nothing. A check box is ticked when its selection is nonzero.
void frmEditCommon::ResetOp() {
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        ControlWidgets& w = WidgetsOf(field.control);
        const bool shown = form_->Shown(field.control);
        for (QWidget* widget : {static_cast<QWidget*>(w.label), static_cast<QWidget*>(w.list)}) {
            if (widget != nullptr) {
                widget->setVisible(shown);
                widget->setEnabled(shown);
            }
        }
        if (w.list != nullptr) {
            w.list->clear();
            w.list->addItems(ToQt(form_->Options(field.control)));
            w.list->setCurrentIndex(shown ? form_->Selection(field.control) : -1);
        } else if (w.check != nullptr) {
            w.check->setChecked(form_->Selection(field.control) != 0);
        } else if (w.text != nullptr) {
            w.text->setText(QString::fromStdString(form_->Text(field.control)));
        }
    }
}

// Every control into the form; the form applies the version rules when it is stored.
void frmEditCommon::ReadControls() {
    // Hidden lists are skipped, so the form keeps their stored values. Check boxes go in as 1 or
    // 0, and the text box as its full text.
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        const ControlWidgets& w = WidgetsOf(field.control);
        if (w.list != nullptr) {
            if (form_->Shown(field.control)) {
                form_->setSelection(field.control, w.list->currentIndex());
            }
        } else if (w.check != nullptr) {
            form_->setSelection(field.control, w.check->isChecked() ? 1 : 0);
        } else if (w.text != nullptr) {
            form_->setText(field.control, w.text->text().toStdString());
        }
    }
}

void frmEditCommon::cmdEditCommon_Ok_Click() {
    // Without setCurCommon there is nothing to fill, and the dialog stays open.
    if (!form_) {
        return;
    }
    ReadControls();
    accept();
}

void frmEditCommon::FormAdjust() {
    KeepOnScreen(*this);
}

// Every show keeps the dialog on its screen and puts focus on the tab strip, where Enter acts as
// OK.
void frmEditCommon::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormAdjust();
    tabEditCom_->tabBar()->setFocus();
}

bool frmEditCommon::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes Enter on the tab strip, so OK runs once and the key goes no further.
    if (watched == tabEditCom_->tabBar() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdEditCommon_Ok_Click();
            return true;
        }
    }
    // The select-all is posted with a zero timer so it runs after the line edit has handled its
    // own focus change.
    if (event->type() == QEvent::FocusIn) {
        if (auto* text = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, text, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}
