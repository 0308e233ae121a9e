#include "ownerfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

WriteStepHook &stepHook()
{
    static WriteStepHook hook;
    return hook;
}

void writeStep(const char *step, const QString &path)
{
    if (stepHook())
        stepHook()(step, path);
}

// The name of a new file written beside `target` before it takes its place: hidden, the
// target's name, this process's id (so that a later start knows whether its writer still
// runs) and a part of its own.
QString freshTemplate(const QFileInfo &target)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.')
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".XXXXXX.new");
}

bool processRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
#else
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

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
    QTemporaryFile fresh(freshTemplate(target));
    if (!fresh.open())
        return false;
    if (!fresh.setPermissions(kOwnerOnly) || fresh.write(bytes) != bytes.size() || !syncToDisk(fresh))
        return false;
    const QString freshPath = fresh.fileName();
    fresh.close();
    if (fresh.error() != QFileDevice::NoError || QFileInfo(freshPath).size() != bytes.size())
        return false;
    writeStep("fresh", path);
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
    writeStep("sync", settings.fileName());
    settings.sync();
    writeStep("synced", settings.fileName());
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
    QTemporaryFile fresh(freshTemplate(target));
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
    writeStep("fresh", path);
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

void setWriteStepHook(WriteStepHook hook)
{
    stepHook() = std::move(hook);
}

QStringList removeStaleWriteLeftovers(const QString &folder)
{
    // ".<file>.<pid>.XXXXXX.new" (this version), ".<file>.XXXXXX.new" (an earlier one), of
    // the files written so: stores, list files, key files
    static const QRegularExpression fresh(QStringLiteral("^\\..+\\.(?:conf|ini|key)\\.(\\d+)\\.[A-Za-z0-9]{6}\\.new$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression earlierFresh(QStringLiteral("^\\..+\\.(?:conf|ini|key)\\.[A-Za-z0-9]{6}\\.new$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lock(QStringLiteral("^.+\\.(?:conf|ini|new)\\.lock$"),
        QRegularExpression::CaseInsensitiveOption);
    constexpr qint64 OldFreshFileSecs = 3600;
    const QDir dir(folder);
    QStringList removed;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QFileInfo file(dir.filePath(name));
        if (file.isSymLink())
            continue;
        const QRegularExpressionMatch freshName = fresh.match(name);
        if (freshName.hasMatch() || earlierFresh.match(name).hasMatch()) {
            const qint64 pid = freshName.hasMatch() ? freshName.captured(1).toLongLong() : 0;
            const bool stale = pid == 0
                ? file.lastModified().secsTo(QDateTime::currentDateTime()) > OldFreshFileSecs
                : pid != QCoreApplication::applicationPid() && !processRunning(pid);
            if (stale && QFile::remove(file.filePath()))
                removed.append(name);
            continue;
        }
        if (!lock.match(name).hasMatch())
            continue;
        // a lock file of the settings library whose holder has ended (never one of a
        // process that runs, nor a file that reads as no lock file)
        QLockFile held(file.filePath());
        qint64 pid = 0;
        QString host;
        QString application;
        if (!held.getLockInfo(&pid, &host, &application) || pid <= 0 || processRunning(pid)
            || (!host.isEmpty() && host != QSysInfo::machineHostName()))
            continue;
        held.setStaleLockTime(0);
        if (held.tryLock(0)) {
            held.unlock();
            removed.append(name);
        }
    }
    return removed;
}
