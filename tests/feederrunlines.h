#ifndef FEEDERRUNLINES_H
#define FEEDERRUNLINES_H

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// A pause-all-feeders run's result as one line per device, "name outcome: slot fate, ...",
// "slot refused (PIN)" for a pause refused for the saved PIN, for comparing with lines
// written out by hand.
inline QStringList feederRunLines(const QVariantMap &result)
{
    QStringList out;
    for (const QVariant &dv : result.value(QStringLiteral("devices")).toList()) {
        const QVariantMap device = dv.toMap();
        QStringList feeders;
        for (const QVariant &fv : device.value(QStringLiteral("feeders")).toList()) {
            const QVariantMap f = fv.toMap();
            feeders << QStringLiteral("%1 %2%3").arg(f.value(QStringLiteral("slot")).toInt())
                           .arg(f.value(QStringLiteral("fate")).toString(),
                                f.value(QStringLiteral("pin")).toBool() ? QStringLiteral(" (PIN)") : QString());
        }
        out << QStringLiteral("%1 %2: %3").arg(device.value(QStringLiteral("name")).toString(),
                                               device.value(QStringLiteral("outcome")).toString(),
                                               feeders.join(QStringLiteral(", ")));
    }
    return out;
}

#endif // FEEDERRUNLINES_H
