// The live recording on its own: which starts it takes, which devices get a file,
// what a tick writes, and how an outage of the folder is reported once and its end
// with the lines it cost.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "liverecording.h"
#include "recordingfile.h"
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

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(path);
    return f.open(mode) && f.write(bytes) == bytes.size();
}

// `count` data lines of the recording, each with its line end and nothing else.
bool areDataLines(const QByteArray &bytes, int count)
{
    const QByteArray end = recordingfile::lineEnd();
    if (!bytes.endsWith(end))
        return false;
    const QList<QByteArray> lines = bytes.chopped(end.size()).split(end.back());
    static const QRegularExpression dateAndTime(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d;\\d\\d:\\d\\d:\\d\\d;"));
    for (QByteArray line : lines) {
        if (end.size() > 1 && line.endsWith(end.front()))
            line.chop(1);
        if (line.count(';') != 38 || line.contains('\r') || !dateAndTime.match(QString::fromUtf8(line)).hasMatch())
            return false;
    }
    return lines.size() == count;
}

// The device "Teich" recorded into a folder of its own.
struct TeichRecording
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Teich.csv"));
    LiveRecording rec;
    DeviceStruct record;
    QList<Device> devices{ { QStringLiteral("Teich"), true, &record } };

    // A start with its files made (none refused).
    bool start() { return rec.start(urlOf(dir.path()), 60) && rec.prepareFiles(devices, 0).isEmpty(); }
    Kind tick() { return rec.tick(devices, 0).kind; }
};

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

    // A file of the device's name that is there when the recording starts is continued
    // as it is: not a byte of it changes, whatever its line ends. A last line without
    // its line end gets one before the first recorded line, so the two stay apart. An
    // empty file (a full disk leaves them behind) has no header yet and gets it first.
    void existingFilesAreContinued_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("lineEndAdded");   // between the file and the new lines
        const QByteArray end = recordingfile::lineEnd();
        const QByteArray germanHeader = "Datum;Uhrzeit;"
                                        "Sensor 1;Einheit; Sensor 1;Einheit; Sensor 1 Temperatur;Einheit;"
                                        "Sensor 2;Einheit;Sensor 2;Einheit;Sensor 2 Temperatur;Einheit;"
                                        "Sensor 3;Einheit;Sensor 3;Einheit;Sensor 3 Temperatur;Einheit;"
                                        "Sensor 4;Einheit;Sensor 4;Einheit;Sensor 4 Temperatur;Einheit;"
                                        "Sensor 5;Einheit;Sensor 5;Einheit;Sensor 5 Temperatur;Einheit;"
                                        "Sensor 6;Einheit;Sensor 6;Einheit;Sensor 6 Temperatur;Einheit;";
        QTest::newRow("line feeds") << QByteArray("Datum;Uhrzeit;\n01.02.26;10:00:00;\n") << QByteArray();
        QTest::newRow("carriage returns only") << QByteArray("Datum;Uhrzeit;\r01.02.26;10:00:00;\r") << QByteArray();
        QTest::newRow("carriage returns, last line open")
            << QByteArray("Datum;Uhrzeit;\r01.02.26;10:00:00;") << end;
        QTest::newRow("no line end at all") << QByteArray("Notizen zum Teich, ohne Zeilenende") << end;
        QTest::newRow("CR LF, last line open")
            << QByteArray("Datum;Uhrzeit;\r\n01.02.26;10:00:00;\r\n01.02.26;10:01:00;") << end;
        QTest::newRow("CR LF, whole") << QByteArray("Datum;Uhrzeit;\r\n01.02.26;10:00:00;\r\n") << QByteArray();
        QTest::newRow("open line beyond 64 KiB") << QByteArray(70 * 1024, 'x') << end;
        QTest::newRow("empty: the header first") << QByteArray() << germanHeader + end;
    }
    void existingFilesAreContinued()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, lineEndAdded);
        TeichRecording r;
        QVERIFY(writeBytes(r.path, before));
        QVERIFY(r.start());
        QCOMPARE(r.tick(), Kind::Nothing);
        QCOMPARE(r.tick(), Kind::Nothing);
        const QByteArray after = bytesOf(r.path);
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(after.mid(before.size(), lineEndAdded.size()), lineEndAdded);
        QVERIFY2(areDataLines(after.mid(before.size() + lineEndAdded.size()), 2), after.right(300).constData());
    }

    // A write that fails part-way and whose undo fails too leaves part of a line in the
    // file. The next tick cuts exactly that part away again, as long as the file is as
    // the recording left it; bytes that came from elsewhere since, or a line left by an
    // earlier run, are kept and ended with a line end instead.
    void partLineOfThisRunIsCutBack_data()
    {
        QTest::addColumn<QString>("between");   // what happens after the failed write
        QTest::addColumn<bool>("cut");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("another program appends") << "append" << false;
        QTest::newRow("the recording is stopped and started again") << "restart" << false;
    }
    void partLineOfThisRunIsCutBack()
    {
        QFETCH(QString, between);
        QFETCH(bool, cut);
        TeichRecording r;
        QVERIFY(r.start());
        QCOMPARE(r.tick(), Kind::Nothing);
        const QByteArray whole = bytesOf(r.path);

        // Ten bytes reach the file, then the file can no longer be cut (it is open for
        // reading only from here on).
        bool reopened = false;
        const auto restore = qScopeGuard([] { recordingfile::setWriter({}); });
        recordingfile::setWriter([&reopened](QFile &file, const QByteArray &bytes) -> qint64 {
            file.write(bytes.left(10));
            file.close();
            reopened = file.open(QIODevice::ReadOnly);
            return -1;
        });
        QCOMPARE(r.tick(), Kind::Failed);
        QVERIFY(reopened);
        QCOMPARE(bytesOf(r.path).size(), whole.size() + 10);
        recordingfile::setWriter({});

        if (between == QLatin1String("append")) {
            QVERIFY(writeBytes(r.path, "Notiz", QIODevice::Append));
        } else if (between == QLatin1String("restart")) {
            r.rec.stop();
            QVERIFY(r.start());
        }
        const QByteArray kept = cut ? whole : bytesOf(r.path) + recordingfile::lineEnd();
        QCOMPARE(r.tick(), between == QLatin1String("restart") ? Kind::Nothing : Kind::Resumed);
        const QByteArray after = bytesOf(r.path);
        QCOMPARE(after.left(kept.size()), kept);
        QVERIFY2(areDataLines(after.mid(kept.size()), 1), after.constData());
    }

    // The device's file is replaced by a link while the recording runs: the recording
    // writes neither through the link nor anywhere else, says once that it cannot
    // write (as for a full disk), counts the lines, and says when it writes again once
    // the link is gone.
    void fileReplacedByALink()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rec")));
        const QString folder = dir.filePath(QStringLiteral("rec"));
        const QString path = folder + QStringLiteral("/Teich.csv");
        const QString elsewhere = dir.filePath(QStringLiteral("anderswo.txt"));
        QVERIFY(writeBytes(elsewhere, "fremd\n"));
        LiveRecording rec;
        DeviceStruct record;
        const QList<Device> devices{ { QStringLiteral("Teich"), true, &record },
                                     { QStringLiteral("Becken"), true, &record } };
        QVERIFY(rec.start(urlOf(folder), 60));
        QVERIFY(rec.prepareFiles(devices, 0).isEmpty());
        QCOMPARE(rec.tick(devices, 0).kind, Kind::Nothing);
        const QByteArray recorded = bytesOf(path);

        QVERIFY(QFile::rename(path, folder + QStringLiteral("/Teich.alt")));
        QVERIFY(QFile::link(elsewhere, path));
        LiveRecording::Report report = rec.tick(devices, 0);
        QCOMPARE(report.kind, Kind::Failed);
        QCOMPARE(report.reason, QStringLiteral("unwritable"));
        QCOMPARE(rec.tick(devices, 0).kind, Kind::Nothing);
        QCOMPARE(rec.linesLost(), 2);
        QCOMPARE(bytesOf(elsewhere), QByteArray("fremd\n"));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(bytesOf(folder + QStringLiteral("/Teich.alt")), recorded);
        QCOMPARE(linesOf(folder + QStringLiteral("/Becken.csv")).size(), 4);
        // A start that finds the link says at once that the device is not recorded.
        QVERIFY(rec.start(urlOf(folder), 60));
        const QList<LiveRecording::Skipped> skipped = rec.prepareFiles(devices, 0);
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(skipped.at(0).name, QStringLiteral("Teich"));
        QCOMPARE(skipped.at(0).reason, QStringLiteral("unwritable"));
        QCOMPARE(bytesOf(elsewhere), QByteArray("fremd\n"));

        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(folder + QStringLiteral("/Teich.alt"), path));
        report = rec.tick(devices, 0);
        QCOMPARE(report.kind, Kind::Resumed);
        QCOMPARE(report.linesLost, 2);
        QCOMPARE(linesOf(path).size(), 3);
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
