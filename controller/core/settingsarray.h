#ifndef ORVANE_SETTINGSARRAY_H
#define ORVANE_SETTINGSARRAY_H

// An array of a settings store in the store's own layout ("<name>/size",
// "<name>/1/<key>", ...), read and written as a list of elements, each its keys and
// values. The stores that keep a list (alarm log, Wi-Fi profiles) go through here,
// so they read a damaged array alike.

#include <QList>
#include <QString>
#include <QVariantMap>

class QSettings;

namespace settingsarray {

// The highest element number of the array `name` at the store's current group (0 for
// none), whatever its stored count says.
int highestElement(QSettings &store, const QString &name);

// How many elements of the array `name` at the store's current group are read: its
// element count ("<name>/size"), or, when the store holds no count (a file cut short,
// a count swallowed by a quote that is never closed or moved away by a malformed
// section line) or one that is no count (not a whole number from 0 up, or on the store
// file's last line when that line has no line end: a cut leaves half a line), the
// highest element number the store holds. `counted` gets whether the count was there.
int elementCount(QSettings &store, const QString &name, bool *counted = nullptr);

// The elements of the array `name` at the store's current group, in stored order.
// The stored element count is not trusted: at most `max` elements are read, and an
// element the store holds no key of is left out; an array without its count gives the
// elements it holds (elementCount) that have the key `needed` (when given: an element
// cut short or swallowed there lost it). `storedCount` (when given) gets the count the
// store claims (0 when it has none).
QList<QVariantMap> read(QSettings &store, const QString &name, int max, int *storedCount = nullptr,
    const QString &needed = QString());

// True when the array `name` at the store's root was read only in part: the store holds
// a count that is no count (elementCount), or elements of it but no element count, or
// holds no count and no element while
// `fileBytes`, the bytes of the store's file, hold the array's section line
// ("[<name>]") or element lines of its key `key` ("<n>\<key>=").
bool readInPart(QSettings &store, const QString &name, const QString &key, const QByteArray &fileBytes);

// Replaces the array `name` as a whole with `elements` (the first one stored as
// element 1), so nothing of a longer array stays behind. An empty list leaves the
// size 0.
void write(QSettings &store, const QString &name, const QList<QVariantMap> &elements);

} // namespace settingsarray

#endif // ORVANE_SETTINGSARRAY_H
