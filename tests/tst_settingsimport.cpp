// Settings files on disk without the controller: what an import makes of a file
// (refused, no device, or the writer calls), the export it reads back, the call of
// a writer slot by name, and the day of the nightly backup.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#include "inputcheck.h"
#include "safepath.h"
#include "settingsimport.h"

namespace {

DeviceStruct deviceOfType(int type)
{
    DeviceStruct d;
    d.deviceType = type;
    d.fw = 160;
    d.aktorName[0] = QStringLiteral("Pumpe");
    return d;
}

// Records the writer calls made on it by name.
class Writers : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void writeAktorName(QString name) { calls << QStringLiteral("name ") + name; }
    void writeTimerTableEntry(int entry, int hh, int mm, int dh, int dm, int ds)
    {
        calls << QStringLiteral("timer %1 %2 %3 %4 %5 %6").arg(entry).arg(hh).arg(mm).arg(dh).arg(dm).arg(ds);
    }
};

} // namespace

class TestSettingsImport : public QObject
{
    Q_OBJECT

private slots:
    // An exported record reads back as a plan for the same device, the writers' calls
    // of the record; nothing else in the folder is taken for it.
    void exportReadsBack()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const DeviceStruct d = deviceOfType(5);
        const QString path = safeChildPath(folder, QStringLiteral("Teich.orvaneZenta"));
        QVERIFY(SettingsImport::exportTo(path, d));

        const SettingsImport::Plan plan = SettingsImport::plan(folder, path, d);
        QCOMPARE(plan.outcome, SettingsImport::Plan::Ready);
        QVERIFY(plan.refusal.isEmpty());
        QVERIFY(!plan.calls.isEmpty());
        QVERIFY(std::any_of(plan.calls.cbegin(), plan.calls.cend(), [](const settingsfile::WriterCall &c) {
            return c.writer == "writeAktorName" && c.slot == 0 && c.args == QVariantList{QStringLiteral("Pumpe")};
        }));

        // No device chosen: nothing to load it into, and no refusal to show.
        QCOMPARE(SettingsImport::plan(folder, path, std::nullopt).outcome, SettingsImport::Plan::NoDevice);
    }

    // Saving over a file of the same name (the user said "replace", or the nightly backup
    // runs twice on one day) gives the new export whole: no key of the old file stays in
    // it, and an old file that was no settings file at all is replaced too.
    void exportReplacesAnOlderFileWhole_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("another device's settings") << QByteArray("[General]\nFilter_Fremd=7\nAktor_Name_9=Alt\n");
        QTest::newRow("no settings file") << QByteArray("[Broken\nnot=ini\x01\n");
        QTest::newRow("empty") << QByteArray();
    }
    void exportReplacesAnOlderFileWhole()
    {
        QFETCH(QByteArray, old);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const DeviceStruct d = deviceOfType(5);
        const QString fresh = safeChildPath(folder, QStringLiteral("Neu.orvaneZenta"));
        const QString path = safeChildPath(folder, QStringLiteral("Teich.orvaneZenta"));
        QVERIFY(SettingsImport::exportTo(fresh, d));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
        f.close();

        QVERIFY(SettingsImport::exportTo(path, d));
        QFile a(fresh), b(path);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
        // Nothing of the write is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Every refusal before the first write, with its reason code.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("withDevice");
        QTest::addColumn<QString>("refusal");

        const QByteArray cut("[General]\nAktor_Settings11=6\n");
        QTest::newRow("missing file") << QStringLiteral("Fehlt.orvaneZenta") << QByteArray() << true
                                      << inputcheck::Unreadable;
        QTest::newRow("missing file, no device") << QStringLiteral("Fehlt.orvaneZenta") << QByteArray() << false
                                                 << inputcheck::Unreadable;
        QTest::newRow("name leading elsewhere") << QStringLiteral("../Teich.orvaneZenta") << cut << true
                                                << inputcheck::Unreadable;
        QTest::newRow("a folder") << QStringLiteral("Ordner") << QByteArray() << true << inputcheck::Unreadable;
        QTest::newRow("cut file") << QStringLiteral("Teich.orvaneZenta") << cut << true << inputcheck::Incomplete;
        QTest::newRow("too large") << QStringLiteral("Gross.orvaneZenta")
                                   << QByteArray(int(inputcheck::MaxImportFileBytes) + 1, 'a') << true
                                   << inputcheck::TooLarge;
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, withDevice);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Liste/");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("Ordner")));
        QFile outside(dir.path() + QStringLiteral("/Teich.orvaneZenta"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write(content);
        outside.close();
        if (!content.isEmpty() && !name.startsWith(QLatin1String(".."))) {
            QFile file(folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const SettingsImport::Plan plan = SettingsImport::plan(
            folder, safeChildPath(folder, name),
            withDevice ? std::optional<DeviceStruct>(deviceOfType(5)) : std::nullopt);
        QCOMPARE(plan.outcome, SettingsImport::Plan::Refused);
        QCOMPARE(plan.refusal, refusal);
        QVERIFY(plan.calls.isEmpty());
    }

    // A writer slot called by name with text and int arguments; an unknown one fails.
    void invokesWritersByName()
    {
        Writers w;
        QVERIFY(SettingsImport::invoke(&w, {0, "writeAktorName", {QStringLiteral("Pumpe 1")}}));
        QVERIFY(SettingsImport::invoke(&w, {0, "writeTimerTableEntry", {3, 7, 30, 0, 15, 0}}));
        QVERIFY(!SettingsImport::invoke(&w, {0, "writeNichtDa", {1}}));
        QVERIFY(!SettingsImport::invoke(&w, {0, "writeAktorName", {1, 2, 3, 4, 5, 6, 7}}));
        QCOMPARE(w.calls, (QStringList{QStringLiteral("name Pumpe 1"), QStringLiteral("timer 3 7 30 0 15 0")}));
    }

    // Once per calendar day at the first tick at or after midnight; the first day
    // counts as done; a clock set back waits for a day after the last backup.
    void backupDay()
    {
        SettingsImport s;
        const QDate d12(2026, 12, 12), d13(2026, 12, 13), d14(2026, 12, 14);
        const auto tick = [&s](const QDate &date, const QTime &time) {
            const QDateTime now(date, time);
            const bool due = s.backupDue(now);
            if (due)
                s.backupDone(now);
            return due;
        };
        QVERIFY(!tick(d12, QTime(14, 0, 0)));
        QVERIFY(!tick(d12, QTime(23, 59, 59)));
        QVERIFY(tick(d13, QTime(0, 0, 2)));      // the tick of 00:00:00 was missed
        QVERIFY(!tick(d13, QTime(0, 0, 3)));
        QVERIFY(tick(d14, QTime(0, 0, 0)));
        QVERIFY(!tick(d14, QTime(0, 0, 0)));     // the same second twice
        QVERIFY(!tick(d12, QTime(0, 0, 0)));     // clock set back
        QVERIFY(!tick(d14, QTime(12, 0, 0)));
        QVERIFY(!s.backupDue(QDateTime()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsImport)
#include "tst_settingsimport.moc"
