#include "Unit2.h"

#include "AnchorLayout.h"
#include "Application.h"
#include "ConfigFile.h"
#include "ConfigFileSearch.h"
#include "FormLayout.h"
#include "Latin1Text.h"
#include "ListControls.h"
#include "TextCodec.h"
#include "Unit1.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QShowEvent>
#include <algorithm>

TForm2* Form2 = nullptr;

namespace {

constexpr QSize DesignClientSize{441, 299};
constexpr int DesignListFontPixels = 13;
constexpr int DesignListRowHeight = 16;
constexpr int FileNameColumn = 13;

const QString ReadyCaption = QStringLiteral("Open Configuration File");
const QString PopulatingCaption = QStringLiteral("Populating...");
const QString NoFilesCaption = QStringLiteral("No Files Found on Removeable Drive");
const QString BlankConfigLabel = QStringLiteral("<Blank Config File>");
const QString UnreadableFileLabel = QStringLiteral("<Unreadable File>");

constexpr int PathRole = Qt::UserRole;
constexpr int RootRole = Qt::UserRole;

QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

TForm2::TForm2(std::unique_ptr<TRemovableDrives> drives, QWidget* parent)
    : QWidget(parent), Drives(std::move(drives))
{
    setupUi(this);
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
    ApplyRowHeights(lists, Factor);

    const QSize client = Scaled(QRect(QPoint(), DesignClientSize), Factor).size();
    auto* anchors = new TAnchorLayout(this, client);
    using A = TAnchorLayout;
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
    if (!ShownBefore) {
        ShownBefore = true;
        FormLayout::CentreOnScreen(this);
    }
    QWidget::showEvent(event);
    if (!event->spontaneous())
        RunHandler([this] { FormShow(); });
}

void TForm2::FormShow()
{
    ListBox1->clear();
    ComboBox1->clear();
    // A drive is offered only when its root holds a configuration file.
    for (const TRemovableDrive& drive : Drives->Drives())
        if (!FindConfigFiles(drive.Root).empty())
            ComboBox1->addItem(FromPath(drive.Label), FromPath(drive.Root));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    ComboBox1Change();
}

void TForm2::ComboBox1Change()
{
    Button2->setEnabled(true);
    ListBox1->clear();
    setWindowTitle(PopulatingCaption);

    const QString root = ComboBox1->currentData(RootRole).toString();
    const std::vector<std::string> names =
        root.isEmpty() ? std::vector<std::string>{} : FindConfigFiles(ToPath(root));
    if (names.empty()) {
        Button2->setEnabled(false);
        setWindowTitle(NoFilesCaption);
        return;
    }
    std::vector<TConfigFileLine> lines;
    lines.reserve(names.size());
    for (const std::string& name : names)
        lines.push_back(ReadConfigFileLine(root, FromPath(name)));
    // Code-point order of the whole line: shorter names, with more leading
    // spaces, come first. Sorted before the list gets them: the list's own
    // sort compares item by item through variants and the locale's collation.
    std::sort(lines.begin(), lines.end(),
              [](const TConfigFileLine& a, const TConfigFileLine& b) { return a.Text < b.Text; });

    // The list is drawn once, when it is complete.
    ListBox1->setUpdatesEnabled(false);
    for (TConfigFileLine& line : lines) {
        auto* item = new QListWidgetItem(std::move(line.Text));
        item->setData(PathRole, std::move(line.Path));
        ListBox1->addItem(item);
    }
    SelectIndexSilently(ListBox1, 0);
    ListBox1->setUpdatesEnabled(true);
    setWindowTitle(ReadyCaption);
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::Button2Click()
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString path = LinePath(selected.constFirst());
    close();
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

QString TForm2::LinePath(const QListWidgetItem* line)
{
    return line->data(PathRole).toString();
}

QString ConfigFileLine(const QString& fileName, const QString& configName)
{
    return QLatin1Char('[') + fileName.rightJustified(FileNameColumn, QLatin1Char(' ')) +
           QStringLiteral("]   ") + configName;
}

TConfigFileLine ReadConfigFileLine(const QString& root, const QString& fileName)
{
    // The path the line keeps is the one read here, so that the line shows
    // what opening it reads.
    QString path = root + fileName;
    QString configName;
    try {
        TConfigRecord scratch{};
        ReadConfigFile(ToPath(path), scratch);
        configName = IsBlankConfig(scratch) ? BlankConfigLabel
                                            : FromRecordText(ReadText(scratch.ConfigName));
    } catch (const EInOutError&) {
        // Listed all the same; opening it reports why it cannot be read.
        configName = UnreadableFileLabel;
    }
    return {ConfigFileLine(fileName, configName), std::move(path)};
}
