/*
 * Scales the windows' drawn layout to the platform's font. FitFactor derives one factor from what
 * every captioned control, line edit and list needs, and Scale multiplies each control's geometry
 * by it. Lists get a font in proportion to the window font and a fixed row height scaled by the
 * same factor. ApplyListFonts must run before FitFactor, because FitFactor measures each list's
 * current font.
 */
#include "FormLayout.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace FormLayout {

namespace {

// This is the drawing's window font, which RelativeFont divides by.
constexpr int DesignWindowFontPixels = 11;

// Every row of a list one fixed height, as the list controls of the drawing.
class TFixedRowDelegate : public QStyledItemDelegate {
public:
    TFixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), Height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width stays as the style gives it; only the height is fixed.
        return {QStyledItemDelegate::sizeHint(option, index).width(), Height};
    }

private:
    int Height;
};

bool HasCaption(const QWidget* control)
{
    // Only labels and buttons have captions whose width is measured; line edits count only for
    // height.
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
}

} // namespace

int PixelSize(const QFont& font)
{
    return QFontInfo(font).pixelSize();
}

QFont RelativeFont(QFont font, const QFont& windowFont, int designPixels)
{
    // For example, a 14-pixel window font and a 12-pixel design font give 14*12/11 = 15.27,
    // rounded to 15, with at least 1 pixel kept.
    const double pixels = PixelSize(windowFont) * double(designPixels) / DesignWindowFontPixels;
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

double FitFactor(const QList<QWidget*>& controls, const QList<TListLook>& lists)
{
    // For example, a largest need of 1.234 becomes ceil(125.4)/100 = 1.26.
    double factor = 1.0;
    for (const QWidget* control : controls) {
        const QSize need = control->sizeHint();
        const QRect drawn = control->geometry();
        // A control drawn with zero width or height is skipped, so nothing is divided by zero.
        if (HasCaption(control) && drawn.width() > 0)
            factor = std::max(factor, double(need.width()) / drawn.width());
        if ((HasCaption(control) || qobject_cast<const QLineEdit*>(control)) && drawn.height() > 0)
            factor = std::max(factor, double(need.height()) / drawn.height());
    }
    for (const TListLook& look : lists) {
        // A row needs the font's height plus 2 pixels.
        const int rowNeed = look.List->fontMetrics().height() + 2;
        factor = std::max(factor, double(rowNeed) / look.DesignRowHeight);
    }
    // A little to spare, so that rounding never cuts a pixel off a caption.
    return std::ceil(factor * 100.0 + 2.0) / 100.0;
}

QRect Scaled(const QRect& design, double factor)
{
    // Each coordinate is rounded on its own, so a right edge can differ by a pixel from the
    // rounded x plus the rounded width.
    const auto scale = [factor](int value) { return int(std::lround(value * factor)); };
    return {scale(design.x()), scale(design.y()), scale(design.width()), scale(design.height())};
}

void Scale(const QList<QWidget*>& controls, double factor)
{
    // The current geometry is read each time, so scaling twice compounds the factor.
    for (QWidget* control : controls)
        control->setGeometry(Scaled(control->geometry(), factor));
}

void ApplyListFonts(const QList<TListLook>& lists, const QFont& windowFont)
{
    for (const TListLook& look : lists)
        look.List->setFont(RelativeFont(look.List->font(), windowFont, look.DesignFontPixels));
}

void ApplyRowHeights(const QList<TListLook>& lists, double factor)
{
    for (const TListLook& look : lists) {
        // For example, a drawn row of 13 at a factor of 1.26 gives 16.38, rounded to 16.
        const int row = int(std::lround(look.DesignRowHeight * factor));
        // The delegate is parented to the list, so it is deleted with it.
        look.List->setItemDelegate(new TFixedRowDelegate(row, look.List));
    }
}

QList<QWidget*> PlacedChildren(QWidget* container)
{
    // Only direct children are returned; controls nested inside them are left out.
    return container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void CentreOnScreen(QWidget* window)
{
    // The frame size is used so that the title bar is included in the centring; availableGeometry
    // leaves out the screen's task bars.
    window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                     window->frameGeometry().size(),
                                     window->screen()->availableGeometry())
                     .topLeft());
}

} // namespace FormLayout
