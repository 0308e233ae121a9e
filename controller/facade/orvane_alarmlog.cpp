// Application alarm log: array "AlarmArray" of the AppSettings store, newest first
// (kept by AlarmLog).
#include "orvane.h"

#include <QDateTime>
#include <QSettings>

#include "alarmlog.h"

void Orvane::readAlarmHistory()
{
    checkSettingsExist();
    alarmLog->read(*appSettingsStore);
}

void Orvane::getAlarmHistory()
{
    readAlarmHistory();
    // A copy: a receiver may add an entry while the log is being sent.
    const QList<AlarmEntry> entries = alarmLog->entries();
    for (const AlarmEntry &entry : entries)
        emit sendAlarmHistoryEntry(entry.zeitstempel, entry.alarmgeber, entry.alarmart);
}

void Orvane::addAlarmMessage(QString Alarmgeber, QString Alarmart)
{
    checkSettingsExist();
    alarmLog->add(*appSettingsStore, Alarmgeber, Alarmart, QDateTime::currentDateTime());
    flushStores();
}

void Orvane::handleSendPushMessage(QString device, QString message)
{
    addAlarmMessage(device, message);
}

void Orvane::addStromausfallMessage(bool StromausfallErkannt)
{
    addAlarmMessage(QStringLiteral("Android"),
        StromausfallErkannt ? QStringLiteral("Stromausfall") : QStringLiteral("Strom wieder vorhanden"));
}
