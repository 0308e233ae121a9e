#ifndef ORVANE_EXPORTPATHS_H
#define ORVANE_EXPORTPATHS_H

// Files chosen by the user in the file dialogs: the local path of a file URL. Names
// are turned into paths inside their folder by safeChildPath() (safepath.h).

#include <QString>

namespace exportpaths {

// The local path of a "file:" URL as the file dialogs deliver it; a text without a
// scheme is taken as a local path. Empty when the URL names no local file.
QString localPathFromUrl(const QString &url);


} // namespace exportpaths

#endif // ORVANE_EXPORTPATHS_H
