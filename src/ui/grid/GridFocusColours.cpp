// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/GridFocusColours.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace {

// Sets the tinted palette only when it differs from the current one. setPalette sends a
// PaletteChange, which PaletteFollower answers by calling Apply again, and this comparison ends
// that second round instead of looping.
void Apply(QWidget& view) {
    const QPalette palette = GridFocusColours::applied(view.palette());
    if (palette != view.palette()) {
        view.setPalette(palette);
    }
}

// Applies the tint again after each palette change of the widget it watches.
class PaletteFollower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            Apply(*static_cast<QWidget*>(watched));
        }
        // Returning false lets the widget still handle its own palette change.
        return false;
    }
};

} // namespace

void GridFocusColours::Follow(QWidget& view) {
    Apply(view);
    // The follower is parented to the view, so it goes away with it. Apply runs first so the tint
    // is in place before any palette change arrives.
    view.installEventFilter(new PaletteFollower(&view));
}

QPalette GridFocusColours::applied(const QPalette& palette) {
    QPalette result = palette;
    // With kUnfocusedShare 0.4, a highlight red of 0 over a base red of 255 gives 0*0.4 + 255*0.6
    // = 153.
    result.setColor(QPalette::Inactive, QPalette::Highlight,
                    blend(palette.color(QPalette::Active, QPalette::Highlight),
                          palette.color(QPalette::Active, QPalette::Base), kUnfocusedShare));
    result.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    palette.color(QPalette::Active, QPalette::Text));
    return result;
}

QColor GridFocusColours::blend(const QColor& over, const QColor& under, double share) {
    const auto mix = [share](int a, int b) {
        // Each channel is rounded to the nearest whole value; for example, share 0.4 with 100 over
        // 201 gives 40 + 120.6 = 160.6, so 161. Alpha is not mixed, and the result is opaque.
        return static_cast<int>(std::lround(a * share + b * (1.0 - share)));
    };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}
