// Showing the record in the main window and gathering it back.
#include "EditorTestSupport.h"
#include "TestFiles.h"

#include <QTest>
#include <cstring>
#include <random>

namespace {

using Record = TConfigRecord;

// Copies the raw bytes of the string to the given offset without a bounds check, so offset plus
// size must stay within ConfigRecordSize. A string holding zero bytes must be built with an
// explicit length, as in std::string("DVD\0", 4).
void Put(Record& record, std::size_t offset, const std::string& bytes)
{
    std::memcpy(record.Bytes() + offset, bytes.data(), bytes.size());
}

// Firmware is stored as two 2-byte text fields: the major version at 416 and the minor version at
// 418.
void SetFirmware(Record& record, const std::string& major, const std::string& minor)
{
    Put(record, 416, major);
    Put(record, 418, minor);
}

// What every gather writes, whatever the record held.
void StampSoftware(Record& record)
{
    // Writes " 1" and "02" at 420 and 422. versionLabelsAndFunctionality shows that these bytes
    // display as "1.2".
    Put(record, 420, " 1");
    Put(record, 422, "02");
}

QByteArray AsBytes(const Record& record)
{
    // Copies the whole record into a QByteArray so it can travel through QTest data rows and be
    // compared byte by byte.
    return QByteArray(reinterpret_cast<const char*>(record.Bytes()), ConfigRecordSize);
}

Record FromBytes(const QByteArray& bytes)
{
    Record record{};
    // The input must hold at least ConfigRecordSize bytes. Every caller passes data produced by
    // AsBytes.
    std::memcpy(record.Bytes(), bytes.constData(), ConfigRecordSize);
    return record;
}

// The text fields as (offset, width): name, 6+6 source names, installer
// info as one field, 6+6 zone names.
std::vector<std::pair<std::size_t, std::size_t>> TextFields()
{
    // The name is at 0 with width 32, and the installer info is 290 to 409, 120 bytes read by four
    // 30-character edits.
    std::vector<std::pair<std::size_t, std::size_t>> fields{{0, 32}, {290, 120}};
    // Each pass adds one field of each of the four name kinds. For n = 5 the fields start at 52,
    // 121, 154 and 223; the last one ends at 235.
    for (std::size_t n = 0; n < 6; ++n) {
        fields.push_back({32 + 4 * n, 4});
        fields.push_back({56 + 13 * n, 13});
        fields.push_back({134 + 4 * n, 4});
        fields.push_back({158 + 13 * n, 13});
    }
    return fields;
}

// The rule for text, written out independently of the codec: from the first
// zero byte on, a field comes back as spaces. (Installer info is one text
// when read: a zero byte empties the rest of all four lines.)
Record ExpectedAfterShowAndGather(Record record)
{
    // Once afterZero is set it stays set for the rest of the field. So "DVD\0" becomes "DVD ", and
    // a field that starts with a zero becomes all spaces. Bytes outside the text fields are
    // untouched here.
    for (const auto& [offset, width] : TextFields()) {
        bool afterZero = false;
        for (std::size_t i = offset; i < offset + width; ++i) {
            afterZero = afterZero || record[i] == 0;
            if (afterZero)
                record[i] = ' ';
        }
    }
    StampSoftware(record);
    return record;
}

// A firmware of " 3" and " 0", which the version tests treat as full functionality. No information
// box appears and no option is hidden.
Record RecordWithFullFirmware()
{
    Record record{};
    SetFirmware(record, " 3", " 0");
    return record;
}

} // namespace

class TransferTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheWindow_data();
    void roundTripThroughTheWindow();
    void showAndGatherChangeOnlyWhatTheTextRulesSay();
    void showFillsEveryControl();
    void versionLabelsAndFunctionality_data();
    void versionLabelsAndFunctionality();
    void restrictionsTabComesBackWithoutChangingThePage();
    void gatherTakesEditedValues();
    void typedTextIsLatin1_data();
    void typedTextIsLatin1();
    void fileTextIsNeverMarkup();
};

void TransferTest::roundTripThroughTheWindow_data()
{
    // Each row holds a record before the round trip and the exact bytes expected after one show
    // and one gather.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    {
        Record r = RecordWithFullFirmware();
        // The name is 10 characters followed by 22 zero bytes, which fills the 32-byte field.
        Put(r, 0, std::string("Main House") + std::string(22, '\0'));
        Put(r, 32, std::string("DVD\0", 4));
        Put(r, 56, std::string("\0Blu-ray\0\0\0\0\0\0", 13));
        Record e = r;
        Put(e, 0, "Main House" + std::string(22, ' '));
        Put(e, 32, "DVD ");
        Put(e, 56, std::string(13, ' '));
        // Every other text field was zero: now spaces.
        e = ExpectedAfterShowAndGather(e);
        QTest::newRow("names ending in zero bytes become spaces") << AsBytes(r) << AsBytes(e);
    }
    {
        Record r = RecordWithFullFirmware();
        Put(r, 0, "A name of all thirty-two bytes! ");
        Put(r, 158, "Kitchen      ");
        Record e = ExpectedAfterShowAndGather(r);
        // Confirms that the rule leaves a full 32-byte name, with no zero byte, exactly as it was.
        QCOMPARE(std::memcmp(e.Bytes(), "A name of all thirty-two bytes! ", 32), 0);
        QTest::newRow("full name and trailing spaces unchanged") << AsBytes(r) << AsBytes(e);
    }
    {
        Record r = RecordWithFullFirmware();
        // Fills the installer bytes with letters. Offset 334 is 44 bytes into the block, inside
        // the second 30-character line. Everything from there on, including lines three and four,
        // must come back as spaces, because the block is read as one text.
        for (std::size_t i = 290; i < 410; ++i)
            r[i] = static_cast<Byte>('a' + i % 26);
        r[334] = 0;
        Record e = r;
        for (std::size_t i = 334; i < 410; ++i)
            e[i] = ' ';
        e = ExpectedAfterShowAndGather(e);
        QTest::newRow("installer zero byte at offset 334") << AsBytes(r) << AsBytes(e);
    }
    {
        // Every byte value 1..255 in every kind of text field.
        Record r = RecordWithFullFirmware();
        // next cycles 1 to 255 and skips zero, so no text field contains a zero and all of them
        // must survive unchanged. The text fields total 356 bytes, so the values wrap once.
        Byte next = 1;
        for (const auto& [offset, width] : TextFields())
            for (std::size_t i = offset; i < offset + width; ++i) {
                r[i] = next;
                next = next == 255 ? 1 : static_cast<Byte>(next + 1);
            }
        Record e = r;
        StampSoftware(e);
        QTest::newRow("every byte value in every text field") << AsBytes(r) << AsBytes(e);
    }
    for (const bool full : {true, false}) {
        // Reserved bytes and bits set everywhere, every edited bit set too.
        Record r{};
        // With every byte 0xFF there are no zeros in the text, and every option bit is set,
        // including bits that have no visible control. The round trip must keep all of them.
        std::memset(r.Bytes(), 0xFF, ConfigRecordSize);
        // The reduced case uses " 2" and "05", which is version 2.5, the highest reduced version
        // in the version table.
        SetFirmware(r, full ? "$3" : " 2", full ? " 0" : "05");
        Record e = r;
        StampSoftware(e);
        QTest::newRow(full ? "all bits set, full functionality"
                           : "all bits set, reduced functionality")
            << AsBytes(r) << AsBytes(e);

        // Options and main bits clear, reserved bits set.
        Record c = r;
        // Sets the two top bits of the zone byte and the source byte, beyond the six bits the
        // check boxes use. Zone 1 and zone 6 correspond to 0x21, so the zone bits are 0 to 5.
        c[410] = 0xC0;
        c[411] = 0x08 | 0x07; // bit 3 (never visible) and the reserved bits
        c[441] = 0xC0;
        Record ce = c;
        StampSoftware(ce);
        QTest::newRow(full ? "reserved bits, full" : "reserved bits, reduced")
            << AsBytes(c) << AsBytes(ce);

        // Bit 7 of the options while its box is hidden.
        Record h = c;
        // Bit 7 is the bit CheckBox6 writes, as gatherTakesEditedValues shows. In the reduced case
        // that box is hidden, yet the bit must still come back.
        h[411] = 0x80;
        Record he = h;
        StampSoftware(he);
        QTest::newRow(full ? "restriction feedback, full" : "restriction feedback, hidden")
            << AsBytes(h) << AsBytes(he);
    }
    {
        Record r = PatternRecord();
        // Overrides the firmware bytes of PatternRecord before the expected record is derived.
        SetFirmware(r, "10", "99");
        QTest::newRow("pattern record") << AsBytes(r) << AsBytes(ExpectedAfterShowAndGather(r));
    }
}

void TransferTest::roundTripThroughTheWindow()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TEditorFixture fixture;
    // ShowConfig reads the global ConfigRecord into the window and GatherConfig writes the window
    // back into it, so the record is set before the first call.
    ConfigRecord = FromBytes(before);
    ShowConfig();
    GatherConfig();
    const QByteArray gathered = AsBytes(ConfigRecord);
    // Compares byte by byte, so a failure reports the first wrong offset with both values.
    for (int i = 0; i < gathered.size(); ++i)
        QVERIFY2(gathered[i] == after[i], qPrintable(QStringLiteral("byte %1: %2, expected %3")
                                                         .arg(i)
                                                         .arg(quint8(gathered[i]))
                                                         .arg(quint8(after[i]))));
    // A second show and gather changes nothing further.
    ShowConfig();
    GatherConfig();
    QCOMPARE(AsBytes(ConfigRecord), after);
}

void TransferTest::showAndGatherChangeOnlyWhatTheTextRulesSay()
{
    TEditorFixture fixture;
    // The fixed seed makes any failing round repeatable. About one byte in ten is zero, so zero
    // bytes regularly land inside text fields.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution zero(0.1);
    for (int round = 0; round < 300; ++round) {
        Record record{};
        for (std::size_t i = 0; i < ConfigRecordSize; ++i)
            record[i] = zero(random) ? 0 : static_cast<Byte>(byte(random));
        const Record expected = ExpectedAfterShowAndGather(record);
        ConfigRecord = record;
        ShowConfig();
        GatherConfig();
        QVERIFY2(ConfigRecord == expected, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TransferTest::showFillsEveryControl()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    Record r = RecordWithFullFirmware();
    Put(r, 0, "Main House" + std::string(22, ' '));
    Put(r, 32 + 4 * 5, "SAT6");
    Put(r, 56 + 13 * 5, "Satellite Six");
    Put(r, 134, "LIV ");
    Put(r, 158 + 13 * 5, "Zone Six     ");
    // The installer text is 61 characters. The edits split it into 30 'a', 30 'b' and "c", and the
    // zero bytes that follow leave Edit17 empty.
    Put(r, 290, std::string(30, 'a') + std::string(30, 'b') + "c");
    r[411] = 0x50;     // bits 4 and 6
    r[410] = 0x21;     // zones 1 and 6
    r[441] = 0x02;     // source 2
    r[236 + 2] = 0x01; // zone 1: wallplate 17
    r[442] = 0x30;     // A1 - 01: sources 5 and 6
    ConfigRecord = r;
    ShowConfig();

    QCOMPARE(form.Edit1->text(), QStringLiteral("Main House") + QString(22, QLatin1Char(' ')));
    QCOMPARE(form.Edit12->text(), QStringLiteral("SAT6"));
    QCOMPARE(form.Edit13->text(), QStringLiteral("Satellite Six"));
    QCOMPARE(form.Edit18->text(), QStringLiteral("LIV "));
    QCOMPARE(form.Edit29->text(), QStringLiteral("Zone Six     "));
    QCOMPARE(form.Edit14->text(), QString(30, QLatin1Char('a')));
    QCOMPARE(form.Edit15->text(), QString(30, QLatin1Char('b')));
    QCOMPARE(form.Edit16->text(), QStringLiteral("c"));
    QCOMPARE(form.Edit17->text(), QString());
    QVERIFY(!form.CheckBox1->isChecked());
    QVERIFY(form.CheckBox2->isChecked());
    QVERIFY(!form.CheckBox3->isChecked());
    QVERIFY(form.CheckBox4->isChecked());
    QVERIFY(!form.CheckBox6->isChecked());
    const auto checked = [](const QListWidget* list) {
        QList<int> rows;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                rows << row;
        return rows;
    };
    QCOMPARE(checked(form.CheckListBox2), (QList<int>{0, 5}));
    QCOMPARE(checked(form.CheckListBox4), (QList<int>{1}));
    // Showing the record selects zone 1 in ListBox1, so CheckListBox1 shows zone 1's wallplates.
    // Likewise, ListBox2's first item "A1 - 01" is selected, so CheckListBox3 shows sources 5 and
    // 6 from the 0x30 byte.
    QCOMPARE(form.ListBox1->currentRow(), 0);
    QCOMPARE(form.ListBox1->selectedItems().size(), 1);
    QCOMPARE(checked(form.CheckListBox1), (QList<int>{16}));
    QCOMPARE(form.ListBox2->selectedItems().value(0), form.ListBox2->item(0));
    QCOMPARE(checked(form.CheckListBox3), (QList<int>{4, 5}));
    QVERIFY(fixture.Messages.isEmpty());
}

void TransferTest::versionLabelsAndFunctionality_data()
{
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("software");
    QTest::addColumn<QString>("firmwareText");
    QTest::addColumn<QString>("softwareText");
    QTest::addColumn<bool>("full");
    // Each row sets four firmware bytes at 416 and four software bytes at 420. Full functionality
    // starts above 2.5. "2.10" counts as full because the minor part is compared as the number 10,
    // not as the decimal 2.1.
    const QByteArray saved(" 102", 4);
    QTest::newRow("2.5") << QByteArray(" 2 5", 4) << saved << "2.5"
                         << "1.2" << false;
    QTest::newRow("2.6") << QByteArray("0206", 4) << saved << "2.6"
                         << "1.2" << true;
    QTest::newRow("2.10") << QByteArray(" 210", 4) << saved << "2.10"
                          << "1.2" << true;
    QTest::newRow("3.0") << QByteArray(" 3 0", 4) << saved << "3.0"
                         << "1.2" << true;
    QTest::newRow("1.9") << QByteArray(" 1 9", 4) << QByteArray("012\0", 4) << "1.9"
                         << "1.2" << false;
    QTest::newRow("hex 10.10") << QByteArray("$A$A", 4) << saved << "10.10"
                               << "1.2" << true;
    // A digit followed by a space cannot be read as a version, so both labels fall back to "0.0"
    // and the record is treated as reduced.
    QTest::newRow("digit then space") << QByteArray("3 10", 4) << QByteArray("1 02", 4) << "0.0"
                                      << "0.0" << false;
    QTest::newRow("zero bytes") << QByteArray(4, '\0') << QByteArray(4, '\0') << "0.0"
                                << "0.0" << false;
    QTest::newRow("negative") << QByteArray("-3 9", 4) << saved << "-3.9"
                              << "1.2" << false;
}

void TransferTest::versionLabelsAndFunctionality()
{
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, software);
    QFETCH(QString, firmwareText);
    QFETCH(QString, softwareText);
    QFETCH(bool, full);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    Record r{};
    Put(r, 416, firmware.toStdString());
    Put(r, 420, software.toStdString());
    ConfigRecord = r;
    ShowConfig();

    QCOMPARE(form.Label27->text(), QStringLiteral("Firmware Version: ") + firmwareText);
    QCOMPARE(form.Label28->text(), QStringLiteral("Software Version: ") + softwareText);
    // The firmware label must be wide enough for whatever version text it receives.
    QVERIFY(form.Label27->width() >= form.Label27->sizeHint().width());
    // In reduced mode the Restrictions tab and CheckBox6 are hidden. CheckBox1 changes caption but
    // stays hidden in both modes.
    QCOMPARE(form.PageControl1->isTabVisible(5), full);
    QCOMPARE(form.CheckBox6->isHidden(), !full);
    QVERIFY(form.CheckBox1->isHidden());
    QCOMPARE(form.CheckBox1->text(), full ? QStringLiteral("Front Panel Infrared Source Control")
                                          : QStringLiteral("Disable AutoSelect"));
    if (full) {
        QVERIFY(fixture.Messages.isEmpty());
    } else {
        QCOMPARE(fixture.Messages.size(), 1);
        QCOMPARE(fixture.Messages[0].Kind, TMessageKind::Information);
        QCOMPARE(fixture.Messages[0].Title, QStringLiteral("Information"));
        QCOMPARE(fixture.Messages[0].Text,
                 QStringLiteral("Notice: Firmware versions 2.5 and below have reduced "
                                "functionality.\n\nSome configuration options have been "
                                "disabled."));
    }
}

void TransferTest::restrictionsTabComesBackWithoutChangingThePage()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    // Starts on the last page, which is the one that reduced firmware hides.
    form.PageControl1->setCurrentWidget(form.TabSheet6);

    Record reduced{};
    SetFirmware(reduced, " 2", " 5");
    ConfigRecord = reduced;
    ShowConfig();
    QVERIFY(!form.PageControl1->isTabVisible(5));
    // Hiding the current tab leaves TabSheet5 current, and showing a full record later brings the
    // tab back without switching to it.
    QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet5);

    ConfigRecord = RecordWithFullFirmware();
    ShowConfig();
    QVERIFY(form.PageControl1->isTabVisible(5));
    QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet5);
    // Only the reduced record raised a message; the full one added none.
    QCOMPARE(fixture.Messages.size(), 1);

    // The firmware label keeps its right edge whatever its text.
    const int right = form.Label27->geometry().right();
    SetFirmware(ConfigRecord, "-9", "-9");
    ShowConfig();
    QCOMPARE(form.Label27->geometry().right(), right);
}

void TransferTest::gatherTakesEditedValues()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    ConfigRecord = RecordWithFullFirmware();
    ShowConfig();
    form.Edit1->setText(QStringLiteral("Lake House"));
    form.Edit5->setText(QStringLiteral("Cable"));
    form.Edit17->setText(QStringLiteral("555-0100"));
    form.Edit20->setText(QStringLiteral("KIT"));
    form.CheckBox3->setChecked(true);
    form.CheckBox6->setChecked(true);
    form.CheckListBox2->item(3)->setCheckState(Qt::Checked);
    form.CheckListBox4->item(5)->setCheckState(Qt::Checked);
    GatherConfig();

    Record expected = ExpectedAfterShowAndGather(RecordWithFullFirmware());
    // Each edit is padded with spaces to its field width. Edit5 is the second full source name (56
    // + 13 = 69), Edit17 is the fourth installer line (290 + 3 * 30 = 380), and Edit20 is the
    // second short zone name (134 + 4 = 138).
    Put(expected, 0, "Lake House" + std::string(22, ' '));
    Put(expected, 69, "Cable        ");
    Put(expected, 380, "555-0100" + std::string(22, ' '));
    Put(expected, 138, "KIT ");
    // CheckBox3 writes 0x20 and CheckBox6 writes 0x80. CheckListBox2 row 3 sets 0x08 in the zone
    // byte, and CheckListBox4 row 5 sets 0x20 in the source byte.
    expected[411] = 0x20 | 0x80;
    expected[410] = 0x08;
    expected[441] = 0x20;
    QVERIFY(ConfigRecord == expected);
}

void TransferTest::typedTextIsLatin1_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    // Latin-1 characters are stored as one byte each. Characters outside Latin-1 are dropped as
    // they are typed, so only the remaining characters reach the record.
    QTest::newRow("e acute") << QStringLiteral("Caf\u00e9") << QByteArray("Caf\xE9");
    QTest::newRow("y diaeresis") << QStringLiteral("\u00ff") << QByteArray("\xFF");
    QTest::newRow("euro refused") << QStringLiteral("A\u20acB") << QByteArray("AB");
    QTest::newRow("cyrillic refused") << QStringLiteral("\u0416x") << QByteArray("x");
}

void TransferTest::typedTextIsLatin1()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    ConfigRecord = RecordWithFullFirmware();
    ShowConfig();
    form.Edit1->setFocus();
    TypeText(form.Edit1, typed);
    GatherConfig();
    // The stored bytes are followed by spaces up to the 32-byte name width.
    const std::string expected = stored.toStdString() + std::string(32 - stored.size(), ' ');
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ConfigRecord.ConfigName), 32),
             QByteArray::fromStdString(expected));

    // A paste that holds a character outside Latin-1 is refused whole.
    form.Edit3->setText(QStringLiteral("ok"));
    form.Edit3->selectAll();
    // insert replaces the selected "ok". Because the new text holds a character outside Latin-1,
    // the whole insert is refused and "ok" remains.
    form.Edit3->insert(QStringLiteral("\u2603snow"));
    QCOMPARE(form.Edit3->text(), QStringLiteral("ok"));
}

void TransferTest::fileTextIsNeverMarkup()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    Record r = RecordWithFullFirmware();
    // Text that looks like markup must reach the edit literally.
    Put(r, 0, "<b>bold</b> &amp; <i>x</i>     ");
    ConfigRecord = r;
    ShowConfig();
    QCOMPARE(form.Edit1->text(), QStringLiteral("<b>bold</b> &amp; <i>x</i>     "));
    // Every label uses Qt::PlainText, so no text from a file can be rendered as rich text.
    for (const QLabel* label : form.findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

// QTEST_MAIN creates a standard application object for this suite, unlike MainWindowTest, which
// runs under TApplication.
QTEST_MAIN(TransferTest)
#include "TransferTest.moc"
