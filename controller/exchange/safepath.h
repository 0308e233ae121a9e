#ifndef ORVANE_SAFEPATH_H
#define ORVANE_SAFEPATH_H

// File names that come from outside (typed by the user, read from a file, sent
// by a device) are turned into paths only through safeChildPath(), so that no
// such name can reach a file outside the folder it is meant for.

#include <QDir>
#include <QString>

// Returns the absolute, cleaned path of the file `name` directly inside `folder`,
// or an empty text when the name is refused. Refused are:
//   - an empty name and the names "." and "..";
//   - a name holding "/", "\\", ".." anywhere, or a control character
//     (below U+0020, U+007F, and the C1 range U+0080..U+009F);
//   - a name whose resolved path does not lie directly inside `folder`;
//   - an existing symbolic link, and a path whose resolved target (when it
//     exists) lies outside the folder's resolved location.
// `name` is a single file name (extension included), never a relative path: no
// sub-folders. The folder itself need not exist yet; it is not created here.
// `folder` is trusted (it comes from the application, e.g. the Documents folder).
QString safeChildPath(const QString &folder, const QString &name);

// The path of the entry `name` of `folder`, as safeChildPath() gives it, where an
// entry of that folder whose name differs only in case stands for it: one name, one
// entry, as a file system that ignores case has it. An entry of exactly that name comes
// first, then the first in name order of the kinds `kinds` (QDir::Files, QDir::Dirs)
// whose name equals it ignoring case; without one, the path of `name` itself (nothing
// is made, moved or renamed here). Empty when safeChildPath() refuses a name.
QString safeChildPathAnyCase(const QString &folder, const QString &name, QDir::Filters kinds);

// True when `path` (as returned by safeChildPath) names an existing regular file
// that is no symbolic link. Readers of outside names use it before opening.
bool isRegularFileInside(const QString &folder, const QString &path);

#endif // ORVANE_SAFEPATH_H
