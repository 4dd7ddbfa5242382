// The drive selector. Drives are shown by their mount point, which can be
// longer than the selector is wide: the closed selector shows the end of it
// (the card's own name) after an ellipsis, and the open list shows it whole.
#pragma once

#include <QComboBox>

class TDriveComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
