/*
 * Stores overview records as rows of values addressed by role number, which keys receive in order
 * of first appearance. Records enter through take, from the connected controller or a direct call,
 * and store spreads each over its row. The reading methods use the same numbers, so a key's number
 * must never change while the model lives.
 */
#include "overviewrowmodel.h"

#include <QElapsedTimer>

#include "orvane.h"
#include "overviewrow.h"

OverviewRowModel::OverviewRowModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The roles of every key an overview record can carry are known before the first
    // record, so a view sees them all from the start.
    for (const QString &key : overviewrow::rowKeys())
        roleOf(key);
}

void OverviewRowModel::setSource(QObject *source)
{
    if (source == m_source)
        return;
    // Without this the former controller would go on filling the rows. Before the first connection
    // it does nothing.
    disconnect(m_connection);
    m_source = source;
    // Null or an object of another type is still kept as the source, but brings no records.
    if (auto *controller = qobject_cast<Orvane *>(source))
        m_connection = connect(controller, &Orvane::addDeviceToOverviewList, this, &OverviewRowModel::take);
    emit sourceChanged();
}

int OverviewRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant OverviewRowModel::data(const QModelIndex &index, int role) const
{
    // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole, turn negative here and read
    // as undefined.
    const int r = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || r < 0)
        return QVariant();
    const QList<QVariant> &row = m_rows.at(index.row());
    return r < row.size() ? row.at(r) : QVariant();
}

QHash<int, QByteArray> OverviewRowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_keys.size(); ++i)
        names.insert(Qt::UserRole + i, m_keys.at(i).toUtf8());
    return names;
}

QVariantMap OverviewRowModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= count())
        return map;
    const QList<QVariant> &values = m_rows.at(row);
    for (int i = 0; i < values.size(); ++i) {
        // Gaps left by store are invalid values and stay out of the map.
        if (values.at(i).isValid())
            map.insert(m_keys.at(i), values.at(i));
    }
    return map;
}

void OverviewRowModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    // The keys keep their roles, so numbers a view already holds stay right.
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

void OverviewRowModel::take(const QVariantMap &record, int fw, int index, int size)
{
    Q_UNUSED(fw)
    QElapsedTimer clock;
    clock.start();
    // With size 3 and two rows held, the record becomes row 2 whatever index says; with three
    // rows, index 1 replaces row 1.
    if (count() < size) {
        const int at = count();
        beginInsertRows(QModelIndex(), at, at);
        m_rows.append(QList<QVariant>());
        // Filled before endInsertRows, so views told of the row find its values.
        store(m_rows.last(), record);
        endInsertRows();
        emit countChanged();
    } else if (index >= 0 && index < count()) {
        store(m_rows[index], record);
        const QModelIndex changed = createIndex(index, 0);
        emit dataChanged(changed, changed);
    } else {
        return;
    }
    emit rowStored(qreal(clock.nsecsElapsed()) / 1e6);
}

int OverviewRowModel::roleOf(const QString &key)
{
    const auto found = m_roleOfKey.constFind(key);
    if (found != m_roleOfKey.cend())
        return *found;
    const int role = int(m_keys.size());
    m_keys.append(key);
    m_roleOfKey.insert(key, role);
    return role;
}

void OverviewRowModel::store(QList<QVariant> &row, const QVariantMap &record)
{
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const auto found = m_roleOfKey.constFind(it.key());
        // a key no record had before gets a role of its own; views made before it
        // do not see it, as with the script list model
        const int role = found != m_roleOfKey.cend() ? *found : roleOf(it.key());
        // A row reaches only to its highest stored role: role 5 on a row of 2 values makes it 6
        // long, with 2 to 4 invalid.
        if (row.size() <= role)
            row.resize(role + 1);
        if (it.value().typeId() == QMetaType::QString) {
            // rows mostly hold the same texts (units, states, empty values): kept once
            QString text = it.value().toString();
            m_texts.share(text);
            row[role] = text;
        } else {
            row[role] = it.value();
        }
    }
}
