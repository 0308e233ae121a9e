// Collects the points of a chart's series as they arrive one by one and hands them to
// the series at once, so the chart redraws once per reply instead of once per point.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

class SeriesBuffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit SeriesBuffer(QObject *parent = nullptr);

    int count() const { return int(m_first.size()); }

    // One point: x (milliseconds since 1970) with the value of the first series and the
    // value of the second.
    Q_INVOKABLE void append(double x, double first, double second);
    Q_INVOKABLE void clear();
    // Replaces the points of both series (QML SplineSeries or LineSeries; either may be
    // null) by the collected ones. Returns false when an object is not an XY series.
    Q_INVOKABLE bool flush(QObject *firstSeries, QObject *secondSeries);

    // The collected points, for the tests.
    const QList<QPointF> &firstPoints() const { return m_first; }
    const QList<QPointF> &secondPoints() const { return m_second; }

signals:
    void countChanged();

private:
    QList<QPointF> m_first;
    QList<QPointF> m_second;
};

// Registers "orvane.views 1.0" (SeriesBuffer). Call once, before the first engine loads.
void registerOrvaneViewTypes();
