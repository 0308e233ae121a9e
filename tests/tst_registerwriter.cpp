// The register writer on its own, against a small stand-in for the controller:
// which record it changes, what it queues and how (register write, plain write,
// follow-up read), and what it refuses. Expected bytes are worked out by hand
// from the register map.
#include <QTest>

#include <functional>

#include "commandfixture.h"
#include "registerwriter.h"

namespace {

// Three devices with the packing record; the writes go to `device` and `slot`.
struct Controller
{
    QList<DeviceStruct> records{packingRecord(), packingRecord(), packingRecord()};
    int device = 1;
    int slot = 0;
    bool exchangeRunning = false;
    // What reached the queue, one line each: "<kind> <device> <bytes>".
    QList<QByteArray> queued;
    int stores = 0;
    int nameRefusals = 0;
    RegisterWriter writer{port()};

    RegisterWriter::Port port()
    {
        RegisterWriter::Port p;
        p.target = [this](const char *, int slotCount, int &d, int &s) {
            if (device < 0 || (slotCount > 0 && (slot < 0 || slot >= slotCount)))
                return false;
            d = device;
            s = slotCount > 0 ? slot : 0;
            return true;
        };
        p.record = [this](int d) { return records.at(d); };
        p.store = [this](int d, const DeviceStruct &r) {
            records[d] = r;
            ++stores;
        };
        p.writeRegister = [this](int d, int reg, quint32 value) {
            queued << "register " + QByteArray::number(d) + ' ' + devicecommands::registerWrite(reg, value);
        };
        p.write = [this](int d, const QByteArray &c) { queued << "write " + QByteArray::number(d) + ' ' + c; };
        p.followUp = [this](int d, const QByteArray &c) {
            queued << "followUp " + QByteArray::number(d) + ' ' + c;
        };
        p.exchangeRunning = [this] { return exchangeRunning; };
        p.nameRefused = [this] { ++nameRefusals; };
        return p;
    }
};

QByteArray reg(const char *regAndValue) { return QByteArray("register 1 $wrmm$") + regAndValue + "$ws$$sc$"; }

struct Case
{
    const char *name;
    int slot;
    int fw;
    std::function<void(RegisterWriter &)> call;
    QByteArray expected;
};

} // namespace

class TestRegisterWriter : public QObject
{
    Q_OBJECT

private slots:
    // One writer of each kind of register: the new field placed among the cached
    // fields of its register, at the register of the current slot.
    void writesTheWholeRegister()
    {
        const QList<Case> cases = {
            // 66: cleaning 20 | pre-cleaning 300 & 255 = 44 << 16 | post-cleaning 10 << 24
            {"pre-cleaning keeps its low byte", 0, 160, [](RegisterWriter &w) { w.filterVorreinigung(300); },
             reg("00420a2c0014")},
            {"controller word as unsigned", 0, 160, [](RegisterWriter &w) { w.kvtSettings(-1); },
             reg("0010ffffffff")},
            // 69 below firmware 125: the motor speed alone
            {"eco duration on old firmware", 0, 124, [](RegisterWriter &w) { w.filterEcoDauer(30); },
             reg("004500000050")},
            // 60 = 59 + 3 / 2: slot 3 high half 90, slot 2 low half 30
            {"paired alarm delay, odd slot", 3, 160, [](RegisterWriter &w) { w.sensorAlarmDelay(90); },
             reg("003c005a001e")},
            // 51: upper 300 high, lower -50 as 16-bit 65486 low
            {"negative lower temperature threshold", 1, 160,
             [](RegisterWriter &w) { w.sensorTemperaturSchwelleUnten(-50); }, reg("0033012cffce")},
            // 194 = 128 + 32 * 2 + 2: stop 1080 high, start 390 low
            {"start and stop of output 2", 2, 160, [](RegisterWriter &w) { w.outputStartStop(390, 1080); },
             reg("00c204380186")},
            // 1040 = 1032 + 8
            {"settings word 3 of output 8", 8, 160, [](RegisterWriter &w) { w.outputSettings3(0x1FF); },
             reg("0410000001ff")},
            // 415 = 128 + 32 * 8 + 31
            {"general-purpose register 4 of output 8", 8, 160,
             [](RegisterWriter &w) { w.outputGPReg(4, 0x000a0a0a); }, reg("019f000a0a0a")},
            // 1014 = 996 + 4 * 4 + 2: 120 << 14 | 40 seconds with bit 13 (8232)
            {"multi-phase pause in seconds", 4, 154,
             [](RegisterWriter &w) { w.multiPauseDauer(40, 120, 2, true); }, reg("03f6001e2028")},
        };
        for (const Case &c : cases) {
            Controller ctl;
            ctl.slot = c.slot;
            ctl.records[1].fw = c.fw;
            c.call(ctl.writer);
            QVERIFY2(ctl.queued == QList<QByteArray>{c.expected},
                     qPrintable(QStringLiteral("%1: %2").arg(c.name, QString::fromLatin1(ctl.queued.join(" | ")))));
            QVERIFY2(ctl.stores == 1, c.name);
        }
    }

    // The cache holds what was written, texts included, and only the device written.
    void cacheHoldsTheNewValues()
    {
        Controller ctl;
        ctl.slot = 4;
        ctl.records[1].fw = 154;
        ctl.writer.multiPauseDauer(40, 120, 2, true);
        QCOMPARE(ctl.records[1].aktorMultiPause[4][2], 8232);
        QCOMPARE(ctl.records[1].aktorMultiDauer[4][2], 120);
        QCOMPARE(ctl.records[1].aktorMultiPauseText[4][2], QStringLiteral("00:00:40 h:m:s"));
        QCOMPARE(ctl.records[1].aktorMultiDauerText[4][2], QStringLiteral("00:02:00 h:m:s"));

        ctl.writer.filterEcoDauer(30);
        ctl.records[1].fw = 124;
        ctl.writer.filterEcoDauer(33);
        QCOMPARE(ctl.records[1].ecodauer, 33);   // kept although the device does not get it
        QCOMPARE(ctl.records[0].ecodauer, packingRecord().ecodauer);
        QCOMPARE(ctl.records[2].ecodauer, packingRecord().ecodauer);
    }

    // The filter settings word and the sensor offsets read the device again after the
    // write's reply, except while an export or an import runs; other writers do not.
    void followUpReads_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("exchange");
        QTest::addColumn<QByteArray>("followUp");
        QTest::newRow("filter settings") << 0 << false << QByteArray("followUp 1 $DeviceState$$gs$$sc$");
        QTest::newRow("filter settings during an import") << 0 << true << QByteArray();
        QTest::newRow("sensor offset") << 1 << false << QByteArray("followUp 1 $DeviceExtraState$$gs$$sc$");
        QTest::newRow("sensor offset during an export") << 1 << true << QByteArray();
        QTest::newRow("sensor threshold") << 2 << false << QByteArray();
    }

    void followUpReads()
    {
        QFETCH(int, which);
        QFETCH(bool, exchange);
        QFETCH(QByteArray, followUp);
        Controller ctl;
        ctl.exchangeRunning = exchange;
        if (which == 0)
            ctl.writer.filterSettings(0x23);
        else if (which == 1)
            ctl.writer.sensorOffset2(4);
        else
            ctl.writer.sensorSchwelleOben(250);
        QCOMPARE(ctl.queued.size(), followUp.isEmpty() ? 1 : 2);
        QVERIFY(ctl.queued.first().startsWith("register 1 "));
        if (!followUp.isEmpty())
            QCOMPARE(ctl.queued.last(), followUp);
    }

    // Nothing is stored or sent without a device, with a slot outside the family, or
    // with an entry or phase outside its table.
    void refusesWhatHasNoRegister()
    {
        const QList<std::pair<const char *, std::function<void(Controller &)>>> cases = {
            {"no device", [](Controller &c) { c.device = -1; c.writer.alarmIntervall(5); }},
            {"sensor slot 6", [](Controller &c) { c.slot = 6; c.writer.sensorHysterese(5); }},
            {"sensor name of slot 6", [](Controller &c) { c.slot = 6; c.writer.sensorName(QStringLiteral("x")); }},
            {"output slot 9", [](Controller &c) { c.slot = 9; c.writer.outputSettings1(1); }},
            {"timer entry 16", [](Controller &c) { c.writer.deleteTimerTableEntry(16); }},
            {"timer entry -1", [](Controller &c) { c.writer.timerTableEntry(-1, 7, 30, 0, 15, 0); }},
            {"null time", [](Controller &c) { c.writer.timerTableEntry(3, -1, 30, 0, 15, 0); }},
            {"phase 4", [](Controller &c) { c.writer.multiStartStop(390, 1080, 4); }},
            {"phase -1", [](Controller &c) { c.writer.multiPauseDauer(10, 60, -1, false); }},
            {"general-purpose register 5", [](Controller &c) { c.writer.outputGPReg(5, 1); }},
        };
        for (const auto &c : cases) {
            Controller ctl;
            c.second(ctl);
            QVERIFY2(ctl.queued.isEmpty(), c.first);
            QVERIFY2(ctl.stores == 0, c.first);
        }
    }

    // Timer-table entries go out as plain writes (the connection is not kept) and
    // leave the cache alone: the table is read back from the device.
    void timerTableEntries()
    {
        Controller ctl;
        ctl.slot = 1;
        // 175 = 128 + 32 + 12 + 3; 900 s << 14 | 7 << 8 | 30
        ctl.writer.timerTableEntry(3, 7, 30, 0, 15, 0);
        ctl.slot = 8;
        // 411 = 128 + 256 + 12 + 15
        ctl.writer.deleteTimerTableEntry(15);
        QCOMPARE(ctl.queued, (QList<QByteArray>{"write 1 $wrmm$00af00e1071e$ws$$sc$",
                                                "write 1 $wrmm$019b00000000$ws$$sc$"}));
        QCOMPARE(ctl.stores, 0);
    }

    // Names: an area of 8 bytes at 98 + 2 * slot (sensors) or 110 + 2 * slot
    // (outputs), cut to whole characters; a name that could end the command is
    // refused before anything else.
    void names()
    {
        Controller ctl;
        ctl.slot = 5;
        ctl.writer.sensorName(QStringLiteral("Teich"));
        ctl.slot = 8;
        ctl.writer.outputName(QStringLiteral("Grünfläche"));
        QCOMPARE(ctl.queued, (QList<QByteArray>{"write 1 $wrmma$108$8$Teich   $ws$$sc$",
                                                "write 1 $wrmma$126$8$Gr\xc3\xbcnfl $ws$$sc$"}));
        QCOMPARE(ctl.records[1].sensorName[5], QStringLiteral("Teich"));
        QCOMPARE(ctl.records[1].aktorName[8], QStringLiteral("Grünfl"));

        ctl.queued.clear();
        ctl.writer.outputName(QStringLiteral("a$b"));
        ctl.writer.sensorName(QStringLiteral("a\nb"));
        QCOMPARE(ctl.nameRefusals, 2);
        QVERIFY(ctl.queued.isEmpty());
        QCOMPARE(ctl.records[1].aktorName[8], QStringLiteral("Grünfl"));
    }
};

QTEST_GUILESS_MAIN(TestRegisterWriter)
#include "tst_registerwriter.moc"
