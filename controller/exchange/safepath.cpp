/*
 * Checks a name in two stages: first as text, before it is joined to the folder, then on disk,
 * where links could lead elsewhere. safeChildPath() does both and reports refusal as an empty
 * string; the other two functions call it and add a test for regular files or a search ignoring
 * case.
 */
#include "safepath.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isControl(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f);
}

bool nameIsPlain(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || isControl(c))
            return false;
    }
    return true;
}

// True when `path` is `folder` + "/" + one path element.
bool directlyInside(const QString &folder, const QString &path)
{
    // The closing slash keeps "/data/ab" from passing as inside "/data/a"; the root folder already
    // ends with one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return false;
    return !path.mid(prefix.size()).contains(QLatin1Char('/'));
}

} // namespace

QString safeChildPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !nameIsPlain(name))
        return QString();
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(cleanFolder + QLatin1Char('/') + name);
    if (!directlyInside(cleanFolder, path))
        return QString();

    const QFileInfo info(path);
    // Tested before exists(), which follows links and would report a dangling one as absent.
    if (info.isSymLink())
        return QString();
    if (info.exists()) {
        // The folder may itself be reached through a link; compare resolved places.
        const QString realFolder = QFileInfo(cleanFolder).canonicalFilePath();
        const QString realPath = info.canonicalFilePath();
        if (realFolder.isEmpty() || !directlyInside(realFolder, realPath))
            return QString();
    }
    return path;
}

bool isRegularFileInside(const QString &folder, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    // Rebuilding the path from its last element exposes a foreign folder: "/other/a.csv" checked
    // against "/data" gives "/data/a.csv", which differs.
    return safeChildPath(folder, info.fileName()) == QDir::cleanPath(info.absoluteFilePath());
}

QString safeChildPathAnyCase(const QString &folder, const QString &name, QDir::Filters kinds)
{
    const QString path = safeChildPath(folder, name);
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QStringList entries = QDir(folder).entryList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                       QDir::Name);
    for (const QString &existing : entries) {
        // The name found on disk goes through the same checks, so a match that is a symbolic link
        // gives an empty result.
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return safeChildPath(folder, existing);
    }
    return path;
}
