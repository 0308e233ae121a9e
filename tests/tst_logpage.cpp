// Decoding of measurement-log pages and event-history blocks, and the arithmetic of
// the export range.
#include <QDateTime>
#include <QtTest>

#include "historyexport.h"
#include "logpage.h"
#include "logpagecsv.h"
#include "records.h"

namespace {

// Packed time as the device writes it: bits 0-4 year - 2000, 6-9 month, 10-14 day,
// 15-20 second, 21-26 minute, 27-31 hour.
quint32 pack(int year2, int month, int day, int hour, int minute, int second)
{
    // No field is masked, so out-of-range values such as month 13 or second 63 still go into the
    // word, which the invalid-time rows rely on. They stay in their own field only while they fit
    // its width: 4 bits for the month, 6 for minute and second. Bit 5 stays 0.
    return quint32(year2) | quint32(month) << 6 | quint32(day) << 10 | quint32(second) << 15
        | quint32(minute) << 21 | quint32(hour) << 27;
}

quint32 pack(const QDateTime &t)
{
    return pack(t.date().year() - 2000, t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                t.time().second());
}

QByteArray le32(quint32 v)
{
    // Least significant byte first whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// One sensor entry of a record. Only the low byte of type is written, and a and b go out high byte
// first, unlike the little-endian time in front of them.
struct Sensor
{
    int type;
    quint16 a;
    quint16 b;
};

// One 64-byte record: time, a byte not read, six entries of 6 bytes, 23 bytes not read.
QByteArray record(quint32 time, const QList<Sensor> &sensors = {})
{
    // The parts add up to 4 + 1 + 6 * 6 + 23 = 64 bytes. The filler bytes are non-zero, so a
    // decoder that reads at a wrong offset picks up values that show in the line.
    QByteArray r = le32(time);
    r += char(0x55);
    for (int j = 0; j < 6; ++j) {
        // Slots without a given sensor are written as type 0, which decodes to empty cells.
        // Sensors after the sixth are ignored.
        const Sensor s = j < sensors.size() ? sensors[j] : Sensor{0, 0, 0};
        r += char(s.type);
        r += char(s.a >> 8);
        r += char(s.a & 0xFF);
        r += char(s.b >> 8);
        r += char(s.b & 0xFF);
        r += char(0x77);
    }
    r += QByteArray(23, char(0x66));
    return r;
}

const QDateTime kBase(QDate(2026, 12, 13), QTime(8, 5, 9));
// The decoder is handed its "now" as an argument, so the age checks do not depend on the day the
// tests run.
const qint64 kNow = kBase.toSecsSinceEpoch() + 3600;

// Records lie 75 s apart, so up to four steps (300 s) can separate two good records before the
// later one counts as empty.
QByteArray validRecord(int index) { return record(pack(kBase.addSecs(75 * index))); }

QByteArray entry(quint32 time, qint16 code, qint16 payload)
{
    // A history entry is 8 bytes, all little-endian: time, code, payload. The casts to quint16
    // keep the sign out of the shift, so a payload of -2 is written as FE FF.
    QByteArray e = le32(time);
    e += char(quint16(code) & 0xFF);
    e += char(quint16(code) >> 8);
    e += char(quint16(payload) & 0xFF);
    e += char(quint16(payload) >> 8);
    return e;
}

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once per
// row. The tests share only the constants and builders above, so none depends on another having
// run.
class TstLogPage : public QObject
{
    Q_OBJECT

private slots:
    void recordLineFromFields();
    void recordsPerPageByFirmware();
    void emptyRecords_data();
    void emptyRecords();
    void threeEmptyRecordsEndThePage();
    void shortPageDataIsNotReadBeyondItsEnd();
    void pageDataFollowsMarker();
    void rangeWithoutWrap();
    void rangeAcrossRingEnd();
    void cancelledRangeIsComplete();

    void historyBlockSplitting();
    void historyDelimiterInsideEntryData();
    void historyBlockTakesAtMost100();
    void historyEntryText_data();
    void historyEntryText();
    void historyLineAndProgress();
    void historyLineWithDeviceNames_data();
    void historyLineWithDeviceNames();
};

void TstLogPage::recordLineFromFields()
{
    const QByteArray data = record(pack(kBase), {{41, 2387, 2387}, {1, 0xFFC9, 0}});
    const logpage::PageResult page = logpage::decodePage(data, 177, kNow, 1, 1013);
    QCOMPARE(page.lines.size(), 1);
    // Type 41 fills both value and unit pairs: 2387 is hundredths, rounded to 23,9. Type 1 fills
    // one pair: 0xFFC9 is -55 as a signed 16-bit number, in tenths -5,5. The four unused entries
    // give the last 16 separators.
    QCOMPARE(page.lines.first(), QStringLiteral("13.12.26;08:05:09;23,9;°C;23,9;°C;-5,5;cm;;;") + QString(16, ';'));
    // Date and time end with 2 separators and each of the six entries with 4, so 2 + 6 * 4 = 26
    // however many sensors are present.
    QCOMPARE(page.lines.first().count(';'), 26);
    QVERIFY(!page.emptyRun);
}

void TstLogPage::recordsPerPageByFirmware()
{
    QByteArray data;
    for (int r = 0; r < 32; ++r)
        data += validRecord(r);
    QCOMPARE(logpage::decodePage(data, 177, kNow + 40 * 75, 1, 0).lines.size(), 32);
    // The same 2048 bytes are passed, but from firmware 178 a page is 0x200 bytes, so only 512 /
    // 64 = 8 records are read and the rest is left alone.
    QCOMPARE(logpage::decodePage(data, 178, kNow + 40 * 75, 1, 0).lines.size(), 8);
    QCOMPARE(logpage::pageSize(177), 0x800);
    QCOMPARE(logpage::pageSize(178), 0x200);
}

void TstLogPage::emptyRecords_data()
{
    QTest::addColumn<quint32>("time");
    QTest::addColumn<int>("lines");   // of a page: a good record, then this one

    QTest::newRow("75 s later") << pack(kBase.addSecs(75)) << 2;
    // The gap limit is inclusive: 300 s after the good record is still accepted, 301 s is not.
    QTest::newRow("300 s later") << pack(kBase.addSecs(300)) << 2;
    QTest::newRow("301 s later") << pack(kBase.addSecs(301)) << 1;
    QTest::newRow("erased flash") << 0xFFFFFFFFu << 1;
    QTest::newRow("zero") << 0u << 1;
    // With month 12 this would be 51 s after the good record and accepted, so the month alone
    // makes it empty.
    QTest::newRow("month 0") << pack(26, 0, 13, 8, 6, 0) << 1;
    QTest::newRow("month 13") << pack(26, 13, 13, 8, 6, 0) << 1;
    QTest::newRow("day 0") << pack(26, 12, 0, 8, 6, 0) << 1;
    // Each field is within its own range here; only a check of the whole date rejects it.
    QTest::newRow("30 February") << pack(26, 2, 30, 8, 6, 0) << 1;
    QTest::newRow("minute 61") << pack(26, 12, 13, 8, 61, 0) << 1;
    QTest::newRow("hour 25") << pack(26, 12, 13, 25, 0, 0) << 1;
    QTest::newRow("second 63") << pack(26, 12, 13, 8, 6, 63) << 1;
    // A well-formed time, but about seven years before now and so far beyond the age limit of
    // 10,000,000 s.
    QTest::newRow("year 2019, earlier") << pack(19, 12, 13, 8, 4, 0) << 1;
}

void TstLogPage::emptyRecords()
{
    QFETCH(quint32, time);
    QFETCH(int, lines);
    const QByteArray data = validRecord(0) + record(time);
    QCOMPARE(logpage::decodePage(data, 177, kNow, 1, 0).lines.size(), lines);
}

void TstLogPage::threeEmptyRecordsEndThePage()
{
    // Older than 10,000,000 s counts as empty as well.
    const QDateTime old = kBase.addSecs(-10000001 + 3600);
    QByteArray data = validRecord(0) + record(0xFFFFFFFF) + record(pack(old)) + record(0);
    // A good record exactly 300 s after the first, still within the gap limit. It is missing from
    // the result only because the three empty records before it ended the page.
    data += validRecord(4);
    logpage::PageResult page = logpage::decodePage(data, 177, kNow, 1, 0);
    QCOMPARE(page.lines.size(), 1);
    QVERIFY(page.emptyRun);

    // Two empty records between good ones do not end the page: the count restarts.
    data = validRecord(0) + record(0) + record(0) + validRecord(3) + record(0) + record(0) + validRecord(6);
    page = logpage::decodePage(data, 177, kNow, 1, 0);
    // Four records are empty in total, but never three in a row. The good ones are 225 s apart, so
    // the gap limit does not reject them.
    QCOMPARE(page.lines.size(), 3);
    QVERIFY(!page.emptyRun);
}

void TstLogPage::shortPageDataIsNotReadBeyondItsEnd()
{
    // 20 bytes: the time and the first two entries are there, the third is cut off.
    const QByteArray data = record(pack(kBase), {{1, 100, 0}, {5, 1013, 0}, {41, 2000, 2000}}).left(20);
    const logpage::PageResult page = logpage::decodePage(data, 177, kNow, 1, 0);
    QCOMPARE(page.lines.size(), 1);
    // The cut leaves 3 of the third entry's 6 bytes, its type and first value. The entry is
    // dropped whole instead of half decoded, and the line still has all its separators.
    QCOMPARE(page.lines.first(), QStringLiteral("13.12.26;08:05:09;10,0;cm;;;1013;mbar;;;") + QString(16, ';'));
    // A page shorter than a time stamp has no record.
    QVERIFY(logpage::decodePage(QByteArray("\x01\x02\x03", 3), 177, kNow, 1, 0).lines.isEmpty());
    QVERIFY(logpage::decodePage(QByteArray(), 178, kNow, 1, 0).lines.isEmpty());
}

void TstLogPage::pageDataFollowsMarker()
{
    // Data starts after the first "SP". A later "SP" belongs to the data and is kept, and a reply
    // without the marker loses its first byte.
    QCOMPARE(logpage::pageData("$OK$xxSPabc"), QByteArray("abc"));
    QCOMPARE(logpage::pageData("SPabSPc"), QByteArray("abSPc"));
    QCOMPARE(logpage::pageData("Xabc"), QByteArray("abc"));
}

void TstLogPage::rangeWithoutWrap()
{
    QCOMPARE(logpage::alignedEnd(0x1A2340), 0x1A2000);
    const int end = 0x100000;
    const int start = logpage::startAddress(end, 2);
    QCOMPARE(start, 0x100000 - 2 * 0x12000);

    int cursor = start;
    int pages = 0;
    QList<int> percents;
    QStringList remaining;
    // The bound of 1000 makes a cursor that misses the end fail the page count below instead of
    // looping forever.
    while (!logpage::isComplete(cursor, start, end) && pages < 1000) {
        cursor = logpage::advance(cursor, 1, 177);
        ++pages;
        const logpage::Progress p = logpage::progress(cursor, start, end, 177);
        percents << p.percent;
        remaining << p.remaining;
    }
    // Two days are 2 * 0x12000 = 147456 bytes, or 72 pages of 2048. The first page is 1.39
    // percent, cut to 1.
    QCOMPARE(pages, 72);
    QCOMPARE(cursor, end);
    QCOMPARE(percents.first(), 1);
    QCOMPARE(percents.last(), 100);
    // (E - C) / 2560 seconds after the first page: 145408 / 2560 = 56.
    QCOMPARE(remaining.first(), QStringLiteral("00:00:56"));
    // From firmware 178: pages of 0x200, (E - C) / 1536 seconds.
    QCOMPARE(logpage::progress(start + 0x200, start, end, 178).remaining, QStringLiteral("00:01:35"));
}

void TstLogPage::rangeAcrossRingEnd()
{
    const int end = 0x10000;
    const int start = logpage::startAddress(end, 2);
    // The subtraction gives -0x14000. Adding the ring size 0x800000 brings it back into the ring,
    // at 0x7EC000.
    QCOMPARE(start, 0x10000 - 0x24000 + 0x800000);
    int cursor = start;
    QList<int> visited;
    // The start lies above the end here, so a plain "cursor >= end" test would call the range
    // complete before the first page.
    while (!logpage::isComplete(cursor, start, end) && visited.size() < 1000) {
        visited << cursor;
        cursor = logpage::advance(cursor, 1, 177);
    }
    // 40 pages up to the ring end and 32 from address 0 make the same 72 as without a wrap.
    QCOMPARE(visited.size(), 72);
    QVERIFY(visited.contains(0x7FF800));
    QVERIFY(visited.contains(0));
    QVERIFY(!visited.contains(0x800000));
    QCOMPARE(cursor, end);
    // A page skipped after an empty run crosses the ring end the same way.
    QCOMPARE(logpage::advance(0x7FFE00, 2, 178), 0x200);
}

void TstLogPage::cancelledRangeIsComplete()
{
    // A start of -1 marks the cancelled range, complete although the cursor is far from the end.
    // The next line has the same cursor and end with a real start and is not complete.
    QVERIFY(logpage::isComplete(0x1000, -1, 0x100000));
    QVERIFY(!logpage::isComplete(0x1000, 0x800, 0x100000));
}

void TstLogPage::historyBlockSplitting()
{
    const QByteArray e1 = entry(pack(26, 12, 13, 10, 0, 0), 2, 0);
    const QByteArray e2 = entry(pack(26, 12, 13, 9, 0, 0), 50, 0x2000);
    const QByteArray e3 = entry(pack(26, 12, 13, 8, 0, 0), 1, 0);
    // The third entry runs up to the terminator: not taken.
    QList<historyexport::Entry> list = historyexport::parseBlock("$hy$H" + e1 + ";H" + e2 + ";H" + e3 + "$End$");
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].code, qint16(2));
    QCOMPARE(list[1].code, qint16(50));
    QCOMPARE(list[1].payload, qint16(0x2000));
    QCOMPARE(list[1].packedTime, pack(26, 12, 13, 9, 0, 0));
    // With a final ";H" every entry counts.
    list = historyexport::parseBlock("$hy$H" + e1 + ";H" + e2 + ";H" + e3 + ";H$End$");
    // After the last ";H" only the 5 bytes of "$End$" are left, too few for an entry, so no fourth
    // one appears.
    QCOMPARE(list.size(), 3);
    // No "$hy$", or a reply that ends inside an entry: nothing.
    QVERIFY(historyexport::parseBlock("H" + e1 + ";H$End$").isEmpty());
    QVERIFY(historyexport::parseBlock("$hy$H" + e1.left(5) + ";H").isEmpty());
}

void TstLogPage::historyDelimiterInsideEntryData()
{
    // Time bytes, code and payload that contain ";H" (0x3B 0x48) must not cut the entry.
    const QByteArray tricky = QByteArray(";H;H;H;H", 8);
    const QByteArray normal = entry(pack(26, 12, 13, 9, 0, 0), 5, 0);
    // Entries have to be cut by their fixed length of 8 bytes, not by searching for ";H". The time
    // of the first one has month 0, and it is returned all the same: parsing does not check times.
    const QList<historyexport::Entry> list = historyexport::parseBlock("$hy$H" + tricky + ";H" + normal + ";H$End$");
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].code, qint16(0x483B));
    QCOMPARE(list[1].code, qint16(5));
}

void TstLogPage::historyBlockTakesAtMost100()
{
    QByteArray reply = "$hy$H";
    for (int i = 0; i < 120; ++i)
        reply += entry(pack(26, 1, 1, 1, 1, 1), 2, qint16(i)) + ";H";
    reply += "$End$";
    const QList<historyexport::Entry> list = historyexport::parseBlock(reply);
    QCOMPARE(list.size(), 100);
    // The payload is the running number, so 99 at the end shows that the first 100 entries were
    // kept.
    QCOMPARE(list.last().payload, qint16(99));
}

void TstLogPage::historyEntryText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("payload");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("eventText");
    QTest::addColumn<QString>("expected");

    // The low 12 bits are printed in hex, followed by the top 4 bits: 0x3abc gives "abc 3".
    QTest::newRow("log entry") << 16 << 0x3abc << 0 << "Modus geänd." << "Log abc 3";
    QTest::newRow("wifi German") << 103 << 25 << 0 << "WLAN WIND" << "25 WLAN WIND";
    QTest::newRow("wifi negative") << 104 << -2 << 1 << "WLAN Error" << "-2 WLAN Error";
    // The top 4 bits of the payload are a zero-based slot: 0x2000 is slot 2, shown as plug 3 and
    // named by aktorName[2]. German shows a named output without its number.
    QTest::newRow("named output English") << 50 << 0x2000 << 1 << "Sen.Reg. on" << "Plug 3 Pump    : Sen.Reg. on";
    QTest::newRow("named output German") << 50 << 0x2000 << 0 << "Sen.Reg. Ein" << "Pump    : Sen.Reg. Ein";
    QTest::newRow("unnamed output German") << 50 << 0x3000 << 0 << "Sen.Reg. Ein" << "Ausgang 4 Sen.Reg. Ein";
    QTest::newRow("unnamed output Dutch") << 50 << 0x3000 << 5 << "Sen.Reg. on" << "Uitgang 4: Sen.Reg. on";
    QTest::newRow("unnamed output Vietnamese") << 60 << 0x1000 << 2 << "Pump off" << "Ngõ ra 2: Pump off";
    QTest::newRow("French gets English words") << 60 << 0x1000 << 3 << "Pump off" << "Plug 2: Pump off";
    // Mains sockets have their own numbering, slot minus 5: slot 12 is number 7, and slot 7 below
    // is number 2. As a qint16, 0xC000 is negative, so the slot needs masking after a shift.
    QTest::newRow("slot 12 Turkish") << 60 << 0xC000 << 4 << "Pump off" << "230 V fiş 7: Pump off";
    QTest::newRow("slot 12 English") << 60 << 0xC000 << 1 << "Pump off" << "Mains plug 7 Pump off";
    QTest::newRow("slot 12 German") << 60 << 0xC000 << 0 << "Pumpe aus" << "Pumpe aus";
    QTest::newRow("unnamed socket German") << 60 << 0x7000 << 0 << "Pumpe aus" << "230V 2 Pumpe aus";
    QTest::newRow("named socket English") << 60 << 0x8000 << 1 << "Pump off" << "Mains plug 3 UV: Pump off";
    QTest::newRow("sensor slot 1") << 97 << 0x1000 << 1 << "Sensor Alarm" << "Sensor 2 Temp    : Sensor Alarm";
    QTest::newRow("sensor slot 9") << 97 << 0x9000 << 1 << "Sensor Alarm" << "Sensor Alarm";
    QTest::newRow("device event") << 1 << 0x5000 << 0 << "Handreinigung" << "Handreinigung";
    QTest::newRow("code above table") << 150 << 0 << 0 << "" << "Code 150";
    QTest::newRow("negative code") << -3 << 0 << 1 << "" << "Code -3";
}

void TstLogPage::historyEntryText()
{
    QFETCH(int, code);
    QFETCH(int, payload);
    QFETCH(int, language);
    QFETCH(QString, eventText);
    QFETCH(QString, expected);
    DeviceStruct d;
    // A name of eight blanks counts as no name, which leads to the numbered texts. Only outputs 2
    // and 8 and sensor 1 get real names.
    for (int a = 0; a < 9; ++a)
        d.aktorName[a] = QStringLiteral("        ");
    d.aktorName[2] = QStringLiteral("Pump    ");
    d.aktorName[8] = QStringLiteral("UV");
    d.sensorName[1] = QStringLiteral("Temp    ");
    historyexport::Entry e;
    e.code = qint16(code);
    e.payload = qint16(payload);
    QCOMPARE(historyexport::entryText(e, language, d, eventText), expected);
}

void TstLogPage::historyLineAndProgress()
{
    historyexport::Entry e;
    e.packedTime = pack(26, 3, 4, 5, 6, 7);
    QCOMPARE(historyexport::entryLine(e, QStringLiteral("System Start")), QStringLiteral("04.03.26;05:06:07;System Start;"));
    const historyexport::Progress first = historyexport::progress(100, 10);
    QCOMPARE(first.percent, 10);
    QCOMPARE(first.remaining, QStringLiteral("00:00:09"));
    // Both times fit one second per block of 100 entries still to come: 10 blocks less 1 leave 9
    // s, 1000 less 1 leave 999 s, or 16 min 39 s.
    QCOMPARE(historyexport::progress(100, 1000).remaining, QStringLiteral("00:16:39"));
}

// A name that would split the line or open as a formula stays one inert cell of one
// line: the line has three cells whatever the names hold. The date and time cells keep
// their bytes, and ordinary names the bytes they had.
void TstLogPage::historyLineWithDeviceNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("payload");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("sensorName");
    QTest::addColumn<QString>("line");
    const QString hostile = QStringLiteral("=1;\n+2@");
    QTest::newRow("ordinary output name") << 50 << 0x2000 << 0 << "Pumpe   " << "" << "04.03.26;05:06:07;Pumpe   : T;";
    // In German the name opens the cell, so its "=" gets a leading apostrophe. The semicolon and
    // line break inside also need the quotes around the cell.
    QTest::newRow("formula output name German") << 50 << 0x2000 << 0 << hostile << ""
                                                << "04.03.26;05:06:07;\"'=1;\n+2@: T\";";
    // The same name now follows "Plug 3", so the cell does not open with "=". It is quoted but
    // gets no apostrophe.
    QTest::newRow("formula output name English") << 50 << 0x2000 << 1 << hostile << ""
                                                 << "04.03.26;05:06:07;\"Plug 3 =1;\n+2@: T\";";
    QTest::newRow("formula sensor name") << 97 << 0x1000 << 0 << "" << hostile
                                         << "04.03.26;05:06:07;\"Sensor 2 =1;\n+2@: T\";";
    // A quote inside the cell is doubled and the whole cell quoted, so 6" becomes 6"".
    QTest::newRow("quote in a name") << 97 << 0x1000 << 0 << "" << "6\" Rohr"
                                     << "04.03.26;05:06:07;\"Sensor 2 6\"\" Rohr: T\";";
    QTest::newRow("at sign output name") << 50 << 0x2000 << 0 << "@Pumpe" << "" << "04.03.26;05:06:07;'@Pumpe: T;";
    // A leading minus is guarded as well, even for a number the program formats itself.
    QTest::newRow("negative Wi-Fi payload") << 104 << -2 << 0 << "" << "" << "04.03.26;05:06:07;'-2 T;";
}

void TstLogPage::historyLineWithDeviceNames()
{
    QFETCH(int, code);
    QFETCH(int, payload);
    QFETCH(int, language);
    QFETCH(QString, outputName);
    QFETCH(QString, sensorName);
    QFETCH(QString, line);
    DeviceStruct d;
    d.aktorName[2] = outputName;
    d.sensorName[1] = sensorName;
    historyexport::Entry e;
    e.packedTime = pack(26, 3, 4, 5, 6, 7);
    e.code = qint16(code);
    e.payload = qint16(payload);
    // The two steps run together because entryText returns the text as it is, for example "-2 WLAN
    // Error"; the apostrophe and the quoting come from entryLine.
    QCOMPARE(historyexport::entryLine(e, historyexport::entryText(e, language, d, QStringLiteral("T"))), line);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstLogPage)
#include "tst_logpage.moc"
