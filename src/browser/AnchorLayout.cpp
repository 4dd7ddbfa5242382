/*
 * Lays out controls by anchor flags: each entry holds the item, its anchors and its design
 * rectangle, taken when the entry is added. setGeometry measures how far the given rectangle
 * exceeds DesignSize and, on each axis, stretches or shifts each entry's design rectangle, then
 * offsets it by the rectangle's top-left. sizeHint and minimumSize both report DesignSize. Entries
 * owns its items, which the destructor deletes, and takeAt hands an item back to the caller.
 */
#include "AnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>

TAnchorLayout::TAnchorLayout(QWidget* parent, QSize designSize)
    : QLayout(parent), DesignSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
}

TAnchorLayout::~TAnchorLayout()
{
    for (const TEntry& entry : Entries)
        delete entry.Item;
}

void TAnchorLayout::AddAnchored(QWidget* control, int anchors)
{
    addChildWidget(control);
    // The design rectangle is the control's geometry at this moment, so the control must already
    // stand at its place for the design size.
    Entries.append({new QWidgetItem(control), anchors, control->geometry()});
    invalidate();
}

void TAnchorLayout::addItem(QLayoutItem* item)
{
    // Items that Qt adds itself get Left and Top, so they keep their design place and size.
    Entries.append({item, Left | Top, item->geometry()});
}

QLayoutItem* TAnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < Entries.size() ? Entries[index].Item : nullptr;
}

QLayoutItem* TAnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= Entries.size())
        return nullptr;
    return Entries.takeAt(index).Item;
}

int TAnchorLayout::count() const
{
    return int(Entries.size());
}

QSize TAnchorLayout::sizeHint() const
{
    return DesignSize;
}

QSize TAnchorLayout::minimumSize() const
{
    return DesignSize;
}

void TAnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int growX = rect.width() - DesignSize.width();
    const int growY = rect.height() - DesignSize.height();
    for (const TEntry& entry : Entries) {
        QRect place = entry.Design;
        // Anchored right only: moves with the right edge. Both: grows.
        if (entry.Anchors & Right) {
            if (entry.Anchors & Left)
                place.setWidth(place.width() + growX);
            else
                place.moveLeft(place.left() + growX);
        }
        if (entry.Anchors & Bottom) {
            if (entry.Anchors & Top)
                place.setHeight(place.height() + growY);
            else
                place.moveTop(place.top() + growY);
        }
        // With a 441x299 design and a 500x320 window, growX is 59 and growY 21: a Right|Bottom
        // button at (350,270) moves to (409,291), and an entry anchored on all four edges grows 59
        // wider and 21 taller.
        entry.Item->setGeometry(place.translated(rect.topLeft()));
    }
}
