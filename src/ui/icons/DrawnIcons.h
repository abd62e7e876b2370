// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

// The window's own icon set (toolbar and channel tree): flat 24x24 SVG drawings built into the
// program (":/drawn/<name>.svg"), drawn at the size a view asks for when it asks. Being the
// program's own, they look alike on every desktop and cost no search through icon themes.
// Every icon has an explicit greyed, faint form for a disabled button, so the state does not
// depend on the style; a checkable icon also has a framed form for its checked state. Where
// the drawings' dark ink (strokes and glyphs) would not read on the palette's window colour, it
// takes the palette's text colour and their paper its base colour: on a dark or high-contrast
// palette they are light on dark. They are drawn in the palette of the moment, so a palette
// change draws them anew.
class DrawnIcons {
public:
    // The resource that holds the drawing of that name.
    static QString resourcePath(const QString& name);
    // The icon of that name in all its forms; a null icon when the drawing is missing.
    static QIcon icon(const QString& name, bool checkable);
    // The disabled form of a drawn picture: grey and faint.
    static QImage greyed(const QImage& image);
    // The checked form of a drawn picture: the picture on a framed, tinted square.
    static QImage framed(const QImage& image);
};
