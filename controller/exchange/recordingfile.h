#ifndef ORVANE_RECORDINGFILE_H
#define ORVANE_RECORDINGFILE_H

// The file layer of the live recording: one CSV line appended to a device's file,
// whole or not at all. A file system that fills up, a file that cannot grow or a
// folder that has gone never leave part of a line behind for the next line to run
// into; what could not be written is reported to the caller, which counts it. A file
// that was there before is never cut: only bytes the recording wrote itself are.

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

namespace recordingfile {

enum class Result {
    Written,         // the line (and, for a new or empty file, the header before it) is in the file
    FolderMissing,   // the folder of the file is gone (nothing written)
    Failed           // the file could not be opened or written (nothing of the line left)
};

// Writes `bytes` at the current position of the open `file`; returns the number of
// bytes written or -1, as QIODevice::write does. The recording writes through the
// writer set here, so that a test can stand in for a disk that fills up.
using Writer = std::function<qint64(QFile &file, const QByteArray &bytes)>;

// Sets the writer; an empty function restores the plain one.
void setWriter(Writer writer);

// The line end the recording writes (CR LF on Windows, LF elsewhere).
QByteArray lineEnd();

// What a write of the recording left behind in a file and could not take back (the
// write failed part-way and cutting the file back failed as well): the bytes from
// `from` to `end`, the file's header among them when `withHeader`. Nothing when `from`
// is below 0. The recording keeps one per file for as long as it runs.
struct Leftover
{
    qint64 from = -1;
    qint64 end = -1;
    bool withHeader = false;
};

// Appends `line` and a line end to the file at `path`. A file that does not exist, or
// one that is empty, gets `header` and a line end first (no header line for an empty
// header). A file that exists is continued as it is: no byte of it is changed; a last line
// without its line end (none of "\n" or "\r" at the end) gets one before the new
// line. The only bytes ever removed are those of `leftover`, the recording's own,
// and only while the file still ends where they ended; a file changed since is
// continued as it is. A write that fails part-way is undone: the file is cut back to
// the size it had, and a file created by this call is removed again; what cannot be
// undone is noted in `leftover` for the next call.
Result appendLine(const QString &path, const QString &header, const QString &line, Leftover &leftover);

} // namespace recordingfile

#endif // ORVANE_RECORDINGFILE_H
