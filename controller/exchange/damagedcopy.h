#ifndef ORVANE_DAMAGEDCOPY_H
#define ORVANE_DAMAGEDCOPY_H

// A settings file that the settings library could not read whole: what it could
// read goes on being used and is written back at the next change, which drops the
// lines it could not read. Before that, the file's bytes are kept beside it.

#include <QString>

#include <functional>

namespace damagedcopy {

// Most copies of one file kept beside it ("<file>.damaged", "<file>.damaged-2", ...).
constexpr int MaxCopies = 100;

// Keeps the bytes of the file at `path` in a copy beside it, owner-only, under the
// first free name of "<file>.damaged", "<file>.damaged-2" ... "<file>.damaged-100"
// (another `suffix` in place of ".damaged" for a copy kept for another reason).
// A file of such a name is never written over; one that already holds exactly these
// bytes is the copy (the same damage seen at an earlier start). The copy is read
// back before it counts. Returns the copy's path, or an empty text when no copy
// could be kept (the file cannot be read, no free name, the disk is full).
QString keepCopy(const QString &path, const QString &suffix = QStringLiteral(".damaged"));

// The same under the names `nameOf(1)`, `nameOf(2)` ... `nameOf(MaxCopies)`.
QString keepCopyAs(const QString &path, const std::function<QString(int)> &nameOf);

} // namespace damagedcopy

#endif // ORVANE_DAMAGEDCOPY_H
