// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppIcon.h"

#include <QDirIterator>
#include <QGuiApplication>

namespace AppIcon {

QIcon Icon() {
    // Once the application carries the icon (the program sets it first thing), the windows
    // share that one instead of decoding every size again.
    if (QIcon shared = QGuiApplication::windowIcon(); !shared.isNull()) {
        return shared;
    }
    // The resource holds hicolor/<N>x<N>/apps/<id>.png, one file per size.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    return icon;
}

} // namespace AppIcon
