// The device settings file: keys and values of the export, and the writer calls of
// the import.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "settingsfile.h"
#include "records.h"

using settingsfile::WriterCall;

namespace {

QVariantMap readIni(const QString &path)
{
    QSettings ini(path, QSettings::IniFormat);
    QVariantMap map;
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    return map;
}

QVariantMap asMap(const QList<QPair<QString, QVariant>> &entries)
{
    QVariantMap map;
    for (const auto &e : entries)
        map.insert(e.first, e.second);
    return map;
}

QList<QByteArray> writers(const QList<WriterCall> &calls)
{
    QList<QByteArray> names;
    for (const WriterCall &c : calls)
        names << c.writer;
    return names;
}

const WriterCall *findCall(const QList<WriterCall> &calls, int slot, const QByteArray &writer, int nth = 0)
{
    for (const WriterCall &c : calls) {
        if (c.slot == slot && c.writer == writer && nth-- == 0)
            return &c;
    }
    return nullptr;
}

DeviceStruct deviceOfType(int type)
{
    DeviceStruct d;
    d.deviceType = type;
    return d;
}

} // namespace

class TstSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void extensions();
    void exportWritesEveryKey();
    void exportKeepsThe32Bits();
    void importCallCounts_data();
    void importCallCounts();
    void importOrderOfOneOutput();
    void importOrderOfSensorsAndDevice();
    void importOfHandWrittenFile();
    void fileRoundTripGivesSameRegisterValues();
    void pHSwitchPointsAreNotScaledTwice();
};

void TstSettingsFile::extensions()
{
    QCOMPARE(settingsfile::extensionForType(1), QStringLiteral(".orvaneFC"));
    QCOMPARE(settingsfile::extensionForType(2), QStringLiteral(".quellmoor"));
    QCOMPARE(settingsfile::extensionForType(3), QStringLiteral(".orvaneVimo"));
    QCOMPARE(settingsfile::extensionForType(4), QStringLiteral(".orvaneRuska"));
    QCOMPARE(settingsfile::extensionForType(5), QStringLiteral(".orvaneZenta"));
    QCOMPARE(settingsfile::extensionForType(6), QStringLiteral(".orvaneLumba"));
    QCOMPARE(settingsfile::extensionForType(7), QStringLiteral(".orvaneTako"));
    QCOMPARE(settingsfile::extensionForType(0), QString());
    QCOMPARE(settingsfile::extensionForType(8), QString());
    QCOMPARE(settingsfile::allExtensions().size(), 7);
}

void TstSettingsFile::exportWritesEveryKey()
{
    DeviceStruct d;   // a record never filled: zeros, empty names, null times
    const auto entries = settingsfile::exportEntries(d);
    QCOMPARE(entries.size(), 765);
    QCOMPARE(asMap(entries).size(), 765);   // no key twice
    QCOMPARE(entries.first().first, QStringLiteral("AktorName0"));
    QCOMPARE(entries.at(27).first, QStringLiteral("Aktor_MultiIntervallDauer0i0"));
    QCOMPARE(entries.at(43).first, QStringLiteral("TimerTableDauer0i0"));
    QCOMPARE(entries.at(74).first, QStringLiteral("TimerTableStartzeit0i15"));
    QCOMPARE(entries.at(75).first, QStringLiteral("AktorName1"));
    QCOMPARE(entries.at(675).first, QStringLiteral("Alarm_Interval"));
    QCOMPARE(entries.at(698).first, QStringLiteral("KVT_Settings1"));
    QCOMPARE(entries.at(699).first, QStringLiteral("SensorName0"));
    QCOMPARE(entries.last().first, QStringLiteral("Sensor_Offset25"));
    const QVariantMap map = asMap(entries);
    for (const char *key : {"Aktor_Settings13", "TimerTableDauer0i12", "Aktor_MultiIntervallStart8i3",
                            "SensorTemperatur_Alarmschwelle_Hysterese5", "Filter_Zwangspuelpegel",
                            "Aktor_AlarmKoppelsteckplaetze8"})
        QVERIFY2(map.contains(QLatin1String(key)), key);
    QVERIFY(map.value(QStringLiteral("TimerTableDauer3i4")).toTime().isNull());
}

void TstSettingsFile::exportKeepsThe32Bits()
{
    DeviceStruct d;
    d.aktorSettings1[3] = 0x80000004u;
    d.aktorIntervallPause[1] = 0x2000 | 90;
    d.kvtSettings1 = 0xFFFFFFFFu;
    d.sensorOffset1[2] = -12;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.orvaneZenta"));
    {
        QSettings ini(path, QSettings::IniFormat);
        for (const auto &e : settingsfile::exportEntries(d))
            ini.setValue(e.first, e.second);
    }
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    QVERIFY(text.contains("Aktor_Settings13=-2147483644\n"));
    QVERIFY(text.contains("Aktor_IntervallPause1=8282\n"));
    QVERIFY(text.contains("KVT_Settings1=-1\n"));
    QVERIFY(text.contains("Sensor_Offset12=-12\n"));
}

void TstSettingsFile::importCallCounts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("timerTablesRead");
    QTest::addColumn<int>("levelSensors");
    QTest::addColumn<int>("calls");
    QTest::newRow("type 5") << 5 << true << 0 << 466;
    QTest::newRow("type 5, two level sensors") << 5 << true << 2 << 468;
    QTest::newRow("type 3") << 3 << true << 0 << 159;
    QTest::newRow("type 7") << 7 << true << 0 << 128;
    QTest::newRow("type 4") << 4 << true << 0 << 66;
    QTest::newRow("type 0") << 0 << true << 0 << 466;
    // Timer tables never read: the 144 entries are left out.
    QTest::newRow("type 5, no timer tables") << 5 << false << 0 << 466 - 144;
}

void TstSettingsFile::importCallCounts()
{
    QFETCH(int, type);
    QFETCH(bool, timerTablesRead);
    QFETCH(int, levelSensors);
    QFETCH(int, calls);
    DeviceStruct source;
    if (timerTablesRead) {
        for (int a = 0; a < 9; ++a)
            for (int k = 0; k < 16; ++k) {
                source.timerTableStartzeit[a][k] = QTime(0, 0);
                source.timerTableDauer[a][k] = QTime(0, 0);
            }
    }
    DeviceStruct target = deviceOfType(type);
    for (int s = 0; s < levelSensors; ++s)
        target.sensorFunktion[s] = 1 + s;   // prechamber, filter
    QCOMPARE(settingsfile::importCalls(asMap(settingsfile::exportEntries(source)), target).size(), calls);
}

void TstSettingsFile::importOrderOfOneOutput()
{
    DeviceStruct source;
    source.aktorIntervallPause[0] = 0x2000 | 40;   // seconds
    source.aktorMultiPause[0][1] = 0x2000 | 5;
    source.timerTableStartzeit[0][3] = QTime(7, 30);
    source.timerTableDauer[0][3] = QTime(1, 2, 3);
    const QList<WriterCall> calls =
        settingsfile::importCalls(asMap(settingsfile::exportEntries(source)), deviceOfType(3));

    const QList<QByteArray> expected = {
        "writeAktorName", "writeAktorRegelungStartStop", "writeFeederTableReg1", "writeFeederTableReg2",
        "writeFeederTableReg3", "writeFeederTableReg4", "writeAktorRegelungIntervallPauseSekundenDauer",
        "writeAktorKali1Kali2", "writeAktorRegelungVorlaufNachlauf", "writeAktorAnlaufdauerAusgangssignal",
        "writeAktorDauerStundenzaehler", "writeAktorRegelungPauseDauer", "writeAktorRegelungEinAus",
        "writeAktorSettings1", "writeAktorSettings2", "writeAktorAlarmDelay", "writeAktorAlarmKoppelSteckplaetze",
        "writeAktorSettings3",
        "writeAktorMultiPauseDauer", "writeAktorMultiStartStop",
        "writeAktorMultiPauseSekundenDauer", "writeAktorMultiStartStop",
        "writeAktorMultiPauseDauer", "writeAktorMultiStartStop",
        "writeAktorMultiPauseDauer", "writeAktorMultiStartStop",
        "writeTimerTableEntry"};
    QCOMPARE(writers(calls.mid(0, expected.size())), expected);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(calls.at(i).slot, 0);
    QCOMPARE(calls.at(6).args, (QVariantList{0x2000 | 40, 0}));
    QCOMPARE(calls.at(20).args, (QVariantList{0x2000 | 5, 0, 1}));
    QCOMPARE(calls.at(26).args, (QVariantList{3, 7, 30, 1, 2, 3}));
    // The second output starts right after the single timer entry of the first.
    QCOMPARE(calls.at(27).writer, QByteArray("writeAktorName"));
    QCOMPARE(calls.at(27).slot, 1);
}

void TstSettingsFile::importOrderOfSensorsAndDevice()
{
    DeviceStruct target = deviceOfType(4);   // four sensors, no outputs
    target.sensorFunktion[1] = 3;            // pond level: its zero point goes to register 71
    target.kvtSettings1 = 0x1234;
    QVariantMap file;
    file.insert(QStringLiteral("Sensor_Offset11"), 55);
    file.insert(QStringLiteral("Alarm_Interval"), 30);
    const QList<WriterCall> calls = settingsfile::importCalls(file, target);
    QCOMPARE(calls.size(), 4 * 11 + 1 + 22);

    const QList<QByteArray> sensorOrder = {
        "writeSensorName", "writeSensorAlarmHysterese", "writeSensorAlarmschwellenUnten",
        "writeSensorAlarmschwellenOben", "writeSensorAlarmschwellenTemperaturUnten",
        "writeSensorAlarmschwellenTemperaturOben", "writeSensorAlarmHystereseTemperatur", "writeSensorAlarmDelay",
        "writeSensorSettings", "writeSensorOffset1", "writeSensorOffset2"};
    QCOMPARE(writers(calls.mid(0, 11)), sensorOrder);
    QCOMPARE(writers(calls.mid(11, 12)), sensorOrder + QList<QByteArray>{"writeFilterNullpunktTeich"});
    QCOMPARE(calls.at(22).args, QVariantList{55});
    QCOMPARE(calls.at(22).slot, 1);

    const QList<QByteArray> deviceOrder = {
        "writeAlarmIntervall", "writeAlarmIntervallSensorReinigen", "writeTestAlarmUhrzeit",
        "writeFilterErhoehteReinigungen", "writeFilterNiedrigeReinigungen", "writeFilterWartungsintervall",
        "writeFilterIntensivZyklus", "writeFilterIntensivDauer", "writeFilterIntensivSpeed", "writeFilterMotorSpeed",
        "writeFilterRinnenSpIntervall", "writeFilterEcoDauer", "writeFilterNachreinigung", "writeFilterNotaus",
        "writeFilterReinigungsdauer", "writeFilterSpuelpause", "writeFilterSettings", "writeFilterSpuelpegel",
        "writeFilterTrockenlaufGepumpt", "writeFilterVorreinigung", "writeFilterZwangsspuelzeit",
        "writeKVTSettings"};
    const QList<WriterCall> device = calls.mid(calls.size() - 22);
    QCOMPARE(writers(device), deviceOrder);
    QCOMPARE(device.first().args, QVariantList{30});
    QCOMPARE(device.at(1).args, QVariantList{0});              // missing key: 0
    QCOMPARE(device.last().args, QVariantList{0x1234});        // missing: the device's word
    for (const WriterCall &c : device)
        QCOMPARE(c.slot, -1);
}

void TstSettingsFile::importOfHandWrittenFile()
{
    const QVariantMap file = readIni(QStringLiteral(ORVANE_TEST_DATA_DIR "/dataexchange/vimo-partial.orvaneVimo"));
    DeviceStruct target = deviceOfType(3);
    target.kvtSettings1 = 0x77;
    const QList<WriterCall> calls = settingsfile::importCalls(file, target);
    // One sensor, three outputs, no timer entries in the file: 11 + 3 x 26 + 22.
    QCOMPARE(calls.size(), 11 + 3 * 26 + 22);

    QCOMPARE(findCall(calls, 0, "writeAktorName")->args, QVariantList{QStringLiteral("Pumpe")});
    QCOMPARE(findCall(calls, 1, "writeAktorName")->args, QVariantList{QString()});
    QCOMPARE(findCall(calls, 0, "writeAktorSettings1")->args, QVariantList{int(0x80000004u)});
    QCOMPARE(findCall(calls, 0, "writeAktorRegelungIntervallPauseSekundenDauer")->args, (QVariantList{8202, 30}));
    QCOMPARE(findCall(calls, 1, "writeAktorRegelungIntervallPauseDauer")->args, (QVariantList{15, 600}));
    QCOMPARE(findCall(calls, 2, "writeAktorMultiPauseSekundenDauer")->args, (QVariantList{8195, 45, 1}));
    QCOMPARE(findCall(calls, 2, "writeAktorMultiStartStop", 1)->args, (QVariantList{480, 1200, 1}));
    QCOMPARE(findCall(calls, 0, "writeSensorName")->args, QVariantList{QStringLiteral("Teich")});
    QCOMPARE(findCall(calls, 0, "writeSensorOffset1")->args, QVariantList{-12});
    QCOMPARE(findCall(calls, 0, "writeSensorOffset2")->args, QVariantList{7});
    QCOMPARE(findCall(calls, -1, "writeTestAlarmUhrzeit")->args, QVariantList{2078});
    QCOMPARE(findCall(calls, -1, "writeKVTSettings")->args, QVariantList{0x77});
    // The filter model and the forced-rinse level stay the device's.
    for (const WriterCall &c : calls) {
        QVERIFY(!c.args.contains(99));
        QVERIFY(!c.args.contains(77));
    }
}

void TstSettingsFile::fileRoundTripGivesSameRegisterValues()
{
    // Every field the import writes, exported through a real INI file and read back,
    // reaches the writers with the record's own values.
    DeviceStruct d;
    d.deviceType = 5;
    for (int a = 0; a < 9; ++a) {
        d.aktorName[a] = QStringLiteral("Out %1  ").arg(a);
        d.aktorSettings1[a] = 0x80000000u | quint32(a);
        d.aktorStartzeit[a] = 60 + a;
        d.aktorStopzeit[a] = 1200 + a;
        d.aktorRegelungEin[a] = -100 - a;
        d.aktorRegelungAus[a] = 300 + a;
        d.aktorGPReg4[a] = 0xFEDCBA98u;
        for (int k = 0; k < 16; ++k) {
            d.timerTableStartzeit[a][k] = QTime(k, 59 - k);
            d.timerTableDauer[a][k] = QTime(0, k, 30);
        }
    }
    for (int s = 0; s < 6; ++s) {
        d.sensorName[s] = QStringLiteral("S, %1").arg(s);   // a comma survives the INI format
        d.sensorSchwelleU[s] = -20 + s;
    }
    d.kvtSettings1 = 0x80000001u;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Teich.orvaneZenta"));
    {
        QSettings ini(path, QSettings::IniFormat);
        for (const auto &e : settingsfile::exportEntries(d))
            ini.setValue(e.first, e.second);
    }
    const QList<WriterCall> fromFile = settingsfile::importCalls(readIni(path), d);
    const QList<WriterCall> fromRecord = settingsfile::importCalls(asMap(settingsfile::exportEntries(d)), d);
    QCOMPARE(fromFile.size(), 466);
    QCOMPARE(fromFile, fromRecord);
    QCOMPARE(findCall(fromFile, 4, "writeAktorSettings1")->args, QVariantList{int(0x80000004u)});
    QCOMPARE(findCall(fromFile, 4, "writeAktorRegelungEinAus")->args, (QVariantList{-104, 304}));
    QCOMPARE(findCall(fromFile, 8, "writeFeederTableReg4")->args, QVariantList{int(0xFEDCBA98u)});
    QCOMPARE(findCall(fromFile, 2, "writeTimerTableEntry", 15)->args, (QVariantList{15, 15, 44, 0, 15, 30}));
    QCOMPARE(findCall(fromFile, 3, "writeSensorName")->args, QVariantList{QStringLiteral("S, 3")});
    QCOMPARE(findCall(fromFile, -1, "writeKVTSettings")->args, QVariantList{int(0x80000001u)});
}

void TstSettingsFile::pHSwitchPointsAreNotScaledTwice()
{
    // Output 1 regulates pH (parameter 3 in bits 16-19): the device holds 7000 / 7500
    // (pH 7.000 / 7.500); the writer takes hundredths and multiplies by 10 itself.
    DeviceStruct d;
    d.deviceType = 5;
    d.aktorSettings1[1] = 0x00030004u;
    d.aktorRegelungEin[1] = 7000;
    d.aktorRegelungAus[1] = 7500;
    d.aktorSettings1[2] = 0x00050004u;   // temperature: no scaling
    d.aktorRegelungEin[2] = 250;
    d.aktorRegelungAus[2] = 280;
    const QList<WriterCall> calls = settingsfile::importCalls(asMap(settingsfile::exportEntries(d)), d);
    QCOMPARE(findCall(calls, 1, "writeAktorRegelungEinAus")->args, (QVariantList{700, 750}));
    QCOMPARE(findCall(calls, 2, "writeAktorRegelungEinAus")->args, (QVariantList{250, 280}));
}

QTEST_GUILESS_MAIN(TstSettingsFile)
#include "tst_settingsfile.moc"
