// Reading an overview row back in the shape the screens use it: one sensor
// line as label, three value texts and three colours; the nine lamp codes.
#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

inline QStringList overviewSensorLine(const QVariantMap &row, int n)
{
    QStringList values;
    for (const char *k : { "", "v1", "v2", "vt" })
        values << row.value(QStringLiteral("sensortext%1%2").arg(n).arg(QLatin1String(k))).toString();
    for (const char *k : { "v1", "v2", "vt" })
        values << row.value(QStringLiteral("sensorcolor%1%2").arg(n).arg(QLatin1String(k))).toString();
    return values;
}

inline QList<int> overviewLamps(const QVariantMap &row)
{
    QList<int> codes;
    for (int a = 1; a <= 9; ++a)
        codes << row.value(QStringLiteral("a%1statuscolor").arg(a)).toInt();
    return codes;
}
