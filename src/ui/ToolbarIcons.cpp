// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToolbarIcons.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The sizes drawn: the toolbar's 20 px, neighbouring sizes, and double sizes for HiDPI screens.
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48};

// The accent of the drawings, used for the frame of a checked button.
const QColor kAccent(0x1e, 0x88, 0xe5);

QImage draw(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    return image;
}

} // namespace

QString ToolbarIcons::resourcePath(const QString& name) {
    return QStringLiteral(":/toolbar/%1.svg").arg(name);
}

QIcon ToolbarIcons::icon(const QString& name, bool checkable) {
    QSvgRenderer drawing(resourcePath(name));
    if (!drawing.isValid()) {
        return {};
    }
    QIcon icon;
    for (const int size : kSizes) {
        const QImage normal = draw(drawing, size);
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(greyed(normal)), QIcon::Disabled, QIcon::Off);
        if (checkable) {
            const QImage checked = framed(normal);
            icon.addPixmap(QPixmap::fromImage(checked), QIcon::Normal, QIcon::On);
            icon.addPixmap(QPixmap::fromImage(greyed(checked)), QIcon::Disabled, QIcon::On);
        }
    }
    return icon;
}

QImage ToolbarIcons::greyed(const QImage& image) {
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

QImage ToolbarIcons::framed(const QImage& image) {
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
