// The zone and restriction editors, driven with the mouse and the keyboard.
#include "EditorTestSupport.h"
#include "RecordBits.h"
#include "TestFiles.h"

#include <QTest>
#include <cstring>
#include <set>

namespace {

// The (offset, bit) pairs in which two records differ.
std::set<std::pair<std::size_t, int>> DifferingBits(const TConfigRecord& a, const TConfigRecord& b)
{
    // Collects every (byte offset, bit) pair where the XOR of the two bytes has a 1, across all
    // ConfigRecordSize bytes. For example, a[3] = 0x08 and b[3] = 0x00 give {(3, 3)}. Equal
    // records give an empty set, so a single expected pair proves exactly one bit changed.
    std::set<std::pair<std::size_t, int>> bits;
    for (std::size_t i = 0; i < ConfigRecordSize; ++i)
        for (int bit = 0; bit < 8; ++bit)
            if (((a[i] ^ b[i]) >> bit) & 1)
                bits.insert({i, bit});
    return bits;
}

// Copies the record into the global ConfigRecord and forces the firmware fields to " 3" and " 0"
// before ShowConfig puts it on the form. Every loaded record then carries that version whatever
// the caller filled the bytes with, including the 0xFF fill.
void LoadFullFunctionRecord(const TConfigRecord& record)
{
    ConfigRecord = record;
    std::memcpy(ConfigRecord.FirmwareMajor, " 3", 2);
    std::memcpy(ConfigRecord.FirmwareMinor, " 0", 2);
    ShowConfig();
}

// Selects how ToggleMark flips a mark. It is used as a data column, which is why it is registered
// as a metatype below.
enum class Toggle { Mouse, SpaceBar };

// The mouse path hands over to ClickCheckMark. The keyboard path gives the list focus, makes the
// row current and presses the space bar on it.
void ToggleMark(QListWidget* list, int row, Toggle how)
{
    if (how == Toggle::Mouse) {
        ClickCheckMark(list, row);
        return;
    }
    list->setFocus();
    // NoUpdate moves the current row without touching the selection, so the space bar acts on this
    // row and no selection change comes along with it.
    list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    QTest::keyClick(list, Qt::Key_Space);
}

} // namespace

// QTest::addColumn<Toggle> and QFETCH store the value in a QVariant, which needs this declaration.
Q_DECLARE_METATYPE(Toggle)

class EditorsTest : public QObject {
    Q_OBJECT

private slots:
    void eachMarkWritesExactlyItsBit_data();
    void eachMarkWritesExactlyItsBit();
    void selectingAZoneOrLocationShowsTheRecordsBits();
    void toggledMarkIsInTheRecordAtOnce();
    void marksBeforeAnySelectionNeverReachTheRecord();
    void customNamesDoNotRenameTheLists();
};

// The expected offsets follow 236 + 9 × zone index + item / 8, with bit item % 8. Zone 3, item 35
// gives 236 + 18 + 4 = 258, bit 3; zone 6, item 14 gives 236 + 45 + 1 = 282, bit 6. Restriction
// rows use 442 + location with the source index as the bit. Every row runs once by mouse and once
// by space bar.
void EditorsTest::eachMarkWritesExactlyItsBit_data()
{
    QTest::addColumn<bool>("zones"); // Zones page, else Restrictions page
    QTest::addColumn<int>("master"); // zone or location selected
    QTest::addColumn<int>("item");   // item toggled in the check list
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bit");
    QTest::addColumn<Toggle>("how");
    for (const Toggle how : {Toggle::Mouse, Toggle::SpaceBar}) {
        const char* by = how == Toggle::Mouse ? "mouse" : "space bar";
        QTest::addRow("F6 - 36 in Zone 3, %s", by) << true << 2 << 35 << 236 + 18 + 4 << 3 << how;
        QTest::addRow("B2 - 08 in Zone 1, %s", by) << true << 0 << 7 << 236 << 7 << how;
        QTest::addRow("C3 - 15 in Zone 6, %s", by) << true << 5 << 14 << 236 + 45 + 1 << 6 << how;
        QTest::addRow("Source 6 at A1 - 01, %s", by) << false << 0 << 5 << 442 << 5 << how;
        QTest::addRow("Source 1 at F6 - 36, %s", by) << false << 35 << 0 << 442 + 35 << 0 << how;
    }
}

// Each case toggles one mark and expects exactly one bit of the record to flip, then expects a
// second toggle to restore the record byte for byte.
void EditorsTest::eachMarkWritesExactlyItsBit()
{
    QFETCH(bool, zones);
    QFETCH(int, master);
    QFETCH(int, item);
    QFETCH(int, offset);
    QFETCH(int, bit);
    QFETCH(Toggle, how);
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Both with every other bit clear and with every other bit set, so that
    // a write of a neighbouring bit or a reserved byte shows.
    for (const Byte fill : {Byte(0x00), Byte(0xFF)}) {
        TConfigRecord record{};
        std::memset(record.Bytes(), fill, ConfigRecordSize);
        LoadFullFunctionRecord(record);
        // TabSheet5 holds the zone lists and TabSheet6 the restriction lists. The page is made
        // current first so the clicks and keys reach shown widgets.
        form.PageControl1->setCurrentWidget(zones ? form.TabSheet5 : form.TabSheet6);
        QListWidget* masterList = zones ? form.ListBox1 : form.ListBox2;
        QListWidget* checkList = zones ? form.CheckListBox1 : form.CheckListBox3;
        ClickItem(masterList, master);
        // value(0) yields null when nothing is selected, so a missed click fails this comparison
        // instead of crashing.
        QCOMPARE(masterList->selectedItems().value(0), masterList->item(master));

        const TConfigRecord before = ConfigRecord;
        ToggleMark(checkList, item, how);
        // With the 0xFF fill the bit was already set, so the mark starts checked and the toggle
        // leaves it unchecked. With the 0x00 fill it is the other way round.
        QCOMPARE(checkList->item(item)->checkState(), fill ? Qt::Unchecked : Qt::Checked);
        const std::set<std::pair<std::size_t, int>> expected{{std::size_t(offset), bit}};
        // A stray write to a neighbouring bit or a reserved byte would add a second pair and fail
        // this comparison.
        QCOMPARE(DifferingBits(before, ConfigRecord), expected);

        // Toggled back, the record is as it was.
        ToggleMark(checkList, item, how);
        QVERIFY(ConfigRecord == before);
    }
}

void EditorsTest::selectingAZoneOrLocationShowsTheRecordsBits()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    TConfigRecord record{};
    record.ZoneWallplates[3][4] = 0xF8;      // zone 4: wallplate 36, and reserved bits 4..7
    record.ZoneWallplates[3][5] = 0xFF;      // reserved byte of the slot
    record.ZoneWallplates[1][0] = 0x01;      // zone 2: wallplate 1
    record.WallplateRestrictions[20] = 0xC4; // D3 - 21: source 3, and reserved bits
    LoadFullFunctionRecord(record);

    form.PageControl1->setCurrentWidget(form.TabSheet5);
    ClickItem(form.ListBox1, 3);
    // Only row 35 may show checked. The reserved bits 4..7 and the reserved byte must not surface
    // as marks.
    for (int row = 0; row < 36; ++row)
        QCOMPARE(form.CheckListBox1->item(row)->checkState(),
                 row == 35 ? Qt::Checked : Qt::Unchecked);
    // Up from row 3 selects row 2, so the marks must also follow a selection made with the
    // keyboard. Zone 3 has wallplate 36 clear.
    QTest::keyClick(form.ListBox1, Qt::Key_Up); // keyboard selection: zone 3
    QCOMPARE(form.CheckListBox1->item(35)->checkState(), Qt::Unchecked);
    QTest::keyClick(form.ListBox1, Qt::Key_Up); // zone 2
    // Zone 2's byte 0x01 sets bit 0, which is row 0.
    QCOMPARE(form.CheckListBox1->item(0)->checkState(), Qt::Checked);

    form.PageControl1->setCurrentWidget(form.TabSheet6);
    // 0xC4 has bit 2 set, which is row 2 (source 3). Its bits 6 and 7 lie beyond the six rows and
    // must not show.
    ClickItem(form.ListBox2, 20);
    for (int row = 0; row < 6; ++row)
        QCOMPARE(form.CheckListBox3->item(row)->checkState(),
                 row == 2 ? Qt::Checked : Qt::Unchecked);

    // Clicking marks of zone 4 leaves its reserved bits alone.
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    ClickItem(form.ListBox1, 3);
    ClickCheckMark(form.CheckListBox1, 32);
    ClickCheckMark(form.CheckListBox1, 35);
    // Clicking row 32 sets bit 0 and clicking row 35 clears bit 3: 0xF8 becomes 0xF9, then 0xF1,
    // with bits 4..7 left as loaded.
    QCOMPARE(ConfigRecord.ZoneWallplates[3][4], Byte(0xF1));
    QCOMPARE(ConfigRecord.ZoneWallplates[3][5], Byte(0xFF));
}

// Zone 2's mark must already be in ConfigRecord, with no later gather step, because switching to
// zone 4 and back reads it from the record.
void EditorsTest::toggledMarkIsInTheRecordAtOnce()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    LoadFullFunctionRecord(TConfigRecord{});
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    ClickItem(form.ListBox1, 1);
    ClickCheckMark(form.CheckListBox1, 10);
    ClickItem(form.ListBox1, 3);
    QCOMPARE(form.CheckListBox1->item(10)->checkState(), Qt::Unchecked);
    ClickItem(form.ListBox1, 1);
    QCOMPARE(form.CheckListBox1->item(10)->checkState(), Qt::Checked);
    QVERIFY(GetZoneWallplate(ConfigRecord, 1, 10));
}

// With no zone or location selected yet, marks change only the lists. The record stays
// value-initialised until a load replaces the stray marks with the file's bits.
void EditorsTest::marksBeforeAnySelectionNeverReachTheRecord()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    ClickCheckMark(form.CheckListBox1, 0);
    ToggleMark(form.CheckListBox1, 5, Toggle::SpaceBar);
    form.PageControl1->setCurrentWidget(form.TabSheet6);
    ClickCheckMark(form.CheckListBox3, 2);
    QCOMPARE(form.CheckListBox1->item(0)->checkState(), Qt::Checked);
    QVERIFY(ConfigRecord == TConfigRecord{});

    // A later load shows the file's bits in both check lists.
    TConfigRecord record{};
    record.ZoneWallplates[0][0] = 0x02;
    record.WallplateRestrictions[0] = 0x01;
    LoadFullFunctionRecord(record);
    // 0x02 sets bit 1, so row 1 is checked and the stray marks on rows 0 and 5 are cleared.
    QCOMPARE(form.CheckListBox1->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(form.CheckListBox1->item(1)->checkState(), Qt::Checked);
    QCOMPARE(form.CheckListBox1->item(5)->checkState(), Qt::Unchecked);
    QCOMPARE(form.CheckListBox3->item(0)->checkState(), Qt::Checked);
    QCOMPARE(form.CheckListBox3->item(2)->checkState(), Qt::Unchecked);
}

// Custom full names are stored in the record, but the selection lists keep their fixed "Zone n"
// and "Source n" texts.
void EditorsTest::customNamesDoNotRenameTheLists()
{
    TEditorFixture fixture;
    TForm1& form = fixture.Form();
    TConfigRecord record{};
    // The 13-byte copies fill the whole name field, padding included.
    std::memcpy(record.ZoneFullName[0], "Kitchen      ", 13);
    std::memcpy(record.SourceFullName[0], "Cable TV     ", 13);
    LoadFullFunctionRecord(record);
    QCOMPARE(form.ListBox1->item(0)->text(), QStringLiteral("Zone 1"));
    QCOMPARE(form.CheckListBox3->item(0)->text(), QStringLiteral("Source 1"));
}

QTEST_MAIN(EditorsTest)
#include "EditorsTest.moc"
