#include "alarmlog.h"
#include "orvanelog.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>

namespace {
const QString kAlarmArray = QStringLiteral("AlarmArray");
}

void AlarmLog::read(QSettings &store)
{
    m_entries.clear();
    const int count = store.beginReadArray(kAlarmArray);
    if (count > MaxEntries)
        qCDebug(lcStore) << "Alarm log claims" << count << "entries; reading the first" << MaxEntries;
    for (int i = 0; i < qMin(count, int(MaxEntries)); ++i) {
        store.setArrayIndex(i);
        if (store.childKeys().isEmpty())
            continue;
        AlarmEntry entry;
        entry.zeitstempel = store.value(QStringLiteral("zeitstempel")).toString();
        entry.alarmgeber = store.value(QStringLiteral("alarmgeber")).toString();
        entry.alarmart = store.value(QStringLiteral("alarmart")).toString();
        m_entries.append(entry);
    }
    store.endArray();
}

void AlarmLog::add(QSettings &store, const QString &source, const QString &text, const QDateTime &now)
{
    read(store);
    AlarmEntry entry;
    entry.zeitstempel = timeStamp(now);
    entry.alarmgeber = source;
    entry.alarmart = text;
    // A log of more than 100 entries loses its oldest one first, so additions never
    // take it beyond MaxEntries.
    if (m_entries.size() >= MaxEntries)
        m_entries.removeLast();
    m_entries.prepend(entry);
    write(store);
}

QString AlarmLog::timeStamp(const QDateTime &when)
{
    return when.date().toString(QStringLiteral("dd.MM.yy")) + QLatin1Char('\n')
        + when.time().toString(QStringLiteral("HH:mm:ss"));
}

void AlarmLog::write(QSettings &store) const
{
    store.remove(kAlarmArray);
    store.beginWriteArray(kAlarmArray);
    for (int i = 0; i < m_entries.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("alarmart"), m_entries.at(i).alarmart);
        store.setValue(QStringLiteral("alarmgeber"), m_entries.at(i).alarmgeber);
        store.setValue(QStringLiteral("zeitstempel"), m_entries.at(i).zeitstempel);
    }
    store.endArray();
}
