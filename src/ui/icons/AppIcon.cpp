// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons/AppIcon.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <limits>

namespace {

// The icon's PNG files by their side in pixels. A file is decoded when its size is first drawn
// and kept; QIcon's own file engine decodes every file as it is added, which delayed the
// window by all eight sizes before it could appear.
class SizedFilesEngine : public QIconEngine {
public:
    explicit SizedFilesEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = SideFor(size);
        if (side == 0) {
            return {};
        }
        auto found = decoded_.find(side);
        if (found == decoded_.end()) {
            found = decoded_.insert(side, QPixmap(files_.value(side)));
        }
        const QPixmap& picture = *found;
        return picture.width() > size.width() || picture.height() > size.height()
                   ? picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                   : picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = SideFor(size);
        return QSize(side, side).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : files_.keys()) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }
    QString key() const override { return QStringLiteral("SizedFilesEngine"); }
    QIconEngine* clone() const override { return new SizedFilesEngine(*this); }

private:
    // The smallest side that covers the size asked for, else the largest there is.
    int SideFor(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        const auto covering = files_.lowerBound(wanted);
        if (covering != files_.end()) {
            return covering.key();
        }
        return files_.isEmpty() ? 0 : files_.lastKey();
    }

    QMap<int, QString> files_;
    QMap<int, QPixmap> decoded_;
};

// The resource holds hicolor/<N>x<N>/apps/<id>.png, one file per size: the folder names the
// size, so nothing needs to be read to know it. Sizes above largestSide are left out.
QIcon IconUpTo(int largestSide) {
    QMap<int, QString> files;
    QDirIterator folders(QStringLiteral(":/icons/hicolor"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        const int side = QFileInfo(folder).fileName().section(QLatin1Char('x'), 0, 0).toInt();
        const QStringList pictures =
            QDir(folder + QStringLiteral("/apps")).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (side > 0 && side <= largestSide && !pictures.isEmpty()) {
            files.insert(side, folder + QStringLiteral("/apps/") + pictures.first());
        }
    }
    return files.isEmpty() ? QIcon() : QIcon(new SizedFilesEngine(std::move(files)));
}

} // namespace

namespace AppIcon {

QIcon Icon() {
    return IconUpTo(std::numeric_limits<int>::max());
}

QIcon WindowIcon() {
    // Once the application carries the icon (the program sets it first thing), the windows
    // share that one.
    if (QIcon shared = QGuiApplication::windowIcon(); !shared.isNull()) {
        return shared;
    }
    return IconUpTo(kLargestWindowSide);
}

} // namespace AppIcon
