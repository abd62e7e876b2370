// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/GuideStyle.h"

#include "ui/icons/ColourContrast.h"

#include <QPalette>

namespace {

// a with the share of b mixed into it
QColor Mixed(const QColor& a, const QColor& b, double share) {
    // Each channel moves the share of the way from a to b: share 0 gives a, share 1 gives b.
    // Mixing white into black at 0.1 gives 0 + (1 - 0) × 0.1 = 0.1 per channel, a very dark grey.
    // The result is always opaque, since fromRgbF is given no alpha.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// The colour where it reads on the ground, else the text colour.
QColor Readable(const QColor& colour, const QColor& text, const QColor& ground) {
    // A colour whose contrast ratio with the ground falls below ColourContrast::kReadable is
    // dropped for the text colour, so a heading or link never reads worse than plain text.
    return ColourContrast::Ratio(colour, ground) >= ColourContrast::kReadable ? colour : text;
}

} // namespace

QString GuideStyle::Sheet(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Headings lie 40% of the way from the text colour to the highlight colour, and are checked
    // against the base they are drawn on.
    const QColor heading =
        Readable(Mixed(text, palette.color(QPalette::Highlight), 0.4), text, base);
    const QColor link = Readable(palette.color(QPalette::Link), text, base);
    const QColor codeGround = Mixed(base, text, 0.1);
    const QColor line = Mixed(base, text, 0.35);
    return QStringLiteral("h1, h2, h3 { color: %1; }\n"
                          "a { color: %2; }\n"
                          "code, kbd { color: %3; background-color: %4; }\n"
                          "td, th, img { border-color: %5; }\n")
        .arg(heading.name(), link.name(), text.name(), codeGround.name(), line.name());
}
