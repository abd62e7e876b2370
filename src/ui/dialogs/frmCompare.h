// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

// File ▸ Compare With…: what differs between the document and a file, one line each, in a
// read-only list.
class frmCompare : public QDialog {
public:
    frmCompare(const std::string& fileTitle, const std::vector<std::string>& lines,
               QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};
