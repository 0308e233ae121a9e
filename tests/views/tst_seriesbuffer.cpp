// The chart helper of the sensor window: points collected one by one reach both series
// in one hand-over, after the burst of appends, and nothing of an earlier burst survives
// a clear.
#include <QSignalSpy>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include "seriesbuffer.h"

// Emits chart points as the controller does.
class PlotSource : public QObject
{
    Q_OBJECT
signals:
    void refreshSensorPlot(int index, QDateTime timestamp, float sensor1, float sensor2, float sensort);
};

class TestSeriesBuffer : public QObject
{
    Q_OBJECT
private slots:
    void burstReachesBothSeriesOnce()
    {
        SeriesBuffer buffer;
        QLineSeries values, temps;
        QSignalSpy replaced(&values, &QXYSeries::pointsReplaced);
        QSignalSpy flushed(&buffer, &SeriesBuffer::flushed);
        buffer.setFirstSeries(&values);
        buffer.setSecondSeries(&temps);
        for (int i = 0; i < 500; ++i)
            buffer.append(1000.0 * i, i, 20 + i % 3);
        QCOMPARE(values.count(), 0);  // nothing drawn during the burst
        QTRY_COMPARE(flushed.count(), 1);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(values.count(), 500);
        QCOMPARE(temps.count(), 500);
        QCOMPARE(values.at(0), QPointF(0, 0));
        QCOMPARE(values.at(499), QPointF(499000, 499));
        QCOMPARE(temps.at(499), QPointF(499000, 20 + 499 % 3));
        QCOMPARE(buffer.count(), 500);
    }

    void clearDropsAPendingBurst()
    {
        SeriesBuffer buffer;
        QLineSeries values;
        QSignalSpy flushed(&buffer, &SeriesBuffer::flushed);
        buffer.setFirstSeries(&values);
        buffer.append(1, 2, 3);
        buffer.clear();
        QTest::qWait(50);
        QCOMPARE(flushed.count(), 0);
        QCOMPARE(values.count(), 0);
        buffer.append(4, 5, 6);
        QTRY_COMPARE(flushed.count(), 1);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.at(0), QPointF(4, 5));
    }

    void withoutSeriesNothingIsHandedOver()
    {
        SeriesBuffer buffer;
        QSignalSpy flushed(&buffer, &SeriesBuffer::flushed);
        buffer.append(1, 2, 3);
        QTest::qWait(50);
        QCOMPARE(flushed.count(), 0);
        QObject notASeries;
        QLineSeries temps;
        QVERIFY(!buffer.flush(&notASeries, &temps));
        QCOMPARE(temps.count(), 1);
    }

    // Points taken from the source carry their own time in milliseconds since 1970, also
    // across hours and days, for local and UTC times; value 2 is not drawn.
    void sourcePointsKeepTheirTimes()
    {
        PlotSource source;
        SeriesBuffer buffer;
        QLineSeries values, temps;
        QSignalSpy flushed(&buffer, &SeriesBuffer::flushed);
        buffer.setFirstSeries(&values);
        buffer.setSecondSeries(&temps);
        buffer.setSource(&source);
        QList<QDateTime> times;
        const QDateTime start(QDate(2026, 3, 28), QTime(22, 55, 30));
        for (int i = 0; i < 200; ++i)
            times.append(start.addSecs(600LL * i));  // over two nights, local time
        times.append(QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC));
        for (int i = 0; i < times.size(); ++i)
            emit source.refreshSensorPlot(i, times.at(i), float(i), 99.0f, 20.5f);
        QTRY_COMPARE(flushed.count(), 1);
        QCOMPARE(values.count(), times.size());
        for (int i = 0; i < times.size(); ++i) {
            QCOMPARE(qint64(values.at(i).x()), times.at(i).toMSecsSinceEpoch());
            QCOMPARE(values.at(i).y(), double(i));
            QCOMPARE(temps.at(i).y(), 20.5);
        }
        // a replaced source no longer feeds the buffer
        buffer.setSource(nullptr);
        emit source.refreshSensorPlot(0, start, 1.0f, 2.0f, 3.0f);
        QCOMPARE(buffer.count(), times.size());
    }

    // A series destroyed while points wait is not touched.
    void destroyedSeriesIsSkipped()
    {
        SeriesBuffer buffer;
        auto *values = new QLineSeries;
        QLineSeries temps;
        QSignalSpy flushed(&buffer, &SeriesBuffer::flushed);
        buffer.setFirstSeries(values);
        buffer.setSecondSeries(&temps);
        buffer.append(1, 2, 3);
        delete values;
        QTRY_COMPARE(flushed.count(), 1);
        QCOMPARE(temps.count(), 1);
    }
};

QTEST_MAIN(TestSeriesBuffer)
#include "tst_seriesbuffer.moc"
