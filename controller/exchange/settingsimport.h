#ifndef ORVANE_SETTINGSIMPORT_H
#define ORVANE_SETTINGSIMPORT_H

// Device settings files on disk: the import that reads and checks a whole file
// before anything is sent and turns it into writer calls, the export of one
// record, and the day of the nightly backup. The file format itself is
// settingsfile.h; which device, folder and writers is the caller's.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "records.h"
#include "settingsfile.h"

class SettingsImport
{
public:
    // What an import of one file is to do.
    struct Plan
    {
        enum Outcome {
            Refused,    // `refusal` names why (a reason code of inputcheck); nothing is sent
            NoDevice,   // there is no device to load it into; nothing is sent
            Ready       // `calls` load the file
        };
        Outcome outcome = Refused;
        QString refusal;
        QList<settingsfile::WriterCall> calls;
        // Names of the file that `calls` leave out because they cannot be sent.
        settingsfile::LeftOutNames leftOut;
    };

    // Reads the file at `path` (as safeChildPath gave it for `folder`; empty when the
    // name led elsewhere) whole and checks it for the device whose record is `target`
    // (none: no device is chosen). A missing file, a link, a folder or a path outside
    // the folder is unreadable; then the device, the size and the content are checked.
    static Plan plan(const QString &folder, const QString &path, const std::optional<DeviceStruct> &target);

    // Calls one writer slot of `controller` by name with its int and text arguments;
    // false when there is no such slot.
    static bool invoke(QObject *controller, const settingsfile::WriterCall &call);

    // Writes every setting of `device` into the file at `path` (the folder must
    // exist). The file is written beside the old one and renamed, so a failed write
    // never leaves a half-written file in place of an earlier one.
    static bool exportTo(const QString &path, const DeviceStruct &device);

    // The nightly backup: due once per calendar day, at the first tick at or after
    // midnight. The day of the first tick counts as done; a clock set back waits
    // until it reaches a day after the last backup.
    bool backupDue(const QDateTime &now);
    void backupDone(const QDateTime &now) { lastBackup = now; }
    // The clock the nightly backup reads at every tick.
    std::function<QDateTime()> clock = []() { return QDateTime::currentDateTime(); };

    // The writes of the last import, by the ids of their commands (first to last; none
    // while first is above last).
    struct Writes
    {
        quint64 first = 1;
        quint64 last = 0;
        bool holds(quint64 id) const { return id >= first && id <= last; }
    };
    void importQueued(const Writes &queued) { importWrites = queued; }
    // The device refused the PIN for the command `id`: when it is one of the import's
    // writes, the import ends there, as the user's stop ends it, and the writes returned
    // are to be dropped unsent (the import is forgotten then; a further refusal drops
    // nothing). Any other command: none.
    Writes endOnPinRefusal(quint64 id);

private:
    QDateTime lastBackup;
    Writes importWrites;
};

#endif // ORVANE_SETTINGSIMPORT_H
