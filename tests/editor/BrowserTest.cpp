// The card file browser on folders standing in for removable drives.
#include "CardFixtures.h"
#include "ConfigFileLines.h"
#include "EditorTestSupport.h"
#include "ListControls.h"
#include "RecordBits.h"
#include "TextCodec.h"

#include <QTest>
#include <cstring>
#include <filesystem>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// Reads the list's rows as they are shown, top to bottom, so a test can compare the whole listing
// in one check.
QStringList Lines(const TForm2& browser)
{
    QStringList lines;
    for (int row = 0; row < browser.ListBox1->count(); ++row)
        lines << browser.ListBox1->item(row)->text();
    return lines;
}

// Returns the selector's entries in order. The tests compare them with folder paths, because each
// folder drive is offered under its own path.
QStringList DriveEntries(const TForm2& browser)
{
    QStringList entries;
    for (int i = 0; i < browser.ComboBox1->count(); ++i)
        entries << browser.ComboBox1->itemText(i);
    return entries;
}

// setCurrentIndex does not emit activated, and activated is the signal that makes the browser list
// a drive. It is emitted here by hand, so choosing the same index again relists that drive, which
// several tests rely on.
void ChooseDrive(TForm2& browser, int index)
{
    browser.ComboBox1->setCurrentIndex(index);
    emit browser.ComboBox1->activated(index); // as the user's choice
}

// Finds a file by the path behind each line rather than by the shown text, which may pad the name;
// returns -1 when no line's path ends in a slash followed by the name.
int RowOf(const TForm2& browser, const QString& fileName)
{
    for (int row = 0; row < browser.ListBox1->count(); ++row)
        if (browser.LinePath(row).endsWith(QLatin1Char('/') + fileName))
            return row;
    return -1;
}

// The name field gets exactly 32 given bytes with nothing added, so a test can fill the field
// completely or put zero bytes inside it; name32 must hold at least 32 bytes.
TConfigRecord RawNamed(const std::string& name32)
{
    TConfigRecord record = NamedRecord("");
    std::memcpy(record.ConfigName, name32.data(), 32);
    return record;
}

// The two titles the browser switches between: files listed, or nothing to open.
const QString Ready = QStringLiteral("Open Configuration File");
const QString NoFiles = QStringLiteral("No Files Found on Removeable Drive");

} // namespace

class BrowserTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void drivesWithConfigurationFilesAreOfferedFirstOneListed();
    void noDriveOrNoFile();
    void lineFormat_data();
    void lineFormat();
    void shorterNamesComeFirst();
    void onlyVisibleRegularCfgFilesAreListed();
    void unreadableFileIsListedAndReportedWhenOpened();
    void refreshReturnsToTheFirstDrive();
    void openUsesTheFilesRealName_data();
    void openUsesTheFilesRealName();
    void openWithNothingSelectedDoesNothing();
    void shownAgainOnlyComesToTheFront();
    void browseHidesTheBrowserAfterAdvancedLoad();
    void closingTheMainWindowEndsTheProgramWithTheBrowserOpen();
    void editACardFileFromEndToEnd();
};

void BrowserTest::window()
{
    TemporaryFolder card;
    WriteCard(card, "A.CFG", NamedRecord("A"));
    // One card folder is enough, because these checks are about the window itself, not about a
    // listing.
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    // The browser exists from start-up but stays hidden until File > Open shows it.
    QVERIFY(browser.isHidden());
    QVERIFY(browser.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(
        !(browser.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(browser.windowTitle(), Ready);
    QCOMPARE(browser.Label1->text(), QStringLiteral("Drive:"));
    QCOMPARE(browser.Button4->text(), QStringLiteral("Browse..."));
    QCOMPARE(browser.Button3->text(), QStringLiteral("Refresh"));
    QCOMPARE(browser.Button2->text(), QStringLiteral("Open"));
    QCOMPARE(browser.Button1->text(), QStringLiteral("Cancel"));
    QVERIFY(QFontInfo(browser.ListBox1->font()).fixedPitch());
    for (const QPushButton* button : browser.findChildren<QPushButton*>()) {
        // No button may act as the default button that Enter presses.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->sizeHint().width() <= button->width());
    }
    QVERIFY(browser.Label1->sizeHint().width() <= browser.Label1->width());

    // Load1 is File > Open; waiting for the window to be exposed lets the size checks see the
    // window after layout.
    fixture.Form().Load1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QVERIFY(!browser.isModal());
    const QSize smallest = browser.minimumSize();
    QCOMPARE(browser.size(), smallest);
    const double f = browser.LayoutFactor();
    // The opening size is the 441 by 299 design size scaled by the layout factor, with one pixel
    // allowed for rounding. With a factor of 1.5, for example, the width is 661.5, so 661 or 662
    // passes.
    QVERIFY(qAbs(smallest.width() - 441 * f) <= 1 && qAbs(smallest.height() - 299 * f) <= 1);

    // Enlarged: the list grows, the buttons keep to the bottom right and
    // the drive selector to the bottom left.
    const QRect list = browser.ListBox1->geometry(), open = browser.Button2->geometry(),
                drive = browser.ComboBox1->geometry();
    // Growing the window by 100 by 60 must go entirely into the list's size and the buttons'
    // position. QTRY_COMPARE waits because the layout updates through events.
    browser.resize(smallest + QSize(100, 60));
    QTRY_COMPARE(browser.ListBox1->geometry(), list.adjusted(0, 0, 100, 60));
    QCOMPARE(browser.Button2->geometry(), open.translated(100, 60));
    QCOMPARE(browser.ComboBox1->geometry(), drive.translated(0, 60));
    // A resize below the minimum is held at the minimum.
    browser.resize(smallest - QSize(50, 50));
    QCOMPARE(browser.size(), smallest);

    // Tab order: list, drive selector, Cancel, Open, Refresh, Browse...
    browser.activateWindow();
    // Tab moves focus only inside the active window, so the test waits for activation before
    // taking five steps from the list.
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    browser.ListBox1->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"ListBox1", "ComboBox1", "Button1", "Button2", "Button3", "Button4"}));
}

void BrowserTest::drivesWithConfigurationFilesAreOfferedFirstOneListed()
{
    // Folder f holds only a text file and must not be offered, which leaves e and g as the two
    // entries.
    TemporaryFolder e, f, g;
    WriteCard(e, "LIVING.CFG", NamedRecord("Main House"));
    WriteBytes(f.File("README.TXT"), Bytes(10, 'x'));
    WriteCard(g, "DEN.CFG", NamedRecord("Den"));
    TEditorFixture fixture(
        {FolderDrive(FolderPath(e)), FolderDrive(FolderPath(f)), FolderDrive(FolderPath(g))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    QCOMPARE(DriveEntries(browser), (QStringList{FolderPath(e), FolderPath(g)}));
    QCOMPARE(browser.ComboBox1->currentIndex(), 0);
    // A line is the file name right-aligned in 13 columns inside brackets, three spaces, then the
    // 32-character name field. LIVING.CFG has 10 characters, so 3 spaces go before it, and Main
    // House has 10, so 22 spaces follow it.
    QCOMPARE(Lines(browser), QStringList{"[   LIVING.CFG]   Main House" + QString(22, ' ')});
    // The first drive is listed at once, and its first line is already selected, so Open is
    // enabled.
    QCOMPARE(SelectedIndex(browser.ListBox1), 0);
    QVERIFY(browser.Button2->isEnabled());
    QCOMPARE(browser.windowTitle(), Ready);

    ChooseDrive(browser, 1);
    // Den has 3 characters, so 29 spaces fill the 32-character field.
    QCOMPARE(Lines(browser), QStringList{"[      DEN.CFG]   Den" + QString(29, ' ')});
}

void BrowserTest::noDriveOrNoFile()
{
    TemporaryFolder card;
    const QString lone = WriteCard(card, "LONE.CFG", NamedRecord("Lone"));
    {
        // A fixture with no drives at all: the selector stays empty and Open is disabled.
        TEditorFixture fixture;
        fixture.Form().Load1->trigger();
        QCOMPARE(fixture.Browser().ComboBox1->count(), 0);
        QCOMPARE(fixture.Browser().ListBox1->count(), 0);
        QVERIFY(!fixture.Browser().Button2->isEnabled());
        QCOMPARE(fixture.Browser().windowTitle(), NoFiles);
    }
    // The card taken out after the scan: the listing finds nothing.
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    QCOMPARE(browser.ListBox1->count(), 1);
    // The file is removed after the first scan. Choosing the drive again relists it, the listing
    // is now empty, and the title switches to NoFiles.
    std::filesystem::remove(QFile::encodeName(lone).toStdString());
    ChooseDrive(browser, 0);
    QCOMPARE(browser.ListBox1->count(), 0);
    QVERIFY(!browser.Button2->isEnabled());
    QCOMPARE(browser.windowTitle(), NoFiles);
}

void BrowserTest::lineFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    const auto bytes = [](const TConfigRecord& r) {
        return QByteArray(reinterpret_cast<const char*>(r.Bytes()), ConfigRecordSize);
    };
    TConfigRecord blank = NamedRecord("Not shown");
    // A first byte of 0xFF makes the record read as blank, so the stored name is not shown at all.
    blank[0] = 0xFF;
    QTest::newRow("blank, 9 characters")
        << "BLANK.CFG" << bytes(blank) << "[    BLANK.CFG]   <Blank Config File>";
    const std::string full = "Thirty-two characters, no zero!!";
    QTest::newRow("12 characters, name of 32")
        << "BASEMENT.CFG" << bytes(RawNamed(full))
        << QStringLiteral("[ BASEMENT.CFG]   ") + QString::fromStdString(full);
    QTest::newRow("13 characters, name cut at a zero byte")
        << "BASEMENTS.CFG" << bytes(RawNamed(std::string("Den\0xyz", 7) + std::string(25, 'q')))
        << "[BASEMENTS.CFG]   Den";
    QTest::newRow("17 characters, name beginning with a zero byte")
        << "CONFIGURATION.CFG" << bytes(RawNamed(std::string(32, '\0')))
        << "[CONFIGURATION.CFG]   ";
    // Byte 0xE9 is read as Latin-1, giving one character, so the 28 spaces after it keep the name
    // at 32 characters.
    QTest::newRow("Latin-1 name") << "X.CFG" << bytes(RawNamed("Caf\xE9" + std::string(28, ' ')))
                                  << "[        X.CFG]   Caf\u00e9" + QString(28, ' ');
    TConfigRecord longFile = NamedRecord("From the first record");
    QTest::newRow("file of 4096 bytes")
        << "LONG.CFG" << bytes(longFile) + QByteArray(2048, '\x55')
        << "[     LONG.CFG]   From the first record" + QString(11, ' ');
}

void BrowserTest::lineFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    TemporaryFolder card;
    // The record bytes are written as given, so a row can supply a file longer than one record.
    WriteBytes(card.File(fileName.toStdString()), Bytes(record.begin(), record.end()));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    fixture.Form().Load1->trigger();
    QCOMPARE(Lines(fixture.Browser()), QStringList{line});
    // ConfigFileLine puts the closing bracket at index 14 for names of up to 13 characters, and
    // one past the name for longer ones. CONFIGURATION.CFG has 17 characters, so its bracket is at
    // 18.
    QCOMPARE(ConfigFileLine(fileName, QStringLiteral("x")).indexOf(QLatin1Char(']')),
             std::max(14, int(fileName.size()) + 1));
}

void BrowserTest::shorterNamesComeFirst()
{
    TemporaryFolder card;
    // The files are written out of order, so the listing's order must come from the names
    // themselves.
    for (const char* name : {"AA.CFG", "B.CFG", "LONGER_NAME_1.CFG", "C.CFG", "MIDDLE.CFG"})
        WriteCard(card, name, NamedRecord(name));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    fixture.Form().Load1->trigger();
    QStringList names;
    for (const QString& line : Lines(fixture.Browser()))
        names << line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
    // The name lengths are 5, 5, 6, 10 and 17, so shorter names come first. B.CFG and C.CFG tie on
    // length.
    QCOMPARE(names, (QStringList{"B.CFG", "C.CFG", "AA.CFG", "MIDDLE.CFG", "LONGER_NAME_1.CFG"}));

    // Later listings keep the order.
    fixture.Browser().Button3->click();
    // Characters 1 to 13 are the name columns; trimming removes the right-alignment padding.
    QCOMPARE(Lines(fixture.Browser()).first().mid(1, 13).trimmed(), QStringLiteral("B.CFG"));
}

void BrowserTest::onlyVisibleRegularCfgFilesAreListed()
{
    TemporaryFolder card;
    WriteCard(card, "UPPER.CFG", NamedRecord("Upper"));
    WriteCard(card, "lower.cfg", NamedRecord("Lower"));
    WriteCard(card, "Mixed.Cfg", NamedRecord("Mixed"));
    WriteCard(card, ".HIDDEN.CFG", NamedRecord("Hidden"));
    WriteCard(card, "NOTES.TXT", NamedRecord("Notes"));
    // A folder named with a .CFG ending is still not a file.
    std::filesystem::create_directory(card.Path() / "FOLDER.CFG");
#ifndef Q_OS_WIN
    // A named pipe is not a regular file; mkfifo returns 0 when it creates the pipe.
    QCOMPARE(::mkfifo(card.File("PIPE.CFG").c_str(), 0666), 0);
#endif
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    fixture.Form().Load1->trigger();
    QStringList names;
    for (const QString& line : Lines(fixture.Browser()))
        names << line.mid(1, 13).trimmed();
    // The three names are all nine characters long, so their order here does not come from length.
    // Hidden, .TXT and non-regular entries are left out, and the .cfg match ignores letter case.
    QCOMPARE(names, (QStringList{"Mixed.Cfg", "UPPER.CFG", "lower.cfg"}));
}

void BrowserTest::unreadableFileIsListedAndReportedWhenOpened()
{
    TemporaryFolder card;
    WriteCard(card, "A.CFG", NamedRecord("Room A"));
    // At 2047 bytes, the file is one byte short of a record. It is still listed, marked
    // unreadable, and fails only when opened.
    WriteBytes(card.File("B.CFG"), PatternBytes(2047));
    WriteCard(card, "C.CFG", NamedRecord("Room C"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    QCOMPARE(Lines(browser), (QStringList{"[        A.CFG]   Room A" + QString(26, ' '),
                                          "[        B.CFG]   <Unreadable File>",
                                          "[        C.CFG]   Room C" + QString(26, ' ')}));
    QCOMPARE(browser.windowTitle(), Ready);
    QVERIFY(browser.Button2->isEnabled());

    // Opening the unreadable line hides the browser and shows exactly one error box. No file is
    // left open, and the main window keeps its plain title.
    DoubleClickItem(browser.ListBox1, 1);
    QVERIFY(!browser.isVisible());
    QCOMPARE(fixture.Messages.size(), 1);
    QCOMPARE(fixture.Messages[0].Title, QStringLiteral("Error"));
    QCOMPARE(fixture.Messages[0].Text, QStringLiteral("Read beyond end of file"));
    QVERIFY(CurrentConfigPath.isEmpty());
    QCOMPARE(fixture.Form().windowTitle(), QStringLiteral("Nexolar PC Configuration Utility"));
}

void BrowserTest::refreshReturnsToTheFirstDrive()
{
    TemporaryFolder e, g;
    WriteCard(e, "E.CFG", NamedRecord("E"));
    WriteCard(g, "G.CFG", NamedRecord("G"));
    TEditorFixture fixture({FolderDrive(FolderPath(e)), FolderDrive(FolderPath(g))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    // After the second drive is chosen, Refresh (Button3) rescans and goes back to index 0.
    ChooseDrive(browser, 1);
    QVERIFY(Lines(browser).first().contains(QStringLiteral("G.CFG")));
    QTest::mouseClick(browser.Button3, Qt::LeftButton);
    QCOMPARE(browser.ComboBox1->currentIndex(), 0);
    QVERIFY(Lines(browser).first().contains(QStringLiteral("E.CFG")));
}

void BrowserTest::openUsesTheFilesRealName_data()
{
    QTest::addColumn<QString>("fileName");
    // Each of these names would give a wrong file if it were taken back from the shown line: it
    // contains a space, a closing bracket inside the name, or runs past the 13 columns.
    QTest::newRow("space") << "MY ROOM.CFG";
    QTest::newRow("closing bracket") << "A]B.CFG";
    QTest::newRow("long name") << "A VERY LONG NAME.CFG";
}

void BrowserTest::openUsesTheFilesRealName()
{
    QFETCH(QString, fileName);
    TemporaryFolder card;
    const QString path = WriteCard(card, fileName.toStdString(), NamedRecord("The real one"));
    // Decoys: MYROOM.CFG is the spaced name without its space, and A.CFG is what the text before
    // the first closing bracket of A]B.CFG would name.
    WriteCard(card, "MYROOM.CFG", NamedRecord("Not this one"));
    WriteCard(card, "A.CFG", NamedRecord("Nor this one"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    const int row = RowOf(browser, fileName);
    QVERIFY(row >= 0);
    ClickItem(browser.ListBox1, row);
    QTest::mouseClick(browser.Button2, Qt::LeftButton);
    QVERIFY(fixture.Messages.isEmpty());
    QCOMPARE(fixture.Form().Edit1->text().trimmed(), QStringLiteral("The real one"));
    // The open path must be the full path of the file written, not one rebuilt from the line.
    QCOMPARE(CurrentConfigPath, path);
    QCOMPARE(ShownTitle(fixture.Form()), QStringLiteral("Editing: ") + fileName);
}

void BrowserTest::openWithNothingSelectedDoesNothing()
{
    TemporaryFolder card;
    const QString lone = WriteCard(card, "LONE.CFG", NamedRecord("Lone"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    std::filesystem::remove(QFile::encodeName(lone).toStdString());
    // The test chooses drive 0 here.
    ChooseDrive(browser, 0); // the listing now fails: no line, "Open" disabled
    QCOMPARE(browser.ListBox1->count(), 0);
    // This double-click lands on an empty list, so there is no row under it.
    QTest::mouseDClick(browser.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(browser.isVisible());
    QVERIFY(fixture.Messages.isEmpty());
    QVERIFY(CurrentConfigPath.isEmpty());

    // With lines but none selected.
    WriteCard(card, "LONE.CFG", NamedRecord("Lone"));
    ChooseDrive(browser, 0);
    browser.ListBox1->clearSelection();
    QTest::mouseDClick(browser.ListBox1->viewport(), Qt::LeftButton, {},
                       QPoint(10, browser.ListBox1->viewport()->height() - 5));
    browser.Button2Click();
    QVERIFY(browser.isVisible());
    QVERIFY(fixture.Messages.isEmpty());
    QVERIFY(CurrentConfigPath.isEmpty());
}

void BrowserTest::shownAgainOnlyComesToTheFront()
{
    TemporaryFolder card;
    WriteCard(card, "FIRST.CFG", NamedRecord("First"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();
    WriteCard(card, "SECOND.CFG", NamedRecord("Second"));
    // Opening again while the browser is shown only brings it forward, so the second file stays
    // unlisted.
    fixture.Form().Load1->trigger(); // already on screen: no new scan
    QCOMPARE(browser.ListBox1->count(), 1);
    QTest::mouseClick(browser.Button1, Qt::LeftButton); // Cancel hides it
    QVERIFY(!browser.isVisible());
    // Only a change from hidden to shown rescans the drive, which is why Cancel comes first.
    fixture.Form().Load1->trigger(); // hidden to visible: scanned again
    QCOMPARE(browser.ListBox1->count(), 2);
}

void BrowserTest::browseHidesTheBrowserAfterAdvancedLoad()
{
    TemporaryFolder card, elsewhere;
    WriteCard(card, "A.CFG", NamedRecord("A"));
    const QString other = WriteCard(elsewhere, "OTHER.CFG", NamedRecord("Elsewhere"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm2& browser = fixture.Browser();
    fixture.Form().Load1->trigger();

    bool visibleDuringDialog = false;
    // This answerer replaces the fixture's own, so fixture.Dialogs records nothing here. It notes
    // whether the browser is visible while the dialog runs and answers only the Advanced Load
    // dialog.
    TFileDialog::SetAnswerer([&](const TFileDialog& dialog) -> std::optional<QString> {
        visibleDuringDialog = browser.isVisible();
        return dialog.Title() == QStringLiteral("Advanced Load") ? std::optional(other)
                                                                 : std::nullopt;
    });
    QTest::mouseClick(browser.Button4, Qt::LeftButton);
    // The browser is hidden only after the dialog has returned.
    QVERIFY(visibleDuringDialog);
    QVERIFY(!browser.isVisible());
    QCOMPARE(CurrentConfigPath, other);
    QCOMPARE(fixture.Form().Edit1->text().trimmed(), QStringLiteral("Elsewhere"));

    // Cancelled: hidden all the same.
    fixture.Form().Load1->trigger();
    // A cancelled dialog still hides the browser and keeps the file loaded earlier, so
    // CurrentConfigPath does not change.
    TFileDialog::SetAnswerer([](const TFileDialog&) { return std::optional<QString>(); });
    QTest::mouseClick(browser.Button4, Qt::LeftButton);
    QVERIFY(!browser.isVisible());
    QCOMPARE(CurrentConfigPath, other);
}

void BrowserTest::closingTheMainWindowEndsTheProgramWithTheBrowserOpen()
{
    TemporaryFolder card;
    WriteCard(card, "A.CFG", NamedRecord("A"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    fixture.Form().Load1->trigger();
    QVERIFY(fixture.Browser().isVisible());
    bool timedOut = false;
    // The close is queued so that it runs inside exec(). If closing the main window does not end
    // the loop while the browser is open, the 5-second timer quits instead and timedOut reports
    // it.
    QTimer::singleShot(0, &fixture.Form(), [&] { fixture.Form().close(); });
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::quit();
    });
    // exec() returns 0 both after a normal end and after the timer's quit, so timedOut is what
    // tells the two cases apart.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(fixture.Messages.isEmpty());
}

void BrowserTest::editACardFileFromEndToEnd()
{
    TemporaryFolder card;
    // Every byte different, none of the text fields holding a zero byte.
    TConfigRecord original = PatternRecord();
    WriteText(original.ConfigName, "Main House");
    // The firmware fields take two characters each, right-aligned with a leading space.
    std::memcpy(original.FirmwareMajor, " 2", 2);
    std::memcpy(original.FirmwareMinor, " 6", 2);
    const QString living = WriteCard(card, "LIVING.CFG", original);
    WriteCard(card, "DEN.CFG", NamedRecord("Den"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    TForm2& browser = fixture.Browser();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // File > Open, double-click the line.
    form.Load1->trigger();
    const int row = RowOf(browser, QStringLiteral("LIVING.CFG"));
    DoubleClickItem(browser.ListBox1, row);
    QVERIFY(fixture.Messages.isEmpty());

    // The edits a user makes.
    form.Edit1->selectAll();
    QTest::keyClicks(form.Edit1, QStringLiteral("Lake House"));
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    form.Edit4->selectAll();
    QTest::keyClicks(form.Edit4, QStringLiteral("SAT"));
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    // Each toggle reads the state it starts from, so the expected record can flip exactly that
    // value, whatever the pattern bytes set.
    const bool blanking = form.CheckBox4->isChecked();
    QTest::mouseClick(form.CheckBox4, Qt::LeftButton);
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    // The row chosen in ListBox1 is the zone index given to PutZoneWallplate below. In
    // CheckListBox2, row 3 is the main output index given to PutZoneMainOutput.
    ClickItem(form.ListBox1, 2);
    const bool member = form.CheckListBox1->item(35)->checkState() == Qt::Checked;
    ClickCheckMark(form.CheckListBox1, 35);
    const bool mainInZone4 = form.CheckListBox2->item(3)->checkState() == Qt::Checked;
    ClickCheckMark(form.CheckListBox2, 3);
    form.PageControl1->setCurrentWidget(form.TabSheet6);
    // On this tab, the row chosen in ListBox2 is the wallplate given to PutWallplateRestriction,
    // and the check row is its restriction index.
    ClickItem(form.ListBox2, 35);
    const bool prohibited = form.CheckListBox3->item(0)->checkState() == Qt::Checked;
    ClickCheckMark(form.CheckListBox3, 0);

    form.Save1->trigger();
    QCOMPARE(ShownTitle(form), QStringLiteral("Saved: LIVING.CFG"));

    TConfigRecord expected = original;
    WriteText(expected.ConfigName, "Lake House");
    WriteText(expected.SourceShortName[1], "SAT");
    PutOption(expected, ConfigOption::DisplayBlanking, !blanking);
    PutZoneWallplate(expected, 2, 35, !member);
    PutZoneMainOutput(expected, 3, !mainInZone4);
    PutWallplateRestriction(expected, 35, 0, !prohibited);
    // Saving also writes the software version fields, so the expected record takes those values as
    // well.
    std::memcpy(expected.SoftwareMajor, " 1", 2);
    std::memcpy(expected.SoftwareMinor, "02", 2);
    const TConfigRecord saved = RecordOf(living);
    // Every byte is compared, so a change anywhere outside the edited fields fails. The message
    // names the first differing byte with both values.
    for (std::size_t i = 0; i < ConfigRecordSize; ++i)
        QVERIFY2(
            saved[i] == expected[i],
            qPrintable(
                QStringLiteral("byte %1: %2, expected %3").arg(i).arg(saved[i]).arg(expected[i])));
}

QTEST_MAIN(BrowserTest)
#include "BrowserTest.moc"
