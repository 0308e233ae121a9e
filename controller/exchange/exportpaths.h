#ifndef ORVANE_EXPORTPATHS_H
#define ORVANE_EXPORTPATHS_H

// Files of the CSV exports and recordings: the local path of a file URL as the file
// dialogs deliver it, and the creation of a new file with its header line. Names are
// turned into paths inside their folder by safeChildPath() (safepath.h).

#include <QString>
#include <QStringList>

namespace exportpaths {

// The local path of a "file:" URL as the file dialogs deliver it; a text without a
// scheme is taken as a local path. Empty when the URL names no local file.
QString localPathFromUrl(const QString &url);


// Creates (or empties) the file at `path` with `header` as its first line (no line
// for an empty header), written in text mode. The file is written beside its final
// place and renamed, so a failure never leaves a half-written file in place of an
// earlier one.
bool createWithHeader(const QString &path, const QString &header);

// What saving an export into the file at `path` would do.
enum class SaveTarget {
    Free,       // a new file
    Exists,     // an earlier file of the name would be replaced
    Recording,  // a running live recording writes that file: both would spoil it
    Invalid     // no file name inside an existing folder (or a folder of that name)
};

// The target of `path` (a local path) while the live recording writes the files
// `recordingPaths` (empty while none runs).
SaveTarget saveTarget(const QString &path, const QStringList &recordingPaths);

// True when `path` names the same file as one of `paths` (also when one of them
// reaches it through a linked folder).
bool isAnyOf(const QString &path, const QStringList &paths);

} // namespace exportpaths

#endif // ORVANE_EXPORTPATHS_H
