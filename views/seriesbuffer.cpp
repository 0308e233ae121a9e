#include "seriesbuffer.h"

#include <QtCharts/QXYSeries>
#include <QtQml/qqml.h>

SeriesBuffer::SeriesBuffer(QObject *parent) : QObject(parent) {}

void SeriesBuffer::append(double x, double first, double second)
{
    m_first.append(QPointF(x, first));
    m_second.append(QPointF(x, second));
    emit countChanged();
}

void SeriesBuffer::clear()
{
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
            ok = false;
            return;
        }
        series->replace(points);
    };
    fill(firstSeries, m_first);
    fill(secondSeries, m_second);
    return ok;
}

void registerOrvaneViewTypes()
{
    qmlRegisterType<SeriesBuffer>("orvane.views", 1, 0, "SeriesBuffer");
}
