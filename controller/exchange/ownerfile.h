#ifndef ORVANE_OWNERFILE_H
#define ORVANE_OWNERFILE_H

// Files that hold device PINs or Wi-Fi passwords are readable and writable by
// their owner only (mode 0600). These helpers create such files and keep them
// so. On platforms whose settings live in a registry there is no file, and the
// settings helpers do nothing beyond the flush.

#include <QString>

#include <functional>

class QSettings;

// True when `settings` lives in a file of its own (not in a registry).
bool isFileBacked(const QSettings &settings);

// Creates `path` as an empty owner-only file when it does not exist (its folder
// is created too). An existing file is left as it is. True when the file exists
// afterwards.
bool createOwnerOnlyFile(const QString &path);

// Writes `bytes` as the whole of the owner-only file `path`, or nothing at all: into a
// new owner-only file beside it, synced to the disk, which then takes the place of
// `path` in one step. A write that fails (a full disk, say) leaves `path` as it was, or
// missing as it was, and nothing beside it. True when the new file is in place.
bool writeOwnerOnlyFileWhole(const QString &path, const QByteArray &bytes);

// Sets an existing file to owner read/write only. True on success.
bool restrictToOwner(const QString &path);

// For a file-backed settings object: makes sure its file exists owner-only
// before anything is written to it.
void prepareOwnerOnlySettings(const QSettings &settings);

// Writes pending changes of `settings` to its file and restricts the file to
// its owner. True when the settings object reports no error.
bool syncOwnerOnly(QSettings &settings);

// Writes a settings file at `path` afresh: `fill` writes every key into a new
// owner-only file beside it, which then takes the place of `path` in one step.
// Keys that an older file at `path` held and `fill` does not write are gone; a
// write that fails leaves the older file as it was. True when the new file is in
// place.
bool replaceOwnerOnlySettingsFile(const QString &path, const std::function<void(QSettings &)> &fill);

// The steps of a write, for a test that stops the process at one of them: `step` is
// "sync" (the settings object is about to write its file), "synced" (it wrote it) or
// "fresh" (a new file is written whole beside `path`, before it takes its place). The
// application sets none; an empty function removes it.
using WriteStepHook = std::function<void(const char *step, const QString &path)>;
void setWriteStepHook(WriteStepHook hook);

// Removes what writes of a process that ended in the middle of them left in `folder`:
// the new files of replaceOwnerOnlySettingsFile and writeOwnerOnlyFileWhole that never
// took their place (".<file>.<process id>.XXXXXX.new" of a process that has ended; an
// earlier version's ".<file>.XXXXXX.new" once it is an hour old; <file> a ".conf",
// ".ini" or ".key" file) and the lock files of
// the settings library ("<file>.conf.lock", "<file>.ini.lock", "<new file>.new.lock")
// whose holder has ended.
// Files of other names, and a lock file it cannot read as one, stay. The names removed.
QStringList removeStaleWriteLeftovers(const QString &folder);

#endif // ORVANE_OWNERFILE_H
