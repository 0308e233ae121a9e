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

// The elements of the array `name` at the store's current group, in stored order.
// The stored element count is not trusted: at most `max` elements are read, and an
// element the store holds no key of is left out. `storedCount` (when given) gets the
// count the store claims.
QList<QVariantMap> read(QSettings &store, const QString &name, int max, int *storedCount = nullptr);

// Replaces the array `name` as a whole with `elements` (the first one stored as
// element 1), so nothing of a longer array stays behind. An empty list leaves the
// size 0.
void write(QSettings &store, const QString &name, const QList<QVariantMap> &elements);

} // namespace settingsarray

#endif // ORVANE_SETTINGSARRAY_H
