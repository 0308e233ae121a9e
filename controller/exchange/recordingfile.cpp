#include "recordingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace recordingfile {

namespace {

qint64 plainWrite(QFile &file, const QByteArray &bytes) { return file.write(bytes); }

Writer &currentWriter()
{
    static Writer writer = plainWrite;
    return writer;
}

} // namespace

void setWriter(Writer writer)
{
    currentWriter() = writer ? std::move(writer) : Writer(plainWrite);
}

QByteArray lineEnd()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

Result appendLine(const QString &path, const QString &header, const QString &line, Leftover &leftover)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        return Result::FolderMissing;

    const bool existed = info.exists();
    // Unbuffered: every write reaches the file at once, so a failed one is known here
    // and nothing of it is left in a buffer to be written behind the cut.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Result::Failed;

    qint64 size = file.size();
    // An empty file has no header yet (a full disk leaves device files behind empty):
    // it gets one, as a new file does.
    bool withHeader = !existed || size == 0;
    if (leftover.from >= 0) {
        // Part of a line of ours is still there: away with it, but only while the file
        // ends where it ended. A file written to or cut since is someone else's now.
        if (existed && size == leftover.end) {
            if (!file.resize(leftover.from))
                return Result::Failed;
            size = leftover.from;
            withHeader = leftover.withHeader;
        }
        leftover = Leftover();
    }

    QByteArray bytes;
    if (existed && size > 0 && !withHeader) {
        // A last line without its line end ("\n", or "\r" in a file of carriage
        // returns only) is ended, not taken away.
        char last = 0;
        if (!file.seek(size - 1) || file.read(&last, 1) != 1)
            return Result::Failed;
        if (last != '\n' && last != '\r')
            bytes += lineEnd();
    }
    if (withHeader && !header.isEmpty())
        bytes += header.toUtf8() + lineEnd();
    bytes += line.toUtf8() + lineEnd();

    if (!file.seek(size))
        return Result::Failed;
    const qint64 written = currentWriter()(file, bytes);
    if (written == bytes.size())
        return Result::Written;

    // Undo what part of the line reached the file; what stays is noted.
    if (!existed) {
        file.close();
        if (!QFile::remove(path) && QFileInfo::exists(path))
            leftover = { 0, QFileInfo(path).size(), true };
    } else if (!file.resize(size)) {
        const qint64 end = file.size();
        if (end > size)
            leftover = { size, end, withHeader };
    }
    return Result::Failed;
}

} // namespace recordingfile
