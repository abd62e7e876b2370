// SPDX-License-Identifier: GPL-3.0-or-later
#include "printrender/PrintRenderer.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Given as a pixel size because, after the painter's scale to points, one pixel is one point.
constexpr int kTextPoints = 8;
// Padding on each side of a cell's text; it also goes twice into the line height and into the
// fitted column width.
constexpr double kPadPoints = 1.5;

// The print-out's font: the painter's, sized in the points the painter is scaled to.
QFont TextFont(QFont font) {
    font.setPixelSize(kTextPoints);
    return font;
}

// Draws in points inside the printable area of the page.
class PageCursor {
public:
    PageCursor(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), lineHeight_(0.0) {
        const QRectF paint = device.pageLayout().paintRect(QPageLayout::Point);
        width_ = paint.width();
        height_ = paint.height();
        // The painter works in device pixels: scale them to points, and size the font in
        // the scaled units so that it is not scaled twice.
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        const QFont font = TextFont(painter.font());
        painter.setFont(font);
        // A row is the font height plus one pad above and below; the header, the footer and every
        // row use this height.
        lineHeight_ = QFontMetricsF(font).height() + 2 * kPadPoints;
    }

    double lineHeight() const { return lineHeight_; }
    double y() const { return y_; }
    // Whether that many more rows end at or above the body's bottom: with a line of 13, a page
    // area 770 high and y at 730, one row fits (743 ≤ 750.5) but two do not (756).
    bool fits(int lines) const { return y_ + lines * lineHeight_ <= bodyBottom(); }
    void advance(double by) { y_ += by; }

    // Only a later page is started on the device; the first section draws on the page the device
    // opened with.
    void startPage(const std::string& title, bool first) {
        if (!first) {
            device_.newPage();
        }
        const std::string header = PrintPageText::Header(title);
        // The header carries its left and right texts joined by "||"; both halves are drawn into
        // the same line, one aligned left and one aligned right.
        const std::size_t split = header.find("||");
        const QRectF line(0, 0, width_, lineHeight_);
        QFont bold = painter_.font();
        bold.setBold(true);
        // Saving the painter keeps the bold font to the header; the footer and the rows go back to
        // the plain text font.
        painter_.save();
        painter_.setFont(bold);
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromStdString(header.substr(0, split)));
        painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                          QString::fromStdString(header.substr(split + 2)));
        painter_.restore();
        painter_.drawLine(QPointF(0, lineHeight_), QPointF(width_, lineHeight_));
        const QRectF footer(0, height_ - lineHeight_, width_, lineHeight_);
        painter_.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                          QString::fromStdString(PrintPageText::Footer().substr(2)));
        // The body begins below the header's rule, leaving one empty line.
        y_ = 2 * lineHeight_;
    }

    // Draws the group's columns side by side from the left edge and takes each cell by its table
    // column index, so cells needs an entry for every column of the group.
    void drawRow(const PrintTable& table, const std::vector<std::string>& cells,
                 const PrintColumnGroup& group, bool heading) {
        double x = 0.0;
        // Headings on a grey ground rather than in bold, so that the longest fits its width.
        painter_.save();
        for (const std::size_t column : group.Columns()) {
            const double w = table.columns[column].WidthPoints();
            const QRectF cell(x, y_, w, lineHeight_);
            if (heading) {
                painter_.fillRect(cell, QColor(225, 225, 225));
            }
            painter_.drawRect(cell);
            painter_.drawText(cell.adjusted(kPadPoints, 0, -kPadPoints, 0),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              QString::fromStdString(cells[column]));
            x += w;
        }
        painter_.restore();
        y_ += lineHeight_;
    }

private:
    // One and a half lines are kept free above the bottom: the footer's line, and half a line
    // between it and the body.
    double bodyBottom() const { return height_ - 1.5 * lineHeight_; }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    double width_ = 0.0;
    double height_ = 0.0;
    double lineHeight_;
    double y_ = 0.0;
};

std::vector<std::string> Headings(const PrintTable& table) {
    std::vector<std::string> headings;
    for (const PrintColumn& column : table.columns) {
        headings.push_back(column.heading);
    }
    return headings;
}

} // namespace

// Measured with the device's font metrics in the drawing font; widths are in twips, 20 to a point,
// and only ever grow: a text 30.25 points wide needs ceil((30.25 + 3) × 20) = 665 twips. A row
// shorter than the column count leaves that column's width as it is.
std::vector<PrintColumn> PrintRenderer::FittedColumns(const PrintTable& table,
                                                      const QPaintDevice& device) {
    const QFontMetricsF metrics(TextFont(QFont()), &device);
    const auto twipsFor = [&metrics](const std::string& text) {
        const double points = metrics.horizontalAdvance(QString::fromStdString(text));
        return static_cast<int>(std::ceil((points + 2 * kPadPoints) * 20.0));
    };
    std::vector<PrintColumn> columns = table.columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        int& width = columns[column].widthTwips;
        width = std::max(width, table.HasHeadingRow() ? twipsFor(columns[column].heading) : 0);
        for (const std::vector<std::string>& row : table.rows) {
            width = column < row.size() ? std::max(width, twipsFor(row[column])) : width;
        }
    }
    return columns;
}

PrintPage PrintRenderer::PageOf(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    PrintPage page;
    page.width = full.width();
    page.height = full.height();
    page.marginLeft = margins.left();
    page.marginRight = margins.right();
    return page;
}

bool PrintRenderer::Render(QPagedPaintDevice& device, const std::vector<PrintTable>& sections) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PageCursor cursor(device, painter);
    const double printable = PageOf(device).PrintableWidth();
    bool first = true;
    for (const PrintTable& section : sections) {
        // The section is copied so the fitted widths apply to this drawing only; fitting before
        // grouping makes the groups split on the widths actually drawn.
        PrintTable table = section;
        table.columns = FittedColumns(section, device);
        cursor.startPage(table.title, first);
        first = false;
        const std::vector<std::string> headings = Headings(table);
        const bool hasHeading = table.HasHeadingRow();
        for (const PrintColumnGroup& group :
             GroupColumns(table.columns, printable, table.repeatedColumns)) {
            // A block starts where it can show its heading and a first row.
            if (!cursor.fits(2)) {
                cursor.startPage(table.title, false);
            }
            if (hasHeading) {
                cursor.drawRow(table, headings, group, true);
            }
            for (const std::vector<std::string>& row : table.rows) {
                // A row that no longer fits goes to a new page, which repeats the section header
                // and, when the table has one, the heading row.
                if (!cursor.fits(1)) {
                    cursor.startPage(table.title, false);
                    if (hasHeading) {
                        cursor.drawRow(table, headings, group, true);
                    }
                }
                cursor.drawRow(table, row, group, false);
            }
            // An empty line separates one column group's block from the next.
            cursor.advance(cursor.lineHeight());
        }
    }
    return painter.end();
}

QByteArray PrintRenderer::Pdf(const std::vector<PrintTable>& sections) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer sits in an inner scope so that it is destroyed before the buffer's data is
        // taken.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        writer.setCreator(QStringLiteral("Tessarn"));
        if (!Render(writer, sections)) {
            return {};
        }
    }
    return buffer.data();
}
