/*
 * Paints each row directly: the style's item background, then the text in the palette's text or
 * highlighted-text colour of the active or inactive group, then the style's focus frame when the
 * row has focus. sizeHint gives the text's advance width and the fixed RowHeight given at
 * construction.
 */
#include "ListLineDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

TListLineDelegate::TListLineDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), RowHeight(rowHeight)
{}

QSize TListLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    // The width is the text's advance alone; the margins that paint adds are not counted.
    return {option.fontMetrics.horizontalAdvance(index.data().toString()), RowHeight};
}

void TListLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem item(option);
    item.index = index;
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // The text is inset by the focus frame's margin plus one pixel on each side, so the frame
    // never crosses it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    const QRect text = option.rect.adjusted(margin, 0, -margin, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the base QStyleOption fields are copied: state, rect, palette and the like.
        focus.QStyleOption::operator=(option);
        // Tells the style what the frame is drawn on: Highlight for a selected row, Window
        // otherwise.
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
