#include "EditorTestSupport.h"

#include <QMenuBar>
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

QString WithoutAccessKey(QString text) {
    return text.remove(QLatin1Char('&'));
}

bool WebLinkStandsAtTheRightEnd(TForm1& form) {
    QMenuBar* bar = form.MainMenu1;
    QMenuBar* linkBar = form.WebLinkBar();
    const QRect link = linkBar->actionGeometry(form.VisitKestrovaOnline1)
                           .translated(linkBar->mapTo(bar, QPoint()));
    return qAbs(link.right() - bar->rect().right()) <= 8 &&
           link.left() > bar->actionGeometry(form.Help1).right();
}
