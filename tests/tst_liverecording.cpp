// The live recording on its own: which starts it takes, which devices get a file,
// what a tick writes, and how an outage of the folder is reported once and its end
// with the lines it cost.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "liverecording.h"
#include "records.h"

using Device = LiveRecording::Device;
using Kind = LiveRecording::Report::Kind;

namespace {

QString urlOf(const QString &path) { return QUrl::fromLocalFile(path).toString(); }

QList<QByteArray> linesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestLiveRecording : public QObject
{
    Q_OBJECT

private slots:
    // An interval outside 1 .. the longest the timer holds, or a folder that does not
    // exist, leave the recording as it was.
    void refusedStarts_data()
    {
        QTest::addColumn<QString>("folder");   // relative to the temporary folder; "-" none
        QTest::addColumn<int>("seconds");
        QTest::newRow("no interval") << "." << 0;
        QTest::newRow("negative interval") << "." << -5;
        QTest::newRow("interval beyond the timer") << "." << LiveRecording::MaxIntervalSeconds + 1;
        QTest::newRow("folder missing") << "gone" << 60;
        QTest::newRow("no folder") << "-" << 60;
    }
    void refusedStarts()
    {
        QFETCH(QString, folder);
        QFETCH(int, seconds);
        QTemporaryDir dir;
        LiveRecording rec;
        QVERIFY(!rec.start(folder == QLatin1String("-") ? QString() : urlOf(dir.filePath(folder)), seconds));
        QVERIFY(!rec.timer().isActive());
        QVERIFY(rec.folder().isEmpty());
        // Nothing is written before a start.
        DeviceStruct record;
        QCOMPARE(rec.tick({ { QStringLiteral("Teich"), true, &record } }, 0).kind, Kind::Nothing);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // The start: the timer with the interval, the files of the active devices with their
    // header, and the devices that get none with the reason.
    void startPreparesFiles()
    {
        QTemporaryDir dir;
        LiveRecording rec;
        QVERIFY(rec.start(urlOf(dir.path()), LiveRecording::MaxIntervalSeconds));
        QVERIFY(rec.timer().isActive());
        QCOMPARE(rec.timer().interval(), LiveRecording::MaxIntervalSeconds * 1000);
        QVERIFY(rec.start(urlOf(dir.path() + QStringLiteral("/")), 60));
        QCOMPARE(rec.timer().interval(), 60000);
        QCOMPARE(rec.folder(), QDir(dir.path()).absolutePath());

        QFile existing(dir.filePath(QStringLiteral("Alt.csv")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old\n");
        existing.close();
        const QList<Device> devices{
            { QStringLiteral("Teich"), true, nullptr },
            { QStringLiteral("Aus"), false, nullptr },
            { QStringLiteral("a/b"), true, nullptr },
            { QStringLiteral("Alt"), true, nullptr },
        };
        const QList<LiveRecording::Skipped> skipped = rec.prepareFiles(devices, 0);
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(skipped.at(0).name, QStringLiteral("a/b"));
        QCOMPARE(skipped.at(0).reason, QStringLiteral("invalidCharacters"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{ "Alt.csv", "Teich.csv" }));
        const QList<QByteArray> teich = linesOf(dir.filePath(QStringLiteral("Teich.csv")));
        QCOMPARE(teich.size(), 1);
        QVERIFY(teich.first().startsWith("Datum;Uhrzeit;"));
        QCOMPARE(linesOf(dir.filePath(QStringLiteral("Alt.csv"))), QList<QByteArray>{ "old" });
    }

    // A tick appends one line to the file of each active device with a record, and the
    // running recording's files are those.
    void tickWritesActiveDevices()
    {
        QTemporaryDir dir;
        LiveRecording rec;
        DeviceStruct record;
        const QList<Device> devices{
            { QStringLiteral("Teich"), true, &record },
            { QStringLiteral("Aus"), false, &record },
            { QStringLiteral("Ohne"), true, nullptr },
            { QStringLiteral("a/b"), true, &record },
            { QStringLiteral("Becken"), true, &record },
        };
        QVERIFY(rec.paths(devices).isEmpty());
        QVERIFY(rec.start(urlOf(dir.path()), 60));
        QCOMPARE(rec.tick(devices, 1).kind, Kind::Nothing);
        QCOMPARE(rec.tick(devices, 1).kind, Kind::Nothing);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{ "Becken.csv", "Teich.csv" }));
        const QList<QByteArray> lines = linesOf(dir.filePath(QStringLiteral("Teich.csv")));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.first().startsWith("Date;Time;"));
        QCOMPARE(rec.paths(devices),
                 (QStringList{ dir.filePath(QStringLiteral("Teich.csv")), dir.filePath(QStringLiteral("Becken.csv")) }));
        QCOMPARE(rec.filePath(QStringLiteral("a/b")), QString());
        rec.stop();
        QVERIFY(!rec.timer().isActive());
        QVERIFY(rec.paths(devices).isEmpty());
    }

    // The folder goes: the first tick reports it, the next ones count their lines only;
    // back again, the first line written reports the lines lost. A stop ends the outage.
    void folderOutage()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("rec"));
        QVERIFY(QDir().mkdir(folder));
        LiveRecording rec;
        DeviceStruct record;
        const QList<Device> devices{ { QStringLiteral("Teich"), true, &record },
                                     { QStringLiteral("Becken"), true, &record } };
        QVERIFY(rec.start(urlOf(folder), 60));
        QCOMPARE(rec.tick(devices, 0).kind, Kind::Nothing);

        QVERIFY(QDir(folder).removeRecursively());
        LiveRecording::Report report = rec.tick(devices, 0);
        QCOMPARE(report.kind, Kind::Failed);
        QCOMPARE(report.reason, QStringLiteral("folderMissing"));
        QCOMPARE(rec.tick(devices, 0).kind, Kind::Nothing);
        QVERIFY(rec.failing());
        QCOMPARE(rec.linesLost(), 4);
        QVERIFY(!QFileInfo::exists(folder));   // not made again

        QVERIFY(QDir().mkdir(folder));
        report = rec.tick(devices, 0);
        QCOMPARE(report.kind, Kind::Resumed);
        QCOMPARE(report.linesLost, 4);
        QVERIFY(!rec.failing());
        QCOMPARE(rec.linesLost(), 0);
        QCOMPARE(rec.tick(devices, 0).kind, Kind::Nothing);

        QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(rec.tick(devices, 0).kind, Kind::Failed);
        rec.stop();
        QVERIFY(!rec.failing());
        QCOMPARE(rec.linesLost(), 0);
    }

    // The counting on its own: an outage is reported once with the reason of the tick
    // that began it, a tick that writes nothing does not end it.
    void noteTick()
    {
        LiveRecording rec;
        QCOMPARE(rec.noteTick(2, 0, QString()).kind, Kind::Nothing);
        LiveRecording::Report report = rec.noteTick(1, 1, QStringLiteral("unwritable"));
        QCOMPARE(report.kind, Kind::Failed);
        QCOMPARE(report.reason, QStringLiteral("unwritable"));
        QCOMPARE(rec.noteTick(0, 2, QStringLiteral("folderMissing")).kind, Kind::Nothing);
        QCOMPARE(rec.noteTick(0, 0, QString()).kind, Kind::Nothing);
        QVERIFY(rec.failing());
        report = rec.noteTick(1, 0, QString());
        QCOMPARE(report.kind, Kind::Resumed);
        QCOMPARE(report.linesLost, 3);
    }
};

QTEST_GUILESS_MAIN(TestLiveRecording)
#include "tst_liverecording.moc"
