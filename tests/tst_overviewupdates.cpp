// Overview rows during a polling cycle: after every reply the controller emits only
// the rows whose inputs changed, yet the last row a screen holds for each device is
// what a full rebuild gives, in every cycle situation; a screen that asks for the
// overview itself gets every row; one answered job emits the same few rows for a
// short and for a long list.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "overviewrow.h"
#include "pollingcycle.h"
#include "testlog.h"

namespace {

constexpr int kCycleBound = 60000;

// The rows a screen holds: the last row emitted for each index, dropped and asked for
// anew on refreshDeviceOverviewList as the overview screens do.
struct ScreenRows
{
    QMap<int, QVariantMap> rows;
    QMap<int, int> firmware;
    QMap<int, int> size;
    int emitted = 0;

    void watch(Orvane &o)
    {
        QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o,
                         [this](const QVariantMap &row, int fw, int index, int count) {
                             rows.insert(index, row);
                             firmware.insert(index, fw);
                             size.insert(index, count);
                             ++emitted;
                         });
        QObject::connect(&o, &Orvane::refreshDeviceOverviewList, &o, [this, &o]() {
            rows.clear();
            firmware.clear();
            size.clear();
            o.updateDeviceOverview();
        });
    }
};

// Compares the rows the screen holds with a full rebuild at this moment; the
// differences are collected as texts.
void compareWithFullRebuild(Orvane &o, const ScreenRows &screen, QStringList &differences, int &compared)
{
    ++compared;
    const int n = ts::devices(o).size();
    if (screen.rows.size() != n)
        differences << QStringLiteral("%1 rows shown, %2 devices").arg(screen.rows.size()).arg(n);
    for (int i = 0; i < n; ++i) {
        if (screen.rows.value(i) != ts::fullRow(o, i))
            differences << QStringLiteral("row %1 differs: %2").arg(i).arg(
                screen.rows.value(i).value(QStringLiteral("devicename")).toString());
        if (screen.firmware.value(i) != ts::fullFirmware(o, i) || screen.size.value(i) != n)
            differences << QStringLiteral("row %1: firmware or size differs").arg(i);
    }
}

enum class Situation { Answered, TimedOut, Disabled, RemovedMidCycle, RenamedMidCycle, LanguageChanged, PinError };

} // namespace

Q_DECLARE_METATYPE(Situation)

class TestOverviewUpdates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void lastRowEqualsFullRebuild_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::newRow("answered") << Situation::Answered;
        QTest::newRow("timed out") << Situation::TimedOut;
        QTest::newRow("disabled") << Situation::Disabled;
        QTest::newRow("removed mid-cycle") << Situation::RemovedMidCycle;
        QTest::newRow("renamed mid-cycle") << Situation::RenamedMidCycle;
        QTest::newRow("language changed") << Situation::LanguageChanged;
        QTest::newRow("PIN error") << Situation::PinError;
    }

    // Four devices, the situation hits the second; the last device answers, so the
    // cycle ends with a reply. Two cycles: the first fills every row, the second
    // changes only some. At the end of every job that got a reply, the rows the
    // screen holds equal a full rebuild.
    void lastRowEqualsFullRebuild()
    {
        QFETCH(Situation, situation);
        DeviceSimulatorGroup group;
        QVERIFY(group.start(4));
        Orvane o;
        o.startRefreshTimer(0);
        ts::setWatchdog(o, 1000, 2000);   // a silent attempt ends after 1 s, not 4 s
        ScreenRows screen;
        screen.watch(o);
        for (int i = 0; i < 4; ++i) {
            const bool enabled = !(situation == Situation::Disabled && i == 1);
            const QString pin = situation == Situation::PinError && i == 1 ? QStringLiteral("9999")
                                                                           : QStringLiteral("1234");
            ts::addDevice(o, QStringLiteral("Pond %1").arg(i), group.device(i)->port(), pin, enabled);
        }
        if (situation == Situation::TimedOut)
            group.device(1)->setFaultMode(DeviceSimulator::Refused);

        int replies = 0;
        for (DeviceSimulator *sim : group.devices())
            QObject::connect(sim, &DeviceSimulator::replySent, &o, [&replies]() { ++replies; });
        QStringList differences;
        int compared = 0;
        QObject::connect(&o, &Orvane::qmlWorkerDisconnectedSignal, &o, [&]() {
            if (replies > 0)
                compareWithFullRebuild(o, screen, differences, compared);
            replies = 0;
        });

        for (int cycle = 0; cycle < 2; ++cycle) {
            if (cycle == 1) {
                // Something changes on the devices between the cycles.
                group.device(0)->model().sensors[0].value1 += 17;
                group.device(3)->model().outputs[2].status ^= 0x4000u;
                if (situation == Situation::RemovedMidCycle) {
                    QObject::connect(group.device(0), &DeviceSimulator::requestReceived, &o,
                                     [&o]() { o.removeDeviceFromSettings(QStringLiteral("Pond 2")); },
                                     Qt::SingleShotConnection);
                } else if (situation == Situation::RenamedMidCycle) {
                    QObject::connect(group.device(0), &DeviceSimulator::requestReceived, &o, [&o]() {
                        o.changeDeviceName(QString(), QStringLiteral("Pond 2"), QStringLiteral("Koi pond"));
                    }, Qt::SingleShotConnection);
                } else if (situation == Situation::LanguageChanged) {
                    QObject::connect(group.device(0), &DeviceSimulator::requestReceived, &o, [&o]() {
                        o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 1);
                        o.refreshLanguage();
                    }, Qt::SingleShotConnection);
                }
            }
            if (situation == Situation::TimedOut)
                ts::twoAttemptsLeft(o, 1);  // tried (twice) in both cycles, not held back
            const int comparedBefore = compared;
            QVERIFY(runPollingCycle(o, kCycleBound));
            QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
            QVERIFY(compared - comparedBefore >= 2);
        }
        if (situation == Situation::RenamedMidCycle)
            QCOMPARE(screen.rows.value(2).value("devicename").toString(), QStringLiteral("Koi pond"));
        if (situation == Situation::RemovedMidCycle) {
            QCOMPARE(screen.rows.size(), 3);
            QCOMPARE(screen.rows.value(2).value("devicename").toString(), QStringLiteral("Pond 3"));
        }
        if (situation == Situation::PinError)
            QCOMPARE(screen.rows.value(1).value("pinstatus").toInt(), 1);
        if (situation == Situation::Disabled)
            QCOMPARE(screen.rows.value(1).value("deviceisactive").toInt(), 0);
        if (situation == Situation::TimedOut)
            QCOMPARE(screen.rows.value(1).value("devicewlanstatus").toInt(), 0);
    }

    // A screen that asks for the overview gets every row, also when nothing changed.
    void askedOverviewHasEveryRow()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(3));
        Orvane o;
        o.startRefreshTimer(0);
        for (int i = 0; i < 3; ++i)
            ts::addDevice(o, QStringLiteral("Pond %1").arg(i), group.device(i)->port(), QStringLiteral("1234"), true);
        QVERIFY(runPollingCycle(o, kCycleBound));
        for (int round = 0; round < 2; ++round) {
            QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
            o.updateDeviceOverview();
            QCOMPARE(rows.count(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(rows.at(i).at(2).toInt(), i);
                QCOMPARE(rows.at(i).at(3).toInt(), 3);
            }
        }
    }

    // In a cycle after the first, each answered job emits the same small number of rows
    // (its device's connection row and its rows after each reply), for 4 devices as for 40.
    void answeredJobEmitsBoundedRows_data()
    {
        QTest::addColumn<int>("devices");
        QTest::newRow("4 devices") << 4;
        QTest::newRow("40 devices") << 40;
    }

    void answeredJobEmitsBoundedRows()
    {
        QFETCH(int, devices);
        DeviceSimulatorGroup group;
        QVERIFY(group.start(devices));
        Orvane o;
        o.startRefreshTimer(0);
        for (int i = 0; i < devices; ++i)
            ts::addDevice(o, QStringLiteral("Pond %1").arg(i), group.device(i)->port(), QStringLiteral("1234"), true);
        QVERIFY(runPollingCycle(o, kCycleBound));

        QList<int> rowsPerJob{ 0 };
        QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o, [&rowsPerJob]() { ++rowsPerJob.last(); });
        QObject::connect(&o, &Orvane::qmlWorkerDisconnectedSignal, &o, [&rowsPerJob]() { rowsPerJob.append(0); });
        QVERIFY(runPollingCycle(o, kCycleBound));
        QCOMPARE(rowsPerJob.size(), devices + 1);
        int most = 0, total = 0;
        for (int n : rowsPerJob) {
            most = qMax(most, n);
            total += n;
        }
        // connection row, row after the state reply, row after the extra-state reply
        QVERIFY2(most <= 3, qPrintable(QStringLiteral("%1 rows in one job").arg(most)));
        QVERIFY2(total <= 3 * devices, qPrintable(QStringLiteral("%1 rows in the cycle").arg(total)));
    }
};

QTEST_GUILESS_MAIN(TestOverviewUpdates)
#include "tst_overviewupdates.moc"
