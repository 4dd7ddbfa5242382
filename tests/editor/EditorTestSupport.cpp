#include "EditorTestSupport.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

TEditorFixture::TEditorFixture() {
    ZeroConfigRecord(ConfigRecord);
    CurrentConfigPath.clear();
    SetMessageObserver([this](const TShownMessage& message) { Messages.append(message); });
    Window = std::make_unique<TForm1>();
    Form1 = Window.get();
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        qWarning("the main window was not exposed");
}

TEditorFixture::~TEditorFixture() {
    Form1 = nullptr;
    Window.reset();
    SetMessageObserver({});
}

QPoint CheckIndicatorPoint(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.checkState = item->checkState();
    const QRect indicator =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    return indicator.center();
}

void ClickCheckMark(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckIndicatorPoint(list, row));
}

void ClickItem(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}
