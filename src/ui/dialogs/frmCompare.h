// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

// File ▸ Compare With…: what differs between the document and a file, one line each, in a
// read-only list. A screen reader hears each line as spoken gives it (where spoken has a line
// for it), e.g. a frequency's mark in words, as the grid reads it.
class frmCompare : public QDialog {
public:
    frmCompare(const std::string& fileTitle, const std::vector<std::string>& lines,
               QWidget* parent = nullptr, const std::vector<std::string>& spoken = {});

    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};
