// The device cursor: which device is polled next, which one is shown, and the
// address used to reach it.
#include <QtTest>

#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

class tst_Cursor : public QObject
{
    Q_OBJECT

private:
    // Devices named D0, D1, ... enabled after the mask ("1010": D0 and D2 enabled).
    static void setDevices(Orvane &o, const QString &enabledMask)
    {
        QList<DeviceConnEntry> list;
        for (int i = 0; i < enabledMask.size(); ++i)
            list.append(device(QStringLiteral("D%1").arg(i), enabledMask.at(i) == QLatin1Char('1') ? 1 : 0));
        ts::devices(o) = list;
    }

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void findsLastEntryWithExactName();
    void nextDevice_data();
    void nextDevice();
    void oneTimeJumpIsTakenOnce();
    void jumpBeyondShrunkListIsDropped();
    void addressChoice_data();
    void addressChoice();
    void startReadAllDevices();
    void startReadAllResumesStoppedPolling();
    void stopReadAllWithUnknownNameSelectsFirst();
    void historyAddressFollowsFirmware();
    void slotNumbers_data();
    void slotNumbers();
    void readOnlyRequestOfSelectedDevice();
};

void tst_Cursor::findsLastEntryWithExactName()
{
    Orvane o;
    ts::devices(o) = { device(QStringLiteral("Pond")), device(QStringLiteral("Pond 2")), device(QStringLiteral("Pond")) };
    QCOMPARE(ts::indexOf(o, QStringLiteral("Pond")), 2);
    QCOMPARE(ts::indexOf(o, QStringLiteral("Pond 2")), 1);
    QCOMPARE(ts::indexOf(o, QStringLiteral("pond")), -1);
    ts::devices(o).clear();
    QCOMPARE(ts::indexOf(o, QStringLiteral("Pond")), -1);
}

void tst_Cursor::nextDevice_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("expectedCursor");
    QTest::addColumn<bool>("expectedResult");

    QTest::newRow("moves to the next enabled device") << "0101" << 1 << 3 << true;
    QTest::newRow("wraps after the last enabled device") << "0101" << 3 << 1 << false;
    QTest::newRow("last entry disabled still wraps") << "0100" << 1 << 1 << false;
    QTest::newRow("before the first device") << "0101" << 4 << 1 << true;
    QTest::newRow("before the first, none enabled") << "0000" << 4 << 4 << true;
    QTest::newRow("inside, none enabled") << "0000" << 2 << 2 << false;
    QTest::newRow("empty list") << "" << 0 << 0 << true;
    QTest::newRow("negative cursor starts at the front") << "0011" << -3 << 2 << true;
}

void tst_Cursor::nextDevice()
{
    QFETCH(QString, mask);
    QFETCH(int, cursor);
    QFETCH(int, expectedCursor);
    QFETCH(bool, expectedResult);

    Orvane o;
    setDevices(o, mask);
    A::scheduler(o).setCursor(cursor);
    A::screen(o).selected = cursor;
    QCOMPARE(o.setNextDeviceToRead(), expectedResult);
    QCOMPARE(A::scheduler(o).cursor(), expectedCursor);
    QCOMPARE(A::screen(o).selected, expectedCursor);
}

void tst_Cursor::oneTimeJumpIsTakenOnce()
{
    Orvane o;
    setDevices(o, QStringLiteral("1111"));
    ts::useDynDns(o)[1] = 0;
    A::scheduler(o).setCursor(2);
    A::scheduler(o).setNextReadPending(true);
    A::scheduler(o).setNextRead(1);

    QCOMPARE(o.setNextDeviceToRead(), true);
    QCOMPARE(A::scheduler(o).cursor(), 1);
    QCOMPARE(A::screen(o).selected, 1);
    QCOMPARE(A::scheduler(o).nextReadIsPending(), false);
    QCOMPARE(A::appSettings(o).useDynDns, 0);   // taken from the slot the cursor landed on

    QCOMPARE(o.setNextDeviceToRead(), true);
    QCOMPARE(A::scheduler(o).cursor(), 2);
    QCOMPARE(A::appSettings(o).useDynDns, 1);
}

void tst_Cursor::jumpBeyondShrunkListIsDropped()
{
    Orvane o;
    setDevices(o, QStringLiteral("11"));
    A::scheduler(o).setCursor(0);
    A::scheduler(o).setNextReadPending(true);
    A::scheduler(o).setNextRead(5);   // the list held six devices when the jump was asked for

    QCOMPARE(o.setNextDeviceToRead(), true);
    QCOMPARE(A::scheduler(o).cursor(), 1);
    QCOMPARE(A::scheduler(o).nextReadIsPending(), false);
}

void tst_Cursor::addressChoice_data()
{
    QTest::addColumn<QString>("dynHost");
    QTest::addColumn<int>("useDynDns");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");

    QTest::newRow("host of 6 characters, dyn-DNS on") << "ab.net" << 1 << 0 << "ab.net";
    QTest::newRow("host of 5 characters") << "a.net" << 1 << 0 << "192.168.1.10";
    QTest::newRow("dyn-DNS off") << "ab.net" << 0 << 0 << "192.168.1.10";
    QTest::newRow("cursor beyond the list") << "ab.net" << 1 << 1 << "";
    QTest::newRow("negative cursor") << "ab.net" << 1 << -1 << "";
}

void tst_Cursor::addressChoice()
{
    QFETCH(QString, dynHost);
    QFETCH(int, useDynDns);
    QFETCH(int, cursor);
    QFETCH(QString, expected);

    Orvane o;
    DeviceConnEntry d = device(QStringLiteral("Pond"));
    d.dyndnsAddress = dynHost;
    ts::devices(o) = { d };
    A::scheduler(o).setCursor(cursor);
    A::appSettings(o).useDynDns = useDynDns;
    QCOMPARE(o.getIPAddressToRead(), expected);
}

void tst_Cursor::startReadAllDevices()
{
    Orvane o;
    setDevices(o, QStringLiteral("0011"));

    // Idle: both indices go to the first enabled device.
    A::screen(o).stopReadAll = true;
    A::scheduler(o).setCursor(3);
    A::screen(o).selected = 3;
    o.startReadAllDevices();
    QCOMPARE(A::screen(o).stopReadAll, false);
    QCOMPARE(A::scheduler(o).cursor(), 2);
    QCOMPARE(A::screen(o).selected, 2);

    // A socket job runs: only the shown device moves to 0.
    A::busy(o) = true;
    A::scheduler(o).setCursor(3);
    A::screen(o).selected = 3;
    o.startReadAllDevices();
    QCOMPARE(A::scheduler(o).cursor(), 3);
    QCOMPARE(A::screen(o).selected, 0);

    // A pause-all-feeders run is pending: nothing moves.
    A::busy(o) = false;
    A::pollFlags(o).ledger.beginRun();
    A::screen(o).selected = 3;
    A::screen(o).stopReadAll = true;
    o.startReadAllDevices();
    QCOMPARE(A::screen(o).stopReadAll, false);
    QCOMPARE(A::scheduler(o).cursor(), 3);
    QCOMPARE(A::screen(o).selected, 3);
}

// The Wi-Fi form stops the refresh timer (onSocketStop); the overview shown again
// (startReadAllDevices) starts it again, so the cycles go on. A running timer keeps its
// interval and phase.
void tst_Cursor::startReadAllResumesStoppedPolling()
{
    Orvane o;
    setDevices(o, QStringLiteral("0110"));
    QTimer &refresh = *A::timers(o).refreshTimer;
    QVERIFY(refresh.isActive());

    o.onSocketStop();
    QVERIFY(!refresh.isActive());
    o.startReadAllDevices();
    QVERIFY(refresh.isActive());
    QCOMPARE(A::scheduler(o).cursor(), 1);

    // also while a pause-all-feeders run is pending or a job runs
    const QList<std::pair<bool, bool>> states = { { true, false }, { false, true } };
    for (const auto &[pending, busy] : states) {
        o.onSocketStop();
        if (pending)
            A::pollFlags(o).ledger.beginRun();
        else
            A::pollFlags(o).ledger.endRun(A::scheduler(o), {});
        A::busy(o) = busy;
        o.startReadAllDevices();
        QVERIFY(refresh.isActive());
    }
    A::busy(o) = false;
    A::pollFlags(o).ledger.endRun(A::scheduler(o), {});

    // a running timer is left alone
    refresh.start(30000);
    o.startReadAllDevices();
    QCOMPARE(refresh.interval(), 30000);
}

void tst_Cursor::stopReadAllWithUnknownNameSelectsFirst()
{
    Orvane o;
    setDevices(o, QStringLiteral("111"));
    o.stopReadAllDevices(QStringLiteral("D2"));
    QCOMPARE(A::screen(o).selected, 2);
    QCOMPARE(A::screen(o).stopReadAll, true);
    // a name that is no device keeps the device opened (D2), and with none opened
    // selects the first
    o.stopReadAllDevices(QStringLiteral("nobody"));
    QCOMPARE(A::screen(o).selected, 2);
    o.closeDevice();
    o.stopReadAllDevices(QStringLiteral("nobody"));
    QCOMPARE(A::screen(o).selected, 0);
}

void tst_Cursor::historyAddressFollowsFirmware()
{
    Orvane o;
    setDevices(o, QStringLiteral("1"));
    A::scheduler(o).setCursor(0);
    ts::openSlot(o, 0);
    ts::setQueue(o, { QByteArray("$x$") }, { 0 });

    // Marker-text firmware (44 and below) sends 50 events a page: half the address.
    ts::records(o)[0].fw = 44;
    o.sendReadHistoryCmd(1000);
    QCOMPARE(A::screen(o).historyAddress, 500);
    QCOMPARE(A::screen(o).window, 15);
    QVERIFY(ts::queue(o).isEmpty());
    QVERIFY(ts::queueDevices(o).isEmpty());

    // Packed entries from firmware 45 on: 100 a page, the address as it is (halved at
    // 45, the second page would repeat half of the first).
    ts::records(o)[0].fw = 45;
    o.sendReadHistoryCmd(1000);
    QCOMPARE(A::screen(o).historyAddress, 1000);

    ts::records(o)[0].fw = 46;
    o.sendReadHistoryCmd(1000);
    QCOMPARE(A::screen(o).historyAddress, 1000);

    ts::openSlot(o, -1);   // no device opened
    o.sendReadHistoryCmd(1000);
    QCOMPARE(A::screen(o).historyAddress, 500);
}

void tst_Cursor::slotNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("expected");
    QTest::newRow("first slot") << 1 << 0;
    QTest::newRow("zero is kept") << 0 << 0;
    QTest::newRow("last output") << 9 << 8;
    QTest::newRow("beyond the outputs") << 10 << 4;
    QTest::newRow("negative") << -1 << 4;
}

void tst_Cursor::slotNumbers()
{
    QFETCH(int, number);
    QFETCH(int, expected);
    Orvane o;
    A::screen(o).sensorSlot = 4;
    o.setSensorSteckplatzToRead(number);
    QCOMPARE(A::screen(o).sensorSlot, expected);
}

void tst_Cursor::readOnlyRequestOfSelectedDevice()
{
    Orvane o;
    setDevices(o, QStringLiteral("11"));
    QSignalSpy ro(&o, &Orvane::roRequest);
    QSignalSpy nro(&o, &Orvane::nroRequest);

    ts::records(o)[1].readOnly = true;
    A::screen(o).selected = 1;
    o.resetReadDeviceExtraState();
    QCOMPARE(ro.count(), 1);
    QCOMPARE(A::pollFlags(o).waitForExtraState, true);

    A::screen(o).selected = 0;
    o.resetReadDeviceExtraState();
    QCOMPARE(nro.count(), 1);

    A::screen(o).selected = 400;   // outside the device slots: no crash, not read-only
    o.resetReadDeviceExtraState();
    QCOMPARE(nro.count(), 2);
    QCOMPARE(ro.count(), 1);
}

QTEST_GUILESS_MAIN(tst_Cursor)
#include "tst_cursor.moc"
