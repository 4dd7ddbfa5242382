// The main window as it stands after start-up: pages, controls, limits, tab
// orders, menu bar, and how the program ends and survives errors.
#include "AppInfo.h"
#include "Application.h"
#include "EditorTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

QStringList MenuCaptions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-")
                                           : WithoutAccessKey(action->text()));
    return captions;
}

// A widget whose mouse handler throws.
class TThrowingWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("Pressed too hard"); }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void pagesAndItems();
    void textBoxLimits_data();
    void textBoxLimits();
    void tabOrders_data();
    void tabOrders();
    void everyCaptionFits();
    void windowIsFixedAndCentred();
    void menuBar();
    void webLinkStandsAtTheRightEnd();
    void exitAndCloseEndTheEventLoop_data();
    void exitAndCloseEndTheEventLoop();
    void exceptionFromAHandlerShowsTheGeneralErrorBox();
};

// Checks the window as built, before any file is opened. It expects the first page to be current,
// all six tabs visible, and every edit, check box and list item blank.
void MainWindowTest::startState()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Nexolar PC Configuration Utility"));
    QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet1);
    // All six tabs, including Restrictions, are visible until a record is shown. TransferTest
    // shows that a reduced firmware record hides the Restrictions tab.
    for (int page = 0; page < 6; ++page)
        QVERIFY(form.PageControl1->isTabVisible(page));

    // The controls are found by type, not by name, so a newly added edit, check box or list is
    // covered without changing this test.
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    for (const QCheckBox* box : form.findChildren<QCheckBox*>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    for (const QListWidget* list : form.findChildren<QListWidget*>()) {
        QVERIFY2(list->selectedItems().isEmpty(), qPrintable(list->objectName()));
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(list->item(row)->checkState() != Qt::Checked);
    }
    // CheckBox1 starts hidden while CheckBox6 is shown. TransferTest checks that CheckBox1 stays
    // hidden for every firmware version.
    QVERIFY(form.CheckBox1->isHidden());
    QVERIFY(!form.CheckBox6->isHidden());
    QCOMPARE(form.Label28->text(), QStringLiteral("Software Version: 1.2"));
    QCOMPARE(form.Label27->text(), QStringLiteral("Firmware Version: 0.0"));
    QVERIFY(form.Memo1->isHidden());
    QVERIFY(form.Memo1->isReadOnly());
    QVERIFY(!form.AdvancedOpenSave1->isChecked());
    QCOMPARE(WithoutAccessKey(form.Help1->text()), QStringLiteral("Help"));
    // Timer1 is configured with a 5000 ms interval but is not running at start-up.
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(form.Timer1->interval(), 5000);
    QVERIFY(CurrentConfigPath.isEmpty());
}

void MainWindowTest::pagesAndItems()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    QStringList tabs;
    for (int page = 0; page < form.PageControl1->count(); ++page)
        tabs << form.PageControl1->tabText(page);
    QCOMPARE(tabs, (QStringList{"General", "Installer", "Source Names", "Zone Names", "Zones",
                                "Restrictions"}));

    // Collects the item captions of a list in row order, so a whole list compares as one string
    // list.
    const auto texts = [](const QListWidget* list) {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    };
    QCOMPARE(texts(form.ListBox1),
             (QStringList{"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6"}));
    QCOMPARE(texts(form.CheckListBox3),
             (QStringList{"Source 1", "Source 2", "Source 3", "Source 4", "Source 5", "Source 6"}));
    const QStringList numbers{"01", "02", "03", "04", "05", "06"};
    QCOMPARE(texts(form.CheckListBox2), numbers);
    QCOMPARE(texts(form.CheckListBox4), numbers);
    // CheckListBox1 and ListBox2 carry the same 36 wallplate captions. The letter changes every
    // six rows: row 17 is letter C (17 / 6 = 2), digit 6 (17 % 6 + 1) and number 18 (17 + 1),
    // giving "C6 - 18".
    const QStringList wallplates = texts(form.CheckListBox1);
    QCOMPARE(texts(form.ListBox2), wallplates);
    QCOMPARE(wallplates.size(), 36);
    QCOMPARE(wallplates.first(), QStringLiteral("A1 - 01"));
    QCOMPARE(wallplates.at(6), QStringLiteral("B1 - 07"));
    QCOMPARE(wallplates.at(17), QStringLiteral("C6 - 18"));
    QCOMPARE(wallplates.last(), QStringLiteral("F6 - 36"));
    // Only the four check-list boxes have user-checkable items.
    for (const QListWidget* list :
         {form.CheckListBox1, form.CheckListBox2, form.CheckListBox3, form.CheckListBox4})
        QVERIFY(list->item(0)->flags() & Qt::ItemIsUserCheckable);
    // The plain list boxes carry no check-state data at all, which is an invalid variant rather
    // than Qt::Unchecked.
    QVERIFY(!form.ListBox1->item(0)->data(Qt::CheckStateRole).isValid());
    QVERIFY(!form.ListBox2->item(0)->data(Qt::CheckStateRole).isValid());

    // Bold headings, plain version labels, a fixed-pitch name box.
    QVERIFY(form.Label1->font().bold());
    QVERIFY(form.Label30->font().bold());
    QVERIFY(form.Label2->font().bold());
    QVERIFY(!form.Label28->font().bold());
    QVERIFY(QFontInfo(form.Edit1->font()).fixedPitch());
    QCOMPARE(form.CheckBox1->text(), QStringLiteral("Front Panel Infrared Source Control"));
    QCOMPARE(form.Button4->text(), QStringLiteral("Clear this configuration file"));
}

// Each row gives an edit's object name and its maximum length. Even-numbered source edits Edit2 to
// Edit12 hold 4 characters and odd ones Edit3 to Edit13 hold 13. The zone edits Edit18 to Edit29
// follow the same even/odd split.
void MainWindowTest::textBoxLimits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("limit");
    QTest::newRow("configuration name") << "Edit1" << 32;
    for (const char* name : {"Edit14", "Edit15", "Edit16", "Edit17"})
        QTest::newRow(name) << name << 30;
    for (int n = 2; n <= 12; n += 2)
        QTest::newRow(qPrintable(QStringLiteral("source short Edit%1").arg(n)))
            << QStringLiteral("Edit%1").arg(n) << 4;
    for (int n = 3; n <= 13; n += 2)
        QTest::newRow(qPrintable(QStringLiteral("source full Edit%1").arg(n)))
            << QStringLiteral("Edit%1").arg(n) << 13;
    for (int n = 18; n <= 28; n += 2)
        QTest::newRow(qPrintable(QStringLiteral("zone short Edit%1").arg(n)))
            << QStringLiteral("Edit%1").arg(n) << 4;
    for (int n = 19; n <= 29; n += 2)
        QTest::newRow(qPrintable(QStringLiteral("zone full Edit%1").arg(n)))
            << QStringLiteral("Edit%1").arg(n) << 13;
}

void MainWindowTest::textBoxLimits()
{
    QFETCH(QString, edit);
    QFETCH(int, limit);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    auto* box = form.findChild<QLineEdit*>(edit);
    QVERIFY(box);
    // Makes the page that contains the box current, so the box is on the shown page before it
    // takes focus.
    for (int page = 0; page < form.PageControl1->count(); ++page)
        if (form.PageControl1->widget(page)->isAncestorOf(box))
            form.PageControl1->setCurrentIndex(page);
    box->setFocus();
    // Types 46 characters, more than any limit, so the text must stop at exactly the limit. For
    // example, a limit of 4 leaves "abcd".
    QTest::keyClicks(box, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ"));
    QCOMPARE(box->text().size(), limit);
    QCOMPARE(box->text(),
             QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ").left(limit));
}

// Lists the expected focus order after the page's tab. The Zone Names order is not numeric: it
// runs through the even edits, then Edit29, then back down the odd ones to Edit21.
void MainWindowTest::tabOrders_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("General") << 0 << QStringList{"Edit1",     "CheckBox3", "CheckBox2",
                                                 "CheckBox4", "Button4",   "CheckBox6"};
    QTest::newRow("Installer") << 1 << QStringList{"Edit14", "Edit15", "Edit16", "Edit17"};
    QTest::newRow("Source Names") << 2 << QStringList{"Edit2",  "Edit3",  "Edit4",  "Edit5",
                                                      "Edit6",  "Edit7",  "Edit8",  "Edit9",
                                                      "Edit10", "Edit11", "Edit12", "Edit13"};
    QTest::newRow("Zone Names") << 3 << QStringList{"Edit18", "Edit19", "Edit20", "Edit22",
                                                    "Edit24", "Edit26", "Edit28", "Edit29",
                                                    "Edit27", "Edit25", "Edit23", "Edit21"};
    QTest::newRow("Zones") << 4 << QStringList{"CheckListBox1", "ListBox1", "CheckListBox2"};
    QTest::newRow("Restrictions") << 5 << QStringList{"ListBox2", "CheckListBox3", "CheckListBox4"};
}

void MainWindowTest::tabOrders()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    // The window must be active, otherwise QApplication::focusWidget may be null and the key
    // clicks have nowhere to go.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.PageControl1->setCurrentIndex(page);
    // Start from the tab of the page, as a user who has just chosen it.
    form.PageControl1->tabBar()->setFocus();
    QStringList visited;
    // Sends one Tab press per expected control and records the name of whichever widget holds
    // focus after each press.
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

void MainWindowTest::everyCaptionFits()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    QList<QWidget*> captioned;
    // Takes every label, but only buttons inside the page control that have a caption. This leaves
    // out buttons elsewhere in the window.
    for (QLabel* label : form.findChildren<QLabel*>())
        captioned << label;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
        if (form.PageControl1->isAncestorOf(button) && !button->text().isEmpty())
            captioned << button;
    // Guards against a vacuous loop by checking that the search found both the firmware label and
    // CheckBox6.
    QVERIFY(captioned.contains(form.Label27) && captioned.contains(form.CheckBox6));
    // A control fits when its size hint is no larger than its actual size in both directions. The
    // failure message names the control and both sizes.
    for (QWidget* control : captioned) {
        const QSize need = control->sizeHint();
        QVERIFY2(need.width() <= control->width() && need.height() <= control->height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                .arg(control->objectName())
                                .arg(need.width())
                                .arg(need.height())
                                .arg(control->width())
                                .arg(control->height())));
    }
    // All six tabs are on screen at once, and the pages hold their controls.
    QVERIFY(form.PageControl1->tabBar()->sizeHint().width() <= form.PageControl1->width());
    // Makes each page current before checking its geometry. Only direct children are checked, so
    // nested controls are checked only through their parent's rectangle.
    for (int page = 0; page < form.PageControl1->count(); ++page) {
        QWidget* sheet = form.PageControl1->widget(page);
        form.PageControl1->setCurrentIndex(page);
        for (QWidget* child : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(sheet->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // The help panel covers the page control.
    QVERIFY(form.Memo1->geometry().contains(form.PageControl1->geometry()));
    QVERIFY(form.centralWidget()->rect().contains(form.Memo1->geometry()));
}

void MainWindowTest::windowIsFixedAndCentred()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Allows one pixel of slack so rounding of an odd size still counts as centred.
    QVERIFY(qAbs(form.frameGeometry().center().x() - screenCentre.x()) <= 1);
    QVERIFY(qAbs(form.frameGeometry().center().y() - screenCentre.y()) <= 1);
    // Relative sizes as drawn: the client area keeps its 401 x 249 shape.
    const QSize client = form.centralWidget()->size();
    // The target ratio is 401 / 249, about 1.610. The 0.08 tolerance accepts ratios from about
    // 1.53 to 1.69.
    QVERIFY(qAbs(double(client.width()) / client.height() - 401.0 / 249.0) < 0.08);
}

void MainWindowTest::menuBar()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    // MenuCaptions gives the caption of each action in menu order, with separators as "-".
    QCOMPARE(MenuCaptions(form.MainMenu1->actions()), (QStringList{"File", "About", "Help"}));
    QCOMPARE(MenuCaptions(form.File1->actions()),
             (QStringList{"Open", "Save", "Advanced Open / Save", "-", "Exit"}));
    // About and Help are commands on the bar itself.
    QVERIFY(!form.About1->menu());
    QVERIFY(!form.Help1->menu());
    // The Advanced Open / Save item is a checkable toggle. startState expects it to be unchecked
    // at start-up.
    QVERIFY(form.AdvancedOpenSave1->isCheckable());
    // Access keys F, A, H; O, S, A, E; V for the link.
    const QList<QPair<QAction*, QChar>> keys = {{form.File1->menuAction(), 'F'},
                                                {form.About1, 'A'},
                                                {form.Help1, 'H'},
                                                {form.Load1, 'O'},
                                                {form.Save1, 'S'},
                                                {form.AdvancedOpenSave1, 'A'},
                                                {form.Exit1, 'E'},
                                                {form.VisitKestrovaOnline1, 'V'}};
    for (const auto& [action, key] : keys) {
        const QString text = action->text();
        // Looks for the first '&' in the caption, which must be followed by the expected letter.
        // If there is no '&', mark is negative and the && stops before text.at is reached.
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        QVERIFY2(mark >= 0 && text.at(mark + 1) == key, qPrintable(text));
    }
}

void MainWindowTest::webLinkStandsAtTheRightEnd()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    // The link sits in its own menu bar, placed as the top-right corner widget of the main bar,
    // and holds only the link action.
    QMenuBar* bar = form.MainMenu1;
    QMenuBar* linkBar = form.WebLinkBar();
    QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), linkBar);
    QCOMPARE(linkBar->actions(), QList<QAction*>{form.VisitKestrovaOnline1});
    QCOMPARE(WithoutAccessKey(form.VisitKestrovaOnline1->text()),
             QStringLiteral("Visit Kestrova Online"));
    QCOMPARE(form.VisitKestrovaOnline1->statusTip(),
             QStringLiteral("Click here to visit ") + AppInfo::WebAddress);

    QVERIFY(WebLinkStandsAtTheRightEnd(form));

    // A click on it runs its handler.
    QSignalSpy triggered(form.VisitKestrovaOnline1, &QAction::triggered);
    // Clicks the centre of the action's own rectangle inside the link bar. The spy then proves
    // exactly one triggered signal.
    QTest::mouseClick(linkBar, Qt::LeftButton, {},
                      linkBar->actionGeometry(form.VisitKestrovaOnline1).center());
    QCOMPARE(triggered.count(), 1);
}

void MainWindowTest::exitAndCloseEndTheEventLoop_data()
{
    // Covers the two ways out: the Exit menu item, or closing the window directly.
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("window closed") << false;
}

void MainWindowTest::exitAndCloseEndTheEventLoop()
{
    QFETCH(bool, byMenu);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    bool timedOut = false;
    // A zero-delay timer fires only once exec below is running, so the exit path is tested inside
    // a live event loop. Using form as the context cancels the call if the form is destroyed
    // first.
    QTimer::singleShot(0, &form, [&] {
        if (byMenu)
            form.Exit1->trigger();
        else
            form.close();
    });
    // This is a fallback: if the loop does not end within 5 seconds, it quits the loop and sets
    // timedOut, so a hang fails the test instead of blocking it.
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::quit();
    });
    // An exit code of 0, a hidden window and no message boxes together mean the program ended
    // normally.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!form.isVisible());
    QVERIFY(fixture.Messages.isEmpty());
}

void MainWindowTest::exceptionFromAHandlerShowsTheGeneralErrorBox()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    // The application name must equal AppInfo::Title, which is the title every error box below is
    // expected to carry.
    QCOMPARE(QApplication::applicationName(), AppInfo::Title);

    // A handler connected to a signal, and an event handler of a widget: the
    // first is guarded where it is connected, the second by the application.
    auto* button = new QPushButton(QStringLiteral("Fail"), form.TabSheet1);
    // The slot wraps its body in RunHandler, so the exception is caught and reported where the
    // signal is connected.
    QObject::connect(button, &QPushButton::clicked, &form,
                     [] { RunHandler([] { throw std::runtime_error("Something broke"); }); });
    // The throwing widget has no such guard, so its exception is left to the application's event
    // loop.
    auto* thrower = new TThrowingWidget(form.TabSheet1);
    // Gives the widget a 20 x 20 rectangle so that a click at its centre lands on it.
    thrower->setGeometry(0, 0, 20, 20);
    button->show();
    thrower->show();

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(thrower, Qt::LeftButton);
    // Expects one error box per click, in click order: the RunHandler message first, then the one
    // from the widget's mouse handler.
    QCOMPARE(fixture.Messages.size(), 2);
    for (const TShownMessage& message : fixture.Messages) {
        QCOMPARE(message.Kind, TMessageKind::Error);
        QCOMPARE(message.Title, AppInfo::Title);
    }
    QCOMPARE(fixture.Messages[0].Text, QStringLiteral("Something broke"));
    QCOMPARE(fixture.Messages[1].Text, QStringLiteral("Pressed too hard"));

    // The program goes on: the window still works.
    QTest::keyClicks(form.Edit1, QStringLiteral("Still here"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Still here"));
}

// The program's own application object, whose event loop catches what an
// event handler lets escape.
int main(int argc, char* argv[])
{
    // Built before the test object and kept alive through qExec. QApplication::exec and
    // applicationName in the tests refer to this object.
    TApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "MainWindowTest.moc"
