// The help panel, the About box and the web link.
#include "AppInfo.h"
#include "EditorResources.h"
#include "MessageBoxes.h"
#include "Unit1.h"

#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// The lines are broken by hand and the headings ruled to match; a line the
// panel wrapped would break that layout (a rule would read as two), so the
// panel's font steps down, a little at most, until the widest line fits.
void FitFontToLines(QPlainTextEdit* panel)
{
    constexpr double SmallestShare = 0.8;
    constexpr double Step = 0.5;
    const int available = panel->width() - 2 * panel->frameWidth() -
                          panel->verticalScrollBar()->sizeHint().width() -
                          2 * int(std::ceil(panel->document()->documentMargin()));
    const QStringList lines = panel->toPlainText().split(QLatin1Char('\n'));
    // Stops at the first line too wide: measuring is the costly part of
    // start-up here.
    const auto allLinesFit = [&lines, available](const QFont& font) {
        const QFontMetrics metrics(font);
        return std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= available;
        });
    };
    QFont font = panel->font();
    const double smallest = font.pointSizeF() * SmallestShare;
    while (!allLinesFit(font) && font.pointSizeF() - Step >= smallest)
        font.setPointSizeF(font.pointSizeF() - Step);
    panel->setFont(font);
}

} // namespace

void TForm1::LoadHelpText()
{
    EditorResources::Init();
    QFile file(EditorResources::HelpText);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        Memo1->setPlainText(QString::fromUtf8(file.readAll()));
    FitFontToLines(Memo1);
}

void TForm1::Help1Click()
{
    // Panel and caption change together, so the window repaints once.
    setUpdatesEnabled(false);
    const bool show = Memo1->isHidden();
    Memo1->setVisible(show);
    if (show) {
        Help1->setText(QStringLiteral("&Close Help"));
        Memo1->setFocus();
    } else {
        Help1->setText(QStringLiteral("&Help"));
    }
    setUpdatesEnabled(true);
}

void TForm1::Memo1Click()
{
    // The caption stays "Close Help": the next Help command shows the panel again.
    Memo1->hide();
}

void TForm1::About1Click()
{
    ShowInformationBox(
        this, QStringList{AppInfo::VersionText, AppInfo::Title, AppInfo::RightsNotice}.join('\n'));
}

void TForm1::VisitKestrovaOnline1Click()
{
    // Without a browser nothing happens, and nothing needs saying.
    QDesktopServices::openUrl(QUrl(AppInfo::WebAddress));
}
