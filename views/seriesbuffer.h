// Collects the points of a chart's series as they arrive one by one and hands them to
// the series at once, so the chart redraws once per reply instead of once per point.
// With its two series set, the buffer hands the points over by itself, once, when the
// event loop runs after a burst of appends (the points of one reply arrive in one go).
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqml.h>

class SeriesBuffer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject *firstSeries READ firstSeries WRITE setFirstSeries NOTIFY seriesChanged)
    Q_PROPERTY(QObject *secondSeries READ secondSeries WRITE setSecondSeries NOTIFY seriesChanged)
    // An object with the signal refreshSensorPlot(int, QDateTime, float, float, float)
    // (the controller): its points are collected without a script call per point, the
    // first value to the first series, the third to the second. null: none.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit SeriesBuffer(QObject *parent = nullptr);

    // The number of collected points; its change is announced when the points are
    // handed over or cleared, not at every append.
    int count() const { return int(m_first.size()); }
    QObject *firstSeries() const { return m_firstSeries; }
    QObject *secondSeries() const { return m_secondSeries; }
    void setFirstSeries(QObject *series);
    void setSecondSeries(QObject *series);
    QObject *source() const { return m_source; }
    void setSource(QObject *source);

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
    void seriesChanged();
    void sourceChanged();
    // The collected points went to the two series set (by the buffer itself).
    void flushed();

private slots:
    void takePoint(int index, const QDateTime &timestamp, float sensor1, float sensor2, float sensort);

private:
    void flushToSeries();

    QPointer<QObject> m_source;
    QDate m_hourDay;
    int m_hour = -1;
    qint64 m_hourStart = 0;
    QMetaObject::Connection m_sourceConnection;
    QPointer<QObject> m_firstSeries;
    QPointer<QObject> m_secondSeries;
    bool m_flushPending = false;
    QList<QPointF> m_first;
    QList<QPointF> m_second;
};

// Registers the module "orvane.views 1.0" (SeriesBuffer), described in views/CMakeLists.txt.
// Call it before the first engine loads a screen; later calls do nothing.
void registerOrvaneViewTypes();
