/*
 * Sets up and tears down the windows each test drives, and acts as a user does with the mouse and
 * keyboard. The fixture zeroes the shared record and clears the open path. It routes message boxes
 * and file dialogs into its own lists, then builds the main window with a browser owned by it. The
 * destructor clears both hooks only after the windows are gone. The click helpers aim at item
 * geometry, so the widgets receive real mouse events.
 */
#include "EditorTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

TEditorFixture::TEditorFixture(std::vector<TRemovableDrive> drives)
{
    ZeroConfigRecord(ConfigRecord);
    CurrentConfigPath.clear();
    SetMessageObserver([this](const TShownMessage& message) { Messages.append(message); });
    TFileDialog::SetAnswerer([this](const TFileDialog& dialog) -> std::optional<QString> {
        Dialogs.append({dialog.Kind(), dialog.Title(), dialog.FileName});
        return DialogAnswers.isEmpty() ? std::nullopt : DialogAnswers.takeFirst();
    });
    Window = std::make_unique<TForm1>();
    Form1 = Window.get();
    // Owned by the main window, as at start-up.
    Form2 = new TForm2(std::make_unique<TFolderDrives>(std::move(drives)), Window.get());
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        qWarning("the main window was not exposed");
}

TEditorFixture::~TEditorFixture()
{
    // The windows are destroyed while the hooks are still set and Messages still exists, so a box
    // raised during closing is still recorded.
    Window.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    TFileDialog::SetAnswerer({});
    SetMessageObserver({});
}

TRemovableDrive FolderDrive(const QString& folder)
{
    const std::string path = QFile::encodeName(folder).toStdString();
    // The folder's path serves as both fields, the second with a trailing slash.
    return {path, path + "/"};
}

QPoint CheckIndicatorPoint(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    // Scrolling first makes visualItemRect give the row's on-screen rectangle, even for rows that
    // start out of view.
    list->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.checkState = item->checkState();
    // The style computes the indicator from an option filled in like the list's own item option,
    // so the point falls where this style draws the check box.
    const QRect indicator =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    return indicator.center();
}

void ClickCheckMark(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckIndicatorPoint(list, row));
}

void ClickItem(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

void AnswerModal(std::function<void(QWidget*)> answer)
{
    // The timer is parented to the application rather than to the caller, because the caller is
    // blocked inside the modal call. It polls every 20 ms and deletes itself after it answers
    // once.
    auto* poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(20);
}

void DoubleClickItem(QListWidget* list, int row)
{
    ClickItem(list, row);
    // The first click selects the row, and the double-click then lands on the same point.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->item(row)).center());
}

QString WithoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

bool WebLinkStandsAtTheRightEnd(TForm1& form)
{
    QMenuBar* bar = form.MainMenu1;
    QMenuBar* linkBar = form.WebLinkBar();
    const QRect link = linkBar->actionGeometry(form.VisitKestrovaOnline1)
                           .translated(linkBar->mapTo(bar, QPoint()));
    return qAbs(link.right() - bar->rect().right()) <= 8 &&
           link.left() > bar->actionGeometry(form.Help1).right();
}
