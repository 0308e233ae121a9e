// The pause of all feeders as the controller drives it, without sockets: the worker
// counts as busy, so the queue holds what would go out. A device the run took stays
// taken under another name, a device the search takes is sent its pauses, and the run
// ends once each pause has its fate; a run begun from a slot of a device's word leaves
// that word whole, and the controller's end says nothing to the screens. Expected bytes
// are worked out by hand.
#include <QSignalSpy>
#include <QTest>

#include "commandaccess.h"
#include "feederrunlines.h"
#include "testlog.h"

namespace {

// Three saved devices, all enabled, "dev0" .. "dev2"; dev0 has a feeder on output 2
// (slot 1), dev2 on output 4 (slot 3), every other output is a timer.
void feederDevices(Orvane &o)
{
    ts::setUp(o, { 1, 1, 1 }, 0, 0);
    const QList<QList<int>> feeders{ { 1 }, {}, { 3 } };
    for (int i = 0; i < 3; ++i) {
        DeviceStruct d = newDeviceSlotRecord();
        for (int k = 0; k < DeviceStruct::OutputSlots; ++k)
            d.aktorSettings1[k] = feeders.at(i).contains(k) ? 0x00010005u : 6u;
        ts::record(o, i) = d;
    }
}

// A 600 s feeder pause (action 17) of the 0-based output `slot`: slot * 2^24 + 600.
QByteArray pause600(int slot)
{
    return "$do$17\r$pl$" + QByteArray::number(qint64(slot) * 16777216 + 600) + "\r$do$$sc$";
}

} // namespace

class TestFeederRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // dev0 is renamed after the run took it: the search goes on with dev2 (not with
    // dev0 again under its new name), which is sent its pause at once; once both
    // devices answered the run ends with dev0 and dev2 paused once each.
    void renamedDeviceIsTakenOnceAndTheNextIsSentItsPauses()
    {
        Orvane o;
        feederDevices(o);
        QSignalSpy named(&o, &Orvane::feederXwirdpausiertSignal);
        QSignalSpy ended(&o, &Orvane::feederPauseRunEnded);
        o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));
        QCOMPARE(ts::queue(o), QByteArrayList{ pause600(1) });
        QCOMPARE(ts::queueDevices(o), QList<int>{ 0 });

        o.changeDeviceName(QString(), QStringLiteral("dev0"), QStringLiteral("Koi"));
        QCOMPARE(A::deviceSlots(o).entry(0).name, QStringLiteral("Koi"));
        A::scheduler(o).setCursor(0);
        QCOMPARE(o.checkWeitererFeederPausieren(), false);
        QCOMPARE(named.size(), 2);
        QCOMPARE(named.at(1).first().toString(), QStringLiteral("dev2"));
        QCOMPARE(A::scheduler(o).cursor(), 2);
        QCOMPARE(ts::queue(o), (QByteArrayList{ pause600(1), pause600(3) }));
        QCOMPARE(ts::queueDevices(o), (QList<int>{ 0, 2 }));

        // both answer "$OK$": the run ends, once
        while (!A::scheduler(o).queueEmpty())
            A::scheduler(o).settleCommandAt(0, PollScheduler::Fate::Accepted);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(feederRunLines(ended.first().first().toMap()),
                 (QStringList{ "dev0 confirmed: 1 confirmed", "dev2 confirmed: 3 confirmed" }));
        // a later search takes nothing
        A::scheduler(o).setCursor(0);
        o.checkWeitererFeederPausieren();
        QVERIFY(A::scheduler(o).queueEmpty());
        QCOMPARE(ended.size(), 1);
    }

    // A slot of the first of a settled device's two signals begins the next run: the
    // second still names that device and its outcome.
    void aRunBegunWhileADeviceIsToldLeavesItsWordWhole()
    {
        Orvane o;
        feederDevices(o);
        A::deviceSlots(o).entry(2).deviceIsActive = 0;   // dev0 alone
        QStringList told;
        connect(&o, &Orvane::feederPauseFeeders, &o, [&o](const QString &, const QVariantList &) {
            o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("900"));
        }, Qt::SingleShotConnection);
        connect(&o, &Orvane::feederPauseResult, &o, [&told](const QString &name, const QString &outcome) {
            told << name + QLatin1Char(' ') + outcome;
        });
        o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));
        QCOMPARE(ts::queue(o), QByteArrayList{ pause600(1) });
        A::scheduler(o).settleCommandAt(0, PollScheduler::Fate::Accepted);
        QCOMPARE(told, QStringList{ QStringLiteral("dev0 confirmed") });
    }

    // The controller closes with a run going and a pause queued: the screens, whose
    // items are being deleted, hear nothing of it.
    void closingSaysNothingToTheScreens()
    {
        QObject screens;
        int told = 0;
        auto *o = new Orvane;
        feederDevices(*o);
        o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));
        QCOMPARE(ts::queue(*o), QByteArrayList{ pause600(1) });
        connect(o, &Orvane::commandFate, &screens, [&told]() { ++told; });
        connect(o, &Orvane::feederPauseRunEnded, &screens, [&told]() { ++told; });
        connect(o, &Orvane::feederPauseResult, &screens, [&told]() { ++told; });
        delete o;
        QCOMPARE(told, 0);
    }
};

QTEST_GUILESS_MAIN(TestFeederRun)
#include "tst_feederrun.moc"
