/*
 * Builds the main window. The constructor loads the designed form and makes the title timer, then
 * scales the layout to the fonts, sets the tab order, runs FormCreate and connects the handlers,
 * in that order. FormCreate reads the firmware label's scaled geometry, the page control's final
 * geometry and Factor, so it must follow FitLayoutToFonts. The first show centres the window, and
 * SetFirmwareLabel widens the label to the left so its right edge stays fixed.
 */
#include "Unit1.h"

#include "AppInfo.h"
#include "Application.h"
#include "FormLayout.h"
#include "Latin1Text.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QMenuBar>

TForm1* Form1 = nullptr;
QString CurrentConfigPath;

namespace {

// Size of a tab sheet as drawn: the page control less its tabs and border.
constexpr QSize DesignSheetSize{377, 205};
constexpr int DesignMargin = 8;
constexpr int DesignHelpPanelInset = 2;
// Font pixel sizes and row heights of the drawn layout, handed to FormLayout together with the
// window font.
constexpr int DesignEdit1FontPixels = 12;
constexpr int DesignListFontPixels = 13;
constexpr int DesignListRowHeight = 16;
constexpr int DesignWindowFontPixels = 11;
constexpr int DesignSmallListRowHeight = 13;
// Milliseconds: the title goes back to "Editing: " five seconds after a save.
constexpr int TimerInterval = 5000;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setupUi(this);
    // With CustomizeWindowHint only the listed hints apply, so the window has a title, a system
    // menu and a close button but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Parented to the window, so Qt deletes it with the window. It repeats unless stopped;
    // Timer1Timer stops it at its first timeout.
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    FitLayoutToFonts();
    SetTabOrder();
    FormCreate();
    ConnectHandlers();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Only the first show centres the window, so a later show keeps the place the user moved it
    // to.
    if (!ShownBefore) {
        ShownBefore = true;
        FormLayout::CentreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void TForm1::FitLayoutToFonts()
{
    using namespace FormLayout;
    const QFont windowFont = font();

    // Edit1 uses the system's fixed-width font, sized relative to the window font.
    QFont terminalFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Edit1->setFont(RelativeFont(terminalFont, windowFont, DesignEdit1FontPixels));

    const QList<TListLook> lists = {
        {ListBox1, DesignListFontPixels, DesignListRowHeight},
        {CheckListBox1, DesignListFontPixels, DesignListRowHeight},
        {CheckListBox2, DesignListFontPixels, DesignListRowHeight},
        {ListBox2, DesignWindowFontPixels, DesignSmallListRowHeight},
        {CheckListBox3, DesignListFontPixels, DesignListRowHeight},
        {CheckListBox4, DesignListFontPixels, DesignListRowHeight},
    };
    ApplyListFonts(lists, windowFont);

    QList<QWidget*> controls;
    for (int page = 0; page < PageControl1->count(); ++page)
        controls += PlacedChildren(PageControl1->widget(page));

    // Every caption fits, and all six tabs fit the page control's width.
    const int tabsWidth = PageControl1->tabBar()->sizeHint().width();
    // Scale needed for the tab bar: with tabs 400 pixels wide, (400 + 16) / (377 + 8) = 416 / 385,
    // about 1.08. The larger of this and the controls' own factor wins.
    const double tabsFactor =
        double(tabsWidth + 2 * DesignMargin) / (DesignSheetSize.width() + DesignMargin);
    Factor = std::max(FitFactor(controls, lists), tabsFactor);

    Scale(controls, Factor);
    ApplyRowHeights(lists, Factor);

    // Each page gets the scaled sheet as its minimum size, so the page control's minimum size hint
    // grows with it.
    const QSize sheet = Scaled(QRect(QPoint(), DesignSheetSize), Factor).size();
    for (int page = 0; page < PageControl1->count(); ++page)
        PageControl1->widget(page)->setMinimumSize(sheet);
    const int margin = Scaled(QRect(0, 0, DesignMargin, 0), Factor).width();
    PageControl1->setGeometry(QRect(QPoint(margin, margin), PageControl1->minimumSizeHint()));

    const QRect pages = PageControl1->geometry();
    // QRect::right() is left + width - 1, hence the + 1. A page control at x 8 and 400 wide gives
    // right() 407 and a central width of 407 + 1 + 8 = 416.
    centralwidget->setFixedSize(pages.right() + 1 + margin, pages.bottom() + 1 + margin);
    // The window size follows the fixed central widget, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::SetTabOrder()
{
    // Page by page; the hidden CheckBox1 keeps its place and is skipped.
    // "Disable Front Infrared Receiver" comes before "Disable Front Panel"
    // above it, and the Zone Names page runs down the short names and back
    // up the full names.
    const QList<QWidget*> order = {
        Memo1,         PageControl1->tabBar(),
        Edit1,         CheckBox1,
        CheckBox3,     CheckBox2,
        CheckBox4,     Button4,
        CheckBox6,     Edit14,
        Edit15,        Edit16,
        Edit17,        Edit2,
        Edit3,         Edit4,
        Edit5,         Edit6,
        Edit7,         Edit8,
        Edit9,         Edit10,
        Edit11,        Edit12,
        Edit13,        Edit18,
        Edit19,        Edit20,
        Edit22,        Edit24,
        Edit26,        Edit28,
        Edit29,        Edit27,
        Edit25,        Edit23,
        Edit21,        CheckListBox1,
        ListBox1,      CheckListBox2,
        ListBox2,      CheckListBox3,
        CheckListBox4,
    };
    // setTabOrder links one pair at a time; chaining each entry to the one before it builds the
    // whole order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::FormCreate()
{
    // Every line edit gets its own validator, parented to the edit so it is deleted with it.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setValidator(new TLatin1Validator(edit));
    // Taken after scaling, so SetFirmwareLabel keeps the scaled right edge and never shrinks the
    // label below its scaled width.
    FirmwareLabelRight = Label27->geometry().right();
    FirmwareLabelWidth = Label27->width();
    PlaceWebLink();
    // The help panel lies over the page control with a little to spare.
    const int inset = std::max(1, int(DesignHelpPanelInset * Factor));
    Memo1->setGeometry(PageControl1->geometry().adjusted(-inset, -inset, inset, inset));
    // Brought above the page control so the panel covers it when visible.
    Memo1->raise();
    // Runs after the panel's geometry is set, because fitting the help text's font measures the
    // panel's width.
    LoadHelpText();
}

void TForm1::PlaceWebLink()
{
    // The link is a menu-bar command of its own at the bar's right end; as
    // the bar's corner widget it stays there whatever the other captions do.
    LinkBar = new QMenuBar(MainMenu1);
    LinkBar->setObjectName(QStringLiteral("WebLinkBar"));
    // This is the same action as in the menu, so the handler connected to it in ConnectHandlers
    // serves the corner bar too.
    LinkBar->addAction(VisitKestrovaOnline1);
    VisitKestrovaOnline1->setStatusTip(QStringLiteral("Click here to visit ") +
                                       AppInfo::WebAddress);
    MainMenu1->setCornerWidget(LinkBar, Qt::TopRightCorner);
}

void TForm1::ConnectHandlers()
{
    ConnectHandler(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    ConnectHandler(Load1, &QAction::triggered, this, &TForm1::Load1Click);
    ConnectHandler(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    ConnectHandler(AdvancedOpenSave1, &QAction::triggered, this, &TForm1::AdvancedOpenSave1Click);
    ConnectHandler(About1, &QAction::triggered, this, &TForm1::About1Click);
    ConnectHandler(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    ConnectHandler(VisitKestrovaOnline1, &QAction::triggered, this,
                   &TForm1::VisitKestrovaOnline1Click);
    ConnectHandler(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    ConnectHandler(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // A plain text edit receives its mouse events on its viewport, so the release is caught there.
    ConnectEvent(Memo1->viewport(), QEvent::MouseButtonRelease, [this] { Memo1Click(); });
    ConnectEditorHandlers();
}

void TForm1::SetFirmwareLabel(const QString& text)
{
    Label27->setText(text);
    // The label never narrows below its drawn width. With a right edge of 300 and a width of 120,
    // x = 300 + 1 - 120 = 181, so right() stays at 300.
    const int width = std::max(FirmwareLabelWidth, Label27->sizeHint().width());
    Label27->setGeometry(FirmwareLabelRight + 1 - width, Label27->y(), width, Label27->height());
}

void TForm1::Exit1Click()
{
    close();
}
