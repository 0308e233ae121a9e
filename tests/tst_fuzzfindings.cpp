// Faults the fuzz targets found, each kept as a regression test.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "logpage.h"
#include "logpagecsv.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "records.h"
#include "settingsfile.h"
#include "settingsfile.h"
#include "loopbackdevice.h"
#include "testlog.h"

using A = OrvaneTestAccess;

class TstFuzzFindings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void exportRangeEndsWithinOneRingPass_data();
    void exportRangeEndsWithinOneRingPass();
    void dataExportRefusesWriteAddressOutsideRing_data();
    void dataExportRefusesWriteAddressOutsideRing();
    void settingsImportSurvivesOversizedStreamedValue_data();
    void settingsImportSurvivesOversizedStreamedValue();
};

// The write address of the measurement log comes from the device as any 32-bit word.
// An address outside the 8 MiB ring made the export range end beyond every address
// the cursor can reach (the export never finished) and overflowed the progress
// arithmetic; such an address is refused, every address inside the ring ends.
void TstFuzzFindings::exportRangeEndsWithinOneRingPass_data()
{
    QTest::addColumn<qint64>("writeAddress");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("inRing");

    QTest::newRow("typical") << qint64(0x1A2340) << 2 << 180 << true;
    QTest::newRow("start of ring") << qint64(0) << 1 << 170 << true;
    QTest::newRow("last byte, longest range") << qint64(0x7FFFFF) << logpage::MaxDays << 180 << true;
    QTest::newRow("range wraps below 0") << qint64(0x10000) << 3 << 170 << true;
    QTest::newRow("one past the ring") << qint64(0x800000) << 1 << 180 << false;
    QTest::newRow("largest positive word") << qint64(0x7FFFF800) << 1 << 180 << false;
    QTest::newRow("all bits set (-1)") << qint64(-1) << 1 << 180 << false;
    QTest::newRow("high bit set") << qint64(qint32(0xDD000000u)) << 5 << 170 << false;
}

void TstFuzzFindings::exportRangeEndsWithinOneRingPass()
{
    QFETCH(qint64, writeAddress);
    QFETCH(int, days);
    QFETCH(int, firmware);
    QFETCH(bool, inRing);

    QCOMPARE(logpage::isRingAddress(writeAddress), inRing);
    if (!inRing)
        return;
    const int end = logpage::alignedEnd(int(writeAddress));
    const int start = logpage::startAddress(end, days);
    QVERIFY(logpage::isRingAddress(start));
    int cursor = start;
    int pages = 0;
    const int maxPages = logpage::RingSize / logpage::pageSize(firmware);
    while (!logpage::isComplete(cursor, start, end) && pages <= maxPages) {
        cursor = logpage::advance(cursor, 1, firmware);
        ++pages;
        const logpage::Progress p = logpage::progress(cursor, start, end, firmware);
        QVERIFY2(p.percent >= 0 && p.percent <= 100, qPrintable(QString::number(p.percent)));
    }
    QVERIFY(logpage::isComplete(cursor, start, end));
    // One page per 512 or 2048 bytes of the days asked for.
    QCOMPARE(pages, (days * logpage::DayBytes + logpage::pageSize(firmware) - 1) / logpage::pageSize(firmware));
}

// The controller: a state reply whose write address (id b6) lies outside the ring
// leaves no export running; one inside starts it with the first page request.
void TstFuzzFindings::dataExportRefusesWriteAddressOutsideRing_data()
{
    QTest::addColumn<QByteArray>("addressWord");
    QTest::addColumn<bool>("starts");

    QTest::newRow("inside") << QByteArray("1a2340") << true;
    QTest::newRow("one past the ring") << QByteArray("800000") << false;
    QTest::newRow("all bits set") << QByteArray("ffffffff") << false;
    QTest::newRow("largest positive") << QByteArray("7ffff800") << false;
}

void TstFuzzFindings::dataExportRefusesWriteAddressOutsideRing()
{
    QFETCH(QByteArray, addressWord);
    QFETCH(bool, starts);

    Orvane o;
    ts::closedPortDeviceWithLog(o, addressWord);
    const int windowBefore = A::screen(o).window;

    QTemporaryDir dir;
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    o.startReadDeviceData(QUrl::fromLocalFile(dir.filePath(QStringLiteral("log.csv"))).toString(), 1);

    if (starts) {
        QVERIFY(A::pollFlags(o).saveDataRunning);
        QCOMPARE(ts::queue(o).size(), 1);
        QCOMPARE(ts::queue(o).first(), "$do$12\r$pl$" + QByteArray::number(0x1A2000 - 0x12000) + "\r$do$$sc$");
        return;
    }
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    QVERIFY(ts::queue(o).isEmpty());
    QCOMPARE(A::screen(o).window, windowBefore);
    // The screens get the end of the export, so their progress popup closes.
    QVERIFY(progress.wait(5000) || !progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 101);
}

// A settings file holds the timer-table times as Qt data-stream values
// ("@Variant(...)"). A made-up one can claim a list of 0xffffffff entries: Qt's
// decoder then asks for some 128 GiB, gets nothing, and returns what it read. The
// import treats such a value as a missing entry and still applies the rest of the
// file. (Under the sanitizer build the refused allocation returns null as from the
// C library; see the test script's sanitizer options.)
void TstFuzzFindings::settingsImportSurvivesOversizedStreamedValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("list of 0xffffffff values") << QByteArray("@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)");
    // Served by the allocator (1 GiB) but never touched: the decoder stops at the end.
    QTest::newRow("list of 0x2000000 values") << QByteArray("@Variant(\\0\\0\\0\\t\\x2\\0\\0\\0)");
    QTest::newRow("map of 0xffffffff pairs") << QByteArray("@Variant(\\0\\0\\0\\b\\xff\\xff\\xff\\xff)");
    QTest::newRow("text list of 0xfffffffe texts") << QByteArray("@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xfe)");
    QTest::newRow("bytes of 2 GiB") << QByteArray("@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xff)");
    QTest::newRow("cut short") << QByteArray("@Variant(\\0\\0)");
}

void TstFuzzFindings::settingsImportSurvivesOversizedStreamedValue()
{
    QFETCH(QByteArray, value);

    // The same file once with an unreadable first timer-table entry of output 0 and
    // once with the broken value in its place: both must queue the same writes.
    // A whole settings file (the import refuses a partial one, and takes the timer
    // table whole or not at all) whose timer-table times are all unreadable (empty).
    QByteArray common = "[General]\n";
    QByteArray timers;
    {
        DeviceStruct record;
        record.aktorName[0] = QStringLiteral("Gut");
        record.aktorAlarmDelay[0] = 7;
        for (const auto &entry : settingsfile::exportEntries(record)) {
            if (entry.first.startsWith(QLatin1String("TimerTable"))) {
                if (!entry.first.endsWith(QLatin1String("0i0")))
                    timers += entry.first.toUtf8() + "=\n";
                continue;
            }
            if (entry.second.typeId() == QMetaType::QTime)
                continue;
            common += entry.first.toUtf8() + '=' + entry.second.toString().toUtf8() + '\n';
        }
    }
    common += timers;
    const auto importedCommands = [](const QByteArray &content) {
        Orvane o;
        ts::quiet(o);
        ts::addClosedPortDevice(o);
        ts::setDeviceType(o, 0, 3);   // one sensor, three outputs
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        const QString folder = ts::settingsFolder(o);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("Fremd.orvaneVimo"));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QList<QByteArray>{ "file not written" };
        file.close();
        o.importDeviceSetting(QStringLiteral("Fremd.orvaneVimo"));
        return ts::queue(o);
    };
    const QList<QByteArray> plain = importedCommands(common + "TimerTableDauer0i0=\n" + "TimerTableStartzeit0i0=\n");
    const QList<QByteArray> broken = importedCommands(common + "TimerTableDauer0i0=" + value + "\n"
                                                      + "TimerTableStartzeit0i0=" + value + "\n");
    // The name reaches the device padded to its eight bytes.
    QVERIFY(std::any_of(plain.cbegin(), plain.cend(),
                        [](const QByteArray &c) { return c.startsWith("$wrmma$") && c.contains("$8$Gut     $"); }));
    QCOMPARE(broken, plain);
}

QTEST_GUILESS_MAIN(TstFuzzFindings)
#include "tst_fuzzfindings.moc"
