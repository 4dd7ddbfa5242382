// The help panel, the About box and the web link.
#include "AppInfo.h"
#include "EditorTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

namespace {

// The line of 54 '=' characters that rules the title and the page section headings.
const QString Rule(54, QLatin1Char('='));

// The two user actions whose effect on the help panel is tested. Like Toggle, it is registered as
// a metatype for the data column.
enum class TUserAction { HelpCommand, ClickInPanel };

// Clicks the command at its spot on the menu bar, the way a user does, instead of triggering the
// action directly.
void ClickMenuBarCommand(TForm1& form, QAction* command)
{
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                      form.MainMenu1->actionGeometry(command).center());
}

void ClickInPanel(TForm1& form)
{
    // With no position given, the click lands at the centre of the viewport.
    QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
}

QStringList HelpLines(const TForm1& form)
{
    return form.Memo1->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

Q_DECLARE_METATYPE(TUserAction)

// Stands in for the desktop's browser: records the addresses it is handed.
class TUrlRecorder : public QObject {
    Q_OBJECT

public:
    // Every address handed to Open, in order.
    QList<QUrl> Opened;

public slots:
    // QDesktopServices calls this slot by its name, so the name and the QUrl parameter must stay
    // as they are.
    void Open(const QUrl& url) { Opened << url; }
};

class HelpPanelTest : public QObject {
    Q_OBJECT

private slots:
    void panelStates_data();
    void panelStates();
    void helpTextLayout();
    void helpTextLinesFitThePanel();
    void helpTextPhrases_data();
    void helpTextPhrases();
    void aboutBox();
    void webLinkOpensTheWebAddress();
};

// The caption and the visibility are separate. A click inside the panel hides it but leaves "Close
// Help", and that caption then shows the panel again.
void HelpPanelTest::panelStates_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("captionBefore");
    QTest::addColumn<TUserAction>("action");
    QTest::addColumn<bool>("shownAfter");
    QTest::addColumn<QString>("captionAfter");
    QTest::newRow("Help shows the panel")
        << false << "Help" << TUserAction::HelpCommand << true << "Close Help";
    QTest::newRow("Close Help hides it")
        << true << "Close Help" << TUserAction::HelpCommand << false << "Help";
    QTest::newRow("a click in the panel hides it, caption kept")
        << true << "Close Help" << TUserAction::ClickInPanel << false << "Close Help";
    QTest::newRow("Close Help after a click shows it again")
        << false << "Close Help" << TUserAction::HelpCommand << true << "Close Help";
}

void HelpPanelTest::panelStates()
{
    QFETCH(bool, shownBefore);
    QFETCH(QString, captionBefore);
    QFETCH(TUserAction, action);
    QFETCH(bool, shownAfter);
    QFETCH(QString, captionAfter);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString helpText = form.Memo1->toPlainText();

    // Reach the starting state as a user does, from the window as created.
    if (captionBefore != QStringLiteral("Help"))
        ClickMenuBarCommand(form, form.Help1);
    if (!shownBefore && form.Memo1->isVisible())
        ClickInPanel(form);
    QCOMPARE(form.Memo1->isVisible(), shownBefore);
    QCOMPARE(WithoutAccessKey(form.Help1->text()), captionBefore);
    // Focus is moved away first, so the focus check after the action proves the action itself
    // moved focus into the panel.
    form.Edit1->setFocus();

    if (action == TUserAction::HelpCommand)
        ClickMenuBarCommand(form, form.Help1);
    else
        ClickInPanel(form);

    QCOMPARE(form.Memo1->isVisible(), shownAfter);
    QCOMPARE(WithoutAccessKey(form.Help1->text()), captionAfter);
    QVERIFY2(form.Help1->text().contains(QLatin1Char('&')), "the access key is kept");
    if (shownAfter)
        QCOMPARE(QApplication::focusWidget(), form.Memo1);
    else
        QVERIFY(QApplication::focusWidget() != form.Memo1);
    QVERIFY(form.updatesEnabled());
    QVERIFY(WebLinkStandsAtTheRightEnd(form));
    QCOMPARE(form.Memo1->toPlainText(), helpText);
}

void HelpPanelTest::helpTextLayout()
{
    TEditorFixture fixture;
    const QStringList lines = HelpLines(fixture.Form());

    // Title and page sections are ruled; the other headings stand over an
    // empty line; an item's heading stands directly over its paragraph.
    enum TKind { Ruled, Heading, Item };
    struct TLine {
        QString Text;
        TKind Kind;
        int EmptyLinesBefore;
    };
    const QList<TLine> expected = {
        {"Nexolar PC Configuration Utility Help", Ruled, 0},
        {"How to Use This Utility", Heading, 2},
        {"Title Bar", Heading, 3},
        {"GENERAL", Ruled, 3},
        {"Name of Configuration", Item, 1},
        {"Clear this configuration file", Item, 1},
        {"Disable Front Panel", Item, 1},
        {"Disable Front Infrared Receiver", Item, 1},
        {"Display Blanking", Item, 1},
        {"Restriction Feedback", Item, 1},
        {"INSTALLER", Ruled, 3},
        {"Enter Installer Information", Item, 1},
        {"SOURCE NAMES", Ruled, 3},
        {"Enter Custom Source Names", Item, 1},
        {"ZONE NAMES", Ruled, 3},
        {"Enter Custom Zone Names", Item, 1},
        {"ZONES", Ruled, 3},
        {"Assign Remote Zones", Item, 1},
        {"RESTRICTIONS", Ruled, 3},
        {"Assign Permanent Source Restrictions", Item, 1},
        {"About", Heading, 3},
        {"Saving Configuration Files", Heading, 3},
        {"Enable Advanced Open / Save Functionality", Heading, 3},
    };
    // Counts consecutive empty lines directly above index at. In ["a", "", "", "b"], index 3 gives
    // 2.
    const auto emptyLinesBefore = [&lines](qsizetype at) {
        int empty = 0;
        while (at - empty > 0 && lines.at(at - empty - 1).isEmpty())
            ++empty;
        return empty;
    };
    qsizetype from = 0;
    QStringList ruledHeadings;
    for (const TLine& line : expected) {
        // Searching from just after the previous match makes the headings required in this order.
        const qsizetype at = lines.indexOf(line.Text, from);
        QVERIFY2(at >= 0, qPrintable(line.Text + QStringLiteral(" missing or out of order")));
        QVERIFY2(at + 2 < lines.size(), qPrintable(line.Text));
        QVERIFY2(emptyLinesBefore(at) == line.EmptyLinesBefore, qPrintable(line.Text));
        switch (line.Kind) {
        case Ruled:
            QCOMPARE(lines.at(at + 1), Rule);
            ruledHeadings << line.Text;
            break;
        case Heading:
            QVERIFY2(lines.at(at + 1).isEmpty() && !lines.at(at + 2).isEmpty(),
                     qPrintable(line.Text));
            break;
        case Item:
            QVERIFY2(!lines.at(at + 1).isEmpty() && !lines.at(at + 1).startsWith('='),
                     qPrintable(line.Text));
            break;
        }
        from = at + 1;
    }
    QCOMPARE(
        lines.at(2),
        QStringLiteral("Software v1.2 compatible with QMS-730, QX30 & QX40 Firmware v2.6 and"));
    QCOMPARE(lines.at(3), QStringLiteral("earlier."));

    // No other line is ruled, and no line is longer than 80 characters.
    QStringList linesOverRules;
    // Any line containing '=' must be exactly the rule, and the line above it is collected.
    // Equality with ruledHeadings then shows no other heading is ruled.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines.at(i).size() <= 80, qPrintable(lines.at(i)));
        if (lines.at(i).contains(QLatin1Char('='))) {
            QCOMPARE(lines.at(i), Rule);
            linesOverRules << lines.at(i - 1);
        }
    }
    QCOMPARE(linesOverRules, ruledHeadings);

    // After the last section, three empty lines and the closing paragraph,
    // which has no heading.
    qsizetype end = lines.size();
    while (lines.at(end - 1).isEmpty())
        --end;
    // end skips the trailing empty lines. The line after the last empty line before end is the
    // first line of the closing paragraph.
    const qsizetype closing = lines.lastIndexOf(QString(), end - 1) + 1;
    QVERIFY(closing > from);
    QCOMPARE(emptyLinesBefore(closing), 3);
    QVERIFY(lines.at(closing).startsWith(QStringLiteral("For further help")));
}

// blockBoundingRect forces each block to be laid out, so lineCount is real. One line per block
// means no help line wraps at the panel's width.
void HelpPanelTest::helpTextLinesFitThePanel()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    form.Help1->trigger();
    QApplication::processEvents();
    QTextDocument* text = form.Memo1->document();
    for (QTextBlock line = text->begin(); line.isValid(); line = line.next()) {
        text->documentLayout()->blockBoundingRect(line);
        QVERIFY2(line.layout()->lineCount() == 1, qPrintable(line.text()));
    }
    QVERIFY(!form.Memo1->horizontalScrollBar()->isVisible());
}

void HelpPanelTest::helpTextPhrases_data()
{
    QTest::addColumn<QString>("phrase");
    // Each phrase becomes its own data row, named by the phrase.
    for (const char* phrase :
         {"File>Open", "File>Save", "the files must retain a .cfg extension", "\"label\"",
          "\"Residential Mode\"",
          "Hardware version refers to the QMS-730, QX40 and QX30 firmware version.",
          "\"Advanced Save / Load Functionality\"", "\"Visit Kestrova Online\"", "\"Editing: \"",
          "\"Saved: \"", "555-0142", "support@kestrova.example"})
        QTest::newRow(phrase) << QString::fromLatin1(phrase);
}

void HelpPanelTest::helpTextPhrases()
{
    QFETCH(QString, phrase);
    TEditorFixture fixture;
    QVERIFY(fixture.Form().Memo1->toPlainText().contains(phrase));
}

void HelpPanelTest::aboutBox()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    const QString title = form.windowTitle();
    const QImage before = form.centralWidget()->grab().toImage();

    // The About box reaches the fixture's message record. The window must stay the same
    // afterwards: panel hidden, caption "Help", same title and same pixels in the central widget.
    ClickMenuBarCommand(form, form.About1);

    QCOMPARE(fixture.Messages.size(), 1);
    const TShownMessage& box = fixture.Messages.first();
    QCOMPARE(box.Kind, TMessageKind::Information);
    QCOMPARE(box.Title, QStringLiteral("Information"));
    QCOMPARE(
        box.Text.split(QLatin1Char('\n')),
        (QStringList{"Version 1.2", "Nexolar PC Configuration Utility", AppInfo::RightsNotice}));
    QVERIFY(form.Memo1->isHidden());
    QCOMPARE(WithoutAccessKey(form.Help1->text()), QStringLiteral("Help"));
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.centralWidget()->grab().toImage(), before);
}

void HelpPanelTest::webLinkOpensTheWebAddress()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    TUrlRecorder browser;
    // Registering a handler for the https scheme routes QDesktopServices::openUrl to the recorder
    // instead of a browser. The scope guard unregisters it even when a comparison returns early.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    const auto unset =
        qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });

    // The web link sits on its own menu bar, so the click is aimed at its action there.
    QMenuBar* linkBar = form.WebLinkBar();
    QTest::mouseClick(linkBar, Qt::LeftButton, {},
                      linkBar->actionGeometry(form.VisitKestrovaOnline1).center());

    // One click must open exactly one address, AppInfo::WebAddress, with no message shown.
    QCOMPARE(browser.Opened.size(), 1);
    QCOMPARE(browser.Opened.first().toString(), AppInfo::WebAddress);
    QVERIFY(fixture.Messages.isEmpty());
}

QTEST_MAIN(HelpPanelTest)
#include "HelpPanelTest.moc"
