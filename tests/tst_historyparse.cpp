// Timer-table, sensor-monitor, event-history and sensor-history replies: the
// parsers as tables over bytes, and what the controller stores and emits for them.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "historyparse.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "signalrecorder.h"
#include "testlog.h"

using namespace historyparse;

namespace {

using A = OrvaneTestAccess;

// The packed example entry: 08:15:30 24.03.23, code 52, payload word 0x2000.
const QByteArray kEntry = QByteArray::fromHex("d760ef4134000020");

// head, records joined by the separator, a closing separator, the terminator.
QByteArray framed(QByteArray head, const QByteArray &separator, const QList<QByteArray> &records, bool closed)
{
    // An empty list adds nothing here, as first() must not be called on a list without elements.
    // The first record goes in without a separator because the callers' head already ends with the
    // record's lead letter, as in "$hy$H".
    head += records.isEmpty() ? QByteArray() : records.first();
    // Starts at 1 because the separator belongs between two records. For two records a and b and
    // closed set, packedReply gives "$hy$H" a ";H" b ";H$End$".
    for (int i = 1; i < records.size(); ++i)
        head += separator + records.at(i);
    // A reply left open ends its last record directly at "$End$". The tests use that to show that
    // the parsers drop such a record.
    if (closed)
        head += separator;
    return head + "$End$";
}

// Builds an event page in the packed form. An empty list with closed set still gives
// "$hy$H;H$End$", so a reply with no lead letter at all has to be written out by hand, as the "no
// H" row does.
QByteArray packedReply(const QList<QByteArray> &entries, bool closed = true)
{
    return framed("$hy$H", ";H", entries, closed);
}

// Same framing as packedReply with S as the lead letter. The records are passed without that
// letter, and splitSensorHistory is expected to hand them back in the same form.
QByteArray sensorReply(const QList<QByteArray> &records, bool closed = true)
{
    return framed("$SeHi$S", ";S", records, closed);
}

// 144 lines "key|word\r" in the order given.
QByteArray timerReply(const QList<QPair<QByteArray, QByteArray>> &lines)
{
    // The keys are written as given and not checked, so a test can send them in any order.
    // timerTablePositionStoresKeyEmits relies on that to tell a line's position from its key.
    QByteArray r = "$GetTimerTable$";
    for (const auto &l : lines)
        r += l.first + '|' + l.second + '\r';
    return r + "$End$";
}

// Gives lines whose key equals their position, from 0 to 8f in hex: 9 outputs with 16 entries
// each. Entry e of output o therefore stands at index o * 16 + e, and a test only replaces the
// word it is interested in.
QList<QPair<QByteArray, QByteArray>> emptyTimerLines()
{
    QList<QPair<QByteArray, QByteArray>> lines;
    for (int i = 0; i < 144; ++i)
        lines << qMakePair(QByteArray::number(i, 16), QByteArray("0"));
    return lines;
}

} // namespace

// Tests on two levels. Some call the functions of historyparse directly with bytes and compare the
// result; others hand a complete reply to an Orvane object through A and check its records, status
// lists and signals. No socket takes part, and the signals are counted right after the call, so
// the handlers have to emit them before they return. Qt Test runs a slot once for each row of the
// slot with the same name plus "_data".
class TestHistoryParse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Qt Test calls this after each test function and after each data row, so settings stored by
    // one Orvane object do not reach the next one.
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    // timer table
    void timerEntry_data();
    void timerEntry();
    void timerTablePositionStoresKeyEmits();
    void timerTableShortOrBadLinesKeepOldEntries();

    // sensor monitor
    void sensorMonitorLog_data();
    void sensorMonitorLog();
    void sensorMonitorReadsAtMost180Lines();
    void sensorMonitorRefreshesOnlyTheShownDevice();

    // event history
    void packedEntryDecodes();
    void packedEntriesNeedAClosingSeparator_data();
    void packedEntriesNeedAClosingSeparator();
    void packedSeparatorBytesInsideAnEntry_data();
    void packedSeparatorBytesInsideAnEntry();
    void packedPageIsCutAt100Rows();
    void packedHoursOutOfOrderAreLogged();
    void markerText_data();
    void markerText();
    void historyFormatFollowsFirmware_data();
    void historyFormatFollowsFirmware();
    void historyOverviewRows();

    // sensor history
    void sensorRecordDecodes_data();
    void sensorRecordDecodes();
    void sensorRecordsSplit_data();
    void sensorRecordsSplit();
    void sensorRows_data();
    void sensorRows();
    void chartPoints_data();
    void chartPoints();
    void chartAxes_data();
    void chartAxes();
    void plotPointValues_data();
    void plotPointValues();
    void chartNames_data();
    void chartNames();
    void sensorReplyStoresAndEmitsInOrder();
    void sensorReplyWithoutRecords();
    void sensorReplyForAnUnknownDeviceDrawsNothing();
    void storedHistoryReplaysOnlyForItsDeviceAndSlot();
    void spanChange();
};

// ---------------------------------------------------------------------------
// Timer table

void TestHistoryParse::timerEntry_data()
{
    // Expected are both the stored QTime values and the five texts of the signal, since they part
    // ways for values outside a day. The words fit this layout: minute in bits 0 to 7, hour in
    // bits 8 to 13, duration in seconds from bit 14 up.
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("duration");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("zero") << QByteArray("0") << QTime(0, 0) << QTime(0, 0)
                          << QStringList{ "00", "00", "00", "00", "00" };
    // 0x0F is minute 15. The next byte, 0xC8, has 8 in its low six bits, the hour. The word
    // shifted right by 14 is 15, the duration in seconds.
    QTest::newRow("08:15 for 15 s") << QByteArray("0003C80F") << QTime(8, 15) << QTime(0, 0, 15)
                                    << QStringList{ "08", "15", "00", "00", "15" };
    // 0x05460000 shifted right by 14 is 0x1518, or 5400 seconds, which is 1 h 30 min.
    QTest::newRow("5400 s") << QByteArray("05460000") << QTime(0, 0) << QTime(1, 30)
                            << QStringList{ "00", "00", "01", "30", "00" };
    // 0x57E40000 shifted right by 14 is 90000 seconds, or 25 hours. A QTime ends at 23:59:59, so
    // the record gets an invalid time while the texts still say 25:00:00.
    QTest::newRow("90000 s") << QByteArray("57E40000") << QTime(0, 0) << QTime()
                             << QStringList{ "00", "00", "25", "00", "00" };
    // Hour 63 and minute 255 make no valid QTime. The duration is read as a signed number: -1
    // divided into hours and minutes gives 0 and 0, and the remainder -1 shows up as the seconds
    // text.
    QTest::newRow("all ones") << QByteArray("FFFFFFFF") << QTime() << QTime()
                              << QStringList{ "63", "255", "00", "00", "-1" };
}

void TestHistoryParse::timerEntry()
{
    QFETCH(QByteArray, word);
    QFETCH(QTime, start);
    QFETCH(QTime, duration);
    QFETCH(QStringList, texts);

    Orvane o;
    // The shown output decides which lines are emitted: with output 1 these are the keys 0x10 to
    // 0x1f.
    A::screen(o).sensorSlot = 1;
    auto lines = emptyTimerLines();
    // Index 0x12 is 18, which is 1 * 16 + 2.
    lines[0x12].second = word;   // output 1, entry 2
    QSignalSpy entries(&o, &Orvane::emitTimerTableEintrag);
    QSignalSpy done(&o, &Orvane::timerTableReceived);
    A::timerTable(o, timerReply(lines));

    QCOMPARE(done.size(), 1);
    // Only the 16 entries of the shown output are signalled, although the reply carries lines for
    // 9 outputs.
    QCOMPARE(entries.size(), 16);
    // The lines come in key order here, so the third signal is the one for entry 2.
    const QVariantList e = entries.at(2);
    QCOMPARE(e.at(0).toInt(), 2);
    QCOMPARE((QStringList{ e.at(1).toString(), e.at(2).toString(), e.at(3).toString(), e.at(4).toString(),
                           e.at(5).toString() }),
             texts);
    // The record keeps the value under output and entry, here [1][2]. An hour or duration that
    // QTime cannot hold is stored as an invalid time and does not keep the old one.
    const DeviceStruct &d = ts::record(o, 0);
    QCOMPARE(d.timerTableStartzeit[1][2], start);
    QCOMPARE(d.timerTableDauer[1][2], duration);
}

// The record and the screen use different things to place a line: the record takes the line's
// position in the reply, the signal takes its key. With keys in reverse order the two disagree for
// each line, so a mix-up of position and key shows at once.
void TestHistoryParse::timerTablePositionStoresKeyEmits()
{
    Orvane o;
    A::screen(o).sensorSlot = 0;
    // Lines in reverse key order: position i carries key 143 - i.
    QList<QPair<QByteArray, QByteArray>> lines;
    // Position 0 gets key 143 (8f) and position 143 gets key 0.
    for (int i = 0; i < 144; ++i)
        lines << qMakePair(QByteArray::number(143 - i, 16), QByteArray("0"));
    // The word 0x010A is hour 1 and minute 10. By its key the line would be entry 15 of output 8,
    // but it is expected at [0][0], the place of position 0.
    lines[0].second = "0000010A";     // key 143 (output 8): 01:10
    lines[143].second = "00000217";   // key 0 (output 0): 02:23
    // Set beforehand so that the last check can see the reply reset it to 0.
    ts::pinStatus(o)[0] = 1;
    QSignalSpy entries(&o, &Orvane::emitTimerTableEintrag);
    A::timerTable(o, timerReply(lines));

    const DeviceStruct &d = ts::record(o, 0);
    QCOMPARE(d.timerTableStartzeit[0][0], QTime(1, 10));
    // Position 143 is output 143 / 16 = 8 and entry 143 % 16 = 15.
    QCOMPARE(d.timerTableStartzeit[8][15], QTime(2, 23));
    // Output 0 is shown: the lines keyed 0..15 (the last sixteen) go to the screen,
    // in the order they arrived, as the entries their keys name.
    QCOMPARE(entries.size(), 16);
    // Key 15 comes first, at position 128, and key 0 last, at position 143, so the entry numbers
    // run down from 15 to 0.
    QCOMPARE(entries.first().at(0).toInt(), 15);
    QCOMPARE(entries.last().at(0).toInt(), 0);
    QCOMPARE(entries.last().at(1).toString(), QStringLiteral("02"));
    QCOMPARE(entries.last().at(2).toString(), QStringLiteral("23"));
    QCOMPARE(ts::pinStatus(o).at(0), 0);
}

// A reply with fewer lines than the table changes only the entries it has a readable line for, and
// the end signal comes in each of the three cases. The start times 06:00 to 06:15 make an entry
// that was left alone easy to recognise.
void TestHistoryParse::timerTableShortOrBadLinesKeepOldEntries()
{
    Orvane o;
    DeviceStruct &d = ts::record(o, 0);
    for (int e = 0; e < 16; ++e)
        d.timerTableStartzeit[0][e] = QTime(6, e);

    // Three lines, the second no number; a key outside the table for a shown
    // output that no key could name.
    {
        // The line with "zz" is neither stored nor emitted but still takes up its position: the
        // line after it lands in entry 2 and not in entry 1. Entry 3 has no line and keeps 06:03.
        A::screen(o).sensorSlot = 0;
        QSignalSpy entries(&o, &Orvane::emitTimerTableEintrag);
        QSignalSpy done(&o, &Orvane::timerTableReceived);
        A::timerTable(o, "$GetTimerTable$0|0000070A\r1|zz\r2|0000080B\r$End$");
        QCOMPARE(done.size(), 1);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).at(0).toInt(), 0);
        QCOMPARE(entries.at(1).at(0).toInt(), 2);
        const DeviceStruct &after = ts::record(o, 0);
        QCOMPARE(after.timerTableStartzeit[0][0], QTime(7, 10));
        QCOMPARE(after.timerTableStartzeit[0][1], QTime(6, 1));
        QCOMPARE(after.timerTableStartzeit[0][2], QTime(8, 11));
        QCOMPARE(after.timerTableStartzeit[0][3], QTime(6, 3));
    }
    {
        // The key "-10" read as hex is -16, and -16 / 16 is -1, the same as the output number set
        // here. Comparing only the quotient would emit an entry for it, so the key's range has to
        // be checked as well. The record is filled all the same, because it goes by position 0:
        // the word 0x090C gives 09:12.
        A::screen(o).sensorSlot = -1;
        QSignalSpy entries(&o, &Orvane::emitTimerTableEintrag);
        QSignalSpy done(&o, &Orvane::timerTableReceived);
        A::timerTable(o, "$GetTimerTable$-10|0000090C\r$End$");
        QCOMPARE(entries.size(), 0);
        QCOMPARE(done.size(), 1);
        QCOMPARE(ts::record(o, 0).timerTableStartzeit[0][0], QTime(9, 12));
    }
    {
        QSignalSpy done(&o, &Orvane::timerTableReceived);
        // A reply without lines still ends with timerTableReceived, so whoever waits for that
        // signal is not left hanging, and the stored times stay.
        A::timerTable(o, "$GetTimerTable$$End$");
        QCOMPARE(done.size(), 1);
        QCOMPARE(ts::record(o, 0).timerTableStartzeit[0][5], QTime(6, 5));
    }
}

// ---------------------------------------------------------------------------
// Sensor monitor

void TestHistoryParse::sensorMonitorLog_data()
{
    // The keys and the type ids are hex numbers, the values are decimal. Key 15 is therefore 21,
    // and "1|180" means firmware 180.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("token only") << QByteArray("$Finsentinel$$End$") << QStringList();
    QTest::newRow("serial 0 is not shown") << QByteArray("$Finsentinel$0|0\r$End$") << QStringList();
    QTest::newRow("serial and firmware") << QByteArray("$Finsentinel$0|1234\r1|180\r$End$")
                                         << QStringList{ "Seriennummer: 1234", "Firmware: 180" };
    // Keys 15 and 1A give the type ids of sensors 1 and 6. An id with a known type adds a second
    // line with its text; an id without one, like 7 in the next row, gives only the sensor line.
    QTest::newRow("type id of sensor 1 (key 0x15, id 0x15)")
        << QByteArray("$Finsentinel$15|15\r$End$") << QStringList{ "Sensor ID 1", "Sauerstoff Sensor" };
    QTest::newRow("type without a text") << QByteArray("$Finsentinel$1A|7\r$End$") << QStringList{ "Sensor ID 6" };
    // The keys for values fit blocks of six, one key per sensor: from 3 for value 1, from 9 for
    // value 2 and from F for value 3. Key 14 is F + 5, so it belongs to sensor 6. A value that is
    // no number, here "x", is shown as 0. Key A7 carries a name, which is taken as text.
    QTest::newRow("values and name")
        << QByteArray("$Finsentinel$3|250\r9|-4\r14|x\rA7|Teich\r$End$")
        << QStringList{ "Sensor 1 Wert 1: 250", "Sensor 1 Wert 2: -4", "Sensor 6 Wert 3: 0", "Sensorname 1 Teich" };
    // Key 2 keeps its value as text. Key 1B and a negative key add no line to the log.
    QTest::newRow("timestamp, ignored keys") << QByteArray("$Finsentinel$2|12:00:01\r1B|5\r-1|3\r$End$")
                                             << QStringList{ "Timestamp 12:00:01" };
}

void TestHistoryParse::sensorMonitorLog()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, log);
    QCOMPARE(historyparse::sensorMonitorLog(reply), log);
}

// The limit counts lines from the start of the reply: the values run from 0 to 199, and the last
// one logged is 179, the 180th line. What follows is dropped without an error.
void TestHistoryParse::sensorMonitorReadsAtMost180Lines()
{
    QByteArray reply = "$Finsentinel$";
    for (int i = 0; i < 200; ++i)
        reply += "1|" + QByteArray::number(i) + '\r';
    const QStringList log = historyparse::sensorMonitorLog(reply + "$End$");
    QCOMPARE(log.size(), 180);
    QCOMPARE(log.last(), QStringLiteral("Firmware: 179"));
}

// The same reply has two outcomes. While the devices are read in a cycle it is answered with
// okReceived, and with one device opened it refreshes the list instead. In the second call
// okReceived stays at 1, so a reply takes one way or the other.
void TestHistoryParse::sensorMonitorRefreshesOnlyTheShownDevice()
{
    Orvane o;
    ts::devices(o) = { DeviceConnEntry{ "10.0.0.5", "30000", "Teich", "", "1234", 1, false } };
    // A 1 that must survive: timer-table and history replies reset this status to 0, the monitor
    // reply does not.
    ts::pinStatus(o)[0] = 1;
    const QByteArray reply = "$Finsentinel$0|1234\r$End$";

    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy refresh(&o, &Orvane::refreshHistoryList);
    A::monitor(o, reply);   // cycle mode
    QCOMPARE(ok.size(), 1);
    QCOMPARE(refresh.size(), 0);

    // Both fields are needed for single-device mode: the cycle is stopped and device 0 is the
    // selected one.
    A::screen(o).stopReadAll = true;
    A::screen(o).selected = 0;
    A::monitor(o, reply);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(ts::pinStatus(o).at(0), 1);   // the reply changes no device data
    // The reply names serial number 1234, but the record keeps 0, as the monitor text is only for
    // display.
    QCOMPARE(ts::record(o, 0).sno, 0);
}

// ---------------------------------------------------------------------------
// Event history

void TestHistoryParse::packedEntryDecodes()
{
    // The eight bytes are little-endian: a 32-bit time, a 16-bit code and a 16-bit payload. The
    // time 0x41EF60D7 holds, from the top bit down, hour 8 (5 bits), minute 15 (6), second 30 (6),
    // day 24 (5), month 3 (4) and year 23 (6).
    const QList<PackedEvent> entries = parsePackedHistory(packedReply({ kEntry }));
    QCOMPARE(entries.size(), 1);
    const PackedEvent &e = entries.first();
    QCOMPARE(e.code, qint16(52));
    QCOMPARE(e.payload, qint16(0x2000));
    QCOMPARE(packedTimeText(e.time), QStringLiteral("08:15:30\n24.03.23"));
    // No range checks: a month of 13 shows as it comes.
    QCOMPARE(packedTimeText(unpackTime(0x41EF6357)), QStringLiteral("08:15:30\n24.13.23"));
}

// An entry counts only when a ";H" follows it. With two entries and no closing separator, the
// first is closed by the separator in front of the second, so one row remains.
void TestHistoryParse::packedEntriesNeedAClosingSeparator_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("rows");
    QTest::newRow("closed") << packedReply({ kEntry }) << 1;
    QTest::newRow("not closed") << packedReply({ kEntry }, false) << 0;
    QTest::newRow("two, last not closed") << packedReply({ kEntry, kEntry }, false) << 1;
    QTest::newRow("no H") << QByteArray("$hy$$End$") << 0;
    // Five of the eight bytes, then a proper separator: the separator alone does not make an
    // entry, its length has to be right too.
    QTest::newRow("entry cut short") << QByteArray("$hy$H") + kEntry.left(5) + ";H$End$" << 0;
}

void TestHistoryParse::packedEntriesNeedAClosingSeparator()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, rows);
    QCOMPARE(parsePackedHistory(reply).size(), rows);
}

// The fields are binary, so the separator's two bytes can turn up inside them. A plain split at
// ";H" would break such an entry into pieces that are too short, or move the start of the next
// one.
void TestHistoryParse::packedSeparatorBytesInsideAnEntry_data()
{
    // Entry bytes that read ";H" (3b 48) must neither cut the entry nor shift the next.
    QTest::addColumn<QByteArray>("odd");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("payload");
    // Byte 3 is the last of the time and byte 4 the first of the code, so the pair spans two
    // fields. The code reads 48 00, which is 0x48.
    QTest::newRow("offsets 3-4") << QByteArray::fromHex("d760ef3b48000020") << 0x48 << 0x2000;
    // The pair stands at the start of the time and fills the code. Little-endian, 3b 48 gives the
    // code 0x483b.
    QTest::newRow("offsets 0-1 and 4-5") << QByteArray::fromHex("3b4800003b480000") << 0x483b << 0;
    QTest::newRow("offsets 6-7") << QByteArray::fromHex("d760ef4134003b48") << 52 << 0x483b;
}

void TestHistoryParse::packedSeparatorBytesInsideAnEntry()
{
    QFETCH(QByteArray, odd);
    QFETCH(int, code);
    QFETCH(int, payload);
    // The odd entry is tried as the first and as the second of three, so there is an entry behind
    // it in both cases. That neighbour must decode to the usual code and time, which fails if the
    // odd entry was cut too early or too late.
    for (int position = 0; position < 2; ++position) {
        QList<QByteArray> page{ kEntry, kEntry, kEntry };
        page[position] = odd;
        const QList<PackedEvent> entries = parsePackedHistory(packedReply(page));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(position).code, qint16(code));
        QCOMPARE(entries.at(position).payload, qint16(payload));
        QCOMPARE(entries.at(position + 1).code, qint16(52));
        QCOMPARE(packedTimeText(entries.at(position + 1).time), QStringLiteral("08:15:30\n24.03.23"));
    }
}

// The parser stops at 100 entries, and the controller's rows then run from 0 to 99. Entries beyond
// that are left out without failing the page.
void TestHistoryParse::packedPageIsCutAt100Rows()
{
    QList<QByteArray> page;
    for (int i = 0; i < 120; ++i)
        page << kEntry;
    QCOMPARE(parsePackedHistory(packedReply(page)).size(), 100);

    Orvane o;
    // The packed format is read only from firmware 45 on. With a lower number in the record the
    // controller would look for marker text and emit no rows.
    ts::record(o, 0).fw = 180;
    QSignalSpy rows(&o, &Orvane::addEventToHistoryList);
    A::history(o, packedReply(page));
    QCOMPARE(rows.size(), 100);
    QCOMPARE(rows.last().at(1).toInt(), 99);
}

// The check of the order only writes to the log: the five entries come back unchanged, in the
// order in which they were sent.
void TestHistoryParse::packedHoursOutOfOrderAreLogged()
{
    // Newest first. The top byte holds the hour in bits 3-7 (and a minute bit).
    auto atHour = [](int hour) {
        QByteArray e = kEntry;
        // The top five bits of this byte are the hour. The low three bits are the upper bits of
        // the minute, and setting them to 1 keeps the minute at 15, as in kEntry, where 0x41 is (8
        // << 3) | 1.
        e[3] = char((hour << 3) | 1);
        return e;
    };
    QStringList log;
    // 10, 9: fine; 12 after 9: up; 0 after 12: more than two down; 23 after 0: midnight.
    const QList<PackedEvent> entries =
        parsePackedHistory(packedReply({ atHour(10), atHour(9), atHour(12), atHour(0), atHour(23) }), &log);
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.at(2).time.hour, 12);
    // The two lines are for 12 after 9 and for 0 after 12. The step from 0 to 23 also goes up, but
    // it is how a newest-first list crosses midnight.
    QCOMPARE(log.size(), 2);
}

// Marker text holds the code after ";C", the time after ";T" and the payload after ";P", and ";H"
// closes the entry. Hour and minute come without leading zeros and are padded to two digits, so
// 12:5 becomes 12:05.
void TestHistoryParse::markerText_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<int>>("payloads");
    const QByteArray one = ";C52;T8:15;P8192;H";
    QTest::newRow("one") << QByteArray("$hy$") + one + "$End$" << QStringList{ "08:15" } << QList<int>{ 52 }
                         << QList<int>{ 8192 };
    QTest::newRow("three") << QByteArray("$hy$") + one + ";C2;T12:5;P0;H;C104;T23:59;P5;H$End$"
                           << QStringList{ "08:15", "12:05", "23:59" } << QList<int>{ 52, 2, 104 }
                           << QList<int>{ 8192, 0, 5 };
    // A field that is no number, or one too large for an int such as 99999999999, is read as 0 and
    // the entry stays.
    QTest::newRow("no number") << QByteArray("$hy$;Cx;T7:00;P99999999999;H$End$") << QStringList{ "07:00" }
                               << QList<int>{ 0 } << QList<int>{ 0 };
    // The first entry has a code but neither time nor payload. It is left out, and reading goes on
    // with the next entry.
    QTest::newRow("entry without markers skipped")
        << QByteArray("$hy$;C9;H") + one + "$End$" << QStringList{ "08:15" } << QList<int>{ 52 }
        << QList<int>{ 8192 };
    // As in the packed format, an entry without its closing marker gives no row.
    QTest::newRow("no closing marker") << QByteArray("$hy$;C52;T8:15;P8192$End$") << QStringList()
                                       << QList<int>() << QList<int>();
}

void TestHistoryParse::markerText()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, times);
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, payloads);
    const QList<MarkerEvent> entries = parseMarkerHistory(reply);
    QStringList gotTimes;
    QList<int> gotCodes, gotPayloads;
    for (const MarkerEvent &e : entries) {
        gotTimes << e.timeText;
        gotCodes << e.code;
        gotPayloads << e.payload;
    }
    QCOMPARE(gotTimes, times);
    QCOMPARE(gotCodes, codes);
    QCOMPARE(gotPayloads, payloads);

    // Sixty entries without "$End$": the parser does not need the terminator, and it stops at 50,
    // half the limit of the packed format.
    QByteArray many = "$hy$";
    for (int i = 0; i < 60; ++i)
        many += ";C52;T8:15;P8192;H";
    QCOMPARE(parseMarkerHistory(many).size(), 50);
}

// The device's firmware alone chooses the parser, with the change at 45. Nothing is guessed from
// the bytes: a reply in the other format gives no rows. The same event also reads "Ausgang 3" in
// one format and "Steckplatz 3" in the other.
void TestHistoryParse::historyFormatFollowsFirmware_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("text");
    const QByteArray packed = packedReply({ kEntry });
    const QByteArray marker = "$hy$;C52;T8:15;P8192;H$End$";
    QTest::newRow("fw 45 packed") << 45 << packed << "08:15:30\n24.03.23" << "Ausgang 3 Fütterung";
    QTest::newRow("fw 180 packed") << 180 << packed << "08:15:30\n24.03.23" << "Ausgang 3 Fütterung";
    QTest::newRow("fw 44 marker") << 44 << marker << "08:15" << "Steckplatz 3 Fütterung";
    QTest::newRow("fw 0 (never read) marker") << 0 << marker << "08:15" << "Steckplatz 3 Fütterung";
    QTest::newRow("fw 44 ignores packed bytes") << 44 << packed << QString() << QString();
    QTest::newRow("fw 45 ignores marker text") << 45 << marker << QString() << QString();
}

void TestHistoryParse::historyFormatFollowsFirmware()
{
    QFETCH(int, fw);
    QFETCH(QByteArray, reply);
    QFETCH(QString, time);
    QFETCH(QString, text);

    Orvane o;
    A::appSettings(o).language = 0;
    // The reply belongs to the device at the cursor, so firmware, names and status are set up for
    // index 3 and checked there.
    A::scheduler(o).setCursor(3);
    DeviceStruct &d = ts::record(o, 3);
    d.fw = fw;
    // Eight blanks count as no name, so the packed row falls back to the output's number. Index 2
    // is output 3, the one the payload 0x2000 refers to.
    d.aktorName[2] = QStringLiteral("        ");
    // Starts at 1 so that the reset to 0 can be seen below.
    ts::pinStatus(o)[3] = 1;

    QSignalSpy rows(&o, &Orvane::addEventToHistoryList);
    A::history(o, reply);
    if (time.isEmpty()) {
        QCOMPARE(rows.size(), 0);
    } else {
        QCOMPARE(rows.size(), 1);
        const QVariantMap row = rows.first().at(0).toMap();
        QCOMPARE(row.value(QStringLiteral("Uhrzeit")).toString(), time);
        QCOMPARE(row.value(QStringLiteral("Eintrag")).toString(), text);
        QCOMPARE(rows.first().at(1).toInt(), 0);
    }
    // These three hold for each row, also for those whose reply gave no events: an answer in the
    // wrong format still shows that the device was reached.
    QCOMPARE(ts::record(o, 3).reachCount, 3);
    QCOMPARE(ts::wlanStatus(o).at(3), 1);
    QCOMPARE(ts::pinStatus(o).at(3), 0);

    // A cursor outside the records reads with an empty record (marker text).
    A::scheduler(o).setCursor(500);
    A::history(o, "$hy$;C52;T8:15;P8192;H$End$");
}

// The overview is looked up by device name, and an unknown name emits nothing. A known device gets
// ten rows even when no events are stored for it; time and text are then empty strings.
void TestHistoryParse::historyOverviewRows()
{
    Orvane o;
    ts::devices(o) = { DeviceConnEntry{ "10.0.0.5", "30000", "Teich", "", "1", 1, false },
                    DeviceConnEntry{ "10.0.0.6", "30000", "Koi", "", "1", 1, false } };
    QCOMPARE(ts::indexOf(o, QStringLiteral("Koi")), 1);

    QSignalSpy rows(&o, &Orvane::addEventToHistoryList);
    o.updateHistoryOverview(QStringLiteral("Karpfen"));
    QCOMPARE(rows.size(), 0);
    o.updateHistoryOverview(QStringLiteral("Koi"));
    QCOMPARE(rows.size(), 10);
    for (int e = 0; e < 10; ++e) {
        QCOMPARE(rows.at(e).at(1).toInt(), e);
        const QVariantMap row = rows.at(e).at(0).toMap();
        QCOMPARE(row.value(QStringLiteral("Uhrzeit")).toString(), QString());
        QCOMPARE(row.value(QStringLiteral("Eintrag")).toString(), QString());
    }
}

// ---------------------------------------------------------------------------
// Sensor history

void TestHistoryParse::sensorRecordDecodes_data()
{
    // A record has ten bytes, little-endian: the time packed as in the event history, value 1 in
    // bytes 4 and 5, value T in bytes 8 and 9. The rows do not look at bytes 6 and 7.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("unsignedValue1");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<float>("value1");
    QTest::addColumn<float>("valueT");
    // The year stays in its two-digit form: QDate(24, 5, 17) is the year 24 and not 2024. Dates to
    // compare with it have to be built the same way.
    const QDateTime may17{ QDate(24, 5, 17), QTime(13, 45, 30) };
    // 66 08 is 0x0866, or 2150. f6 ff is 0xfff6, which is -10 because value T is signed.
    QTest::newRow("example") << QByteArray::fromHex("5845af6d66080000f6ff") << false << true << may17
                             << 2150.0f << -10.0f;
    // The same two bytes give -1 or 65535, depending only on the flag passed in. The record itself
    // does not say which reading is meant.
    QTest::newRow("value 1 0xffff signed") << QByteArray::fromHex("5845af6dffff00000000") << false << true
                                           << may17 << -1.0f << 0.0f;
    QTest::newRow("value 1 0xffff unsigned") << QByteArray::fromHex("5845af6dffff00000000") << true << true
                                             << may17 << 65535.0f << 0.0f;
    // The month bits are 0 while day 17 and year 24 are in range, so the month alone causes the
    // refusal. The next row does the same with year 17.
    QTest::newRow("month 0") << QByteArray::fromHex("1844af6d000000000000") << false << false << QDateTime()
                             << 0.0f << 0.0f;
    QTest::newRow("year 17") << QByteArray::fromHex("5145af6d000000000000") << false << false << QDateTime()
                             << 0.0f << 0.0f;
    // Beyond the calendar: day 0 (bits 10-14 cleared), hour 24 (top bits 11000).
    QTest::newRow("day 0") << QByteArray::fromHex("5801af6d000000000000") << false << false << QDateTime()
                           << 0.0f << 0.0f;
    QTest::newRow("hour 24") << QByteArray::fromHex("5845afc5000000000000") << false << false << QDateTime()
                             << 0.0f << 0.0f;
    QTest::newRow("too short") << QByteArray::fromHex("5845af") << false << false << QDateTime() << 0.0f << 0.0f;
}

void TestHistoryParse::sensorRecordDecodes()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, unsignedValue1);
    QFETCH(bool, accepted);
    QFETCH(QDateTime, when);
    QFETCH(float, value1);
    QFETCH(float, valueT);
    const SensorRecord r = decodeSensorRecord(record, unsignedValue1);
    QCOMPARE(r.accepted, accepted);
    // For a refused record only the flag is defined by this test; the other columns of those rows
    // are placeholders.
    if (!accepted)
        return;
    QCOMPARE(sensorRecordDateTime(r.time), when);
    QCOMPARE(r.value1, value1);
    QCOMPARE(r.valueT, valueT);
}

// The split returns the records without their lead letter. As with events, a record counts only
// when a separator follows it, and binary values may contain the separator's bytes.
void TestHistoryParse::sensorRecordsSplit_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<QByteArray>>("records");
    const QByteArray a = QByteArray::fromHex("5845af6d660800000000");
    const QByteArray b = QByteArray::fromHex("58450f6d340800000000");
    // Record bytes that read ";S" (3b 53) in the record's value fields.
    const QByteArray sepInValue1 = QByteArray::fromHex("5845af6d3b5300000000");
    // The hard case: the last two bytes of the record read ";S" and the real separator comes right
    // after them. Taking the first match would cut the record to 8 of its 10 bytes.
    const QByteArray sepAtEnd = QByteArray::fromHex("5845af6d000000003b53");
    QTest::newRow("closed") << sensorReply({ a, b }) << QList<QByteArray>{ a, b };
    QTest::newRow("last not closed") << sensorReply({ a, b }, false) << QList<QByteArray>{ a };
    QTest::newRow("empty") << QByteArray("$SeHi$$End$") << QList<QByteArray>();
    QTest::newRow("separator in first record, value 1") << sensorReply({ sepInValue1, b })
                                                        << QList<QByteArray>{ sepInValue1, b };
    QTest::newRow("separator in first record, value T") << sensorReply({ sepAtEnd, b })
                                                        << QList<QByteArray>{ sepAtEnd, b };
    QTest::newRow("separator in a later record") << sensorReply({ a, sepAtEnd, b })
                                                 << QList<QByteArray>{ a, sepAtEnd, b };
}

void TestHistoryParse::sensorRecordsSplit()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<QByteArray>, records);
    QCOMPARE(splitSensorHistory(reply), records);

    // 120 records are cut to 100, the same limit as for a packed event page.
    QList<QByteArray> many;
    for (int i = 0; i < 120; ++i)
        many << QByteArray::fromHex("5845af6d660800000000");
    QCOMPARE(splitSensorHistory(sensorReply(many)).size(), 100);
}

// The function number picks unit and scale, and for some functions the sensor ID or the
// peripherals refine them. The texts are compared exactly, so a single blank and an empty string
// are different results. The scaled values are checked apart from the texts because they keep more
// digits: 2234 gives "22.3 °C" but 22.34.
void TestHistoryParse::sensorRows_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("sensorID");
    QTest::addColumn<uint>("peripherals");
    QTest::addColumn<QList<float>>("raw");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<float>>("scaled");
    QTest::newRow("temperature") << 9 << 41 << 0u << QList<float>{ 2234, 0, 0 }
                                 << QStringList{ "22.3 °C", " ", " " } << QList<float>{ 22.34f, 0, 0 };
    // ID 42 has two temperatures. The second arrives as value T and is expected in value 2 as
    // well: 1850 gives 18.5 in both.
    QTest::newRow("two temperatures") << 9 << 42 << 0u << QList<float>{ 2250, 0, 1850 }
                                      << QStringList{ "22.5 °C", "18.5 °C", " " }
                                      << QList<float>{ 22.5f, 18.5f, 18.5f };
    QTest::newRow("level") << 3 << 3 << 0u << QList<float>{ 1234, 7, 9 } << QStringList{ "123.4 cm", " ", " " }
                           << QList<float>{ 123.4f, 7, 9 };
    // The ID decides the scale of value 1: 56 and 59 divide by 10, with different units, and 57
    // divides by 100. 12345 becomes 1234.5 for ID 56, and 12500 becomes 12.50 for ID 57.
    QTest::newRow("conductivity 56") << 5 << 56 << 0u << QList<float>{ 12345, 3500, 2150 }
                                     << QStringList{ "1234.5 uS/cm", "35 PSU", "21.5 °C" }
                                     << QList<float>{ 1234.5f, 35, 21.5f };
    QTest::newRow("conductivity 59") << 5 << 59 << 0u << QList<float>{ 125, 3550, 2150 }
                                     << QStringList{ "12.5 mS/cm", "35.5 PSU", "21.5 °C" }
                                     << QList<float>{ 12.5f, 35.5f, 21.5f };
    QTest::newRow("conductivity other") << 5 << 57 << 0u << QList<float>{ 12500, 3500, 2150 }
                                        << QStringList{ "12.50 mS/cm", "35.00 PSU", "21.5 °C" }
                                        << QList<float>{ 12.5f, 35, 21.5f };
    QTest::newRow("pressure") << 6 << 5 << 0u << QList<float>{ 1500, 1, 2 } << QStringList{ "1500 mbar", " ", " " }
                              << QList<float>{ 1500, 1, 2 };
    // With a raw value T of 0 there is no CO2 reading, so value 2 becomes 0 and the 3 sent for it
    // is ignored. In the next row 1250 gives 12.5 in value 2 and in value T.
    QTest::newRow("pH without CO2") << 7 << 21 << 0u << QList<float>{ 7250, 3, 0 } << QStringList{ "7.25", "", " " }
                                    << QList<float>{ 7.25f, 0, 0 };
    QTest::newRow("pH with CO2") << 7 << 21 << 0u << QList<float>{ 7250, 3, 1250 }
                                 << QStringList{ "7.25", "12.5 [mg/l]", "" } << QList<float>{ 7.25f, 12.5f, 12.5f };
    QTest::newRow("redox with rH") << 8 << 31 << 0x40u << QList<float>{ 2505, 0, 150 }
                                   << QStringList{ "250.5 mV", "1.5 rH[]", " " } << QList<float>{ 250.5f, 1.5f, 1.5f };
    // Without bit 0x40 the rH text is blank, but the scaled values still hold 1.5. Code that wants
    // to know whether rH is available must not judge by the number.
    QTest::newRow("redox without pH sensor") << 8 << 31 << 0u << QList<float>{ 2505, 0, 150 }
                                             << QStringList{ "250.5 mV", " ", " " }
                                             << QList<float>{ 250.5f, 1.5f, 1.5f };
    QTest::newRow("oxygen") << 10 << 12 << 0u << QList<float>{ 987, 8750, 2150 }
                            << QStringList{ "98.7 %a.s.", "8.75 mg/l", "21.5 °C" }
                            << QList<float>{ 98.7f, 8.75f, 21.5f };
    // The barometer's temperature is divided by 10 (215 is 21.5 °C), where the humidity sensor's
    // is divided by 100.
    QTest::newRow("barometer") << 12 << 88 << 0u << QList<float>{ 1013, 0, 215 }
                               << QStringList{ "1013 mbar", "21.5 °C", "" } << QList<float>{ 1013, 21.5f, 21.5f };
    QTest::newRow("CO2") << 15 << 7 << 0u << QList<float>{ 1250, 1, 2 } << QStringList{ "12.50 mg/l", " ", " " }
                         << QList<float>{ 12.5f, 1, 2 };
    QTest::newRow("flow") << 20 << 61 << 0u << QList<float>{ 1250, 1, 2 } << QStringList{ "12.50", " ", " " }
                          << QList<float>{ 12.5f, 1, 2 };
    QTest::newRow("turbidity") << 21 << 8 << 0u << QList<float>{ 15, 1, 2 } << QStringList{ "15 NTU", " ", " " }
                               << QList<float>{ 15, 1, 2 };
    QTest::newRow("humidity") << 22 << 65 << 0u << QList<float>{ 655, 0, 2150 }
                              << QStringList{ "65.5 %", " ", "21.5 °C" } << QList<float>{ 65.5f, 21.5f, 21.5f };
    // A function without a case of its own gives empty texts and passes the three raw values
    // through unscaled.
    QTest::newRow("no function") << 11 << 0 << 0u << QList<float>{ 655, 3, 4 } << QStringList{ "", "", "" }
                                 << QList<float>{ 655, 3, 4 };
}

void TestHistoryParse::sensorRows()
{
    QFETCH(int, function);
    QFETCH(int, sensorID);
    QFETCH(uint, peripherals);
    QFETCH(QList<float>, raw);
    QFETCH(QStringList, texts);
    QFETCH(QList<float>, scaled);
    const SensorRow row = sensorHistoryRow(function, sensorID, peripherals, raw[0], raw[1], raw[2]);
    QCOMPARE((QStringList{ row.value1Text, row.value2Text, row.valueTText }), texts);
    QCOMPARE(row.value1, scaled[0]);
    QCOMPARE(row.value2, scaled[1]);
    QCOMPARE(row.valueT, scaled[2]);
    QCOMPARE(rowTimeText(8, 5, 3), QStringLiteral("08:05:03"));
    QCOMPARE(rowDateText(7, 6, 24), QStringLiteral("07.06.24"));
}

// Points run back in time from the last one, so the next is due at 09:55:00. An entry up to 15 s
// away keeps its own time; one further off is moved to the due time. If its value 1 is 0 as well,
// the last point is repeated.
void TestHistoryParse::chartPoints_data()
{
    QTest::addColumn<QTime>("entry");
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("value1");
    QTest::addColumn<QTime>("pointTime");
    QTest::addColumn<double>("pointValue1");
    // The last point: 10:00:00 with value 1 = 5; spacing 300 s.
    QTest::newRow("one spacing before") << QTime(9, 55) << 24 << 7.0 << QTime(9, 55) << 7.0;
    QTest::newRow("15 s off") << QTime(9, 55, 15) << 24 << 7.0 << QTime(9, 55, 15) << 7.0;
    QTest::newRow("16 s off") << QTime(9, 55, 16) << 24 << 7.0 << QTime(9, 55) << 7.0;
    // The entry is 30 minutes back, yet it is drawn one spacing before the last point. A gap in
    // the records therefore does not leave a hole in the chart.
    QTest::newRow("gap") << QTime(9, 30) << 24 << 7.0 << QTime(9, 55) << 7.0;
    QTest::newRow("gap, value 0 repeats") << QTime(9, 30) << 24 << 0.0 << QTime(9, 55) << 5.0;
    // A 0 is replaced only together with a gap. Here the entry is on time, so the 0 counts as a
    // real reading.
    QTest::newRow("on time, value 0 kept") << QTime(9, 55) << 24 << 0.0 << QTime(9, 55) << 0.0;
}

void TestHistoryParse::chartPoints()
{
    QFETCH(QTime, entry);
    QFETCH(int, year);
    QFETCH(double, value1);
    QFETCH(QTime, pointTime);
    QFETCH(double, pointValue1);
    const QDate day(24, 5, 17);
    const ChartPoint last{ QDateTime(day, QTime(10, 0)), 5, 6, 7 };
    const ChartPoint p = nextChartPoint(&last, QDateTime(day, entry), year, value1, 1, 2, 300);
    QCOMPARE(p.time, QDateTime(day, pointTime));
    QCOMPARE(p.value1, pointValue1);
    // Value T shows where the point came from: 7 belongs to the last point, 2 to the entry. When
    // the last point is repeated, its value T has to come along with value 1.
    QCOMPARE(p.valueT, pointValue1 == 5.0 ? 7.0 : 2.0);

    // Without a last point there is nothing to measure the distance from, so the entry's time is
    // taken as it is, even for the row at 09:30.
    const ChartPoint first = nextChartPoint(nullptr, QDateTime(day, entry), year, value1, 1, 2, 300);
    QCOMPARE(first.time, QDateTime(day, entry));
    QCOMPARE(chartSpacingSeconds(1), 300);
    QCOMPARE(chartSpacingSeconds(2), 900);
    QCOMPARE(chartSpacingSeconds(3), 6000);
    QCOMPARE(chartSpacingSeconds(4), 25920);
}

void TestHistoryParse::chartAxes_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("sensorID");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("span");
    QTest::addColumn<QList<double>>("v1");
    QTest::addColumn<QList<double>>("v2");
    QTest::addColumn<QList<double>>("vT");
    QTest::addColumn<QList<double>>("expected");   // bottom1, top1, bottomT, topT, ratio

    // The values lie 0.8 apart, less than the span of 5. The limits 19 and 25 are then set close
    // around them and do not follow the grid of 10.
    QTest::newRow("temperature, narrow") << 9 << 41 << 10 << 5 << QList<double>{ 21.3, 22.1 } << QList<double>{ 0, 0 }
                                         << QList<double>{ 0, 0 } << QList<double>{ 19, 25, -5, 5, 1 };
    // 12 to 87 is wider than the span, so the limits go outward to the grid: 10 and 90. Value T is
    // handled alike: 12.5 to 31.2 gives 10 and 40.
    QTest::newRow("level, wide") << 3 << 3 << 10 << 10 << QList<double>{ 12, 87 } << QList<double>{ 0, 5 }
                                 << QList<double>{ 12.5, 31.2 } << QList<double>{ 10, 90, 10, 40, 15 };
    // The temperature axis starts at 0 although the lowest reading is -0.4. Value 1 uses a grid of
    // 1 here, so two equal readings of 7.2 get the limits 7 and 8.
    QTest::newRow("pH, temperature below 0") << 7 << 21 << 1 << 1 << QList<double>{ 7.2, 7.2 }
                                             << QList<double>{ 0, 0 } << QList<double>{ -0.4, 3.1 }
                                             << QList<double>{ 7, 8, 0, 7, 1 };
    // Both curves are temperatures, so in this row and the next the two axes get the same limits
    // and the curves can be compared directly. With readings from 40 on, as in the last row, only
    // the lower limit is shared.
    QTest::newRow("two temperatures, T above") << 9 << 42 << 10 << 5 << QList<double>{ 15.2, 17.8 }
                                               << QList<double>{ 0, 0 } << QList<double>{ 14.6, 16.3 }
                                               << QList<double>{ 10, 30, 10, 30, 1 };
    QTest::newRow("two temperatures, T below") << 9 << 44 << 10 << 5 << QList<double>{ 30, 35 }
                                               << QList<double>{ 0, 0 } << QList<double>{ 20, 22 }
                                               << QList<double>{ 10, 40, 10, 40, 1 };
    QTest::newRow("two temperatures, T from 40") << 9 << 46 << 10 << 5 << QList<double>{ 10, 12 }
                                                 << QList<double>{ 0, 0 } << QList<double>{ 40, 45 }
                                                 << QList<double>{ 0, 14, 0, 48, 1 };
}

void TestHistoryParse::chartAxes()
{
    QFETCH(int, function);
    QFETCH(int, sensorID);
    QFETCH(int, grid);
    QFETCH(int, span);
    QFETCH(QList<double>, v1);
    QFETCH(QList<double>, v2);
    QFETCH(QList<double>, vT);
    QFETCH(QList<double>, expected);
    const SensorChartAxes axes = sensorChartAxes(v1, v2, vT, function, sensorID, grid, span);
    QCOMPARE((QList<double>{ axes.bottom1, axes.top1, axes.bottomT, axes.topT, axes.ratio }), expected);
}

// Shortening to one decimal cuts and does not round: 21.57 becomes 21.5. Which values are
// shortened depends on the function: a temperature sensor keeps value 1 in full, oxygen and flow
// keep value T.
void TestHistoryParse::plotPointValues_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("sensorID");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<double>>("point");   // value1, value2, valueT
    QTest::addColumn<QList<float>>("plotted");  // sensor1, sensor2, sensorT
    // Axes: v2 from 0, ratio 2.
    QTest::newRow("temperature keeps value 1") << 9 << 41 << 1 << QList<double>{ 21.37, 2.56, 21.57 }
                                               << QList<float>{ 21.37f, 5.1f, 21.5f };
    QTest::newRow("oxygen keeps T") << 10 << 12 << 1 << QList<double>{ 98.76, 2.56, 21.57 }
                                    << QList<float>{ 98.7f, 5.1f, 21.57f };
    // With unit 2 the main curve shows value 2 in place of value 1, and uncut: 8.76. The second
    // curve still gets value 2 scaled: 8.76 * 2 is 17.52, cut to 17.5.
    QTest::newRow("oxygen in mg/l") << 10 << 12 << 2 << QList<double>{ 98.76, 8.76, 21.57 }
                                    << QList<float>{ 8.76f, 17.5f, 21.57f };
    QTest::newRow("humidity") << 22 << 65 << 1 << QList<double>{ 65.55, 0, 21.57 }
                              << QList<float>{ 65.5f, 0, 21.5f };
    QTest::newRow("flow 61 keeps T") << 20 << 61 << 1 << QList<double>{ 12.57, 0, 21.57 }
                                     << QList<float>{ 12.5f, 0, 21.57f };
}

void TestHistoryParse::plotPointValues()
{
    QFETCH(int, function);
    QFETCH(int, sensorID);
    QFETCH(int, unit);
    QFETCH(QList<double>, point);
    QFETCH(QList<float>, plotted);
    // The other axis fields keep their defaults. With a lower end of 0 and a ratio of 2, value 2
    // is simply doubled onto the first axis: 2.56 gives 5.12, cut to 5.1.
    SensorChartAxes axes;
    axes.v2lo = 0;
    axes.ratio = 2;
    const PlotValues v = plotValues(ChartPoint{ QDateTime(), point[0], point[1], point[2] }, axes, function,
        sensorID, unit);
    QCOMPARE(v.sensor1, plotted[0]);
    QCOMPARE(v.sensor2, plotted[1]);
    QCOMPARE(v.sensorT, plotted[2]);
}

// Besides the titles, this gives the grid and the smallest span that sensorChartAxes works with,
// so a change here also moves the axis limits. For conductivity the sensor ID picks them: 1 for ID
// 55, 10 for 54 and 100 for 56.
void TestHistoryParse::chartNames_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("sensorID");
    QTest::addColumn<uint>("peripherals");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("names");   // type, axis 1, axis 2
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("span");
    QTest::newRow("pond de") << 3 << 3 << 0u << false
                             << QStringList{ "Pegelsonde Teich", "Wasserstand [cm]", "" } << 10 << 10;
    QTest::newRow("pond en") << 3 << 3 << 0u << true << QStringList{ "Water Level Pond", "Water level [cm]", "" }
                             << 10 << 10;
    QTest::newRow("conductivity 55") << 5 << 55 << 0u << false
                                     << QStringList{ "Leitfähigkeit Sensor", "Leitfähigkeit", "Temperatur [°C]" } << 1 << 1;
    QTest::newRow("conductivity 54") << 5 << 54 << 0u << true
                                     << QStringList{ "Conducivity Sensor", "Conducivity", "Temperature [°C]" } << 10 << 10;
    QTest::newRow("conductivity 56") << 5 << 56 << 0u << true
                                     << QStringList{ "Conducivity Sensor", "Conducivity", "Temperature [°C]" } << 100 << 100;
    // Bit 0x40 of the peripherals gives the redox chart its second axis. Without it, as in the
    // next row, that title is empty.
    QTest::newRow("redox with pH sensor") << 8 << 31 << 0x40u << true << QStringList{ "ORP Sensor", "ORP [mV]", "rH []" }
                                          << 100 << 100;
    QTest::newRow("redox") << 8 << 31 << 0u << false << QStringList{ "Redox Sensor", "Redox [mV]", "" } << 100 << 100;
    QTest::newRow("temperature") << 9 << 41 << 0u << false << QStringList{ "Temperatur Sensor", "Temperatur [°C]", "" }
                                 << 10 << 5;
    QTest::newRow("flow l/min") << 20 << 6 << 0u << true << QStringList{ "Flow Sensor", "Flow [m³/h]", "Flow [l/min]" }
                                << 10 << 5;
    QTest::newRow("humidity") << 22 << 65 << 0u << false
                              << QStringList{ "Feuchtigkeits-Sensor", "Feuchtigkeit [%]", "Temperatur [°C]" } << 10 << 10;
    // A function without names still gets a grid and a span of 10, so the axes can be worked out
    // for it.
    QTest::newRow("level sensor function 18 has no names") << 18 << 1 << 0u << true << QStringList{ "", "", "" } << 10 << 10;
}

void TestHistoryParse::chartNames()
{
    QFETCH(int, function);
    QFETCH(int, sensorID);
    QFETCH(uint, peripherals);
    QFETCH(bool, english);
    QFETCH(QStringList, names);
    QFETCH(int, grid);
    QFETCH(int, span);
    const SensorChartNames n = sensorChartNames(function, sensorID, peripherals, english);
    QCOMPARE((QStringList{ n.typeName, n.axis1Title, n.axis2Title }), names);
    QCOMPARE(n.grid, grid);
    QCOMPARE(n.minimumSpan, span);
}

// A temperature sensor in slot 0 of device 0 reading 22.34 °C at 10:20:30; the
// reply carries A (13:45:30 17.05.24, 21.50), B (13:40:30, 21.00), C (the time of
// B again) and D (month 0).
namespace {

QByteArray temperatureReply()
{
    // The record C carries 0x270f, which is 9999, so it would stand out in a list as 99.99 if the
    // check for a repeated time let it through.
    return sensorReply({ QByteArray::fromHex("5845af6d660800000000"), QByteArray::fromHex("58450f6d340800000000"),
                         QByteArray::fromHex("58450f6d0f2700000000"), QByteArray::fromHex("1844af6d000000000000") });
}

void setUpTemperatureSensor(Orvane &o)
{
    // Cursor and selected name the same device, so the reply counts as that of the opened one.
    // sensorReplyForAnUnknownDeviceDrawsNothing shows what happens otherwise.
    A::scheduler(o).setCursor(0);
    A::screen(o).selected = 0;
    ts::addDevice(o, QStringLiteral("Becken"), 1);
    ts::openSlot(o, 0);
    A::screen(o).sensorSlot = 0;
    // Span 1 means a chart spacing of 300 s, which the expected times below are built on.
    A::screen(o).span = 1;
    A::appSettings(o).language = 0;
    DeviceStruct &d = ts::record(o, 0);
    d.deviceTimestamp = QStringLiteral("10:20:30");
    d.sensorFunktion[0] = 9;
    d.sensorID[0] = 41;
    // Raw hundredths of a degree, as in the history records: 2234 is 22.34 °C.
    d.sensorValue1[0] = 2234;
    d.sensorName[0] = QStringLiteral("Becken");
}

} // namespace

void TestHistoryParse::sensorReplyStoresAndEmitsInOrder()
{
    Orvane o;
    setUpTemperatureSensor(o);
    ts::pinStatus(o)[0] = 1;
    SignalRecorder rec(&o);
    A::sensorData(o, temperatureReply());

    // The order is part of the contract: table rows first, then the info parts with part 6 before
    // part 5, then the axis and the screen, and the points last. The two sensorData tests compare
    // the whole list, so an added or moved signal has to be entered in both.
    QCOMPARE(rec.names(),
             (QStringList{ "addSensorDataToList", "addSensorDataToList", "addSensorDataToList",
                           "refrehSensorInfoEinzelnTeil1", "refrehSensorInfoEinzelnTeil2",
                           "refrehSensorInfoEinzelnTeil3", "refrehSensorInfoEinzelnTeil4",
                           "refrehSensorInfoEinzelnTeil6", "refrehSensorInfoEinzelnTeil5", "refreshSensorPlotAxis",
                           "setPlotScreen", "refreshSensorPlot", "refreshSensorPlot" }));

    const QDate today = QDate::currentDate();
    // Row 0 is the live reading, with the device's clock time and today's date, since the time
    // stamp has no date. The rows 1 and 2 are A and B. C repeats the time of B and D has month 0,
    // so neither gets a row.
    const QList<QVariantList> rows = rec.argsOf("addSensorDataToList");
    QCOMPARE(rows.at(0).mid(0, 5), (QVariantList{ "10:20:30", today.toString(QStringLiteral("dd.MM.yy")),
                                                  "22.3 °C", " ", " " }));
    QCOMPARE(rows.at(0).at(8).toInt(), 0);
    QCOMPARE(rows.at(1).mid(0, 5), (QVariantList{ "13:45:30", "17.05.24", "21.5 °C", " ", " " }));
    QCOMPARE(rows.at(1).at(8).toInt(), 1);
    QCOMPARE(rows.at(2).mid(0, 5), (QVariantList{ "13:40:30", "17.05.24", "21.0 °C", " ", " " }));
    QCOMPARE(rows.at(2).at(8).toInt(), 2);
    // The history keeps raw values with the live one in front, so an index here matches the row
    // number sent with the signal.
    QCOMPARE(A::replies(o).historyValue1, (QList<float>{ 2234, 2150, 2100 }));

    const QVariantList part1 = rec.argsOf("refrehSensorInfoEinzelnTeil1").first();
    QCOMPARE(part1.at(0).toInt(), 41);
    QCOMPARE(part1.at(2).toString(), QStringLiteral("Temperatur Sensor"));
    QCOMPARE(rec.argsOf("refrehSensorInfoEinzelnTeil2").first().at(3).toString(), QStringLiteral("Becken"));

    // Chart: the live point and two more at 300 s spacing going back from it.
    const QDateTime live(QDate(today.year() - 2000, today.month(), today.day()), QTime(10, 20, 30));
    const QVariantList axis = rec.argsOf("refreshSensorPlotAxis").first();
    // A and B are from another day, so each is moved one spacing back from the point before it:
    // 300 s for A and 600 s for B. The axis thus runs from 600 s before the live reading up to it
    // and has 3 points.
    QCOMPARE(axis.at(0).toDateTime(), live.addSecs(-600));
    QCOMPARE(axis.at(1).toDateTime(), live);
    QCOMPARE(axis.at(2).toInt(), 3);
    QCOMPARE((QList<float>{ axis.at(3).toFloat(), axis.at(4).toFloat(), axis.at(5).toFloat(), axis.at(6).toFloat(),
                            axis.at(7).toFloat(), axis.at(8).toFloat() }),
             (QList<float>{ 19, 25, 0, 0, -5, 5 }));
    QCOMPARE(rec.argsOf("setPlotScreen").first(),
             (QVariantList{ false, false, "Temperatur [°C]", "", "Temperatur Sensor" }));
    const QList<QVariantList> points = rec.argsOf("refreshSensorPlot");
    // The points are sent oldest first, with the index counting down: 2 for B, then 1 for A. The
    // live point is in the axis count but gets no signal of its own.
    QCOMPARE(points.at(0).at(0).toInt(), 2);
    QCOMPARE(points.at(0).at(1).toDateTime(), live.addSecs(-600));
    QCOMPARE(points.at(0).at(2).toFloat(), 21.0f);
    QCOMPARE(points.at(1).at(0).toInt(), 1);
    QCOMPARE(points.at(1).at(2).toFloat(), 21.5f);

    QCOMPARE(ts::record(o, 0).reachCount, 3);
    QCOMPARE(ts::wlanStatus(o).at(0), 1);
    QCOMPARE(ts::pinStatus(o).at(0), 0);
    // Once the reply is handled, the refresh timer is expected to be stopped.
    QVERIFY(!A::timers(o).refreshTimer->isActive());
}

// Even an empty reply draws the live reading: one table row, the info parts and an axis. With a
// single point the axis starts and ends at the same time, and no refreshSensorPlot follows.
void TestHistoryParse::sensorReplyWithoutRecords()
{
    Orvane o;
    setUpTemperatureSensor(o);
    SignalRecorder rec(&o);
    A::sensorData(o, QByteArray());
    QCOMPARE(rec.names(),
             (QStringList{ "addSensorDataToList", "refrehSensorInfoEinzelnTeil1", "refrehSensorInfoEinzelnTeil2",
                           "refrehSensorInfoEinzelnTeil3", "refrehSensorInfoEinzelnTeil4",
                           "refrehSensorInfoEinzelnTeil6", "refrehSensorInfoEinzelnTeil5", "refreshSensorPlotAxis",
                           "setPlotScreen" }));
    const QVariantList axis = rec.argsOf("refreshSensorPlotAxis").first();
    QCOMPARE(axis.at(0), axis.at(1));
    QCOMPARE(axis.at(2).toInt(), 1);
    QCOMPARE(rec.argsOf("setPlotScreen").first().mid(0, 2), (QVariantList{ false, false }));
}

void TestHistoryParse::sensorReplyForAnUnknownDeviceDrawsNothing()
{
    Orvane o;
    A::scheduler(o).setCursor(250);
    A::screen(o).sensorSlot = 0;
    SignalRecorder rec(&o);
    // It is not the opened device's: no screen shows it.
    A::sensorData(o, temperatureReply());
    QCOMPARE(rec.names(), QStringList());
    A::sensorData(o, QByteArray());
    QCOMPARE(rec.names(), QStringList());
}

// The records are kept together with the device and slot they came from, and a replay compares
// both with the current choice. Only the two history rows come back, with their old numbers 1 and
// 2; the live row 0 is not part of the replay.
void TestHistoryParse::storedHistoryReplaysOnlyForItsDeviceAndSlot()
{
    Orvane o;
    setUpTemperatureSensor(o);
    A::sensorData(o, temperatureReply());

    QSignalSpy rows(&o, &Orvane::addSensorDataToList);
    A::replay(o);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).mid(0, 3), (QVariantList{ "13:45:30", "17.05.24", "21.5 °C" }));
    QCOMPARE(rows.at(0).at(8).toInt(), 1);
    QCOMPARE(rows.at(1).at(8).toInt(), 2);

    rows.clear();
    A::screen(o).sensorSlot = 1;
    A::replay(o);
    QCOMPARE(rows.size(), 0);

    // The slot matches again, but the device is now another one. The same slot number on a
    // different device must not bring up the kept rows.
    A::screen(o).sensorSlot = 0;
    A::screen(o).selected = 1;
    A::scheduler(o).setCursor(1);
    ts::addDevice(o, QStringLiteral("Teich"), 2);
    ts::openSlot(o, 1);
    A::replay(o);
    QCOMPARE(rows.size(), 0);
}

// Choosing a span drops the commands still waiting, and this happens even when the span is the one
// already set. A number outside the known spans, here 9, leaves the setting as it was.
void TestHistoryParse::spanChange()
{
    Orvane o;
    A::screen(o).span = 1;
    // A waiting command is needed first, as an empty queue afterwards would otherwise prove
    // nothing.
    ts::queueForFirst(o, "$DeviceState$$gs$$sc$");
    o.sendChangeSensorReadDauer(1);
    QVERIFY(ts::queue(o).isEmpty());
    QCOMPARE(A::screen(o).span, 1);

    ts::queueForFirst(o, "$DeviceState$$gs$$sc$");
    o.sendChangeSensorReadDauer(3);
    QCOMPARE(A::screen(o).span, 3);

    o.sendChangeSensorReadDauer(9);
    QCOMPARE(A::screen(o).span, 3);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because a
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHistoryParse)
#include "tst_historyparse.moc"
