// A change the device refused, refused for the PIN or left unanswered is never shown as
// the device's value: afterwards the record and the sensor window's rows hold what the
// simulated device holds, whether the sensor window stayed shown while the answer came
// or was left for the editor and made anew (Back) after it. The write's fate is told once.
// Real controller, real worker thread, one simulated device whose answer to the write is
// held until the user's step is taken.
#include <QSignalSpy>
#include <QTest>

#include "devicecommands.h"
#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "pendingchanges.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 30000;
const QByteArray kStateRequest = "$DeviceState$$gs$$sc$";

// What the editor of each kind writes for sensor slot 0, and how the record and the
// sensor window's rows show it.
// (text: the name; numeric: the hysteresis; option list: the alarm on or off, a bit of
// the sensor's settings word; time: the alarm delay)
enum class Kind { Text, Numeric, Option, Time };

void save(Orvane &o, Kind kind, const DeviceStruct &r)
{
    switch (kind) {
    case Kind::Text: o.writeSensorName(QStringLiteral("Oxb")); break;
    case Kind::Numeric: o.writeSensorAlarmHysterese(500); break;
    case Kind::Option:
        o.writeSensorSettings(r.sensorSettings[0] ^ OrvaneEnums::SensorSettingsEnum_AlarmInactive);
        break;
    case Kind::Time: o.writeSensorAlarmDelay(r.sensorAlarmDelay[0] + 90); break;
    }
}

QByteArray writePrefix(Kind kind) { return kind == Kind::Text ? "$wrmma$" : "$wrmm$"; }

// The value as the record holds it, as text.
QString recordValue(Orvane &o, Kind kind)
{
    const DeviceStruct &r = ts::record(o, 0);
    switch (kind) {
    case Kind::Text: return r.sensorName[0].trimmed();
    case Kind::Numeric: return QString::number(r.sensorHysterese[0]);
    case Kind::Option: return QString::number(r.sensorSettings[0]);
    case Kind::Time: return QString::number(r.sensorAlarmDelay[0]);
    }
    return {};
}

// The bytes the simulated device holds for it: the name area of sensor 0, the register
// that carries the value.
QByteArray deviceBytes(const DeviceSimulator &sim, Kind kind)
{
    using namespace devicecommands;
    switch (kind) {
    case Kind::Text: return sim.model().sensors[0].name;
    case Kind::Numeric: return QByteArray::number(sim.model().reg(sensorRegister(SensorHysterese, 0)), 16);
    case Kind::Option: return QByteArray::number(sim.model().reg(sensorRegister(SensorSettingsWord, 0)), 16);
    case Kind::Time: return QByteArray::number(sim.model().reg(sensorRegister(SensorAlarmDelay, 0)), 16);
    }
    return {};
}

// The row of the sensor window that shows it (refrehSensorInfoEinzelnTeil1: the settings
// word; Teil2: the hysteresis text and the name; Teil5: the alarm delay text).
QString shownRow(const QSignalSpy &part1, const QSignalSpy &part2, const QSignalSpy &part5, Kind kind)
{
    const auto last = [](const QSignalSpy &spy, int at) {
        return spy.isEmpty() ? QString() : spy.last().at(at).toString().trimmed();
    };
    switch (kind) {
    case Kind::Text: return last(part2, 3);
    case Kind::Numeric: return last(part2, 2);
    case Kind::Option: return last(part1, 1);
    case Kind::Time: return last(part5, 3);
    }
    return {};
}

} // namespace

class TestShownValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // The rule alone: changes A (hysteresis 500) and B (alarm delay 90) wait; a reply of
    // the device comes between; A or B is not confirmed, the other is or still waits.
    void pendingChangesLeaveTheDevicesValues_data()
    {
        QTest::addColumn<bool>("aConfirmed");
        QTest::addColumn<int>("bFate");   // 0 confirmed, 1 not confirmed, 2 still waiting
        QTest::addColumn<int>("hysteresis");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("waiting");
        // the device said hysteresis 20, delay 60, and then (the reply) delay 61
        QTest::newRow("A refused, B confirmed") << false << 0 << 20 << 90 << false;
        QTest::newRow("A refused, B waits") << false << 2 << 20 << 90 << true;
        QTest::newRow("A refused, B refused") << false << 1 << 20 << 61 << false;
        QTest::newRow("A confirmed, B refused") << true << 1 << 500 << 61 << false;
    }

    void pendingChangesLeaveTheDevicesValues()
    {
        QFETCH(bool, aConfirmed);
        QFETCH(int, bFate);
        QFETCH(int, hysteresis);
        QFETCH(int, delay);
        QFETCH(bool, waiting);
        DeviceStruct record;
        record.sensorHysterese[0] = 20;
        record.sensorAlarmDelay[0] = 60;
        record.reachCount = 3;
        pendingchanges::Pending pending;
        const auto a = [](DeviceStruct &r) { r.sensorHysterese[0] = 500; };
        const auto b = [](DeviceStruct &r) { r.sensorAlarmDelay[0] = 90; };
        pendingchanges::note(pending, 1, record, a);
        a(record);
        pendingchanges::note(pending, 2, record, b);
        b(record);
        // a reply of the device (it holds neither change yet) lands in both
        const auto reply = [](DeviceStruct &r) { r.sensorAlarmDelay[0] = 61; };
        reply(record);
        pendingchanges::replied(pending, reply);
        b(record);   // (what the screens show while B waits)
        record.reachCount = 2;

        QCOMPARE(pendingchanges::settle(pending, 1, aConfirmed, record), !aConfirmed);
        if (bFate != 2)
            QCOMPARE(pendingchanges::settle(pending, 2, bFate == 0, record), bFate == 1);
        QCOMPARE(record.sensorHysterese[0], hysteresis);
        QCOMPARE(record.sensorAlarmDelay[0], delay);
        QCOMPARE(record.reachCount, 2);   // the record's own field stays
        QCOMPARE(pending.waiting(), waiting);
        // a change not known (settled already) changes nothing
        QVERIFY(!pendingchanges::settle(pending, 1, false, record));
    }

    void refusedChangeShowsTheDevicesValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("left");
        const QList<QPair<const char *, Kind>> kinds{ { "text", Kind::Text }, { "numeric", Kind::Numeric },
                                                      { "option list", Kind::Option }, { "time", Kind::Time } };
        // the device's answer to the write ("" none: the link idles out)
        const QList<QPair<const char *, QByteArray>> answers{
            { "refused", "$ER$" }, { "PIN refused", "$PinError$" }, { "unanswered", "" } };
        for (const auto &k : kinds)
            for (const auto &a : answers)
                for (bool left : { false, true })
                    QTest::addRow("%s, %s, %s", k.first, a.first, left ? "left and came back" : "stayed")
                        << int(k.second) << a.second << left;
    }

    void refusedChangeShowsTheDevicesValue()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, answer);
        QFETCH(bool, left);
        const Kind k = Kind(kind);
        DeviceSimulator sim;
        sim.model().sensors[0].name = "O2      ";
        QVERIFY(sim.start());
        Orvane o;
        ts::pollOnly(o, sim.port());
        ts::setWindowParameters(o, 0, 1, 0);
        QSignalSpy part1(&o, &Orvane::refrehSensorInfoEinzelnTeil1);
        QSignalSpy part2(&o, &Orvane::refrehSensorInfoEinzelnTeil2);
        QSignalSpy part5(&o, &Orvane::refrehSensorInfoEinzelnTeil5);
        QSignalSpy fates(&o, &Orvane::commandFate);

        // The sensor window is shown with the device's values.
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
        o.sendReadSensorCmd(1);
        o.sendChangeSensorReadEinheit(1);
        o.readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(!part2.isEmpty() && !A::busy(o), kBound);
        o.readrefreshDeviceWindow();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kStateRequest) && !A::busy(o), kBound);
        o.readSensorDataWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!part2.isEmpty() && !A::busy(o), kBound);
        // what the device said, read from its bytes
        const QString device = recordValue(o, k);
        const QByteArray bytes = deviceBytes(sim, k);
        if (k == Kind::Text)
            QCOMPARE(device, QStringLiteral("O2"));
        if (k == Kind::Numeric)
            QCOMPARE(device, QString::number(sim.model().reg(29) & 0xFFFF));
        const QString rowBefore = shownRow(part1, part2, part5, k);
        QVERIFY(!rowBefore.isEmpty());

        // The editor saves; the device's answer is held until the user's step is taken.
        o.setOrvaneWindow(k == Kind::Text ? OrvaneEnums::OrvaneQmlWindowEnum_TextEditor
                                          : OrvaneEnums::OrvaneQmlWindowEnum_EditorTumbler);
        sim.setCannedReply(writePrefix(k), answer);
        sim.setHoldAnswers(true, writePrefix(k));
        fates.clear();
        const auto written = [&sim, k]() {
            int n = 0;
            for (const QByteArray &c : sim.commands())
                n += c.startsWith(writePrefix(k)) ? 1 : 0;
            return n;
        };
        save(o, k, ts::record(o, 0));
        QVERIFY(recordValue(o, k) != device);   // shown as pending while it waits
        QTRY_COMPARE_WITH_TIMEOUT(written(), 1, kBound);
        if (left) {
            // Back to the sensor window, made anew from what the controller holds.
            o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
            o.sendReadSensorCmd(1);
            o.sendChangeSensorReadEinheit(1);
            o.showStoredSensorChart();
        }
        sim.releaseAnswers();
        QTRY_VERIFY_WITH_TIMEOUT(!fates.isEmpty(), kBound);
        if (!left) {
            // The editor returns to the sensor window once the fate is in.
            o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
            o.sendReadSensorCmd(1);
            o.sendChangeSensorReadEinheit(1);
            o.showStoredSensorChart();
        }
        sim.clearCannedReplies();
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && ts::queue(o).isEmpty(), kBound);

        // The write went out once, the device kept its value; the record and the rows
        // show it.
        QCOMPARE(written(), 1);
        QCOMPARE(deviceBytes(sim, k), bytes);
        QTRY_COMPARE_WITH_TIMEOUT(recordValue(o, k), device, kBound);
        QTRY_COMPARE_WITH_TIMEOUT(shownRow(part1, part2, part5, k), rowBefore, kBound);
        // told once, as the device's refusal or its silence
        QCOMPARE(fates.size(), 1);
        QVERIFY(fates.first().first().toMap().value(QStringLiteral("fate")).toString() != QLatin1String("accepted"));
    }
};

QTEST_MAIN(TestShownValue)
#include "tst_shownvalue.moc"
