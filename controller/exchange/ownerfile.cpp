#include "ownerfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

bool isFileBacked(const QSettings &settings)
{
#ifdef Q_OS_WIN
    if (settings.format() == QSettings::NativeFormat)
        return false;
#endif
    return QDir::isAbsolutePath(settings.fileName());
}

bool createOwnerOnlyFile(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return QFileInfo::exists(path);
    file.close();
    return true;
}

bool restrictToOwner(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return file.setPermissions(kOwnerOnly);
}

void prepareOwnerOnlySettings(const QSettings &settings)
{
    if (isFileBacked(settings))
        createOwnerOnlyFile(settings.fileName());
}

bool syncOwnerOnly(QSettings &settings)
{
    settings.sync();
    if (isFileBacked(settings))
        restrictToOwner(settings.fileName());
    return settings.status() == QSettings::NoError;
}
