// Places controls by anchors, as the browser window was drawn: an anchored
// edge keeps its distance from the same edge of the window when the window
// is resized; a control anchored on both opposite edges grows with it.
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

class TAnchorLayout : public QLayout {
public:
    enum TAnchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // The controls' current geometry within a window of designSize is where
    // they stand at that size, which is also the smallest the window gets.
    TAnchorLayout(QWidget* parent, QSize designSize);
    ~TAnchorLayout() override;

    void AddAnchored(QWidget* control, int anchors);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct TEntry {
        QLayoutItem* Item;
        int Anchors;
        QRect Design;
    };
    QList<TEntry> Entries;
    QSize DesignSize;
};
