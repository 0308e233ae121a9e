// The read-out job on its own: what a start refuses, how replies move it through its
// range (and which it drops), and what its end leaves in the chosen file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "devicesim.h"
#include "readoutjob.h"
#include "records.h"

namespace {

QString urlOf(const QString &path) { return QUrl::fromLocalFile(path).toString(); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// One packed history entry: time 15.03.24 10:20:30, code 16 (a log entry whose text
// is built from the payload alone), payload 0x20ab: slot 2, low bits 0xab.
QByteArray historyEntry()
{
    const quint32 time = 24u | (3u << 6) | (15u << 10) | (30u << 15) | (20u << 21) | (10u << 27);
    QByteArray e;
    for (int i = 0; i < 4; ++i)
        e.append(char((time >> (8 * i)) & 0xFF));
    e.append(char(16)).append(char(0));
    e.append(char(0xab)).append(char(0x20));
    return e;
}
const QByteArray kEntryLine = "15.03.24;10:20:30;Log ab 2;\n";

// A block reply with `count` copies of the entry, each closed by ";H".
QByteArray historyBlock(int count)
{
    QByteArray r = "$hy$H";
    for (int i = 0; i < count; ++i)
        r += historyEntry() + ";H";
    return r + "$End$";
}

} // namespace

class TestReadoutJob : public QObject
{
    Q_OBJECT

private slots:
    // Each refusal in the order the checks run; a refused start leaves no read-out and
    // no file behind.
    void refusals_data()
    {
        QTest::addColumn<bool>("log");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("deviceKnown");
        QTest::addColumn<int>("writeAddress");
        QTest::addColumn<QString>("file");   // relative to the temporary folder; "-" none
        QTest::addColumn<QString>("reason");
        const int ring = 0x100000;
        QTest::newRow("log, no days") << true << 0 << true << ring << "a.csv" << "count";
        QTest::newRow("log, too many days") << true << ReadoutJob::MaxLogDays + 1 << true << ring << "a.csv"
                                            << "count";
        QTest::newRow("log, count before device") << true << -1 << false << -1 << "-" << "count";
        QTest::newRow("log, no device") << true << 1 << false << ring << "a.csv" << "device";
        QTest::newRow("log, no write address yet") << true << 1 << true << -1 << "a.csv" << "noWriteAddress";
        QTest::newRow("log, address beyond the ring") << true << 1 << true << 0x800000 << "a.csv"
                                                      << "noWriteAddress";
        QTest::newRow("log, no file") << true << 1 << true << ring << "-" << "file";
        QTest::newRow("log, folder missing") << true << 1 << true << ring << "gone/a.csv" << "file";
        QTest::newRow("log, the recording's file") << true << 1 << true << ring << "Teich.csv" << "file";
        QTest::newRow("history, no entries") << false << 0 << true << 0 << "a.csv" << "count";
        QTest::newRow("history, too many") << false << ReadoutJob::MaxHistoryBlocks + 1 << true << 0 << "a.csv"
                                           << "count";
        QTest::newRow("history, no device") << false << 1 << false << 0 << "a.csv" << "device";
        QTest::newRow("history, the recording's file") << false << 1 << true << 0 << "Teich.csv" << "file";
    }
    void refusals()
    {
        QFETCH(bool, log);
        QFETCH(int, count);
        QFETCH(bool, deviceKnown);
        QFETCH(int, writeAddress);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QStringList recording{ dir.filePath(QStringLiteral("Teich.csv")) };
        const QString url = file == QLatin1String("-") ? QString() : urlOf(dir.filePath(file));
        ReadoutJob job;
        const char *refusal = log ? job.prepareLog(url, recording, count, deviceKnown, writeAddress)
                                  : job.prepareHistory(url, recording, count, deviceKnown);
        QCOMPARE(QString::fromLatin1(refusal), reason);
        QCOMPARE(job.kind(), ReadoutJob::Kind::None);
        QVERIFY(!job.endCancelled());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // A file that cannot be made (its name is taken by a folder) refuses the begin;
    // nothing runs.
    void unwritableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.csv"));
        QVERIFY(QDir().mkdir(path));
        ReadoutJob job;
        QCOMPARE(job.prepareHistory(urlOf(path), {}, 1, true), nullptr);
        QVERIFY(!job.beginHistory(1));
        QCOMPARE(job.kind(), ReadoutJob::Kind::None);
        QVERIFY(!job.endCancelled());
        QCOMPARE(job.prepareLog(urlOf(path), {}, 1, true, 0x1000), nullptr);
        QVERIFY(!job.beginLog(1, 0x1000, 5));
        QCOMPARE(job.kind(), ReadoutJob::Kind::None);
    }

    // The history block by block: the request names the block's first entry, a block
    // for another entry or a reply without entries moves nothing, and the file holds
    // the German header and one line per entry.
    void historyBlocks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.csv"));
        ReadoutJob job;
        QCOMPARE(job.prepareHistory(urlOf(path), {}, 2, true), nullptr);
        QVERIFY(job.beginHistory(2));
        QCOMPARE(job.kind(), ReadoutJob::Kind::History);
        QCOMPARE(job.request(), QByteArray("$History$0$gs$$sc$"));
        const DeviceStruct device;

        ReadoutJob::Step step = job.takeHistoryBlock(historyBlock(2), 100, 0, device);   // another block
        QVERIFY(!step.taken);
        step = job.takeHistoryBlock("$OK$", 0, 0, device);                               // no entries
        QVERIFY(!step.taken);
        step = job.takeHistoryBlock("$hy$H" + historyEntry() + ";H", 0, 0, device);      // not ended
        QVERIFY(!step.taken);
        QCOMPARE(job.address(), 0);

        step = job.takeHistoryBlock(historyBlock(2), 0, 0, device);
        QVERIFY(step.taken);
        QVERIFY(step.progress);
        QCOMPARE(step.percent, 50);
        QCOMPARE(step.remaining, QStringLiteral("00:00:01"));
        QCOMPARE(job.address(), 100);
        QCOMPARE(job.request(), QByteArray("$History$100$gs$$sc$"));
        QVERIFY(!job.complete());
        step = job.takeHistoryBlock(historyBlock(1), 100, 0, device);
        QVERIFY(step.taken);
        QCOMPARE(step.percent, 100);
        QCOMPARE(step.remaining, QStringLiteral("00:00:00"));
        QVERIFY(job.complete());
        QVERIFY(!job.cancelled());
        QCOMPARE(job.pagesRead(), 2);

        QVERIFY(job.end(false));
        QCOMPARE(job.kind(), ReadoutJob::Kind::None);
        QCOMPARE(readAll(path), "Datum;Uhrzeit;Eintrag;\n" + kEntryLine + kEntryLine + kEntryLine);
    }

    // The log page by page over a range of one day: the range ends at the write
    // address rounded down to its page, every page reply for the current address moves
    // the cursor one page on, and an acknowledgement without page data or a page for
    // another address moves nothing.
    void logPages()
    {
        SimDeviceModel m;
        m.firmware = 178;   // pages of 0x400 bytes
        m.logRecordCount = 0;
        QTemporaryDir dir;
        ReadoutJob job;
        QCOMPARE(job.prepareLog(urlOf(dir.filePath(QStringLiteral("d.csv"))), {}, 1, true, 0x100123), nullptr);
        QVERIFY(job.beginLog(1, 0x100123, m.deviceType));
        QCOMPARE(job.kind(), ReadoutJob::Kind::Log);
        QCOMPARE(job.end(), 0x100000);
        QCOMPARE(job.start(), 0x100000 - 0x12000);
        QCOMPARE(job.request(), "$do$12\r$pl$" + QByteArray::number(0x100000 - 0x12000) + "\r$do$$sc$");

        QVERIFY(!job.takeLogPage("$OK$", job.start(), m.firmware, 0, 0, 0).taken);
        QVERIFY(!job.takeLogPage(devsim::buildLogPageReply(m, job.start() + 0x400), job.start() + 0x400,
                                 m.firmware, 0, 0, 0).taken);
        QVERIFY(!job.takeLogPage(devsim::buildLogPageReply(m, job.start()), -1, m.firmware, 0, 0, 0).taken);
        QCOMPARE(job.address(), job.start());

        int pages = 0;
        while (!job.complete() && pages < 1000) {
            const int address = job.address();
            const ReadoutJob::Step step =
                job.takeLogPage(devsim::buildLogPageReply(m, address), address, m.firmware, 0, 0, 0);
            QVERIFY(step.taken);
            QVERIFY(step.progress);
            ++pages;
        }
        QCOMPARE(pages, 0x12000 / 0x400);
        QCOMPARE(job.pagesRead(), pages);
        QCOMPARE(job.address(), 0x100000);
        QVERIFY(job.end(false));
    }

    // Cancelled: the read-out counts as complete, reports no more progress, and its end
    // keeps an earlier file of the name; without one the rows read so far stay.
    void cancelled_data()
    {
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("earlier file kept") << true;
        QTest::newRow("rows read so far") << false;
    }
    void cancelled()
    {
        QFETCH(bool, earlierFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.csv"));
        if (earlierFile)
            QVERIFY(writeFile(path, "old\n"));
        ReadoutJob job;
        QCOMPARE(job.prepareHistory(urlOf(path), {}, 5, true), nullptr);
        QVERIFY(job.beginHistory(5));
        QVERIFY(job.takeHistoryBlock(historyBlock(1), 0, 0, DeviceStruct()).taken);
        job.cancel();
        QVERIFY(job.cancelled());
        QVERIFY(job.complete());
        const ReadoutJob::Step step = job.takeHistoryBlock(historyBlock(1), 100, 0, DeviceStruct());
        QVERIFY(step.taken);
        QVERIFY(!step.progress);
        job.end(true);
        QCOMPARE(readAll(path), earlierFile ? QByteArray("old\n")
                                            : "Datum;Uhrzeit;Eintrag;\n" + kEntryLine + kEntryLine);
    }

    // A new read-out started while one is open ends the open one as cancelled first;
    // with nothing open there is nothing to end. The file being written is the open
    // one's until it ends.
    void newReadoutEndsOpenOne()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("1.csv"));
        const QString second = dir.filePath(QStringLiteral("2.csv"));
        ReadoutJob job;
        QVERIFY(!job.endCancelled());
        QCOMPARE(job.prepareHistory(urlOf(first), {}, 5, true), nullptr);
        QCOMPARE(job.filePath(), QString());
        QVERIFY(job.beginHistory(5));
        QVERIFY(job.takeHistoryBlock(historyBlock(1), 0, 0, DeviceStruct()).taken);
        QCOMPARE(job.prepareHistory(urlOf(second), {}, 5, true), nullptr);
        QCOMPARE(job.filePath(), first);   // the file being written, not the next choice
        QVERIFY(job.endCancelled());
        QCOMPARE(job.filePath(), QString());
        QCOMPARE(job.kind(), ReadoutJob::Kind::None);
        QVERIFY(!job.endCancelled());
        QCOMPARE(readAll(first), "Datum;Uhrzeit;Eintrag;\n" + kEntryLine);
        QVERIFY(job.beginHistory(5));
        QCOMPARE(job.address(), 0);
        QCOMPARE(job.pagesRead(), 0);
        QVERIFY(!job.cancelled());
        QVERIFY(job.end(false));
        QCOMPARE(readAll(second), QByteArray("Datum;Uhrzeit;Eintrag;\n"));
    }
};

QTEST_GUILESS_MAIN(TestReadoutJob)
#include "tst_readoutjob.moc"
