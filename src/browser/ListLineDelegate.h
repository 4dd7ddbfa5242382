// Draws the browser's lines: one line of text in the list's fixed-pitch
// font, at a fixed row height, on the style's item background. Much less
// work per row than Qt's general item delegate, which lays out icons, check
// marks and wrapped text the lines never have.
#pragma once

#include <QStyledItemDelegate>

class TListLineDelegate : public QStyledItemDelegate {
public:
    TListLineDelegate(int rowHeight, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int RowHeight;
};
