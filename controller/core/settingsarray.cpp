#include "settingsarray.h"

#include <QByteArray>
#include <QSettings>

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

bool hasCount(QSettings &store, const QString &name)
{
    return store.contains(name + QStringLiteral("/size"));
}

} // namespace

int elementCount(QSettings &store, const QString &name, bool *counted)
{
    const bool there = hasCount(store, name);
    if (counted)
        *counted = there;
    if (!there)
        return highestElement(store, name);
    const int count = store.beginReadArray(name);
    store.endArray();
    return count;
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
    if (hasCount(store, name))
        return false;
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
