// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QFileDialog;

// Sizes Qt's own file dialog in its detail view so that the Name, Size, Type and Date Modified
// columns all show, with room for long file names, as far as the screen allows. The dialog is
// measured when it is first shown, once its layout has placed the file list.
class FileDialogSize : public QObject {
    Q_OBJECT
public:
    // The Name column's width in average characters, and the least it is narrowed to on a
    // small screen.
    static constexpr int kNameCharacters = 36;
    static constexpr int kSmallestNameCharacters = 20;

    // Switches the dialog to its detail view, widens the columns and grows the dialog to them
    // when it is shown.
    static void fitColumns(QFileDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FileDialogSize(QFileDialog& dialog);
    void growToColumns();

    QFileDialog& dialog_;
};
