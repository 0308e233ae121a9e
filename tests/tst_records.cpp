/*
 * Checks the plain data records and the pool that lets equal texts share storage. The
 * default-value tests build a record on memory filled with a non-zero pattern, and overloaded
 * blank checks descend through nested arrays, so one call covers a whole table. The copy tests
 * take a record out of a list, change it locally and put it back with replace, comparing the list
 * before and after. The text tests walk a record's strings through a callback or a pool and
 * compare character pointers to see whether storage is shared. Each test builds its own records
 * and pools, so none depends on another having run.
 */
#include <QtTest>

#include <cstring>
#include <new>

#include "records.h"
#include "textpool.h"

namespace {

// Zero / empty / null checks over scalars, texts, times and nested arrays.
bool isBlank(int v) { return v == 0; }
// Without this overload a quint32 argument would be ambiguous, since its conversions to int, float
// and bool all rank the same.
bool isBlank(quint32 v) { return v == 0; }
// The comparison is exact on purpose: four 0xA5 bytes read as a float give about -2.9e-16, which a
// tolerance would accept as zero.
bool isBlank(float v) { return v == 0.0f; }
bool isBlank(bool v) { return !v; }
// Accepts a null string as well as an empty one; a single blank " " does not count as blank.
bool isBlank(const QString &s) { return s.isEmpty(); }
// A default QTime is null. Midnight, QTime(0, 0), is a valid time and fails this check.
bool isBlank(const QTime &t) { return t.isNull(); }
// Recurses one dimension at a time: for int[9][4] it runs with T = int[4], then for each row with
// T = int. The scalar overloads have to be declared above it, because built-in types get no
// argument-dependent lookup and a later overload would not be found.
template <class T, size_t N>
bool isBlank(const T (&a)[N])
{
    for (const T &e : a)
        if (!isBlank(e))
            return false;
    return true;
}
// The fold stops at the first member that is not blank. QVERIFY then reports the whole group, not
// the member, which is why the calls are kept to related fields.
template <class... A>
bool allBlank(const A &...a) { return (isBlank(a) && ...); }

// Default-initialises T (no value-initialisation, so no implicit zeroing) on
// storage filled with a non-zero pattern: a field without an initialiser keeps
// the pattern and fails the check.
template <class T, class Check>
void onDirtyStorage(Check check)
{
    // Raw storage keeps allocation apart from construction, so the bytes can be filled before the
    // record exists. It also means that destructor and release are called by hand below.
    void *mem = ::operator new(sizeof(T));
    // volatile keeps the compiler from dropping these writes as dead stores, since nothing reads
    // the bytes before the constructor runs.
    volatile unsigned char *bytes = static_cast<unsigned char *>(mem);
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = 0xA5;
    // No parentheses after T: with T() a class without a user-provided constructor would be zeroed
    // first, and a missing initialiser would go unnoticed.
    T *record = new (mem) T;
    // A failing QVERIFY inside the callback returns from the callback alone, so the record is
    // still destroyed and its memory released.
    check(*record);
    record->~T();
    ::operator delete(mem);
}

} // namespace

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void defaultDeviceRecordIsZeroAndEmpty();
    void defaultSmallRecordsAreZeroAndEmpty();
    void newDeviceSlotHasBlankTimestamp();
    void copiesAreIndependent();
    void everyTextOfTheRecordIsVisited();
    void equalTextsShareTheirCharacters();
    void fullPoolStartsAfresh();
};

void tst_Records::defaultDeviceRecordIsZeroAndEmpty()
{
    // The groups run in order and the first failing one ends the lambda, so fields in later groups
    // are not looked at in that run.
    onDirtyStorage<DeviceStruct>([](const DeviceStruct &r) {
        // identity, status words, filter parameters and state
        QVERIFY(allBlank(r.reachCount, r.timeOutCounter, r.sno, r.fw, r.deviceType));
        QVERIFY(allBlank(r.kvtStatus, r.kvtHwStatus, r.kvtPeripherieStatus, r.kvtSettings1,
                         r.filterStatus, r.pegelStatus));
        QVERIFY(allBlank(r.filterSettings1, r.filterSettings2, r.reinigungsdauer,
                         r.vorreinigungsdauer, r.nachreinigungsdauer, r.reinigungsintervall,
                         r.zwangsreinigung, r.intensivreinigung, r.intensivreinigungDauer,
                         r.intensivreinigungSpeed, r.motorgeschwindigkeit, r.ecodauer,
                         r.rinnenSpIntervall, r.spuelpegel, r.zwangspuelpegel, r.notauspegel,
                         r.trockenlaufpegelGepumpt, r.nullpunktFilter, r.nullpunktVorkammer,
                         r.nullpunktTeich));
        QVERIFY(allBlank(r.letzteReinigung, r.vorkammerLevel, r.filterLevel, r.teichLevel));
        // sensor slots, barometer slot included
        QVERIFY(allBlank(r.sensorValue1, r.sensorValue2, r.sensorValueT, r.sensorStatus,
                         r.sensorID, r.sensorFunktion, r.sensorSettings, r.sensorOffset1,
                         r.sensorOffset2, r.sensorSchwelleU, r.sensorSchwelleO,
                         r.sensorHysterese, r.sensorTemperaturSchwelleU,
                         r.sensorTemperaturSchwelleO, r.sensorTemperaturHysterese,
                         r.sensorAlarmDelay));
        QVERIFY(allBlank(r.sensorKaliCH1P1, r.sensorKaliCH1K1, r.sensorKaliCH1P2,
                         r.sensorKaliCH1K2, r.sensorKaliCH2P1, r.sensorKaliCH2K1,
                         r.sensorKaliCH2P2, r.sensorKaliCH2K2, r.sensorName, r.sensorKaliDatum,
                         r.sensorSchwelleUTemp, r.sensorSchwelleOTemp, r.sensorSchwelleBisTemp,
                         r.sensorTemperaturSchwelleUTemp, r.sensorTemperaturSchwelleOTemp,
                         r.sensorTemperaturBisTemp));
        // output settings, status and device texts
        QVERIFY(allBlank(r.aktorName, r.aktorSettings1, r.aktorSettings2, r.aktorSettings3,
                         r.aktorGPReg1, r.aktorGPReg2, r.aktorGPReg3, r.aktorGPReg4,
                         r.aktorGPVariable1, r.aktorStatus, r.aktorZeitinfo,
                         r.aktorEinschaltzeit));
        QVERIFY(allBlank(r.deviceTimestamp, r.alarmEmail, r.alarmPushName));
        QVERIFY(allBlank(r.aktorRegelungEinText, r.aktorRegelungAusText, r.aktorRegelungEin2Text,
                         r.aktorRegelungAus2Text, r.aktorStartzeitText, r.aktorStopzeitText,
                         r.aktorIntervallDauerText, r.aktorIntervallPauseText,
                         r.aktorRegelungDauerText, r.aktorRegelungPauseText,
                         r.aktorAusgangssignalText, r.aktorVorlaufzeitText,
                         r.aktorNachlaufzeitText, r.aktorRampendauerText,
                         r.aktorAusgangAuspegelText, r.aktorAusgangMaxpegelText,
                         r.aktorKalipunkt1Text, r.aktorKalipunkt2Text,
                         r.aktorStundenzaehlerText));
        // output values, multi-interval phases, statistics
        QVERIFY(allBlank(r.aktorStundenzaehler, r.aktorAlarmDelayText, r.aktorWeekdays,
                         r.aktorAlarmKoppelSteckplaetze, r.aktorRegelungEin, r.aktorRegelungAus,
                         r.aktorStartzeit, r.aktorStopzeit, r.aktorIntervallDauer,
                         r.aktorIntervallPause, r.aktorRegelungDauer, r.aktorRegelungPause,
                         r.aktorAusgangssignal, r.aktorAusgangAuspegel, r.aktorAusgangMaxpegel,
                         r.aktorVorlaufzeit, r.aktorNachlaufzeit, r.aktorRampendauer,
                         r.aktorKalipunkt1, r.aktorKalipunkt2, r.aktorAlarmDelay));
        // Two-dimensional tables: the array overload runs once for the table and once for each row
        // before it reaches the cells.
        QVERIFY(allBlank(r.aktorMultiDauer, r.aktorMultiPause, r.aktorMultiStop,
                         r.aktorMultiStart, r.aktorMultiDauerText, r.aktorMultiPauseText,
                         r.aktorMultiStopText, r.aktorMultiStartText));
        QVERIFY(allBlank(r.aktorStatistikDauer, r.aktorStatistikFaktor,
                         r.aktorStatistikFaktorText, r.aktorStatistikEinheit,
                         r.aktorStatistikUmrechnungGesamt, r.aktorStatistikUmrechnungXTage,
                         r.aktorStatistikEinheitText, r.aktorStatistikEinschaltdauerText,
                         r.aktorStatistikEinschaltdauer));
        // access, counters, alarms, timer tables
        QVERIFY(allBlank(r.readOnly, r.reinigungenIn24h, r.reinigungenIn168h,
                         r.trockenlaufIn24h, r.trockenlaufIn168h, r.alarmWartungsIntervall,
                         r.alarmErhoehteReinigungen, r.alarmNiedrigeReinigungen,
                         r.alarmIntervall, r.alarmIntervallSensorReinigen, r.alarmTestUhrzeit,
                         r.betriebsstunden, r.reinigungenGesamt, r.reinigungenSeitWartung,
                         r.wartungsDatum));
        // For QTime cells blank means null, so an entry initialised to midnight would fail here.
        QVERIFY(allBlank(r.timerTableStartzeit, r.timerTableDauer));
    });
}

void tst_Records::defaultSmallRecordsAreZeroAndEmpty()
{
    onDirtyStorage<DeviceConnEntry>([](const DeviceConnEntry &e) {
        QVERIFY(allBlank(e.ipaddress, e.port, e.name, e.dyndnsAddress, e.pin,
                         e.deviceIsActive, e.saveDeviceName));
    });
    onDirtyStorage<DeviceHistoryStruct>([](const DeviceHistoryStruct &h) {
        QVERIFY(allBlank(h.Zeit, h.EintragString, h.Payload, h.Eintrag));
    });
    onDirtyStorage<AlarmEntry>([](const AlarmEntry &a) {
        QVERIFY(allBlank(a.zeitstempel, a.alarmgeber, a.alarmart));
    });
    onDirtyStorage<WlanEntry>([](const WlanEntry &w) {
        QVERIFY(allBlank(w.ssid, w.password, w.authindex, w.dhcpindex));
    });
    onDirtyStorage<Sensoren_Struct>([](const Sensoren_Struct &s) {
        QVERIFY(allBlank(s.sensorValue1, s.sensorValue2, s.sensorValueT, s.sensorStatus,
                         s.sensorID, s.sensorFunktion));
    });
}

void tst_Records::newDeviceSlotHasBlankTimestamp()
{
    // A slot created by the controller shows " " as its device clock; a record
    // appended to extend the list keeps the empty default.
    const DeviceStruct slot = newDeviceSlotRecord();
    QCOMPARE(slot.deviceTimestamp, QStringLiteral(" "));
    // deviceTimestamp is left out of this group because its " " is not empty; the other texts of a
    // new slot stay at their defaults.
    QVERIFY(allBlank(slot.sno, slot.fw, slot.deviceType, slot.sensorName, slot.aktorName,
                     slot.wartungsDatum, slot.timerTableStartzeit, slot.timerTableDauer));

    // The size constructor fills the list with default-built records, the same way as when a list
    // is extended.
    QList<DeviceStruct> list(3);
    QCOMPARE(list.last().deviceTimestamp, QString());
}

void tst_Records::copiesAreIndependent()
{
    // Entry 1 is the one worked on; entry 0 starts out equal and serves as the control.
    QList<DeviceStruct> list(2, newDeviceSlotRecord());
    DeviceStruct original = list.at(1);
    // The indexes are the last of their tables (7 sensor slots, 9 outputs, 4 phases, 16 timer
    // entries), so a copy that stopped short would lose them.
    original.sensorName[6] = QStringLiteral("Baro");
    original.aktorMultiDauer[8][3] = 900;
    original.timerTableDauer[8][15] = QTime(1, 30);
    list.replace(1, original);

    // at() returns a reference, but initialising a plain DeviceStruct from it copies the whole
    // record, arrays included.
    DeviceStruct copy = list.at(1);
    copy.sensorName[6] = QStringLiteral("changed");
    copy.aktorMultiDauer[8][3] = 60;
    copy.timerTableDauer[8][15] = QTime(0, 5);
    copy.aktorStatistikEinheitText[4] = QStringLiteral("l/min");

    // The list entry keeps its values until the copy is assigned back.
    const DeviceStruct &stored = list.at(1);
    QCOMPARE(stored.sensorName[6], QStringLiteral("Baro"));
    QCOMPARE(stored.aktorMultiDauer[8][3], 900);
    QCOMPARE(stored.timerTableDauer[8][15], QTime(1, 30));
    // This text was set on the copy alone, so it has to be still empty in the list.
    QVERIFY(stored.aktorStatistikEinheitText[4].isEmpty());
    QCOMPARE(list.at(0).sensorName[6], QString());

    list.replace(1, copy);
    // Read through at() again instead of through the earlier reference, as changing a list can
    // invalidate references into it.
    QCOMPARE(list.at(1).aktorMultiDauer[8][3], 60);
    QCOMPARE(list.at(1).sensorName[6], QStringLiteral("changed"));

    // The same check for the history record, this time changing the copy and reading the source.
    DeviceHistoryStruct history;
    history.Zeit[9] = QStringLiteral("12:00");
    history.Eintrag[9] = 42;
    DeviceHistoryStruct historyCopy = history;
    historyCopy.Zeit[9] = QStringLiteral("13:00");
    historyCopy.Eintrag[9] = 7;
    QCOMPARE(history.Zeit[9], QStringLiteral("12:00"));
    QCOMPARE(history.Eintrag[9], 42);
}

void tst_Records::everyTextOfTheRecordIsVisited()
{
    // 3 single texts, 2 x 7 sensor texts, 3 + 6 alarm recipients, 29 x 9 output texts
    // and 4 x 9 x 4 multi-interval texts
    DeviceStruct r;
    int n = 0;
    // Writes a numbered text into each string it is handed, so n ends as the number of visits and
    // a visited string can be told from an untouched, empty one.
    forEachRecordText(r, [&n](QString &text) { text = QStringLiteral("t%1").arg(n++); });
    // The sum is 431. A count alone would miss one text visited twice in place of another, hence
    // the samples below.
    QCOMPARE(n, 3 + 14 + 9 + 261 + 144);
    // Samples from the single texts and from first or last cells of the arrays; a skipped one is
    // still empty and fails startsWith.
    for (const QString *text : { &r.letzteReinigung, &r.deviceTimestamp, &r.wartungsDatum, &r.sensorName[0],
                                 &r.sensorKaliDatum[6], &r.alarmEmail[2], &r.alarmPushName[5], &r.aktorName[0],
                                 &r.aktorWeekdays[8], &r.aktorStatistikEinschaltdauerText[8],
                                 &r.aktorMultiDauerText[0][0], &r.aktorMultiStartText[8][3] })
        QVERIFY2(text->startsWith(QLatin1Char('t')), qPrintable(*text));
}

void tst_Records::equalTextsShareTheirCharacters()
{
    TextPool pool;
    DeviceStruct a;
    DeviceStruct b;
    a.aktorStartzeitText[3] = QStringLiteral("06:30 h:m");
    b.aktorStartzeitText[3] = QString::fromLatin1("06:30") + QStringLiteral(" h:m");
    b.aktorName[0] = QStringLiteral("Pump");
    // Precondition of the test: the two equal texts start in different storage. Without this, the
    // pointer comparison further down would prove nothing.
    QVERIFY(a.aktorStartzeitText[3].constData() != b.aktorStartzeitText[3].constData());
    // The first record brings its texts into the pool; the second then finds the equal one there
    // and takes over its storage.
    pool.shareRecordTexts(a);
    pool.shareRecordTexts(b);
    QCOMPARE(b.aktorStartzeitText[3], QStringLiteral("06:30 h:m"));
    // constData() does not detach. Non-const data() would give the string its own copy and make
    // the pointers differ.
    QCOMPARE(b.aktorStartzeitText[3].constData(), a.aktorStartzeitText[3].constData());
    QCOMPARE(b.aktorName[0], QStringLiteral("Pump"));
    QVERIFY(a.aktorName[0].isNull());   // an empty text stays as it is
    // Two entries, "06:30 h:m" and "Pump": the repeated text counts once and empty texts not at
    // all.
    QCOMPARE(pool.size(), 2);

    // a change of one leaves the other as it was
    b.aktorStartzeitText[3][0] = QLatin1Char('1');
    // Writing through operator[] detaches the string first, so the '0' turned into '1' lands in a
    // private copy.
    QCOMPARE(b.aktorStartzeitText[3], QStringLiteral("16:30 h:m"));
    QCOMPARE(a.aktorStartzeitText[3], QStringLiteral("06:30 h:m"));
}

void tst_Records::fullPoolStartsAfresh()
{
    // With room for two texts, "a" and "b" fill the pool and "c" goes past the limit.
    TextPool pool(2);
    QString texts[] = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a") };
    for (QString &text : texts)
        pool.share(text);
    // Checks the bound and leaves open which texts the pool still holds.
    QVERIFY(pool.size() <= 2);
    QCOMPARE(texts[0], QStringLiteral("a"));
    QCOMPARE(texts[2], QStringLiteral("c"));
    // The second "a" comes after the overflow. The strings hold their own reference to the
    // characters, so they stay intact whatever the pool has dropped.
    QCOMPARE(texts[3], QStringLiteral("a"));
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
