// The application's alarm log: newest first, bounded, kept in "AlarmArray".
#include <QRegularExpression>
#include <QtTest>

#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {
void storeAlarms(int count)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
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

int storedCount()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
    return store.beginReadArray(QStringLiteral("AlarmArray"));
}
} // namespace

class tst_AlarmLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void firstEntryIsStoredAndShown();
    void logKeepsThe101Newest();
    void longerStoredLogDropsOneOldestPerAddition();
    void powerMessagesNewestFirst();
};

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
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\n\\d\\d:\\d\\d:\\d\\d$")).match(time).hasMatch(),
        qPrintable(time));
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Koi"));
    QCOMPARE(shown.at(0).at(2).toString(), QStringLiteral("Oxygen low\nsensor 2"));
}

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
}

void tst_AlarmLog::longerStoredLogDropsOneOldestPerAddition()
{
    // A stored log longer than the limit is read up to the limit (its element count
    // is not trusted further); an addition then drops the oldest entry read.
    storeAlarms(120);
    Orvane o;
    QCOMPARE(A::alarms(o).size(), 101);
    QCOMPARE(A::alarms(o).last().alarmart, QStringLiteral("old 100"));
    o.addAlarmMessage(QStringLiteral("Filter"), QStringLiteral("new"));
    QCOMPARE(storedCount(), 101);
    QCOMPARE(A::alarms(o).first().alarmart, QStringLiteral("new"));
    QCOMPARE(A::alarms(o).last().alarmart, QStringLiteral("old 99"));
}

void tst_AlarmLog::powerMessagesNewestFirst()
{
    Orvane o;
    o.addStromausfallMessage(true);
    o.addStromausfallMessage(false);
    Orvane restarted;
    QCOMPARE(A::alarms(restarted).size(), 2);
    QCOMPARE(A::alarms(restarted).at(0).alarmart, QStringLiteral("Strom wieder vorhanden"));
    QCOMPARE(A::alarms(restarted).at(1).alarmart, QStringLiteral("Stromausfall"));
    QCOMPARE(A::alarms(restarted).at(0).alarmgeber, QStringLiteral("Android"));
    QCOMPARE(A::alarms(restarted).at(1).alarmgeber, QStringLiteral("Android"));
}

QTEST_GUILESS_MAIN(tst_AlarmLog)
#include "tst_alarmlog.moc"
