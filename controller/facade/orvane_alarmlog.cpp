// Application alarm log: array "AlarmArray" of the AppSettings store, newest first.
#include "orvane.h"
#include "orvanelog.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>

namespace {
const QString kAlarmArray = QStringLiteral("AlarmArray");
}

void Orvane::readAlarmHistory()
{
    checkSettingsExist();
    alarmHistoryList.clear();
    // The stored element count is not trusted: at most the log's limit is read, and
    // an element the store does not hold is no entry.
    const int count = appSettingsStore->beginReadArray(kAlarmArray);
    if (count > MaxAlarmEntries)
        qCDebug(lcStore) << "Alarm log claims" << count << "entries; reading the first" << MaxAlarmEntries;
    for (int i = 0; i < qMin(count, int(MaxAlarmEntries)); ++i) {
        appSettingsStore->setArrayIndex(i);
        if (appSettingsStore->childKeys().isEmpty())
            continue;
        AlarmEntry entry;
        entry.zeitstempel = appSettingsStore->value(QStringLiteral("zeitstempel")).toString();
        entry.alarmgeber = appSettingsStore->value(QStringLiteral("alarmgeber")).toString();
        entry.alarmart = appSettingsStore->value(QStringLiteral("alarmart")).toString();
        alarmHistoryList.append(entry);
    }
    appSettingsStore->endArray();
}

void Orvane::getAlarmHistory()
{
    readAlarmHistory();
    for (const AlarmEntry &entry : qAsConst(alarmHistoryList))
        emit sendAlarmHistoryEntry(entry.zeitstempel, entry.alarmgeber, entry.alarmart);
}

void Orvane::addAlarmMessage(QString Alarmgeber, QString Alarmart)
{
    readAlarmHistory();
    const QDateTime now = QDateTime::currentDateTime();
    AlarmEntry entry;
    entry.zeitstempel = now.date().toString(QStringLiteral("dd.MM.yy")) + QLatin1Char('\n')
        + now.time().toString(QStringLiteral("HH:mm:ss"));
    entry.alarmgeber = Alarmgeber;
    entry.alarmart = Alarmart;
    // Bounded: a log of more than 100 entries loses its oldest one first, so
    // additions never take it beyond MaxAlarmEntries.
    if (alarmHistoryList.size() >= MaxAlarmEntries)
        alarmHistoryList.removeLast();
    alarmHistoryList.prepend(entry);

    checkSettingsExist();
    appSettingsStore->remove(kAlarmArray);
    appSettingsStore->beginWriteArray(kAlarmArray);
    for (int i = 0; i < alarmHistoryList.size(); ++i) {
        appSettingsStore->setArrayIndex(i);
        appSettingsStore->setValue(QStringLiteral("alarmart"), alarmHistoryList.at(i).alarmart);
        appSettingsStore->setValue(QStringLiteral("alarmgeber"), alarmHistoryList.at(i).alarmgeber);
        appSettingsStore->setValue(QStringLiteral("zeitstempel"), alarmHistoryList.at(i).zeitstempel);
    }
    appSettingsStore->endArray();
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
