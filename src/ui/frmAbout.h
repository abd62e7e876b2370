#pragma once
#include <QDialog>

// The About box: "About Tessarn" with the application icon, the program's name and revision
// and an OK button.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    static constexpr const char* kRevision = "1.0";
    static constexpr int kIconSize = 48;
};
