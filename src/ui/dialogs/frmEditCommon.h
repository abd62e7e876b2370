// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings/CommonSettingsForm.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The "Setting" dialog: the set-mode settings on three tab pages ("Common", "Expand 1",
// "Expand 2"), the scan, power and dial settings beside them, the opening message and the
// comment. It shows a CommonSettingsForm and hands the edited form back; the caller stores it.
// Enter on the tab strip acts as OK; Cancel leaves the form as it was given.
class frmEditCommon : public QDialog {
    Q_OBJECT
public:
    explicit frmEditCommon(QWidget* parent = nullptr);

    // Shows the form's values, lists and version rules (the dialog's reset).
    void setCurCommon(const CommonSettingsForm& form);
    // The form with what the user chose; valid after setCurCommon.
    const CommonSettingsForm& CurCommon() const { return *form_; }
    // Keeps the dialog on its screen.
    void FormAdjust();

    void cmdEditCommon_Ok_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Control = CommonSettingsForm::Control;
    struct ControlWidgets {
        QLabel* label = nullptr;
        QComboBox* list = nullptr;
        QCheckBox* check = nullptr;
        QLineEdit* text = nullptr;
    };

    void BuildWidgets();
    QWidget* BuildPlace(CommonSettingsForm::Place place);
    void ResetOp();
    void ReadControls();
    ControlWidgets& WidgetsOf(Control control);

    std::optional<CommonSettingsForm> form_;
    std::array<ControlWidgets, CommonSettingsForm::kControlCount> widgets_{};
    QTabWidget* tabEditCom_ = nullptr;
    QPushButton* cmdEditCommon_Ok_ = nullptr;
    QPushButton* cmdEditCommon_Cancel_ = nullptr;
};
