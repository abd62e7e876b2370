// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"
#include "ui/dialogs/FileDialogSize.h"
#include "ui/frame/MainToolbar.h"
#include "ui/grid/GridFocusColours.h"
#include "ui/icons/DrawnIcons.h"

#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QToolBar>
#include <QTreeView>

#include <cstdlib>
#include <iterator>

namespace {

// The mean opacity of a picture and the mean saturation of its visible pixels, both 0..1.
struct Tone {
    // Mean of alphaF over every pixel, transparent ones included, so a sparse drawing scores low
    // even when its strokes are fully opaque.
    double alpha = 0;
    // Averaged with each pixel's opacity as its weight, so the colour of transparent pixels never
    // counts.
    double saturation = 0;
};

// Converts to ARGB32 so every pixel reads as one RGBA value, then sums opacity over all pixels and
// saturation weighted by opacity. For example, a 20x20 picture with 100 fully opaque, fully
// saturated pixels and the rest transparent gives alpha 100/400 = 0.25 and saturation 100/100 = 1.
Tone toneOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double alpha = 0;
    double saturation = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            alpha += pixel.alphaF();
            saturation += pixel.hsvSaturationF() * pixel.alphaF();
            weight += pixel.alphaF();
        }
    }
    const double pixels = static_cast<double>(image.width()) * image.height();
    // A fully transparent picture has weight 0, and its saturation is reported as 0 rather than
    // divided by zero.
    return {alpha / pixels, weight > 0 ? saturation / weight : 0};
}

QImage pictureOf(const QIcon& icon, QIcon::Mode mode, QIcon::State state = QIcon::Off) {
    // Every picture is taken at 20x20 and converted to ARGB32, so QImage equality compares two
    // icons pixel by pixel in the same format.
    return icon.pixmap(QSize(20, 20), mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(WindowTest, ToolbarButtonsShowTheirOwnDrawingsAndGreyOutWhenDisabled) {
    writeKnownVersionProfile();
    frmMain& w = run();
    const struct {
        const char* key;
        const char* drawing;
    } cases[] = {
        {"Bar_File_New", "new"},     {"Bar_File_Open", "open"},     {"Bar_File_Save", "save"},
        {"Bar_Edit_Ch", "edit"},     {"Bar_Edit_Copy", "copy"},     {"Bar_Edit_Paste", "paste"},
        {"Bar_Edit_Clear", "clear"}, {"Bar_View_DTMF", "dtmf"},     {"Bar_View_Common", "common"},
        {"Bar_Port_Com1", "com1"},   {"Bar_Port_Com2", "com2"},     {"Bar_Port_Com3", "com3"},
        {"Bar_Port_Com4", "com4"},   {"Bar_Clone_Read", "read"},    {"Bar_Clone_Write", "write"},
        {"Bar_Clone_Info", "info"},  {"Bar_Help_Contents", "help"},
    };
    // Separators are not buttons; the count must match the table, so a toolbar button added or
    // dropped without a row here fails the test.
    int buttons = 0;
    for (const QAction* action : w.findChild<QToolBar*>(QStringLiteral("tbrMain"))->actions()) {
        buttons += action->isSeparator() ? 0 : 1;
    }
    EXPECT_EQ(buttons, static_cast<int>(std::size(cases)));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QAction* button = MainToolbar::button(w, QString::fromLatin1(c.key));
        ASSERT_NE(button, nullptr);
        const QString drawing = QString::fromLatin1(c.drawing);
        EXPECT_TRUE(QFile::exists(DrawnIcons::resourcePath(drawing)));
        ASSERT_FALSE(button->icon().isNull());
        const QImage normal = pictureOf(button->icon(), QIcon::Normal);
        // The button's normal picture must be exactly the drawing named in the table, not just any
        // icon.
        EXPECT_EQ(normal, pictureOf(DrawnIcons::icon(drawing, false), QIcon::Normal));

        const Tone shown = toneOf(normal);
        const Tone disabled = toneOf(pictureOf(button->icon(), QIcon::Disabled));
        // The drawing must cover more than 15% of the area on average, or the disabled checks
        // below would pass trivially.
        EXPECT_GT(shown.alpha, 0.15);
        // Disabled means fainter and grey: with a shown alpha of 0.3 the disabled picture must
        // stay under 0.18 and have almost no colour.
        EXPECT_LT(disabled.alpha, shown.alpha * 0.6);
        EXPECT_LT(disabled.saturation, 0.02);

        // A checked port button is framed; the others look the same either way.
        const QImage checked = pictureOf(button->icon(), QIcon::Normal, QIcon::On);
        // The On state picture differs from the Off picture exactly when the button is checkable.
        EXPECT_EQ(checked != normal, button->isCheckable());
        if (button->isCheckable()) {
            // The frame of a checked button must add more than 0.2 of mean opacity on top of the
            // plain drawing.
            EXPECT_GT(toneOf(checked).alpha, shown.alpha + 0.2);
        }
    }
}

// How far apart two colours are: the sum of their channels' differences, 0..765.
int distance(const QColor& a, const QColor& b) {
    // Each channel differs by at most 255, hence 765 at most; for example, pure red against black
    // is 255.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// How many opaque pixels of the picture have about that colour.
int pixelsOf(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = QColor::fromRgba(picture.pixel(x, y));
            // Only pixels above 200 alpha count, so anti-aliased edges, blended with the
            // transparent background, are ignored; within 40 of the colour allows small rounding
            // in the drawing.
            count += pixel.alpha() > 200 && distance(pixel, colour) < 40 ? 1 : 0;
        }
    }
    return count;
}

// On a dark palette the drawings' ink (strokes and glyphs) is the palette's text colour, so they
// stand out, and the toolbar shows them anew when the palette changes.
TEST_F(WindowTest, DrawnIconsTakeTheInkOfThePalette) {
    writeKnownVersionProfile();
    frmMain& w = run();
    const QPalette before = QApplication::palette();
    // The ink the drawings carry under the palette in force before this test, checked again after
    // the palette is restored.
    const QColor madeInk(0x37, 0x47, 0x4f);
    QPalette dark(QColor(0x20, 0x20, 0x20));
    const QColor light(0xff, 0xd5, 0x4f);
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    const QString names[] = {"new",   "open",  "save",       "edit",        "copy",
                             "paste", "clear", "dtmf",       "common",      "com1",
                             "com2",  "com3",  "com4",       "read",        "write",
                             "info",  "help",  "tree-radio", "tree-folder", "tree-list"};
    // Set before any icon is drawn below, so each drawing picks up the dark palette's WindowText
    // colour.
    QApplication::setPalette(dark);
    for (const QString& name : names) {
        const QImage picture = DrawnIcons::icon(name, false)
                                   .pixmap(QSize(48, 48))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(pixelsOf(picture, light), 0) << name.toStdString();
        // None of the original ink may be left under the dark palette, not even in one glyph.
        EXPECT_EQ(pixelsOf(picture, madeInk), 0) << name.toStdString();
    }
    const QAction* save = MainToolbar::button(w, QStringLiteral("Bar_File_Save"));
    ASSERT_NE(save, nullptr);
    // The toolbar button, drawn before the palette changed, must also show the new ink, so the
    // toolbar redraws its icons when the palette changes.
    EXPECT_GT(pixelsOf(pictureOf(save->icon(), QIcon::Normal), light), 0);
    // Restoring the palette must bring the original ink back and leave none of the light one.
    QApplication::setPalette(before); // light: the ink as the drawings were made
    EXPECT_EQ(pixelsOf(pictureOf(save->icon(), QIcon::Normal), light), 0);
    EXPECT_GT(pixelsOf(pictureOf(save->icon(), QIcon::Normal), madeInk), 0);
}

// The unfocused current row stands out from both row colours, from the focused row, and its
// text from its own background.
void expectCalmButVisible(const QPalette& palette) {
    // Minimum colour distance; the text against the unfocused row must be three times as far
    // apart, 180.
    constexpr int kClear = 60;
    const QColor unfocused = palette.color(QPalette::Inactive, QPalette::Highlight);
    EXPECT_GE(distance(unfocused, palette.color(QPalette::Active, QPalette::Base)), kClear);
    EXPECT_GE(distance(unfocused, palette.color(QPalette::Active, QPalette::AlternateBase)),
              kClear);
    EXPECT_GE(distance(unfocused, palette.color(QPalette::Active, QPalette::Highlight)), kClear);
    EXPECT_GE(distance(unfocused, palette.color(QPalette::Inactive, QPalette::HighlightedText)),
              3 * kClear);
}

// Three palettes, light, dark and a strong dark-blue highlight on pale rows, each run through the
// focus colours and checked for the same contrasts.
TEST(GridFocusColours, UnfocusedRowIsACalmTintThatStaysVisible) {
    EnsureQtApplication();
    const struct {
        const char* what;
        QColor base, alternate, highlight, text;
    } cases[] = {
        {"light", QColor(255, 255, 255), QColor(247, 247, 247), QColor(48, 140, 198),
         QColor(0, 0, 0)},
        {"dark", QColor(42, 42, 42), QColor(66, 66, 66), QColor(42, 130, 218),
         QColor(220, 220, 220)},
        {"strong", QColor(255, 255, 240), QColor(240, 240, 224), QColor(0, 0, 128),
         QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPalette palette;
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::AlternateBase, c.alternate);
        palette.setColor(QPalette::Highlight, c.highlight);
        palette.setColor(QPalette::Text, c.text);
        const QPalette applied = GridFocusColours::applied(palette);
        expectCalmButVisible(applied);
        // Only the inactive colours change: the focused highlight is left as the palette gave it.
        EXPECT_EQ(applied.color(QPalette::Active, QPalette::Highlight), c.highlight);
        // The unfocused row's text takes the palette's ordinary Text colour.
        EXPECT_EQ(applied.color(QPalette::Inactive, QPalette::HighlightedText), c.text);
    }
}

TEST_F(WindowTest, GridCurrentRowStaysVisibleWithoutTheFocus) {
    writeKnownVersionProfile();
    run();
    SCOPED_TRACE("the window's grid");
    // The grid's own palette, as the running window built it, must already meet the contrasts.
    expectCalmButVisible(grid()->palette());

    // A dark theme chosen while the program runs: the tint follows the new colours.
    QPalette dark = window().palette();
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    // The palette is set on the window, not the grid, so the grid must notice the change and
    // recompute its colours.
    window().setPalette(dark);
    const QPalette now = grid()->palette();
    EXPECT_EQ(now.color(QPalette::Active, QPalette::Base), QColor(42, 42, 42));
    // The unfocused highlight must be exactly the blend of the new highlight and new base at the
    // fixed share, not one computed from the old palette.
    EXPECT_EQ(now.color(QPalette::Inactive, QPalette::Highlight),
              GridFocusColours::blend(QColor(42, 130, 218), QColor(42, 42, 42),
                                      GridFocusColours::kUnfocusedShare));
    EXPECT_EQ(now.color(QPalette::Inactive, QPalette::HighlightedText), QColor(220, 220, 220));
    expectCalmButVisible(now);
}

// Checked at the usual font and at a larger one, where the offscreen screen is too narrow for
// the full Name column.
TEST(FileDialogSize, OpensWithAllFourColumnsInView) {
    EnsureQtApplication();
    QTemporaryDir folder;
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        // Native dialogs are turned off so the dialog is a widget tree with the "treeView" child
        // to inspect.
        QFileDialog dialog(nullptr, QString(), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        QFont font = dialog.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        dialog.setFont(font);
        // Sizing is done before show, so the first shown layout must already fit the columns.
        FileDialogSize::fitColumns(dialog);
        dialog.show();
        const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        const QHeaderView* header = view->header();
        ASSERT_EQ(header->count(), 4);
        // Every column must be shown and lie wholly within the viewport, from 0 to its width, so
        // no horizontal scrolling is needed to reach it.
        for (int column = 0; column < header->count(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_FALSE(header->isSectionHidden(column));
            EXPECT_GE(header->sectionViewportPosition(column), 0);
            EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                      view->viewport()->width());
        }
        // The Name column keeps at least this many average characters even at scale 1.3, where the
        // screen cannot give it full width.
        EXPECT_GE(header->sectionSize(0),
                  view->fontMetrics().averageCharWidth() * FileDialogSize::kSmallestNameCharacters);
        const QRect screen = dialog.screen()->availableGeometry();
        // The dialog may grow to fit the columns, but never beyond the available screen area.
        EXPECT_LE(dialog.width(), screen.width());
        EXPECT_LE(dialog.height(), screen.height());
        dialog.hide();
    }
}

} // namespace
