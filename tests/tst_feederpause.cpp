// Feeder pauses without controller or sockets: which outputs of a record are feeders,
// the pause commands a device is sent for them, and how the answers of a device settle
// its outcome in a pause of every device's feeders. Expected bytes are worked out by
// hand from the action command's form: "$do$", code, CR, "$pl$", slot * 2^24 + value,
// CR, "$do$$sc$".
#include <QTest>

#include "feederpause.h"

namespace {

// Two devices, by the keys the run knows them by.
const quint64 kTeich = 7;
const quint64 kKoi = 8;

// A record whose first settings words are `words` (the rest 0, no function).
DeviceStruct outputs(const QList<quint32> &words)
{
    DeviceStruct d = newDeviceSlotRecord();
    for (int s = 0; s < words.size() && s < DeviceStruct::OutputSlots; ++s)
        d.aktorSettings1[s] = words.at(s);
    return d;
}

QByteArray action(int code, qint64 payload)
{
    return "$do$" + QByteArray::number(code) + "\r$pl$" + QByteArray::number(payload) + "\r$do$$sc$";
}

} // namespace

class TestFeederPause : public QObject
{
    Q_OBJECT
private slots:
    void feederOutputs_data();
    void feederOutputs();
    void devicesSettle_data();
    void devicesSettle();
};

void TestFeederPause::feederOutputs_data()
{
    QTest::addColumn<QList<quint32>>("words");
    QTest::addColumn<QList<int>>("feeders");
    QTest::addColumn<QByteArrayList>("pauses");  // 1800 s (code 17)

    QTest::newRow("not read yet") << QList<quint32>{} << QList<int>{} << QByteArrayList{};
    QTest::newRow("no feeder: pump, light, alarm")
        << QList<quint32>{3, 0, 6, 0, 0, 0, 0, 9} << QList<int>{} << QByteArrayList{};
    QTest::newRow("feeder on output 2, light on output 3")
        << QList<quint32>{3, 5, 6} << QList<int>{1} << QByteArrayList{action(17, 16779016)};
    // the bits above the function byte are the output's parameters
    QTest::newRow("feeders on outputs 2 and 6, with parameters")
        << QList<quint32>{0x10004, 0x00010005, 6, 8, 6, 0xFF000005}
        << QList<int>{1, 5} << QByteArrayList{action(17, 16779016), action(17, 83887880)};
    QTest::newRow("function 5 only in a higher byte is no feeder")
        << QList<quint32>{0x500, 0x50000, 0x5000000, 0x501} << QList<int>{} << QByteArrayList{};
    QTest::newRow("feeders on the first and the last output")
        << QList<quint32>{5, 0, 0, 0, 0, 0, 0, 0, 5} << QList<int>{0, 8}
        << QByteArrayList{action(17, 1800), action(17, 134219528)};
}

void TestFeederPause::feederOutputs()
{
    QFETCH(QList<quint32>, words);
    QFETCH(QList<int>, feeders);
    QFETCH(QByteArrayList, pauses);
    const DeviceStruct d = outputs(words);
    QCOMPARE(feederpause::feederSlots(d), feeders);
    QCOMPARE(feederpause::hasFeeder(d), !feeders.isEmpty());
    QCOMPARE(feederpause::pauseCommands(d, 17, 1800), pauses);
    // in hours: action 20 with the hours in the low bits
    if (!feeders.isEmpty())
        QCOMPARE(feederpause::pauseCommands(d, 20, 12).first(), action(20, qint64(feeders.first()) * 16777216 + 12));
}

// One device with the pauses of outputs 2 and 6: what became of them in order, then
// the outcome reported after each step (empty: none yet) and the fate of each feeder
// in the report ("slot fate", in output order).
void TestFeederPause::devicesSettle_data()
{
    // "ok 1", "er 5": the device answered the pause of slot 1 / 5; "sent 1": written,
    // dropped unanswered; "unsent 5": dropped before it was written; "ok other": another
    // command of the device; "ok x": another device
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("feeders");

    const QStringList bothOk{"1 confirmed", "5 confirmed"};
    QTest::newRow("both confirmed") << QStringList{"ok 1", "ok 5"} << QStringList{"", "confirmed"} << bothOk;
    QTest::newRow("answers in either order") << QStringList{"ok 5", "ok 1"} << QStringList{"", "confirmed"}
                                             << bothOk;
    QTest::newRow("one confirmed is not enough") << QStringList{"ok 1"} << QStringList{""} << QStringList{};
    QTest::newRow("the first refused, the second confirmed")
        << QStringList{"er 1", "ok 5"} << QStringList{"", "mixed"} << QStringList{"1 refused", "5 confirmed"};
    QTest::newRow("the second refused") << QStringList{"ok 1", "er 5"} << QStringList{"", "mixed"}
                                        << QStringList{"1 confirmed", "5 refused"};
    QTest::newRow("both refused") << QStringList{"er 1", "er 5"} << QStringList{"", "refused"}
                                  << QStringList{"1 refused", "5 refused"};
    QTest::newRow("the first unanswered, the second never sent")
        << QStringList{"sent 1", "unsent 5"} << QStringList{"", "mixed"}
        << QStringList{"1 notAnswered", "5 notSent"};
    QTest::newRow("neither sent") << QStringList{"unsent 1", "unsent 5"} << QStringList{"", "notSent"}
                                  << QStringList{"1 notSent", "5 notSent"};
    QTest::newRow("both unanswered") << QStringList{"sent 5", "sent 1"} << QStringList{"", "notAnswered"}
                                     << QStringList{"1 notAnswered", "5 notAnswered"};
    QTest::newRow("settled once: later news changes nothing")
        << QStringList{"ok 1", "er 5", "ok 5", "sent 1"} << QStringList{"", "mixed", "", ""}
        << QStringList{"1 confirmed", "5 refused"};
    QTest::newRow("another command changes nothing") << QStringList{"ok other", "ok 1", "ok 5"}
                                                     << QStringList{"", "", "confirmed"} << bothOk;
    QTest::newRow("another device's answer changes nothing") << QStringList{"ok x", "er x", "ok 1", "ok 5"}
                                                             << QStringList{"", "", "", "confirmed"} << bothOk;
    QTest::newRow("a pause confirmed twice counts once") << QStringList{"ok 1", "ok 1", "ok 5"}
                                                         << QStringList{"", "", "confirmed"} << bothOk;
}

void TestFeederPause::devicesSettle()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, reported);
    QFETCH(QStringList, feeders);
    const DeviceStruct d = outputs({3, 5, 6, 0, 0, 5});
    feederpause::Tally tally;
    QVERIFY(tally.expect(kTeich, feederpause::feederSlots(d), feederpause::pauseCommands(d, 17, 600)));
    // the run takes a device once: a second naming keeps what it awaits
    QVERIFY(!tally.expect(kTeich, {1}, {action(17, 16777816)}));
    QVERIFY(tally.awaits(kTeich));
    QCOMPARE(steps.size(), reported.size());
    QStringList got;
    for (int i = 0; i < steps.size(); ++i) {
        const QStringList parts = steps.at(i).split(QLatin1Char(' '));
        const QString what = parts.at(1);
        QByteArray command = action(17, what.toLongLong() * 16777216 + 600);
        quint64 device = kTeich;
        if (what == QLatin1String("x")) {
            device = kKoi;
            command = action(17, 16777816);
        } else if (what == QLatin1String("other")) {
            command = action(16, 33555032);  // output 3 off, 600 s
        }
        feederpause::Settled settled;
        if (parts.at(0) == QLatin1String("sent") || parts.at(0) == QLatin1String("unsent"))
            settled = tally.dropped(device, command, parts.at(0) == QLatin1String("sent"));
        else
            settled = tally.answer(device, command, parts.at(0) == QLatin1String("ok"));
        QCOMPARE(settled.outcome, reported.at(i));
        if (!settled.isNull()) {
            for (const feederpause::FeederFate &f : settled.feeders)
                got << QStringLiteral("%1 %2").arg(f.slot).arg(f.fate);
        }
    }
    QCOMPARE(got, feeders);
    // settled or not, the run took the device: it is not paused again in this run
    QVERIFY(tally.took(kTeich));
    QVERIFY(!tally.expect(kTeich, feederpause::feederSlots(d), feederpause::pauseCommands(d, 17, 600)));
    tally.clear();
    QVERIFY(!tally.took(kTeich));
    QVERIFY(tally.expect(kTeich, feederpause::feederSlots(d), feederpause::pauseCommands(d, 17, 600)));
}

QTEST_GUILESS_MAIN(TestFeederPause)
#include "tst_feederpause.moc"
