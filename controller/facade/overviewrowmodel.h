// The rows of a device overview, taken straight from the controller's overview records.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "textpool.h"

// A screen's list of overview rows, filled by the controller's addDeviceToOverviewList
// signal without a script in between: a record for a list of `size` devices is appended
// while the model holds fewer than `size` rows, and otherwise replaces row `index` (an
// index outside the rows is dropped). A replacing record sets the keys it carries and
// leaves the others of the row as they were. Every key of a record is a role of its
// own name; a key a row never had reads as undefined.
class OverviewRowModel : public QAbstractListModel
{
    Q_OBJECT
    // the controller whose records fill the rows
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit OverviewRowModel(QObject *parent = nullptr);

    QObject *source() const { return m_source; }
    void setSource(QObject *source);
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Row `row` as a map of the keys it holds (empty for a row that does not exist).
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE void clear();
    // Takes one record as the controller's signal brings it (see above).
    Q_INVOKABLE void take(const QVariantMap &record, int fw, int index, int size);

signals:
    void sourceChanged();
    void countChanged();
    // A record was stored; `ms` is the time it took.
    void rowStored(qreal ms);

private:
    int roleOf(const QString &key);
    void store(QList<QVariant> &row, const QVariantMap &record);

    QPointer<QObject> m_source;
    QMetaObject::Connection m_connection;
    QStringList m_keys;                 // role i (from Qt::UserRole) is m_keys[i]
    QHash<QString, int> m_roleOfKey;
    QList<QList<QVariant>> m_rows;      // by row, then by role
    TextPool m_texts;                   // the texts of the rows, each kept once
};
