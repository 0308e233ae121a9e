// Application alarm log: array "AlarmArray" of the AppSettings store, newest first
// (kept by AlarmLog).
#include "orvane_p.h"

#include <QDateTime>
#include <QSettings>

#include "alarmlog.h"

void Orvane::readAlarmHistory()
{
    checkSettingsExist();
    // A log whose last save failed is newer than the store's: it stays as it is.
    if (!d->alarmLogUnsaved)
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
    readAlarmHistory();
    d->alarmLog->prepend(Alarmgeber, Alarmart, QDateTime::currentDateTime());
    // An alarm that cannot be saved (a full disk, a damaged store of which no copy can
    // be kept yet) stays in the log, and the next one saves the whole log.
    d->alarmLogUnsaved = true;
    if (!mayWriteStore(true))
        return;
    d->alarmLog->write(*d->appSettingsStore);
    flushStores();
    d->alarmLogUnsaved = d->appSettingsStore->status() == QSettings::AccessError;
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
