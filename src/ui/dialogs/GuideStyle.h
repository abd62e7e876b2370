// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QPalette;

// The user guide's colours, taken from the palette the help window shows it in: the guide
// itself holds none, so that it reads on a light, dark or high-contrast palette alike.
namespace GuideStyle {

// The style sheet for the guide: headings and links in the palette's accent where that reads
// well on its base colour (else in its text colour), code and keys on a ground a little off the
// base, the lines of tables and pictures between base and text.
QString Sheet(const QPalette& palette);

} // namespace GuideStyle
