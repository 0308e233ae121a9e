#ifndef ORVANE_RECORDINGFILE_H
#define ORVANE_RECORDINGFILE_H

// The file layer of the live recording: one CSV line appended to a device's file,
// whole or not at all. A file system that fills up, a file that cannot grow or a
// folder that has gone never leave part of a line behind for the next line to run
// into; what could not be written is reported to the caller, which counts it.

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

namespace recordingfile {

enum class Result {
    Written,         // the line (and, for a new file, the header before it) is in the file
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

// Appends `line` and a line end to the file at `path`. A file that does not exist is
// created with `header` and a line end first (no header line for an empty header).
// A file whose last line was left without its line end (cut by an earlier failure
// that could not be undone) loses that cut line first, so a line never runs into
// another. A write that fails part-way is undone: the file is cut back to the size
// it had, and a file created by this call is removed again.
Result appendLine(const QString &path, const QString &header, const QString &line);

} // namespace recordingfile

#endif // ORVANE_RECORDINGFILE_H
