// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include <string>

class ChannelCsvImportForm;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Import CSV": where the rows go, whether "off" rows in the transmit bands are stored as
// simplex, and the plan's summary for those choices; Import is offered while the plan can be
// stored. A thin view over ChannelCsvImportForm.
class frmImportCsv : public QDialog {
    Q_OBJECT
public:
    frmImportCsv(const std::string& title, ChannelCsvImportForm& form, QWidget* parent = nullptr);

private:
    void Refresh();

    ChannelCsvImportForm& form_;
    QRadioButton* optByLocation_ = nullptr;
    QRadioButton* optFromSelected_ = nullptr;
    QRadioButton* optFreeChannels_ = nullptr;
    QCheckBox* chkOffAsSimplex_ = nullptr;
    QPlainTextEdit* txtSummary_ = nullptr;
    QPushButton* import_ = nullptr;
};
