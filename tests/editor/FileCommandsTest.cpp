// File > Open, Save and Advanced Open / Save, "Clear this configuration
// file", and the title bar's "Editing: " / "Saved: " cycle.
#include "CardFixtures.h"
#include "EditorTestSupport.h"
#include "ListControls.h"
#include "TextCodec.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Opens a file of the first drive through File > Open and the browser.
void OpenThroughBrowser(TEditorFixture& fixture, const QString& fileName)
{
    // Plain mode is forced so Load1 opens the card browser rather than a file dialog. Matching on
    // "/" plus the name keeps "A.CFG" from matching a line ending in "BA.CFG". The chosen line is
    // clicked and Button2 opens it.
    fixture.Form().AdvancedOpenSave1->setChecked(false);
    fixture.Form().Load1->trigger();
    QListWidget* lines = fixture.Browser().ListBox1;
    for (int row = 0; row < lines->count(); ++row)
        if (fixture.Browser().LinePath(row).endsWith(QLatin1Char('/') + fileName)) {
            ClickItem(lines, row);
            QTest::mouseClick(fixture.Browser().Button2, Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no line for ") + fileName));
}

// Triggering a checkable action flips it, so it is triggered only when the state differs; an
// unconditional trigger would undo a state that is already right.
void SetAdvanced(TForm1& form, bool on)
{
    if (form.AdvancedOpenSave1->isChecked() != on)
        form.AdvancedOpenSave1->trigger();
    QCOMPARE(form.AdvancedOpenSave1->isChecked(), on);
}

// Reads the record back from the file on disk and decodes its name field as Latin-1. Callers trim
// because the stored name is padded with spaces.
QString ConfigNameOf(const QString& path)
{
    return QString::fromLatin1(ReadText(RecordOf(path).ConfigName).c_str());
}

// The title the window shows before any file is open.
const QString Untitled = QStringLiteral("Nexolar PC Configuration Utility");

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void fileNamePart_data();
    void fileNamePart();
    void saveRightAfterStartDoesNothing();
    void browserOpenThenSaveCyclesTheTitle();
    void aSecondSaveDoesNotRestartTheFiveSeconds();
    void advancedLoadThenPlainSaveWritesTheLoadedFile();
    void advancedSaveLeavesPlainSaveOnTheOpenedFile();
    void cancellingEitherDialogChangesNothing();
    void clearThenSaveWritesABlankFile();
    void failedOpenChangesNothing();
    void failedSaveReportsAndKeepsTheTitle();
    void titleShowsTheNameAsWritten_data();
    void titleShowsTheNameAsWritten();
    void errorBoxIsTheRealMessageBox();
    void realOpenDialogListsUpperCaseNamesAndTakesMissingOnes();
    void realSaveDialogAddsTheExtensionAndReplacesWithoutAsking();
};

// Both '\\' and '/' count as separators, and so does a drive colon. The part after the last one is
// the name, so "C:\\a/b\\c.cfg" gives "c.cfg". A path ending in a separator gives an empty name.
void FileCommandsTest::fileNamePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows") << "E:\\LIVING.CFG"
                             << "LIVING.CFG";
    QTest::newRow("posix") << "/media/card/LIVING.CFG"
                           << "LIVING.CFG";
    QTest::newRow("drive only") << "E:LIVING.CFG"
                                << "LIVING.CFG";
    QTest::newRow("last separator wins") << "C:\\a/b\\c.cfg"
                                         << "c.cfg";
    QTest::newRow("no separator") << "LIVING.CFG"
                                  << "LIVING.CFG";
    QTest::newRow("ends in a separator") << "/media/card/"
                                         << "";
    QTest::newRow("empty") << ""
                           << "";
}

void FileCommandsTest::fileNamePart()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(FileNamePart(path), name);
}

// With no file opened, Save does nothing visible: no dialog, no message, no title change, no timer
// and no file written.
void FileCommandsTest::saveRightAfterStartDoesNothing()
{
    TemporaryFolder card;
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    fixture.Form().Save1->trigger();
    QVERIFY(fixture.Dialogs.isEmpty());
    QVERIFY(fixture.Messages.isEmpty());
    QCOMPARE(fixture.Form().windowTitle(), Untitled);
    QVERIFY(!fixture.Form().Timer1->isActive());
    QVERIFY(card.Names().empty());
}

// Timer1 is shortened to 300 ms so the return from "Saved: " to "Editing: " fits the 3000 ms wait.
// Opening sets both CurrentConfigPath and SaveDialog1.FileName to the file, and a plain Save then
// writes there without a dialog.
void FileCommandsTest::browserOpenThenSaveCyclesTheTitle()
{
    TemporaryFolder card;
    const QString living = WriteCard(card, "LIVING.CFG", NamedRecord("Main House"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    form.Timer1->setInterval(300);

    OpenThroughBrowser(fixture, QStringLiteral("LIVING.CFG"));
    QVERIFY(!fixture.Browser().isVisible());
    QCOMPARE(ShownTitle(form), QStringLiteral("Editing: LIVING.CFG"));
    QCOMPARE(CurrentConfigPath, living);
    QCOMPARE(form.SaveDialog1.FileName, living);
    QCOMPARE(form.Edit1->text().trimmed(), QStringLiteral("Main House"));

    form.Edit1->setText(QStringLiteral("Lake House"));
    form.Save1->trigger();
    QVERIFY(fixture.Dialogs.isEmpty());
    QCOMPARE(ConfigNameOf(living).trimmed(), QStringLiteral("Lake House"));
    QCOMPARE(ShownTitle(form), QStringLiteral("Saved: LIVING.CFG"));
    QVERIFY(form.Timer1->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(ShownTitle(form), QStringLiteral("Editing: LIVING.CFG"), 3000);
    // The timer is expected to stop after restoring the title rather than fire again.
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(fixture.Messages.isEmpty());
}

// The default interval is checked as 5000 ms and then cut to 1000. The second save comes at about
// 600 ms, so a restarted timer would show about 1000 ms left. Unrestarted, about 400 remain, and
// 450 leaves 50 ms of slack.
void FileCommandsTest::aSecondSaveDoesNotRestartTheFiveSeconds()
{
    TemporaryFolder card;
    WriteCard(card, "LIVING.CFG", NamedRecord("Main House"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    QCOMPARE(form.Timer1->interval(), 5000);
    form.Timer1->setInterval(1000);
    OpenThroughBrowser(fixture, QStringLiteral("LIVING.CFG"));

    form.Save1->trigger();
    QTest::qWait(600);
    form.Save1->trigger();
    QCOMPARE(ShownTitle(form), QStringLiteral("Saved: LIVING.CFG"));
    // Not restarted: what is left is what the first save left.
    QVERIFY(form.Timer1->remainingTime() <= 450);
    QTRY_COMPARE_WITH_TIMEOUT(ShownTitle(form), QStringLiteral("Editing: LIVING.CFG"), 2000);
}

// DialogAnswers queues what the stub dialog returns. Advanced Load changes CurrentConfigPath to B
// but leaves SaveDialog1.FileName on A. A later plain Save writes B, which shows that plain Save
// follows CurrentConfigPath.
void FileCommandsTest::advancedLoadThenPlainSaveWritesTheLoadedFile()
{
    TemporaryFolder card, archive;
    const QString a = WriteCard(card, "A.CFG", NamedRecord("Room A"));
    const QString b = WriteCard(archive, "B.CFG", NamedRecord("Room B"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    form.Timer1->setInterval(100);

    OpenThroughBrowser(fixture, QStringLiteral("A.CFG"));
    SetAdvanced(form, true);
    fixture.DialogAnswers << b;
    form.Load1->trigger();
    QCOMPARE(fixture.Dialogs.size(), 1);
    QCOMPARE(fixture.Dialogs[0].Kind, TFileDialog::TKind::Open);
    QCOMPARE(fixture.Dialogs[0].Title, QStringLiteral("Advanced Load"));
    QCOMPARE(ShownTitle(form), QStringLiteral("Editing: B.CFG"));
    QCOMPARE(CurrentConfigPath, b);
    QCOMPARE(form.SaveDialog1.FileName, a); // Advanced Load leaves the Save dialog alone

    SetAdvanced(form, false);
    form.Edit1->setText(QStringLiteral("Room B, edited"));
    form.Save1->trigger();
    QCOMPARE(ConfigNameOf(b).trimmed(), QStringLiteral("Room B, edited"));
    QCOMPARE(ConfigNameOf(a).trimmed(), QStringLiteral("Room A"));
    QCOMPARE(ShownTitle(form), QStringLiteral("Saved: B.CFG"));
    // The title returns to the file being edited.
    QTRY_COMPARE_WITH_TIMEOUT(ShownTitle(form), QStringLiteral("Editing: B.CFG"), 2000);
}

// The Advanced Save dialog proposes SaveDialog1.FileName, which is A, and writes C. Afterwards
// SaveDialog1.FileName is C and the title names C, yet a plain Save still writes A, the opened
// file.
void FileCommandsTest::advancedSaveLeavesPlainSaveOnTheOpenedFile()
{
    TemporaryFolder card, archive;
    const QString a = WriteCard(card, "A.CFG", NamedRecord("Room A"));
    const QString c = FolderPath(archive) + QStringLiteral("/C.CFG");
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    form.Timer1->setInterval(100);

    OpenThroughBrowser(fixture, QStringLiteral("A.CFG"));
    SetAdvanced(form, true);
    fixture.DialogAnswers << c;
    form.Edit1->setText(QStringLiteral("Copy"));
    form.Save1->trigger();
    QCOMPARE(fixture.Dialogs.size(), 1);
    QCOMPARE(fixture.Dialogs[0].Kind, TFileDialog::TKind::Save);
    QCOMPARE(fixture.Dialogs[0].Title, QStringLiteral("Advanced Save"));
    QCOMPARE(fixture.Dialogs[0].Proposed, a);
    QCOMPARE(ConfigNameOf(c).trimmed(), QStringLiteral("Copy"));
    QCOMPARE(ConfigNameOf(a).trimmed(), QStringLiteral("Room A"));
    QCOMPARE(ShownTitle(form), QStringLiteral("Saved: C.CFG"));
    QTRY_COMPARE_WITH_TIMEOUT(ShownTitle(form), QStringLiteral("Editing: C.CFG"), 2000);
    QCOMPARE(form.SaveDialog1.FileName, c);

    // Plain Save still writes the file that was opened.
    SetAdvanced(form, false);
    form.Edit1->setText(QStringLiteral("Back on the card"));
    form.Save1->trigger();
    QCOMPARE(ConfigNameOf(a).trimmed(), QStringLiteral("Back on the card"));
    QCOMPARE(ConfigNameOf(c).trimmed(), QStringLiteral("Copy"));
}

// With no answer queued both dialogs count as cancelled. Neither gathers the window's values into
// ConfigRecord, changes the title or paths, starts the timer, or creates or alters a file.
void FileCommandsTest::cancellingEitherDialogChangesNothing()
{
    TemporaryFolder card;
    const QString a = WriteCard(card, "A.CFG", NamedRecord("Room A"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    OpenThroughBrowser(fixture, QStringLiteral("A.CFG"));
    form.Edit1->setText(QStringLiteral("Typed, not saved"));
    const TConfigRecord record = ConfigRecord;
    const QString title = form.windowTitle();

    SetAdvanced(form, true);
    form.Load1->trigger(); // no answer queued: cancelled
    form.Save1->trigger();
    QCOMPARE(fixture.Dialogs.size(), 2);
    QVERIFY(ConfigRecord == record); // not even gathered
    QCOMPARE(form.Edit1->text(), QStringLiteral("Typed, not saved"));
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(CurrentConfigPath, a);
    QCOMPARE(form.SaveDialog1.FileName, a);
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(card.Names(), std::vector<std::string>{"A.CFG"});
    QCOMPARE(ConfigNameOf(a).trimmed(), QStringLiteral("Room A"));
}

// Button4 resets the window's values without writing anything. Only the following Save puts the
// blank record on the card.
void FileCommandsTest::clearThenSaveWritesABlankFile()
{
    TemporaryFolder card;
    const QString a = WriteCard(card, "A.CFG", NamedRecord("Room A"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    OpenThroughBrowser(fixture, QStringLiteral("A.CFG"));
    const QString title = form.windowTitle();

    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QChar(0xFF) + QString(31, QLatin1Char(' ')));
    QCOMPARE(form.Edit2->text(), QString());
    QCOMPARE(form.Label27->text(), QStringLiteral("Firmware Version: 0.0"));
    QCOMPARE(form.Label28->text(), QStringLiteral("Software Version: 0.0"));
    QCOMPARE(SelectedIndex(form.ListBox1), 0);
    QCOMPARE(SelectedIndex(form.ListBox2), 0);
    QCOMPARE(fixture.Messages.size(), 1); // the firmware notice
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(ConfigNameOf(a).trimmed(), QStringLiteral("Room A")); // nothing written yet

    form.Save1->trigger();
    const TConfigRecord saved = RecordOf(a);
    // The saved file starts with 0xFF, as the cleared name field showed.
    QCOMPARE(saved[0], Byte(0xFF));
    form.OpenConfig(a);
    // Reopening the blank file must yield a value-initialised ConfigRecord.
    QVERIFY(ConfigRecord == TConfigRecord{});
}

// SHORT.CFG is 100 bytes, less than a record, so reading it fails. Both failures must leave the
// record, title, window values and both paths as they were after opening A.
void FileCommandsTest::failedOpenChangesNothing()
{
    TemporaryFolder card;
    const QString a = WriteCard(card, "A.CFG", NamedRecord("Room A"));
    WriteBytes(card.File("SHORT.CFG"), PatternBytes(100));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    OpenThroughBrowser(fixture, QStringLiteral("A.CFG"));
    form.Edit2->setText(QStringLiteral("DVD"));
    const TConfigRecord record = ConfigRecord;
    const QString title = form.windowTitle();

    // Through the browser: the file's line is there, opening it fails.
    OpenThroughBrowser(fixture, QStringLiteral("SHORT.CFG"));
    // Only the short file's failure is reported so far, as one error box with the read error's
    // text.
    QCOMPARE(fixture.Messages.size(), 1);
    QCOMPARE(fixture.Messages[0].Kind, TMessageKind::Error);
    QCOMPARE(fixture.Messages[0].Title, QStringLiteral("Error"));
    QCOMPARE(fixture.Messages[0].Text, QStringLiteral("Read beyond end of file"));
    // Through Advanced Load: a typed name that does not exist.
    SetAdvanced(form, true);
    fixture.DialogAnswers << FolderPath(card) + QStringLiteral("/MISSING.CFG");
    form.Load1->trigger();
    QCOMPARE(fixture.Messages.size(), 2);
    QCOMPARE(fixture.Messages[1].Text, QStringLiteral("File not found"));

    QVERIFY(ConfigRecord == record);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.Edit2->text(), QStringLiteral("DVD"));
    QCOMPARE(CurrentConfigPath, a);
    QCOMPARE(form.SaveDialog1.FileName, a);

    // So a save afterwards writes the opened file with the window's values
    // and the record as it was read, nothing of the failed file.
    SetAdvanced(form, false);
    // The check gathers the window's values itself and compares the written file with the result.
    // That ties the file to the edited short name "DVD" and to A's own bytes.
    form.Save1->trigger();
    TConfigRecord expected = NamedRecord("Room A");
    WriteText(expected.SourceShortName[0], "DVD");
    GatherConfig();
    QVERIFY(RecordOf(a) == ConfigRecord);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(RecordOf(a).SourceShortName[0]), 4),
             QByteArray("DVD "));
    QCOMPARE(RecordOf(a)[100], Byte(' ')); // a source name, not the short file's byte 100
    QCOMPARE(card.Names(), (std::vector<std::string>{"A.CFG", "SHORT.CFG"}));
}

// The write fails with an access error, which is reported. The title keeps "Editing: ", no timer
// starts and the file keeps its old name, but the values were already gathered into ConfigRecord
// before the write.
void FileCommandsTest::failedSaveReportsAndKeepsTheTitle()
{
    TemporaryFolder card;
    const QString a = WriteCard(card, "A.CFG", NamedRecord("Room A"));
    TEditorFixture fixture({FolderDrive(FolderPath(card))});
    TForm1& form = fixture.Form();
    OpenThroughBrowser(fixture, QStringLiteral("A.CFG"));
    // Read-only: the read-only attribute on Windows, no write bit elsewhere.
    QVERIFY(QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ReadOther));

    form.Edit1->setText(QStringLiteral("Not saved"));
    form.Save1->trigger();
    QCOMPARE(fixture.Messages.size(), 1);
    QCOMPARE(fixture.Messages[0].Text, QStringLiteral("File access denied"));
    QCOMPARE(ShownTitle(form), QStringLiteral("Editing: A.CFG"));
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(ConfigNameOf(a).trimmed(), QStringLiteral("Room A"));
    // The record holds the gathered values.
    QCOMPARE(QString::fromLatin1(ReadText(ConfigRecord.ConfigName).c_str()).trimmed(),
             QStringLiteral("Not saved"));
}

// Each name holds text Qt titles may treat specially: "[*]" is the window-modified placeholder,
// and '&' and "<b>" could be read as an access key or markup. The title must show each one
// literally.
void FileCommandsTest::titleShowsTheNameAsWritten_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("placeholder") << "A[*]B.CFG";
    QTest::newRow("two placeholders") << "[*][*].CFG";
    QTest::newRow("ampersand") << "R&D.CFG";
    QTest::newRow("markup") << "<b>X.CFG";
}

void FileCommandsTest::titleShowsTheNameAsWritten()
{
    QFETCH(QString, fileName);
    TemporaryFolder card;
    const QString path = WriteCard(card, fileName.toStdString(), NamedRecord("Room"));
    TEditorFixture fixture;
    QVERIFY(fixture.Form().OpenConfig(path));
    QCOMPARE(ShownTitle(fixture.Form()), QStringLiteral("Editing: ") + fileName);
}

// An empty observer lets the real QMessageBox appear. The modal answerer closes anything else,
// records the box's title, text, icon and buttons, then accepts it.
void FileCommandsTest::errorBoxIsTheRealMessageBox()
{
    TEditorFixture fixture;
    SetMessageObserver({}); // the real box this time
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    QString okText;
    AnswerModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        okText = buttons.value(0) ? buttons.value(0)->text() : QString();
        box->accept();
    });
    TemporaryFolder card;
    fixture.Form().OpenConfig(FolderPath(card) + QStringLiteral("/NONE.CFG"));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("File not found"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);
    // The '&' is removed because the button text may carry an access key.
    QCOMPARE(okText.remove(QLatin1Char('&')), QStringLiteral("OK"));
}

// Non-native dialogs are forced so that the dialog's "listView" and "fileNameEdit" children exist.
// A folder path ending in '/' makes the dialog start in the card folder.
void FileCommandsTest::realOpenDialogListsUpperCaseNamesAndTakesMissingOnes()
{
    TemporaryFolder card;
    WriteCard(card, "LIVING.CFG", NamedRecord("Living"));
    WriteCard(card, "lower.cfg", NamedRecord("Lower"));
    WriteBytes(card.File("notes.txt"), Bytes(3, 'x'));
    TEditorFixture fixture;
    TFileDialog::SetAnswerer({}); // the real dialog this time
    TFileDialog::SetUseNativeDialogs(false);
    TForm1& form = fixture.Form();
    form.OpenDialog1.FileName = FolderPath(card) + QStringLiteral("/");

    QString title;
    QStringList filters, shown;
    AnswerModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // Collects every name the dialog's list views show, so the filter's effect can be checked.
        for (QListView* view : dialog->findChildren<QListView*>(QStringLiteral("listView")))
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(QStringLiteral("MISSING.CFG"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    SetAdvanced(form, true);
    form.Load1->trigger();
    QCOMPARE(title, QStringLiteral("Advanced Load"));
    QCOMPARE(filters, (QStringList{"QX40 Configuration File (*.cfg)", "All Files (*.*)"}));
    shown.sort();
    // The *.cfg filter matches both letter cases and leaves out notes.txt.
    QCOMPARE(shown, (QStringList{"LIVING.CFG", "lower.cfg"}));
    QCOMPARE(fixture.Messages.size(), 1);
    QCOMPARE(fixture.Messages[0].Text, QStringLiteral("File not found"));
    // The dialog accepts a typed name that does not exist. The open then fails with "File not
    // found", and no file becomes current.
    QVERIFY(CurrentConfigPath.isEmpty());
}

void FileCommandsTest::realSaveDialogAddsTheExtensionAndReplacesWithoutAsking()
{
    TemporaryFolder card;
    const QString existing = WriteCard(card, "OLD.CFG", NamedRecord("Old"));
    TEditorFixture fixture;
    TFileDialog::SetAnswerer({});
    TFileDialog::SetUseNativeDialogs(false);
    TForm1& form = fixture.Form();
    SetAdvanced(form, true);

    // Starts the real dialog in the card folder, types the name and presses Return. Any message
    // box still open 200 ms later is rejected, so a replace question would block the overwrite and
    // fail the checks below.
    const auto saveAs = [&](const QString& typed) {
        form.SaveDialog1.FileName = FolderPath(card) + QStringLiteral("/");
        QString title;
        AnswerModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            title = dialog->windowTitle();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
            // A question about replacing the file would be a modal box now.
            QTimer::singleShot(200, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->reject();
            });
        });
        form.Save1->trigger();
        return title;
    };
    form.Edit1->setText(QStringLiteral("Kitchen"));
    // The bare name "KITCHEN" is written as "KITCHEN.cfg" in lower case, and SaveDialog1.FileName
    // keeps that full path.
    QCOMPARE(saveAs(QStringLiteral("KITCHEN")), QStringLiteral("Advanced Save"));
    QCOMPARE(ConfigNameOf(FolderPath(card) + QStringLiteral("/KITCHEN.cfg")).trimmed(),
             QStringLiteral("Kitchen"));
    QCOMPARE(form.SaveDialog1.FileName, FolderPath(card) + QStringLiteral("/KITCHEN.cfg"));

    form.Edit1->setText(QStringLiteral("Replaced"));
    // OLD.CFG already exists, yet it is replaced with no message box of any kind.
    saveAs(QStringLiteral("OLD.CFG"));
    QCOMPARE(ConfigNameOf(existing).trimmed(), QStringLiteral("Replaced"));
    QVERIFY(fixture.Messages.isEmpty());
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
