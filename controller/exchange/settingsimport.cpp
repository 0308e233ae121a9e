#include "settingsimport.h"

#include <QDebug>
#include <QFileInfo>
#include <QGenericArgument>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariantMap>

#include <cstdio>
#include <utility>

#include "inputcheck.h"
#include "orvanelog.h"
#include "safepath.h"

SettingsImport::Plan SettingsImport::plan(const QString &folder, const QString &path,
                                          const std::optional<DeviceStruct> &target)
{
    Plan plan;
    if (path.isEmpty() || !isRegularFileInside(folder, path)) {
        // missing, a link, a folder or a name that leads elsewhere
        qCDebug(lcExchange) << "Settings DONT exist";
        plan.refusal = inputcheck::Unreadable;
        return plan;
    }
    if (!target) {
        plan.outcome = Plan::NoDevice;
        return plan;
    }
    plan.refusal = inputcheck::importFileRefusal(path);
    if (!plan.refusal.isEmpty())
        return plan;

    // The whole file is read and checked before the first write: a damaged, cut or
    // foreign file sends nothing at all.
    QVariantMap values;
    {
        QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            plan.refusal = inputcheck::Unreadable;
            return plan;
        }
        for (const QString &key : file.allKeys())
            values.insert(key, file.value(key));
    }
    plan.refusal = settingsfile::importRefusal(values, *target);
    if (!plan.refusal.isEmpty())
        return plan;
    plan.outcome = Plan::Ready;
    plan.calls = settingsfile::importCalls(values, *target);
    plan.leftOut = settingsfile::unsendableNames(values, *target);
    return plan;
}

bool SettingsImport::invoke(QObject *controller, const settingsfile::WriterCall &call)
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

bool SettingsImport::exportTo(const QString &path, const DeviceStruct &device)
{
    // The export is written whole into a new file beside the target and then renamed over
    // it: an older file of that name is replaced, not merged with (its other keys would be
    // read back as this device's), and a write that fails leaves it as it was.
    QTemporaryFile part(path + QStringLiteral(".XXXXXX"));
    if (!part.open())
        return false;
    const QString partPath = part.fileName();
    part.close();
    if (QFileInfo::exists(path))
        part.setPermissions(QFile::permissions(path));
    else
        part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::ReadOther);
    {
        QSettings file(partPath, QSettings::IniFormat);
        for (const auto &entry : settingsfile::exportEntries(device))
            file.setValue(entry.first, entry.second);
        file.sync();
        if (file.status() != QSettings::NoError)
            return false;
    }
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    part.setAutoRemove(false);
    return true;
}

bool SettingsImport::backupDue(const QDateTime &now)
{
    // A tick that lands on 00:00:00 may be missed (the one-second timer is restarted
    // by the exports), or the same second may come twice.
    if (!lastBackup.isValid()) {
        lastBackup = now;
        return false;
    }
    return now.isValid() && now.date() > lastBackup.date();
}

SettingsImport::Writes SettingsImport::endOnPinRefusal(quint64 id)
{
    if (!importWrites.holds(id))
        return Writes();
    return std::exchange(importWrites, Writes());
}
