#pragma once
#include <QDialog>

// The About box: "About Tessarn" with the application icon beside the program's name and
// revision (in bold) and what the program is for, and an OK button. Its size is fixed.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    static constexpr const char* kRevision = "1.0";
    static constexpr int kIconSize = 48;
};
