// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Names for a screen reader of the controls of Qt's own print preview, which has none: the zoom
// box "Zoom" (with a label "Zoom" before it, Alt+Z), the page number "Page" and the pages on
// show "Print preview".
namespace PreviewNames {

void Give(QWidget& preview);

} // namespace PreviewNames
