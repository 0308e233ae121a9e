// Device settings files: export of one device's settings, the import that turns a
// file into register writes, and the nightly backup of every enabled device.
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>
#include <QDir>
#include <QGenericArgument>
#include <QSettings>

#include "devicelistfile.h"
#include "inputcheck.h"
#include "safepath.h"
#include "settingsfile.h"

namespace {

// Calls one writer slot of the controller by name with its int and text arguments.
bool invokeWriter(QObject *controller, const settingsfile::WriterCall &call)
{
    constexpr int MaxArgs = 6;
    if (call.args.size() > MaxArgs)
        return false;
    int ints[MaxArgs] = {};
    QString texts[MaxArgs];
    QGenericArgument args[MaxArgs];
    for (int i = 0; i < call.args.size(); ++i) {
        const QVariant &v = call.args.at(i);
        if (v.typeId() == QMetaType::QString) {
            texts[i] = v.toString();
            args[i] = Q_ARG(QString, texts[i]);
        } else {
            ints[i] = v.toInt();
            args[i] = Q_ARG(int, ints[i]);
        }
    }
    return QMetaObject::invokeMethod(controller, call.writer.constData(), Qt::DirectConnection, args[0], args[1],
                                     args[2], args[3], args[4], args[5]);
}

} // namespace

QString Orvane::deviceSettingsFolder() const
{
    // The list name names a folder of its own; one that would lead elsewhere gives none.
    return safeChildPath(deviceListFolder() + QStringLiteral("Settings"), settingsListName);
}

void Orvane::exportDeviceSetting(QString SettingsName, QString DateiEndung)
{
    qCDebug(lcExchange) << "Speichere Einstellungen: " << SettingsName;
    exportSettingsOfDevice(cursor(), SettingsName, DateiEndung);
}

bool Orvane::exportSettingsOfDevice(int deviceIndex, const QString &settingsName, const QString &extension)
{
    if (deviceIndex < 0 || deviceIndex >= deviceSlots.size()) {
        qCDebug(lcExchange) << "Einstellungen: Geraet ausserhalb der Liste" << deviceIndex;
        return false;
    }
    const QString folder = deviceSettingsFolder();
    const QString path = settingsName.isEmpty() ? QString() : safeChildPath(folder, settingsName + extension);
    if (path.isEmpty()) {
        qCDebug(lcExchange) << "Einstellungen: ungueltiger Dateiname" << settingsName + extension;
        return false;
    }
    if (!QDir().mkpath(folder)) {
        qCDebug(lcExchange) << "Einstellungen: Ordner nicht anlegbar" << folder;
        return false;
    }
    const DeviceStruct device = deviceSlots.at(deviceIndex).record;
    // The settings class writes a temporary file beside the old one and renames it, so
    // a failed write never leaves a half-written file in place of the earlier one.
    QSettings file(path, QSettings::IniFormat);
    for (const auto &entry : settingsfile::exportEntries(device))
        file.setValue(entry.first, entry.second);
    file.sync();
    if (file.status() != QSettings::NoError) {
        qCDebug(lcExchange) << "Einstellungen: Datei nicht geschrieben" << settingsName + extension;
        return false;
    }
    return true;
}

void Orvane::importDeviceSetting(QString SettingsName)
{
    const QString folder = deviceSettingsFolder();
    const QString path = safeChildPath(folder, SettingsName);
    qCDebug(lcExchange) << "Importpfad " << path;
    if (path.isEmpty() || !isRegularFileInside(folder, path)) {
        // missing, a link, a folder or a name that leads elsewhere
        qCDebug(lcExchange) << "Settings DONT exist";
        refuseInput("importDeviceSetting", QStringLiteral("settingsFile"), inputcheck::Unreadable);
        return;
    }
    if (cursor() < 0 || cursor() >= deviceSlots.size()) {
        qCDebug(lcExchange) << "Settings: Geraet ausserhalb der Liste" << cursor();
        return;
    }
    const QString sizeRefusal = inputcheck::importFileRefusal(path);
    if (!sizeRefusal.isEmpty()) {
        refuseInput("importDeviceSetting", QStringLiteral("settingsFile"), sizeRefusal);
        return;
    }
    const DeviceStruct target = deviceSlots.at(cursor()).record;

    // The whole file is read and checked before the first write: a damaged, cut or
    // foreign file sends nothing at all.
    QVariantMap values;
    {
        QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            refuseInput("importDeviceSetting", QStringLiteral("settingsFile"), inputcheck::Unreadable);
            return;
        }
        for (const QString &key : file.allKeys())
            values.insert(key, file.value(key));
    }
    const QString contentRefusal = settingsfile::importRefusal(values, target);
    if (!contentRefusal.isEmpty()) {
        refuseInput("importDeviceSetting", QStringLiteral("settingsFile"), contentRefusal);
        return;
    }

    // The flag keeps the filter and offset writers from queueing state re-reads; an
    // export that runs meanwhile keeps it set afterwards.
    const bool exportWasRunning = saveDataRunning;
    saveDataRunning = true;
    qCDebug(lcExchange) << "Settings exist";
    // Names reach the device only through the name writers and their text checks.
    for (const settingsfile::WriterCall &call : settingsfile::importCalls(values, target)) {
        if (call.slot >= 0)
            sensorSteckplatzToRead = call.slot;
        if (!invokeWriter(this, call))
            qCDebug(lcExchange) << "Settings: Schreiber fehlt" << call.writer;
    }
    saveDataRunning = exportWasRunning;
}

void Orvane::autoDeviceSettingBackup()
{
    runNightlyBackup(backupClock());
}

void Orvane::runNightlyBackup(const QDateTime &now)
{
    // Once per calendar day, at the first tick at or after midnight: a tick that lands
    // on 00:00:00 may be missed (the one-second timer is restarted by the exports), or
    // the same second may come twice. The day the program was started in counts as
    // done; a clock set back waits until it reaches a day after the last backup.
    if (!lastBackupTime.isValid()) {
        lastBackupTime = now;
        return;
    }
    if (!now.isValid() || now.date() <= lastBackupTime.date())
        return;
    // Every enabled device of the list, from its head; the polling cursor stays where it is.
    const QString date = now.date().toString(QStringLiteral("dd.MM.yy"));
    const int count = qMin(deviceSlots.savedCount(), deviceSlots.size());
    for (int i = 0; i < count; ++i) {
        const DeviceConnEntry &entry = deviceSlots.at(i).entry;
        if (entry.deviceIsActive != 1)
            continue;
        // A name saved by an earlier version may make no file name: that device is
        // skipped and reported.
        const QString nameRefusal = inputcheck::deviceNameRefusal(entry.name, inputcheck::MaxListedDeviceNameLength);
        if (!nameRefusal.isEmpty()) {
            qCDebug(lcExchange) << "Einstellungen: Geraetename ergibt keinen Dateinamen, Geraet" << i;
            emit deviceFileSkipped(entry.name, QStringLiteral("backup"), nameRefusal);
            continue;
        }
        const QString name = entry.name + QLatin1Char('_') + date;
        qCDebug(lcExchange) << "Speichere Einstellungen: " << name;
        if (!exportSettingsOfDevice(i, name, settingsfile::extensionForType(deviceSlots.at(i).record->deviceType)))
            emit deviceFileSkipped(entry.name, QStringLiteral("backup"), QStringLiteral("unwritable"));
    }
    lastBackupTime = now;
}
