/*
 * Turns what a file dialog delivers into a local path, judges what saving there would do, and
 * creates files with a header line. saveTarget() runs its checks in order: usable path, then
 * running recording, then existing file.
 */
#include "exportpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "safepath.h"

namespace exportpaths {

QString localPathFromUrl(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    if (parsed.scheme().isEmpty() || (parsed.scheme().size() == 1 && url.size() > 2 && url.at(1) == QLatin1Char(':')))
        return url;   // a plain local path (on Windows "C:/..." reads as scheme "c")
    return QString();
}


bool createWithHeader(const QString &path, const QString &header)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (!header.isEmpty())
        file.write(header.toUtf8() + '\n');
    // commit() fails if an earlier write failed, which is why the result of write() is not looked
    // at above.
    return file.commit();
}

namespace {
// The same file, also when one of the paths reaches it through a linked folder.
bool sameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (QDir::cleanPath(a).compare(QDir::cleanPath(b), cs) == 0)
        return true;
    // Only the folders are resolved, so this also works for a file that does not exist yet. A
    // missing folder resolves to an empty path and never counts as equal.
    const QString ca = QFileInfo(QFileInfo(a).absolutePath()).canonicalFilePath();
    const QString cb = QFileInfo(QFileInfo(b).absolutePath()).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(cb, cs) == 0
        && QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), cs) == 0;
}
} // namespace

bool isAnyOf(const QString &path, const QStringList &paths)
{
    for (const QString &other : paths)
        if (sameFile(path, other))
            return true;
    return false;
}

SaveTarget saveTarget(const QString &path, const QStringList &recordingPaths)
{
    if (path.isEmpty())
        return SaveTarget::Invalid;
    const QFileInfo file(path);
    if (!file.absoluteDir().exists())
        return SaveTarget::Invalid;
    const QString child = safeChildPath(file.absolutePath(), file.fileName());
    if (child.isEmpty() || QFileInfo(child).isDir())
        return SaveTarget::Invalid;
    // Asked before the existence check, since a recording's file may already exist and would
    // otherwise be reported as Exists.
    if (isAnyOf(child, recordingPaths))
        return SaveTarget::Recording;
    return QFileInfo::exists(child) ? SaveTarget::Exists : SaveTarget::Free;
}

} // namespace exportpaths
