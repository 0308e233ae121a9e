/*
 * Keeps a byte-for-byte copy of a file under the first usable name of a numbered series. The
 * source is read once, then the names are tried in turn: a regular file that already holds the
 * same bytes serves as the copy, anything else found there is passed over, and a free name gets a
 * new file. An empty result means that no copy was kept.
 */
#include "damagedcopy.h"

#include <QFile>
#include <QFileInfo>

namespace damagedcopy {

namespace {

QByteArray bytesOf(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return QByteArray();
    const QByteArray bytes = file.readAll();
    *ok = file.error() == QFileDevice::NoError;
    return bytes;
}

QString copyName(const QString &path, const QString &suffix, int n)
{
    return path + suffix + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
}

// Writes `bytes` into the new file `name` (never one that exists); a copy that is
// not whole afterwards is removed.
bool writeNew(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    bool readBack = false;
    // `readBack` is needed besides the comparison: for an empty source, a failed read would also
    // give equal, empty bytes.
    if (written && bytesOf(name, &readBack) == bytes && readBack)
        return true;
    QFile::remove(name);
    return false;
}

} // namespace

QString keepCopy(const QString &path, const QString &suffix)
{
    return keepCopyAs(path, [&path, &suffix](int n) { return copyName(path, suffix, n); });
}

QString keepCopyAs(const QString &path, const std::function<QString(int)> &nameOf)
{
    bool ok = false;
    const QByteArray bytes = bytesOf(path, &ok);
    if (!ok)
        return QString();
    for (int n = 1; n <= MaxCopies; ++n) {
        const QString name = nameOf(n);
        const QFileInfo there(name);
        // exists() follows links, so a link to nothing would look like a free name without the
        // second test.
        if (there.exists() || there.isSymLink()) {
            bool same = false;
            if (there.isFile() && !there.isSymLink() && bytesOf(name, &same) == bytes && same)
                return name;
            continue;
        }
        if (writeNew(name, bytes))
            return name;
        // taken meanwhile, or nothing can be written here
        if (!QFileInfo::exists(name))
            return QString();
    }
    return QString();
}

} // namespace damagedcopy
