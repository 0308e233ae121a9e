/*
 * Gathers chart points in two parallel lists sharing their x values and hands them to the chart
 * series in bulk. Points come from direct append calls or from a connected source through
 * takePoint, which turns timestamps into milliseconds and also ends in append. The first append of
 * a burst queues one flushToSeries call, which runs flush once control returns to the event loop.
 * Flushing keeps the lists, so each hand-over carries everything collected since the last clear.
 */
#include "seriesbuffer.h"

#include <QtCharts/QXYSeries>
#include <QtQml/qqml.h>

SeriesBuffer::SeriesBuffer(QObject *parent) : QObject(parent) {}

void SeriesBuffer::append(double x, double first, double second)
{
    m_first.append(QPointF(x, first));
    m_second.append(QPointF(x, second));
    // The flag limits a burst to one queued call: 500 appends in a row give one flush with 500
    // points. Without a series nothing is queued, and points wait for a later append or an
    // explicit flush.
    if (!m_flushPending && (m_firstSeries || m_secondSeries)) {
        m_flushPending = true;
        QMetaObject::invokeMethod(this, &SeriesBuffer::flushToSeries, Qt::QueuedConnection);
    }
}

void SeriesBuffer::setFirstSeries(QObject *series)
{
    if (m_firstSeries == series)
        return;
    m_firstSeries = series;
    emit seriesChanged();
}

void SeriesBuffer::setSecondSeries(QObject *series)
{
    if (m_secondSeries == series)
        return;
    m_secondSeries = series;
    emit seriesChanged();
}

void SeriesBuffer::setSource(QObject *source)
{
    if (m_source == source)
        return;
    QObject::disconnect(m_sourceConnection);
    m_sourceConnection = {};
    m_source = source;
    if (source) {
        const int signal = source->metaObject()->indexOfSignal("refreshSensorPlot(int,QDateTime,float,float,float)");
        // Qt normalizes const QDateTime & to QDateTime in signatures, so this text matches
        // takePoint.
        const int slot = metaObject()->indexOfSlot("takePoint(int,QDateTime,float,float,float)");
        if (signal >= 0 && slot >= 0)
            m_sourceConnection = QMetaObject::connect(source, signal, this, slot);
        else
            qWarning("SeriesBuffer: the source has no refreshSensorPlot(int, QDateTime, float, float, float)");
    }
    emit sourceChanged();
}

void SeriesBuffer::takePoint(int index, const QDateTime &timestamp, float sensor1, float sensor2, float sensort)
{
    Q_UNUSED(index)
    Q_UNUSED(sensor2)
    // A local time's conversion to UTC is slow, and a reply's points share their hours:
    // the start of the hour is converted once and the rest of the hour added.
    qint64 msecs;
    if (timestamp.timeSpec() == Qt::LocalTime && timestamp.isValid()) {
        const QDate day = timestamp.date();
        const QTime t = timestamp.time();
        if (day != m_hourDay || t.hour() != m_hour) {
            m_hourDay = day;
            m_hour = t.hour();
            // For 22:55:30 this holds 22:00, and the sum below adds 3300000 + 30000 ms.
            m_hourStart = QDateTime(day, QTime(t.hour(), 0)).toMSecsSinceEpoch();
        }
        msecs = m_hourStart + qint64(t.minute()) * 60000 + qint64(t.second()) * 1000 + t.msec();
    } else {
        msecs = timestamp.toMSecsSinceEpoch();
    }
    append(double(msecs), double(sensor1), double(sensort));
}

void SeriesBuffer::flushToSeries()
{
    if (!m_flushPending)
        return;  // cleared in the meantime
    m_flushPending = false;
    flush(m_firstSeries, m_secondSeries);
    emit flushed();
}

void SeriesBuffer::clear()
{
    // The queued call cannot be withdrawn; it still arrives, finds the flag false and returns.
    m_flushPending = false;
    if (m_first.isEmpty() && m_second.isEmpty())
        return;
    m_first.clear();
    m_second.clear();
    emit countChanged();
}

bool SeriesBuffer::flush(QObject *firstSeries, QObject *secondSeries)
{
    bool ok = true;
    auto fill = [&ok](QObject *object, const QList<QPointF> &points) {
        if (!object)
            return;
        auto *series = qobject_cast<QXYSeries *>(object);
        if (!series) {
            // A wrong object only changes the result; the other series is still filled.
            ok = false;
            return;
        }
        series->replace(points);
    };
    fill(firstSeries, m_first);
    fill(secondSeries, m_second);
    emit countChanged();
    return ok;
}

// Written by the type registrar from seriesbuffer.h.
void qml_register_types_orvane_views();

void registerOrvaneViewTypes()
{
    // Registered once, before any import asks for it; the call also keeps the module's
    // registration code in the program (it comes from a static library).
    static const bool registered = [] {
        qml_register_types_orvane_views();
        return true;
    }();
    // Only the one-time initialization matters, not the value.
    Q_UNUSED(registered);
}
