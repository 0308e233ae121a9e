#include "alarmlog.h"
#include "orvanelog.h"
#include "settingsarray.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>

namespace {
const QString kAlarmArray = QStringLiteral("AlarmArray");
}

void AlarmLog::read(QSettings &store)
{
    m_entries.clear();
    int count = 0;
    // An array without its count (a damaged store): an element that lost its time
    // stamp, the last of its keys (cut short or swallowed), is no entry.
    const QList<QVariantMap> stored
        = settingsarray::read(store, kAlarmArray, MaxEntries, &count, QStringLiteral("zeitstempel"));
    if (count > MaxEntries)
        qCDebug(lcStore) << "Alarm log claims" << count << "entries; reading the first" << MaxEntries;
    for (const QVariantMap &element : stored) {
        AlarmEntry entry;
        entry.zeitstempel = element.value(QStringLiteral("zeitstempel")).toString();
        entry.alarmgeber = element.value(QStringLiteral("alarmgeber")).toString();
        entry.alarmart = element.value(QStringLiteral("alarmart")).toString();
        m_entries.append(entry);
    }
}

void AlarmLog::add(QSettings &store, const QString &source, const QString &text, const QDateTime &now)
{
    read(store);
    prepend(source, text, now);
    write(store);
}

void AlarmLog::prepend(const QString &source, const QString &text, const QDateTime &now)
{
    AlarmEntry entry;
    entry.zeitstempel = timeStamp(now);
    entry.alarmgeber = source;
    entry.alarmart = text;
    // A log of more than 100 entries loses its oldest one first, so additions never
    // take it beyond MaxEntries.
    if (m_entries.size() >= MaxEntries)
        m_entries.removeLast();
    m_entries.prepend(entry);
}

QString AlarmLog::timeStamp(const QDateTime &when)
{
    return when.date().toString(QStringLiteral("dd.MM.yy")) + QLatin1Char('\n')
        + when.time().toString(QStringLiteral("HH:mm:ss"));
}

void AlarmLog::write(QSettings &store) const
{
    QList<QVariantMap> elements;
    for (const AlarmEntry &entry : m_entries)
        elements.append({{QStringLiteral("alarmart"), entry.alarmart},
                         {QStringLiteral("alarmgeber"), entry.alarmgeber},
                         {QStringLiteral("zeitstempel"), entry.zeitstempel}});
    settingsarray::write(store, kAlarmArray, elements);
}
