/*
 * The browser window. FitLayoutToFonts scales the designed controls to the fonts and anchors them.
 * Each show that the program itself triggers runs FormShow, which fills the drive selector and
 * calls ComboBox1Change to list the chosen drive's files. LinePaths is kept row for row with
 * ListBox1, and ClearLines always empties both together. Button2Click opens the selected row's
 * path in Form1.
 */
#include "Unit2.h"

#include "AnchorLayout.h"
#include "Application.h"
#include "ConfigFile.h"
#include "ConfigFileLines.h"
#include "ConfigFileSearch.h"
#include "FilePaths.h"
#include "FormLayout.h"
#include "Latin1Text.h"
#include "ListControls.h"
#include "ListLineDelegate.h"
#include "TextCodec.h"
#include "Unit1.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QShowEvent>
#include <algorithm>

TForm2* Form2 = nullptr;

namespace {

// The sizes the form was designed at; each is scaled by Factor before use.
constexpr QSize DesignClientSize{441, 299};
constexpr int DesignListFontPixels = 13;
constexpr int DesignListRowHeight = 16;

const QString ReadyCaption = QStringLiteral("Open Configuration File");
const QString PopulatingCaption = QStringLiteral("Populating...");
const QString NoFilesCaption = QStringLiteral("No Files Found on Removeable Drive");

// addItem stores its second argument under Qt::UserRole, so currentData(RootRole) reads back the
// drive root.
constexpr int RootRole = Qt::UserRole;

} // namespace

TForm2::TForm2(std::unique_ptr<TRemovableDrives> drives, QWidget* parent)
    : QWidget(parent), Drives(std::move(drives))
{
    setupUi(this);
    // With CustomizeWindowHint, only the listed title, system menu and close hints are shown, so
    // the window has no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FitLayoutToFonts();
    setTabOrder(ListBox1, ComboBox1);
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    ConnectHandlers();
}

void TForm2::FitLayoutToFonts()
{
    using namespace FormLayout;
    const QFont windowFont = font();
    ListBox1->setFont(RelativeFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), windowFont,
                                   DesignListFontPixels));
    const QList<TListLook> lists = {{ListBox1, DesignListFontPixels, DesignListRowHeight}};
    const QList<QWidget*> controls = PlacedChildren(this);
    Factor = FitFactor(controls, lists);
    Scale(controls, Factor);
    // The row height follows the scale: at a Factor of 1.25, lround(16 * 1.25) gives 20 pixels.
    ListBox1->setItemDelegate(
        new TListLineDelegate(int(std::lround(DesignListRowHeight * Factor)), ListBox1));

    // At this scaled client size, the controls that Scale placed are exactly at their design
    // places, which is what TAnchorLayout takes as its base.
    const QSize client = Scaled(QRect(QPoint(), DesignClientSize), Factor).size();
    auto* anchors = new TAnchorLayout(this, client);
    using A = TAnchorLayout;
    // The list grows in both directions, the label and selector keep to the bottom-left corner,
    // and the buttons keep their distance from the bottom-right corner.
    anchors->AddAnchored(ListBox1, A::Left | A::Top | A::Right | A::Bottom);
    anchors->AddAnchored(Label1, A::Left | A::Bottom);
    anchors->AddAnchored(ComboBox1, A::Left | A::Bottom);
    for (QWidget* button : {Button4, Button3, Button2, Button1})
        anchors->AddAnchored(button, A::Right | A::Bottom);
    setMinimumSize(client);
    resize(client);
}

void TForm2::ConnectHandlers()
{
    ConnectHandler(ComboBox1, &QComboBox::activated, this, &TForm2::ComboBox1Change);
    ConnectHandler(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    ConnectHandler(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    ConnectHandler(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    ConnectHandler(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    // A double-click anywhere in the list opens the selected line.
    ConnectEvent(ListBox1->viewport(), QEvent::MouseButtonDblClick, [this] { Button2Click(); });
}

void TForm2::showEvent(QShowEvent* event)
{
    // Centring happens only on the first show; later shows keep the position the window was left
    // at.
    if (!ShownBefore) {
        ShownBefore = true;
        FormLayout::CentreOnScreen(this);
    }
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring the window, and do not
    // rescan the drives.
    if (!event->spontaneous())
        RunHandler([this] { FormShow(); });
}

void TForm2::FormShow()
{
    ClearLines();
    ComboBox1->clear();
    // A drive is offered only when its root holds a configuration file.
    for (const TRemovableDrive& drive : Drives->Drives())
        if (!FindConfigFiles(drive.Root).empty())
            ComboBox1->addItem(FromFilePath(drive.Label), FromFilePath(drive.Root));
    // With no drives the index is -1; ComboBox1Change then finds an empty root and disables Open.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    // activated fires only on user choice, so it is called here directly.
    ComboBox1Change();
}

void TForm2::ComboBox1Change()
{
    // Open is enabled before each listing and disabled again only when nothing is found.
    Button2->setEnabled(true);
    ClearLines();
    setWindowTitle(PopulatingCaption);

    // With no drive selected, the data is invalid and converts to an empty string, so no search
    // runs.
    const std::string root = ToFilePath(ComboBox1->currentData(RootRole).toString());
    const std::vector<std::string> names =
        root.empty() ? std::vector<std::string>{} : FindConfigFiles(root);
    if (names.empty()) {
        Button2->setEnabled(false);
        setWindowTitle(NoFilesCaption);
        return;
    }
    QStringList texts;
    texts.reserve(qsizetype(names.size()));
    // The lines come back sorted, and appending text and path together keeps row i of the list
    // matching LinePaths[i].
    for (TConfigFileLine& line : ReadConfigFileLines(root, names)) {
        texts.append(std::move(line.Text));
        LinePaths.append(std::move(line.Path));
    }
    // The list is drawn once, when it is complete.
    ListBox1->setUpdatesEnabled(false);
    ListBox1->addItems(texts);
    // The first line starts selected, so Open acts on it straight away.
    SelectIndexSilently(ListBox1, 0);
    ListBox1->setUpdatesEnabled(true);
    setWindowTitle(ReadyCaption);
}

void TForm2::ClearLines()
{
    ListBox1->clear();
    LinePaths.clear();
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::Button2Click()
{
    // Without a selected line, Open does nothing.
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString path = LinePath(ListBox1->row(selected.constFirst()));
    close();
    // The browser closes first; CurrentConfigPath changes only when OpenConfig reports success.
    if (Form1->OpenConfig(path))
        CurrentConfigPath = path;
}

void TForm2::Button3Click()
{
    FormShow();
}

void TForm2::Button4Click()
{
    Form1->OpenConfigMap();
    hide();
}

QString TForm2::LinePath(int row) const
{
    // Rows outside the list, including -1 for no row, give an empty path.
    return row >= 0 && row < LinePaths.size() ? LinePaths[row] : QString();
}
