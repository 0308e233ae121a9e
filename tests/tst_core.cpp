// The controller object right after construction, its timers and the small utility slots.
#include <QSignalSpy>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "liverecording.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

// Covers the controller by building a fresh Orvane in nearly every test and looking at its inner
// state through ts:: and OrvaneTestAccess. Timer tests attach a QSignalSpy before starting the
// timer and then call wait(), which runs the event loop; without it no timeout would be delivered.
// The limits given to wait() are upper bounds well above the real intervals, so a slow machine
// doesn't fail the test.
class TestCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // The constructor reads stored settings such as the list name, so values left by one test
    // would change the starting state of the next.
    void cleanup()
    {
        QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear();
    }

    void constructionInvariants()
    {
        Orvane o;
        QCOMPARE(o.instance(), &o);
        // Size 200 together with 200 zeros means that no element holds anything else.
        for (const QList<int> &list : { ts::pinStatus(o).toList(),
                 ts::statusClass(o).toList(), ts::wlanStatus(o).toList(),
                 ts::serialNumberList(o).toList() }) {
            QCOMPARE(list.size(), 200);
            QCOMPARE(list.count(0), 200);
        }
        QCOMPARE(ts::useDynDns(o).size(), 200);
        // Unlike the lists above, the DynDNS choice starts at 1, so a host name is preferred until
        // something changes it.
        QCOMPARE(ts::useDynDns(o).count(1), 200);
        QCOMPARE(ts::records(o).size(), 200);
        QCOMPARE(ts::histories(o).size(), 200);
        for (const DeviceStruct &d : ts::records(o))
            QCOMPARE(d.deviceTimestamp, QStringLiteral(" "));

        // Two timers run from construction on: the 15 s refresh and the one-second timer. The
        // others must stay idle until a caller starts them, although the screens' refresh timer
        // already has its 5 s interval.
        QVERIFY(OrvaneTestAccess::timers(o).refreshTimer->isActive());
        QCOMPARE(OrvaneTestAccess::timers(o).refreshTimer->interval(), 15000);
        QVERIFY(OrvaneTestAccess::timers(o).oneSecondTimer->isActive());
        QCOMPARE(OrvaneTestAccess::timers(o).oneSecondTimer->interval(), 1000);
        QVERIFY(!OrvaneTestAccess::timers(o).qmlRefreshTimer->isActive());
        QCOMPARE(OrvaneTestAccess::timers(o).qmlRefreshTimer->interval(), 5000);
        QVERIFY(!OrvaneTestAccess::timers(o).qmlDelayTimer->isActive());
        QVERIFY(!OrvaneTestAccess::timers(o).buttonDelayTimer->isActive());
        QVERIFY(!OrvaneTestAccess::recording(o).timer().isActive());

        // The worker thread is up as soon as the constructor returns, but no job is under way yet.
        QVERIFY(OrvaneTestAccess::worker(o).workerThread->isRunning());
        QVERIFY(!OrvaneTestAccess::busy(o));
    }

    void destructionStopsWorkerThread()
    {
        // Created on the heap so that the test decides when the destructor runs. The thread
        // pointer has to be fetched before that, while the accessor still has a live object.
        auto *o = new Orvane;
        QThread *thread = OrvaneTestAccess::worker(*o).workerThread;
        QSignalSpy destroyed(thread, &QObject::destroyed);
        delete o;
        // Checked without running the event loop, so the thread object must be gone by the time
        // delete returns. Qt aborts the program when a QThread is destroyed while still running,
        // so the destructor has to end the thread first.
        QCOMPARE(destroyed.count(), 1);
    }

    void listNameNullReadsAsDefault_data()
    {
        // A QVariant column can be invalid, which lets the table tell a missing key from a stored
        // text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QVariant() << QStringLiteral("default");
        QTest::newRow("Null") << QVariant(QStringLiteral("Null")) << QStringLiteral("default");
        // The comparison is case-sensitive: "Null" counts as no name, "null" is kept as a real
        // one.
        QTest::newRow("null is a name") << QVariant(QStringLiteral("null")) << QStringLiteral("null");
        QTest::newRow("named") << QVariant(QStringLiteral("Teich")) << QStringLiteral("Teich");
    }

    void listNameNullReadsAsDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        {
            // The value must be stored before the Orvane below is built, because the name is
            // expected right after construction. Leaving the block destroys the QSettings object,
            // which writes out pending changes.
            QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
            if (stored.isValid())
                store.setValue(QStringLiteral("AppSetting/Listname"), stored);
            else
                store.remove(QStringLiteral("AppSetting/Listname"));
        }
        Orvane o;
        QCOMPARE(OrvaneTestAccess::appSettings(o).listName, expected);
    }

    void refreshTimerIntervals()
    {
        Orvane o;
        // 0 is not used as an interval but stops the running timer.
        o.startRefreshTimer(0);
        QVERIFY(!OrvaneTestAccess::timers(o).refreshTimer->isActive());
        o.startRefreshTimer(60000);
        QVERIFY(OrvaneTestAccess::timers(o).refreshTimer->isActive());
        o.refreshTimerStop();
        // A plain start() takes the interval set last, so this shows that 60 s survives a stop
        // instead of falling back to the 15 s from construction.
        OrvaneTestAccess::timers(o).refreshTimer->start();
        QCOMPARE(OrvaneTestAccess::timers(o).refreshTimer->interval(), 60000);
        o.initOrvaneControl();
        QCOMPARE(OrvaneTestAccess::timers(o).refreshTimer->interval(), 60000); // running: left alone
    }

    void buttonDelayTimerTicksAndIsNotRestarted()
    {
        Orvane o;
        QSignalSpy ticks(&o, &Orvane::buttonDelayTimerTimeoutsignal);
        o.startButtonDelayTimer();
        QCOMPARE(OrvaneTestAccess::timers(o).buttonDelayTimer->interval(), 30);
        // Restarting a QTimer registers it anew under another id, so an unchanged id shows that
        // the second start left the running timer alone. Repeated starts thus don't push the next
        // tick back.
        const int idBefore = OrvaneTestAccess::timers(o).buttonDelayTimer->timerId();
        o.startButtonDelayTimer();
        QCOMPARE(OrvaneTestAccess::timers(o).buttonDelayTimer->timerId(), idBefore);
        QVERIFY(ticks.wait(5000));
        o.stopButtonDelayTimer();
        QVERIFY(!OrvaneTestAccess::timers(o).buttonDelayTimer->isActive());
    }

    void qmlDelayTimerFiresOncePerStart()
    {
        Orvane o;
        QSignalSpy fired(&o, &Orvane::qmlDelayTimerTimeoutSignal);
        // Both starts use the same timer. The second replaces the pending 300 ms with 1200 ms, so
        // one timeout is expected for the two calls.
        o.qmlDelayTimerStart();
        QCOMPARE(OrvaneTestAccess::timers(o).qmlDelayTimer->interval(), 300);
        o.qmlDelayTimerStartAction();
        QCOMPARE(OrvaneTestAccess::timers(o).qmlDelayTimer->interval(), 1200);
        QVERIFY(fired.wait(10000));
        QCOMPARE(fired.count(), 1);
        // Being inactive after its timeout shows that the timer is single-shot.
        QVERIFY(!OrvaneTestAccess::timers(o).qmlDelayTimer->isActive());
    }

    void qmlRefreshTimerEmitsRefresh()
    {
        Orvane o;
        QSignalSpy refresh(&o, &Orvane::emit_refreshButtonClickSignal);
        o.qmlRefreshTimerStart();
        QVERIFY(OrvaneTestAccess::timers(o).qmlRefreshTimer->isActive());
        // The interval is still the 5 s from construction, so this test takes about that long. The
        // timer repeats and needs the explicit stop.
        QVERIFY(refresh.wait(20000));
        o.qmlRefreshTimerStop();
        QVERIFY(!OrvaneTestAccess::timers(o).qmlRefreshTimer->isActive());
    }

    // The screens' refresh tick runs only while the shell started it (a screen waits for
    // its device): a poll, the cycle's start included, restarts it then with 30 s and
    // never starts it on a screen that waits for nothing (there its tick would end the
    // cycle's jobs). Either way later plain starts take 30 s.
    void screensTickOnlyWhileAScreenWaits_data()
    {
        QTest::addColumn<bool>("screenWaits");
        QTest::addColumn<bool>("cycleStart");
        QTest::newRow("no wait, cycle start") << false << true;
        QTest::newRow("no wait, poll now") << false << false;
        QTest::newRow("screen waits, cycle start") << true << true;
        QTest::newRow("screen waits, poll now") << true << false;
    }
    void screensTickOnlyWhileAScreenWaits()
    {
        QFETCH(bool, screenWaits);
        QFETCH(bool, cycleStart);
        Orvane o;
        // The timer belongs to o, so the pointer holds for the rest of this test.
        QTimer *tick = OrvaneTestAccess::timers(o).qmlRefreshTimer;
        if (screenWaits)
            o.qmlRefreshTimerStart();
        // The two ways into a poll, the cycle's timeout and the direct request, must treat the
        // tick alike.
        if (cycleStart)
            o.refreshTimerTimeout();
        else
            o.refreshDeviceState();
        // The poll must leave the tick as it found it, running or stopped. The 30 s interval is
        // set in both cases, also on a timer that isn't running.
        QCOMPARE(tick->isActive(), screenWaits);
        QCOMPARE(tick->interval(), 30000);
        // The stop and plain start show that the 30 s stay in place of the 5 s from construction.
        o.qmlRefreshTimerStop();
        o.qmlRefreshTimerStart();
        QCOMPARE(tick->interval(), 30000);
    }

    void smallSignals()
    {
        Orvane o;
        QSignalSpy cleared(&o, &Orvane::clearListSignal);
        o.clearListSlot();
        QCOMPARE(cleared.count(), 1);
        QSignalSpy shown(&o, &Orvane::showDeviceID);
        o.debugFunction();
        QCOMPARE(shown.count(), 1);
        // The signal carries this fixed text as its first argument.
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("firebaseId"));
    }

    void secondsFromString_data()
    {
        // Text before the first colon counts as minutes, the rest as seconds, and a part that
        // isn't a number counts as 0. "5:07" gives 5 * 60 + 7 = 307. "1:2:3" gives 60, since the
        // rest "2:3" is no number, and "x:15" keeps its 15 seconds. Without a colon the whole text
        // is seconds.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("00:30") << "00:30" << 30;
        QTest::newRow("5:07") << "5:07" << 307;
        QTest::newRow("plain") << "45" << 45;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("zero") << "00:00" << 0;
        QTest::newRow("empty rest") << "2:" << 120;
        QTest::newRow("empty minutes") << ":5" << 5;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("two colons") << "1:2:3" << 60;
        QTest::newRow("bad minutes") << "x:15" << 15;
    }

    void secondsFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        Orvane o;
        QCOMPARE(o.getSecondsFromString(text), seconds);
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
