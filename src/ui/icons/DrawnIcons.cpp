// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons/DrawnIcons.h"

#include "ui/icons/ColourContrast.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include <utility>

namespace {

// The accent of the drawings, used for the frame of a checked button.
const QColor kAccent(0x1e, 0x88, 0xe5);

// The drawings are made in dark ink on white paper. Where that ink does not read on the
// palette's window colour (a dark or high-contrast palette), the ink becomes the palette's text
// colour and the paper its base colour, so that they show light on dark. The accent colours
// stay.
const QColor kMadeInk(0x37, 0x47, 0x4f);
const QColor kMadePaper(0xff, 0xff, 0xff);
const QByteArray kInk = QByteArrayLiteral("#37474F");
const QByteArray kPaper = QByteArrayLiteral("fill=\"#FFFFFF\"");

QByteArray InColours(QByteArray svg, const QColor& ink, const QColor& paper) {
    svg.replace(kInk, ink.name().toLatin1());
    svg.replace(kPaper, "fill=\"" + paper.name().toLatin1() + '"');
    return svg;
}

QImage draw(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer drawing(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    return image;
}

// Draws a form of the icon when it is first asked for, at the size and in the palette's colours
// of that moment, and keeps it: a view shows each icon at one size, so drawing every size and
// form before the window appears would only delay it; a palette change draws it anew. A
// disabled form is greyed; the checked form of a checkable icon is framed; the other modes show
// the normal form.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(QByteArray svg, bool checkable) : svg_(std::move(svg)), checkable_(checkable) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const bool disabled = mode == QIcon::Disabled;
        const bool checked = checkable_ && state == QIcon::On;
        const QPalette palette = QGuiApplication::palette();
        const bool asMade =
            ColourContrast::Ratio(kMadeInk, palette.color(QPalette::Active, QPalette::Window)) >=
            ColourContrast::kReadable;
        const QColor ink =
            asMade ? kMadeInk : palette.color(QPalette::Active, QPalette::WindowText);
        const QColor paper = asMade ? kMadePaper : palette.color(QPalette::Active, QPalette::Base);
        const QString key = QStringLiteral("%1x%2 %3%4 %5 %6")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(disabled ? 'd' : 'n')
                                .arg(checked ? 'c' : 'u')
                                .arg(ink.name(), paper.name());
        auto found = drawn_.constFind(key);
        if (found == drawn_.constEnd()) {
            QImage image = draw(InColours(svg_, ink, paper), size);
            image = checked ? DrawnIcons::framed(image) : image;
            image = disabled ? DrawnIcons::greyed(image) : image;
            found = drawn_.insert(key, QPixmap::fromImage(image));
        }
        return *found;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    QByteArray svg_;
    bool checkable_;
    QHash<QString, QPixmap> drawn_;
};

} // namespace

QString DrawnIcons::resourcePath(const QString& name) {
    return QStringLiteral(":/drawn/%1.svg").arg(name);
}

QIcon DrawnIcons::icon(const QString& name, bool checkable) {
    QFile file(resourcePath(name));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (svg.isEmpty()) {
        return {};
    }
    return QIcon(new DrawnIconEngine(std::move(svg), checkable));
}

QImage DrawnIcons::greyed(const QImage& image) {
    // Grey in a narrow middle band (dark strokes and white fills come close together) at about
    // 40 % of the original opacity.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = 110 + qGray(pixel) * 90 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) * 2 / 5);
        }
    }
    return out;
}

QImage DrawnIcons::framed(const QImage& image) {
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = kAccent;
    tint.setAlpha(70);
    painter.setBrush(tint);
    painter.setPen(QPen(kAccent, qMax(1.0, image.width() / 20.0)));
    const qreal inset = painter.pen().widthF() / 2;
    const qreal radius = image.width() / 6.0;
    painter.drawRoundedRect(QRectF(out.rect()).adjusted(inset, inset, -inset, -inset), radius,
                            radius);
    painter.drawImage(0, 0, image);
    return out;
}
