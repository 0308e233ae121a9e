// The overview's row model: the controller's records go straight into the rows, a new
// device's record is appended and a known one replaces its row in place.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "overviewrowmodel.h"
#include "tst_storefixture.h"

using namespace storetest;

namespace {

QVariantMap record(const QString &name, const QString &serial = QString())
{
    QVariantMap r { { QStringLiteral("devicename"), name }, { QStringLiteral("deviceisactive"), 1 } };
    if (!serial.isNull())
        r.insert(QStringLiteral("serialnumber"), serial);
    return r;
}

int roleOf(const OverviewRowModel &m, const QByteArray &name)
{
    return m.roleNames().key(name, -1);
}

} // namespace

class tst_OverviewRowModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetEverything(); }

    void appendsWhileShortThenReplacesInPlace();
    void aReplacingRecordKeepsTheKeysItDoesNotCarry();
    void rowsComeFromTheControllerAndStopWithoutIt();
};

void tst_OverviewRowModel::appendsWhileShortThenReplacesInPlace()
{
    OverviewRowModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy stored(&m, &OverviewRowModel::rowStored);
    // (record name, index, size) -> the names of the rows afterwards
    const struct { const char *name; int index; int size; QStringList rows; } steps[] = {
        { "A", 0, 2, { "A" } },
        { "B", 1, 2, { "A", "B" } },
        { "B2", 1, 2, { "A", "B2" } },      // full: replaces row 1
        { "X", 5, 2, { "A", "B2" } },       // no row 5: dropped
        { "Y", -1, 2, { "A", "B2" } },
        { "C", 0, 3, { "A", "B2", "C" } },  // the list grew: appended, whatever the index
        { "A2", 0, 1, { "A2", "B2", "C" } },
        { "C2", 2, 2, { "A2", "B2", "C2" } },  // a shorter list: its index still names a row
    };
    int storedCount = 0;
    for (const auto &step : steps) {
        m.take(record(QLatin1String(step.name)), 180, step.index, step.size);
        QStringList names;
        for (int i = 0; i < m.count(); ++i)
            names << m.get(i).value(QStringLiteral("devicename")).toString();
        QCOMPARE(names, step.rows);
        if (step.index != 5 && step.index != -1)
            ++storedCount;
        QCOMPARE(stored.count(), storedCount);
    }
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(m.data(m.index(2, 0), roleOf(m, "devicename")).toString(), QStringLiteral("C2"));
    QVERIFY(m.get(7).isEmpty());
    m.clear();
    QCOMPARE(m.count(), 0);
}

void tst_OverviewRowModel::aReplacingRecordKeepsTheKeysItDoesNotCarry()
{
    OverviewRowModel m;
    m.take(record(QStringLiteral("A")), 0, 0, 1);
    const int serial = roleOf(m, "serialnumber");
    QVERIFY(serial >= 0);   // every key of an overview record is a role from the start
    QVERIFY(!m.data(m.index(0, 0), serial).isValid());   // never carried: undefined
    QVERIFY(!m.get(0).contains(QStringLiteral("serialnumber")));

    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    m.take(record(QStringLiteral("A"), QStringLiteral("SN: 7")), 0, 0, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m.data(m.index(0, 0), serial).toString(), QStringLiteral("SN: 7"));
    m.take(record(QStringLiteral("A")), 0, 0, 1);   // no serial in this record: kept
    QCOMPARE(m.get(0).value(QStringLiteral("serialnumber")).toString(), QStringLiteral("SN: 7"));

    // a key no overview record has gets a role too, and reads back
    m.take(QVariantMap { { QStringLiteral("extra"), 5 } }, 0, 0, 1);
    QCOMPARE(m.get(0).value(QStringLiteral("extra")).toInt(), 5);
    QCOMPARE(m.get(0).value(QStringLiteral("devicename")).toString(), QStringLiteral("A"));
}

void tst_OverviewRowModel::rowsComeFromTheControllerAndStopWithoutIt()
{
    storeDevices({ device(QStringLiteral("Koi"), 1, QStringLiteral("127.0.0.1")),
                   device(QStringLiteral("Carp"), 0, QStringLiteral("127.0.0.1")) });
    Orvane o;
    OverviewRowModel m;
    m.setSource(&o);
    o.updateDeviceOverview();
    QCOMPARE(m.count(), 2);
    QCOMPARE(m.get(0).value(QStringLiteral("devicename")).toString(), QStringLiteral("Koi"));
    QCOMPARE(m.get(1).value(QStringLiteral("deviceisactive")).toInt(), 0);
    QCOMPARE(m.get(1).value(QStringLiteral("sensorcolor6vt")).toString(), QStringLiteral("white"));

    m.clear();
    m.setSource(nullptr);
    o.updateDeviceOverview();
    QCOMPARE(m.count(), 0);
}

QTEST_GUILESS_MAIN(tst_OverviewRowModel)
#include "tst_overviewrowmodel.moc"
