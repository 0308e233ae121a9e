#ifndef ORVANE_EXPORTPATHS_H
#define ORVANE_EXPORTPATHS_H

// Files chosen by the user or named after devices: the local path of a file URL and
// the test that a name stays inside its folder.

#include <QString>

namespace exportpaths {

// The local path of a "file:" URL as the file dialogs deliver it; a text without a
// scheme is taken as a local path. Empty when the URL names no local file.
QString localPathFromUrl(const QString &url);

// A plain file name inside its folder: not empty, not ".", no "..", no "/", "\" or
// ":", no control characters.
bool isSafeFileName(const QString &name);

} // namespace exportpaths

#endif // ORVANE_EXPORTPATHS_H
