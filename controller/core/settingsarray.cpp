#include "settingsarray.h"

#include <QSettings>

namespace settingsarray {

QList<QVariantMap> read(QSettings &store, const QString &name, int max, int *storedCount)
{
    QList<QVariantMap> elements;
    const int count = store.beginReadArray(name);
    if (storedCount)
        *storedCount = count;
    for (int i = 0; i < qMin(count, max); ++i) {
        store.setArrayIndex(i);
        const QStringList keys = store.childKeys();
        if (keys.isEmpty())
            continue;
        QVariantMap element;
        for (const QString &key : keys)
            element.insert(key, store.value(key));
        elements.append(element);
    }
    store.endArray();
    return elements;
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
