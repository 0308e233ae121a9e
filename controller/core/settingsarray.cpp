#include "settingsarray.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>

#include <limits>

namespace settingsarray {

int highestElement(QSettings &store, const QString &name)
{
    store.beginGroup(name);
    const QStringList groups = store.childGroups();
    store.endGroup();
    int highest = 0;
    for (const QString &group : groups) {
        bool ok = false;
        const int n = group.toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return highest;
}

namespace {

// The last line of the file at `path` when the file does not end with a line end (a
// cut leaves half a line), with the section it stands in; empty otherwise.
bool cutLastLine(const QString &path, QByteArray *section, QByteArray *line)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes.endsWith('\n'))
        return false;
    qsizetype start = bytes.lastIndexOf('\n') + 1;
    *line = bytes.mid(start).trimmed();
    section->clear();
    while (start > 0) {
        const qsizetype end = start - 1;
        start = bytes.lastIndexOf('\n', end - 1) + 1;
        const QByteArray above = bytes.mid(start, end - start).trimmed();
        if (above.startsWith('[') && above.endsWith(']')) {
            *section = above.mid(1, above.size() - 2).trimmed();
            break;
        }
    }
    return true;
}

// True when the count `key` ("<group>/<name>/size") of the store is what the store
// file's last line, cut without its line end, says: that line is half of one, and
// what it says is no count.
bool countLineCut(QSettings &store, const QString &key, const QString &value)
{
    QByteArray section, line;
    if (!cutLastLine(store.fileName(), &section, &line))
        return false;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return false;
    QByteArray lineKey = line.left(equals).trimmed().replace('\\', '/');
    if (!section.isEmpty() && section != "General")
        lineKey = section + '/' + lineKey;
    return QString::fromUtf8(lineKey) == key && QString::fromUtf8(line.mid(equals + 1).trimmed()) == value;
}

// The element count of the array `name` when the store holds one that is the count:
// a whole number from 0 up, on a line the file holds whole. -1 otherwise.
int wholeCount(QSettings &store, const QString &name)
{
    const QString key = name + QStringLiteral("/size");
    if (!store.contains(key))
        return -1;
    const QString value = store.value(key).toString();
    if (value.isEmpty())
        return -1;
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const QString group = store.group();
    if (countLineCut(store, group.isEmpty() ? key : group + QLatin1Char('/') + key, value))
        return -1;
    bool ok = false;
    const qlonglong count = value.toLongLong(&ok);
    // a count beyond what a number holds: more than any reader takes
    return ok && count <= std::numeric_limits<int>::max() ? int(count) : std::numeric_limits<int>::max();
}

} // namespace

int elementCount(QSettings &store, const QString &name, bool *counted)
{
    const int count = wholeCount(store, name);
    if (counted)
        *counted = count >= 0;
    return count >= 0 ? count : highestElement(store, name);
}

QList<QVariantMap> read(QSettings &store, const QString &name, int max, int *storedCount, const QString &needed)
{
    QList<QVariantMap> elements;
    bool counted = false;
    const int count = elementCount(store, name, &counted);
    if (storedCount)
        *storedCount = counted ? count : 0;
    store.beginReadArray(name);
    for (int i = 0; i < qMin(count, max); ++i) {
        store.setArrayIndex(i);
        const QStringList keys = store.childKeys();
        if (keys.isEmpty() || (!counted && !needed.isEmpty() && !keys.contains(needed)))
            continue;
        QVariantMap element;
        for (const QString &key : keys)
            element.insert(key, store.value(key));
        elements.append(element);
    }
    store.endArray();
    return elements;
}

bool readInPart(QSettings &store, const QString &name, const QString &key, const QByteArray &fileBytes)
{
    if (wholeCount(store, name) >= 0)
        return false;
    // a count that is no count
    if (store.contains(name + QStringLiteral("/size")))
        return true;
    if (highestElement(store, name) > 0)
        return true;
    // Nothing of the array was read: is there one in the file?
    const QByteArray section = '[' + name.toUtf8() + ']';
    const QByteArray keyPart = '\\' + key.toUtf8();
    const QList<QByteArray> lines = fileBytes.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line == section)
            return true;
        // "<n>\<key>=", n a number from 1
        qsizetype digits = 0;
        while (digits < line.size() && line.at(digits) >= '0' && line.at(digits) <= '9')
            ++digits;
        if (digits == 0 || line.at(0) == '0' || !line.mid(digits).startsWith(keyPart))
            continue;
        if (line.mid(digits + keyPart.size()).trimmed().startsWith('='))
            return true;
    }
    return false;
}

void write(QSettings &store, const QString &name, const QList<QVariantMap> &elements)
{
    store.remove(name);
    store.beginWriteArray(name);
    for (int i = 0; i < elements.size(); ++i) {
        store.setArrayIndex(i);
        const QVariantMap &element = elements.at(i);
        for (auto it = element.cbegin(); it != element.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    store.endArray();
}

} // namespace settingsarray
