// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

// The About box: "About Tessarn" with the application icon beside the program's name and
// revision (in bold), what the program is for and its licence, and an OK button. Its size is
// fixed.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    static constexpr const char* kRevision = "1.0";
    static constexpr int kIconSize = 48;
    static constexpr const char* kLicence =
        "Copyright © 2026 The Tessarn developers.\n"
        "Free software under the GNU General Public License, version 3 or any later version "
        "(GPL-3.0-or-later); it comes with no warranty.";
};
