#include "recordingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace recordingfile {

namespace {

// How far back from its end a file is searched for the line end of its last whole
// line; a recording line is far shorter.
constexpr qint64 RepairWindow = 64 * 1024;

qint64 plainWrite(QFile &file, const QByteArray &bytes) { return file.write(bytes); }

Writer &currentWriter()
{
    static Writer writer = plainWrite;
    return writer;
}

// The size the file has up to the end of its last whole line, or -1 when no line end
// lies within the last RepairWindow bytes of a file larger than that.
qint64 wholeLinesSize(QFile &file, qint64 size)
{
    const qint64 from = qMax<qint64>(0, size - RepairWindow);
    if (!file.seek(from))
        return -1;
    const QByteArray tail = file.read(size - from);
    if (tail.size() != size - from)
        return -1;
    const qsizetype last = tail.lastIndexOf('\n');
    if (last >= 0)
        return from + last + 1;
    return from == 0 ? 0 : -1;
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

Result appendLine(const QString &path, const QString &header, const QString &line)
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

    QByteArray bytes;
    qint64 size = file.size();
    bool withHeader = !existed;
    if (existed && size > 0) {
        char last = 0;
        if (!file.seek(size - 1) || file.read(&last, 1) != 1)
            return Result::Failed;
        if (last != '\n') {
            const qint64 whole = wholeLinesSize(file, size);
            if (whole < 0) {
                bytes += lineEnd();   // no line end anywhere near: start a line of its own
            } else {
                if (!file.resize(whole))
                    return Result::Failed;
                size = whole;
                withHeader = whole == 0;   // not even the header was whole
            }
        }
    }
    if (withHeader && !header.isEmpty())
        bytes += header.toUtf8() + lineEnd();
    bytes += line.toUtf8() + lineEnd();

    if (!file.seek(size))
        return Result::Failed;
    const qint64 written = currentWriter()(file, bytes);
    if (written == bytes.size())
        return Result::Written;

    // Undo what part of the line reached the file.
    if (!existed) {
        file.close();
        QFile::remove(path);
    } else {
        file.resize(size);
    }
    return Result::Failed;
}

} // namespace recordingfile
