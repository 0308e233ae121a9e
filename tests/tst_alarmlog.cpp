// The application's alarm log: newest first, bounded, kept in "AlarmArray". The log's
// own rules are checked on AlarmLog over a settings file of the test's own; the
// controller's slots and signal over the application's store.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "alarmlog.h"
#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;

namespace {
// Writes entries "old 0" to "old <count-1>", the first being the newest in the log's order.
// Elements already stored beyond the count are not removed, so a caller with an older array
// removes it first. The sync makes the entries reach the file before another reader opens it.
void storeAlarms(QSettings &store, int count)
{
    store.beginWriteArray(QStringLiteral("AlarmArray"));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("alarmart"), QStringLiteral("old %1").arg(i));
        store.setValue(QStringLiteral("alarmgeber"), QStringLiteral("Koi"));
        store.setValue(QStringLiteral("zeitstempel"), QStringLiteral("01.01.24\n10:00:00"));
    }
    store.endArray();
    store.sync();
}

// Reads the size through a settings object of its own, so it reports what the controller has
// stored and not what it holds in memory. It is the recorded size, not a count of the elements
// found.
int storedCount()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
    return store.beginReadArray(QStringLiteral("AlarmArray"));
}

QStringList textsOf(const AlarmLog &log)
{
    QStringList texts;
    for (const AlarmEntry &entry : log.entries())
        texts << entry.alarmart;
    return texts;
}

const QDateTime kNoon(QDate(2026, 3, 5), QTime(12, 0, 0));
} // namespace

// Covers the log in two layers. The first cases hand AlarmLog a settings file in a temporary
// folder and a fixed time, so exact entries can be compared. The others drive the controller,
// which uses the application's store and the real clock, and read the result back through the
// history signal, sent one time per entry. Since that store is shared, everything is reset before
// each case.
class tst_AlarmLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    // AlarmLog
    void timeStamp_data();
    void timeStamp();
    void longerStoredLogDropsOneOldestPerAddition();
    void elementsTheStoreDoesNotHoldAreNoEntries();
    void entriesSurviveAReadBack();

    // The controller's slots
    void firstEntryIsStoredAndShown();
    void logKeepsThe101Newest();
    void powerMessagesNewestFirst();
};

void tst_AlarmLog::timeStamp_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    // day.month.two-digit year, line feed, hours:minutes:seconds on the 24-hour clock
    QTest::newRow("leading zeros") << QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)) << QStringLiteral("05.03.26\n07:08:09");
    QTest::newRow("afternoon") << QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58)) << QStringLiteral("31.12.31\n23:59:58");
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << QStringLiteral("01.01.00\n00:00:00");
}

// Checks the formatting by itself and then as stored by an addition, so that the log cannot use
// another format than the function. Array elements count from 1 in the store, hence the key
// AlarmArray/1.
void tst_AlarmLog::timeStamp()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(AlarmLog::timeStamp(when), expected);

    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("alarms.ini")), QSettings::IniFormat);
    AlarmLog log;
    log.add(store, QStringLiteral("Koi"), QStringLiteral("Oxygen low"), when);
    QCOMPARE(store.value(QStringLiteral("AlarmArray/1/zeitstempel")).toString(), expected);
    QCOMPARE(store.value(QStringLiteral("AlarmArray/size")).toInt(), 1);
}

// Of "old 0" to "old 119", reading keeps 101 entries, up to "old 100". The addition puts "new" in
// front and drops one from the end, so the last is "old 99" and the size is 101 again.
void tst_AlarmLog::longerStoredLogDropsOneOldestPerAddition()
{
    // A stored log longer than the limit is read up to the limit (its element count
    // is not trusted further); an addition then drops the oldest entry read.
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("alarms.ini")), QSettings::IniFormat);
    storeAlarms(store, 120);
    AlarmLog log;
    log.read(store);
    QCOMPARE(log.entries().size(), 101);
    QCOMPARE(log.entries().last().alarmart, QStringLiteral("old 100"));
    log.add(store, QStringLiteral("Filter"), QStringLiteral("new"), kNoon);
    // beginReadArray returns the stored size and enters the array; endArray leaves it again, or
    // later keys would be looked up inside the array.
    QCOMPARE(store.beginReadArray(QStringLiteral("AlarmArray")), 101);
    store.endArray();
    QCOMPARE(log.entries().first().alarmart, QStringLiteral("new"));
    QCOMPARE(log.entries().last().alarmart, QStringLiteral("old 99"));
}

void tst_AlarmLog::elementsTheStoreDoesNotHoldAreNoEntries()
{
    // The count claims four elements, the store holds the first and the third.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alarms.ini"));
    {
        // The file is written by hand because QSettings would not leave such a gap by itself. The
        // block closes it before the settings object reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[AlarmArray]\n1\\alarmart=first\n3\\alarmart=third\n3\\alarmgeber=Koi\nsize=4\n");
    }
    QSettings store(path, QSettings::IniFormat);
    AlarmLog log;
    log.read(store);
    // The third element moves up to index 1; the gap does not become an empty entry.
    QCOMPARE(textsOf(log), (QStringList { "first", "third" }));
    QCOMPARE(log.entries().at(0).alarmgeber, QString());   // absent keys read as empty texts
    QCOMPARE(log.entries().at(1).alarmgeber, QStringLiteral("Koi"));

    // The next addition writes back only the real entries.
    log.add(store, QStringLiteral("Filter"), QStringLiteral("new"), kNoon);
    store.sync();
    AlarmLog again;
    again.read(store);
    QCOMPARE(textsOf(again), (QStringList { "new", "first", "third" }));
    // One addition to two real entries gives 3. Trusting the count of 4 would have given 5.
    QCOMPARE(store.value(QStringLiteral("AlarmArray/size")).toInt(), 3);
}

void tst_AlarmLog::entriesSurviveAReadBack()
{
    // Source and text go in as they are: a line feed, a semicolon, an empty source.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alarms.ini"));
    {
        // This block ends the first settings object, which writes its changes, so the entries
        // below come from a new object on the same path.
        QSettings store(path, QSettings::IniFormat);
        AlarmLog log;
        log.add(store, QString(), QStringLiteral("Oxygen low\nsensor 2; pump 1"), kNoon);
        // An equals sign in the source and a semicolon in the text above have a meaning of their
        // own in an INI file, so both must be escaped on writing. Being added later, this entry is
        // read back first.
        log.add(store, QStringLiteral("Teich=1"), QStringLiteral("Stromausfall"), kNoon.addSecs(1));
    }
    QSettings store(path, QSettings::IniFormat);
    AlarmLog log;
    log.read(store);
    QCOMPARE(log.entries().size(), 2);
    QCOMPARE(log.entries().at(0).alarmgeber, QStringLiteral("Teich=1"));
    QCOMPARE(log.entries().at(0).zeitstempel, QStringLiteral("05.03.26\n12:00:01"));
    QCOMPARE(log.entries().at(1).alarmgeber, QString());
    QCOMPARE(log.entries().at(1).alarmart, QStringLiteral("Oxygen low\nsensor 2; pump 1"));
}

// An empty history sends no signal at all. After one push message the entry is already stored
// before the history is asked for, and the signal carries time, source and text in this order.
void tst_AlarmLog::firstEntryIsStoredAndShown()
{
    Orvane o;
    QSignalSpy shown(&o, &Orvane::sendAlarmHistoryEntry);
    o.getAlarmHistory();
    QCOMPARE(shown.count(), 0);

    o.handleSendPushMessage(QStringLiteral("Koi"), QStringLiteral("Oxygen low\nsensor 2"));
    QCOMPARE(storedCount(), 1);
    o.getAlarmHistory();
    QCOMPARE(shown.count(), 1);
    const QString time = shown.at(0).at(0).toString();
    // The controller stamps the entry with the current time, so the form can be checked but not
    // the value.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\n\\d\\d:\\d\\d:\\d\\d$")).match(time).hasMatch(),
        qPrintable(time));
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Koi"));
    QCOMPARE(shown.at(0).at(2).toString(), QStringLiteral("Oxygen low\nsensor 2"));
}

// Of "alarm 0" to "alarm 149", the newest 101 remain: 149 down to 49.
void tst_AlarmLog::logKeepsThe101Newest()
{
    Orvane o;
    for (int i = 0; i < 150; ++i)
        o.addAlarmMessage(QStringLiteral("Koi"), QStringLiteral("alarm %1").arg(i));
    QCOMPARE(storedCount(), 101);
    QSignalSpy shown(&o, &Orvane::sendAlarmHistoryEntry);
    o.getAlarmHistory();
    QCOMPARE(shown.count(), 101);
    QCOMPARE(shown.first().at(2).toString(), QStringLiteral("alarm 149"));
    QCOMPARE(shown.last().at(2).toString(), QStringLiteral("alarm 49"));

    // A stored log longer than the limit: the controller shows the limit's worth and
    // stores the limit's worth after its next addition.
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        // The controller's own 101 entries are removed first, so that just the 120 written here
        // are in the store.
        store.remove(QStringLiteral("AlarmArray"));
        storeAlarms(store, 120);
    }
    shown.clear();
    // The store was changed behind the controller's back. That "old 99" comes last afterwards
    // shows that the addition starts from the stored log, not from a list kept since the loop
    // above.
    o.addAlarmMessage(QStringLiteral("Filter"), QStringLiteral("new"));
    QCOMPARE(storedCount(), 101);
    o.getAlarmHistory();
    QCOMPARE(shown.count(), 101);
    QCOMPARE(shown.first().at(2).toString(), QStringLiteral("new"));
    QCOMPARE(shown.last().at(2).toString(), QStringLiteral("old 99"));
}

// The first controller is destroyed before the second starts, so the messages can reach the second
// one just by way of the store. True records the power failure and false its return; the later one
// is shown first.
void tst_AlarmLog::powerMessagesNewestFirst()
{
    {
        Orvane o;
        o.addStromausfallMessage(true);
        o.addStromausfallMessage(false);
    }
    Orvane restarted;
    QSignalSpy shown(&restarted, &Orvane::sendAlarmHistoryEntry);
    restarted.getAlarmHistory();
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(2).toString(), QStringLiteral("Strom wieder vorhanden"));
    QCOMPARE(shown.at(1).at(2).toString(), QStringLiteral("Stromausfall"));
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Android"));
    QCOMPARE(shown.at(1).at(1).toString(), QStringLiteral("Android"));
}

QTEST_GUILESS_MAIN(tst_AlarmLog)
#include "tst_alarmlog.moc"
