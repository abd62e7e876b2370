// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/FileDialogSize.h"

#include "ui/dialogs/KeepOnScreen.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <iterator>

namespace {

// Room beside a column's text for the sort indicator and the cell margins.
constexpr int kColumnPadding = 28;
// The smallest height the dialog opens at, so the list shows a fair number of files.
constexpr int kMinimumHeight = 420;

QTreeView* detailViewOf(QFileDialog& dialog) {
    return dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
}

// Widens the columns to their captions and to typical contents; Name gets room for long names.
void widenColumns(QHeaderView& header, const QFontMetrics& metrics) {
    const QString samples[] = {
        QString(FileDialogSize::kNameCharacters, QLatin1Char('x')),
        QStringLiteral("888.8 KiB"),
        QStringLiteral("plain text document"),
        QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(22, 58)), QLocale::ShortFormat),
    };
    const int columns = std::min(header.count(), static_cast<int>(std::size(samples)));
    for (int column = 0; column < columns; ++column) {
        const int wanted = std::max(metrics.horizontalAdvance(samples[column]) + kColumnPadding,
                                    header.sectionSizeHint(column));
        if (header.sectionSize(column) < wanted) {
            header.resizeSection(column, wanted);
        }
    }
}

} // namespace

void FileDialogSize::fitColumns(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    if (QTreeView* view = detailViewOf(dialog)) {
        widenColumns(*view->header(), view->fontMetrics());
        dialog.installEventFilter(new FileDialogSize(dialog));
    }
}

FileDialogSize::FileDialogSize(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

bool FileDialogSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
        dialog_.removeEventFilter(this);
        growToColumns();
        deleteLater();
    }
    return false;
}

// The layout has placed the list: grow the dialog by the width its columns lack; where the
// screen is too narrow for that, narrow the Name column to what is left.
void FileDialogSize::growToColumns() {
    QTreeView* view = detailViewOf(dialog_);
    const QScreen* screen = dialog_.screen();
    if (view == nullptr || screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QHeaderView* header = view->header();
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int lacking = header->length() + scrollBar - view->viewport()->width();
    const int width = std::min(area.width(), dialog_.width() + std::max(0, lacking));
    const int stillLacking = lacking - (width - dialog_.width());
    if (stillLacking > 0) {
        const int smallest = view->fontMetrics().averageCharWidth() * kSmallestNameCharacters;
        header->resizeSection(0, std::max(smallest, header->sectionSize(0) - stillLacking));
    }
    const int height = std::min(area.height(), std::max(dialog_.height(), kMinimumHeight));
    if (width != dialog_.width() || height != dialog_.height()) {
        dialog_.resize(width, height);
        KeepOnScreen(dialog_);
    }
}
