#include "ownerfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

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

namespace {

// Moves `from` over `to` in one step (within one folder).
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    try {
        std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                                std::filesystem::path(to.toStdU16String()), error);
    } catch (const std::exception &) {
        // a name that makes no path of the system (half of a surrogate pair)
        return false;
    }
    return !error;
}

// The bytes written so far reach the disk.
bool syncToDisk(QFileDevice &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// The folder's entry of a renamed file reaches the disk (where the system allows it).
void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

bool writeOwnerOnlyFileWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QDir().mkpath(target.absolutePath());
    // QTemporaryFile makes its file owner-only; it goes again unless it took the place.
    QTemporaryFile fresh(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                         + QStringLiteral(".XXXXXX.new"));
    if (!fresh.open())
        return false;
    if (!fresh.setPermissions(kOwnerOnly) || fresh.write(bytes) != bytes.size() || !syncToDisk(fresh))
        return false;
    const QString freshPath = fresh.fileName();
    fresh.close();
    if (fresh.error() != QFileDevice::NoError || QFileInfo(freshPath).size() != bytes.size())
        return false;
    if (!renameOver(freshPath, path))
        return false;
    fresh.setAutoRemove(false);
    syncFolder(target.absolutePath());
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

bool replaceOwnerOnlySettingsFile(const QString &path, const std::function<void(QSettings &)> &fill)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QDir().mkpath(target.absolutePath());
    // The new file starts beside the old one (so the last step is a rename within one
    // folder), owner-only from its creation, under a name no list reads.
    QTemporaryFile fresh(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                         + QStringLiteral(".XXXXXX.new"));
    if (!fresh.open())
        return false;
    const QString freshPath = fresh.fileName();
    fresh.close();
    {
        QSettings file(freshPath, QSettings::IniFormat);
        fill(file);
        if (!syncOwnerOnly(file))
            return false;
    }
    std::error_code error;
    try {
        std::filesystem::rename(std::filesystem::path(freshPath.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), error);
    } catch (const std::exception &) {
        // a name that makes no path of the system (half of a surrogate pair): nothing is
        // replaced, the fresh file goes again
        return false;
    }
    if (error)
        return false;
    fresh.setAutoRemove(false);
    return true;
}
