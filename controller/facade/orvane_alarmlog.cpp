// Application alarm log: array "AlarmArray" of the AppSettings store, newest first
// (kept by AlarmLog).
#include "orvane_p.h"

#include <QDateTime>
#include <QSettings>

#include "alarmlog.h"

void Orvane::readAlarmHistory()
{
    checkSettingsExist();
    d->alarmLog->read(*d->appSettingsStore);
}

void Orvane::getAlarmHistory()
{
    readAlarmHistory();
    // A copy: a receiver may add an entry while the log is being sent.
    const QList<AlarmEntry> entries = d->alarmLog->entries();
    for (const AlarmEntry &entry : entries)
        emit sendAlarmHistoryEntry(entry.zeitstempel, entry.alarmgeber, entry.alarmart);
}

void Orvane::addAlarmMessage(QString Alarmgeber, QString Alarmart)
{
    checkSettingsExist();
    d->alarmLog->add(*d->appSettingsStore, Alarmgeber, Alarmart, QDateTime::currentDateTime());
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
