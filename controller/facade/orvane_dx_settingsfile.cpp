// Device settings files: export of one device's settings, the import that turns a
// file into register writes, and the nightly backup of every enabled device.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "devicelistfile.h"
#include "inputcheck.h"
#include "safepath.h"
#include "settingsimport.h"
#include "statereply.h"

namespace {

// The slot's record holds the settings its device gave in this run: only such a record
// makes a settings file.
bool settingsReadFrom(const DeviceSlot &slot)
{
    return statereply::settingsRead(slot.record->fw, slot.stateRead, slot.extraStateRead);
}

} // namespace

QString Orvane::deviceSettingsFolder() const
{
    // The list name names a folder of its own, found in any case as the list's file is
    // ("default" and "Default" are one list); one that would lead elsewhere gives none.
    return safeChildPathAnyCase(deviceListFolder() + QStringLiteral("Settings"), d->settingsListName, QDir::Dirs);
}

QString Orvane::deviceSettingsFolderName() const
{
    const QString folder = deviceSettingsFolder();
    return folder.isEmpty() ? d->settingsListName : QFileInfo(folder).fileName();
}

void Orvane::exportDeviceSetting(QString SettingsName, QString DateiEndung)
{
    qCDebug(lcExchange) << "Speichere Einstellungen: " << SettingsName;
    exportOpenedDevice(SettingsName, DateiEndung);
}

bool Orvane::exportOpenedDevice(const QString &settingsName, const QString &extension)
{
    const int device = openedDevice();
    if (!indexesDeviceRecord(device)) {
        qCDebug(lcExchange) << "Einstellungen: kein Geraet geoeffnet - nichts gespeichert";
        emit noDeviceOpened();
        return false;
    }
    return exportSettingsOfDevice(device, settingsName, extension);
}

bool Orvane::exportSettingsOfDevice(int deviceIndex, const QString &settingsName, const QString &extension)
{
    if (deviceIndex < 0 || deviceIndex >= d->deviceSlots.size()) {
        qCDebug(lcExchange) << "Einstellungen: Geraet ausserhalb der Liste" << deviceIndex;
        return false;
    }
    // A device that has not answered since the start has no values to save: the record
    // holds zeros and empty names, which a later import would write into the device.
    if (!settingsReadFrom(d->deviceSlots.at(deviceIndex))) {
        qCDebug(lcExchange) << "Einstellungen: Geraet noch nicht gelesen, nichts gespeichert" << deviceIndex;
        emit deviceFileSkipped(d->deviceSlots.at(deviceIndex).entry.name, QStringLiteral("settingsFile"),
                               QStringLiteral("notRead"));
        return false;
    }
    // The name the user gave: one of nothing but blanks, or with a character that shows
    // nothing or breaks the line, names no file.
    const QString refusal = inputcheck::fileNameRefusal(settingsName);
    if (!refusal.isEmpty()) {
        refuseInput("exportSettingsOfDevice", QStringLiteral("settingsFile"), refusal);
        return false;
    }
    const QString folder = deviceSettingsFolder();
    const QString path = safeChildPath(folder, settingsName + extension);
    if (path.isEmpty()) {
        qCDebug(lcExchange) << "Einstellungen: ungueltiger Dateiname" << settingsName + extension;
        return false;
    }
    if (!QDir().mkpath(folder)) {
        qCDebug(lcExchange) << "Einstellungen: Ordner nicht anlegbar" << folder;
        return false;
    }
    if (!SettingsImport::exportTo(path, d->deviceSlots.at(deviceIndex).record)) {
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
    // The file goes to the opened device alone, wherever the polling stands.
    const int device = openedDevice();
    if (!indexesDeviceRecord(device)) {
        qCDebug(lcExchange) << "Settings: kein Geraet geoeffnet - nichts gesendet";
        emit noDeviceOpened();
        return;
    }
    const std::optional<DeviceStruct> target = d->deviceSlots.at(device).record.get();
    const SettingsImport::Plan plan = SettingsImport::plan(folder, path, target);
    if (plan.outcome == SettingsImport::Plan::NoDevice) {
        qCDebug(lcExchange) << "Settings: Geraet ausserhalb der Liste" << device;
        return;
    }
    if (plan.outcome == SettingsImport::Plan::Refused) {
        refuseInput("importDeviceSetting", QStringLiteral("settingsFile"), plan.refusal);
        return;
    }

    // The flag keeps the filter and offset writers from queueing state re-reads; an
    // export that runs meanwhile keeps it set afterwards.
    const bool exportWasRunning = d->saveDataRunning;
    d->saveDataRunning = true;
    qCDebug(lcExchange) << "Settings exist";
    const quint64 firstWrite = d->scheduler.newestCommandId() + 1;
    // Names reach the device only through the name writers and their text checks.
    for (const settingsfile::WriterCall &call : plan.calls) {
        if (call.slot >= 0)
            d->sensorSteckplatzToRead = call.slot;
        if (!SettingsImport::invoke(this, call))
            qCDebug(lcExchange) << "Settings: Schreiber fehlt" << call.writer;
    }
    d->saveDataRunning = exportWasRunning;
    d->settingsImport->importQueued({ firstWrite, d->scheduler.newestCommandId() });
    if (!plan.leftOut.isEmpty()) {
        qCDebug(lcExchange) << "Settings: names that cannot be sent left out, sensors" << plan.leftOut.sensorSlots
                            << "outputs" << plan.leftOut.outputSlots;
        emit settingsNamesLeftOut(plan.leftOut.sensorSlots, plan.leftOut.outputSlots);
    }
}

void Orvane::endImportOnPinRefusal(quint64 refusedId)
{
    // The device refused the PIN: every further write of the import would be refused
    // the same way, so none goes out (each is told "notSent" for the PIN). Other
    // commands stay queued.
    const SettingsImport::Writes rest = d->settingsImport->endOnPinRefusal(refusedId);
    for (int i = 0; i < d->scheduler.queueSize();) {
        if (rest.holds(d->scheduler.commands().at(i).id))
            d->scheduler.removeCommandAt(i, PollScheduler::Cause::Pin);
        else
            ++i;
    }
}

void Orvane::autoDeviceSettingBackup()
{
    runNightlyBackup(d->settingsImport->clock());
}

void Orvane::runNightlyBackup(const QDateTime &now)
{
    if (!d->settingsImport->backupDue(now))
        return;
    // Every enabled device of the list, from its head; the polling cursor stays where it is.
    const QString date = now.date().toString(QStringLiteral("dd.MM.yy"));
    const int count = qMin(d->deviceSlots.savedCount(), d->deviceSlots.size());
    for (int i = 0; i < count; ++i) {
        const DeviceConnEntry &entry = d->deviceSlots.at(i).entry;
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
        // Nor is a device that has not answered since the start: its file would hold
        // no value of the device.
        if (!settingsReadFrom(d->deviceSlots.at(i))) {
            qCDebug(lcExchange) << "Einstellungen: Geraet noch nicht gelesen, keine Sicherung, Geraet" << i;
            emit deviceFileSkipped(entry.name, QStringLiteral("backup"), QStringLiteral("notRead"));
            continue;
        }
        const QString name = entry.name + QLatin1Char('_') + date;
        qCDebug(lcExchange) << "Speichere Einstellungen: " << name;
        if (!exportSettingsOfDevice(i, name, settingsfile::extensionForType(d->deviceSlots.at(i).record->deviceType)))
            emit deviceFileSkipped(entry.name, QStringLiteral("backup"), QStringLiteral("unwritable"));
    }
    d->settingsImport->backupDone(now);
}
