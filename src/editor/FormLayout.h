// The windows are drawn in pixels for an 8-point font at 96 dpi. The
// platform's fonts are larger, so every place and size is multiplied by one
// factor, large enough that every caption fits its control: the arrangement,
// order and relative sizes stay as drawn.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QListWidget;

namespace FormLayout {

// A list's font and row height as drawn: the font's pixel size is relative to
// the 11-pixel window font of the drawing. FitFactor measures the list's
// current font, so ApplyListFonts comes first.
struct TListLook {
    QListWidget* List;
    int DesignFontPixels;
    int DesignRowHeight;
};

// The smallest factor (at least 1) at which every text of the controls fits
// the control's drawn size, and every list row holds its font.
double FitFactor(const QList<QWidget*>& controls, const QList<TListLook>& lists);

QRect Scaled(const QRect& design, double factor);

// Multiplies the drawn geometry of each control by the factor.
void Scale(const QList<QWidget*>& controls, double factor);

// Gives each list its font as drawn, relative to the window font.
void ApplyListFonts(const QList<TListLook>& lists, const QFont& windowFont);

// Gives each list's rows their drawn height, scaled.
void ApplyRowHeights(const QList<TListLook>& lists, double factor);

// Pixel size of a font whatever unit it was given in.
int PixelSize(const QFont& font);

// The font of the given pixel size as drawn, in the proportion that the
// window font has to the drawing's 11 pixels.
QFont RelativeFont(QFont font, const QFont& windowFont, int designPixels);

// Controls placed by the drawing: the direct children of a container.
QList<QWidget*> PlacedChildren(QWidget* container);

// Centres a shown window, frame included, on its screen's free area.
void CentreOnScreen(QWidget* window);

} // namespace FormLayout
