// The sensor window's chart with a month of points (4,320 per series, one every ten
// minutes): from the first point emitted, one signal per point as the controller emits
// them and taken by the screen's SeriesBuffer, until the frame that shows the whole chart; against a bare
// Qt Charts window that gets the same points at once with replace().
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtCharts/QXYSeries>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "seriesbuffer.h"

// Times the same two spline series filled in two ways within one QML window. main() builds sine
// and cosine test data, then in each round fills the series directly with replace() and again
// through PlotSource's signal, which the SeriesBuffer in the QML turns into series points. The QML
// property drawn carries the buffer's flushed count back to C++, and clear() must reset it before
// each fill. waitFrame() ends each measurement at a swapped frame, and the medians of both sides
// are compared.
static const char *chartQml = R"(
import QtQuick
import QtQuick.Window
import QtCharts
import orvane.views 1.0
Window {
    width: 480; height: 800; visible: true
    property alias valueSeries: values
    property alias temperatureSeries: temps
    property int drawn: 0
    function axis(start, end) {
        xAxis.min = start; xAxis.max = end
    }
    property QtObject plotSource: null
    function clear() { buffer.clear(); values.clear(); temps.clear(); drawn = 0 }
    // as the sensor window: the buffer takes the controller's points itself
    SeriesBuffer {
        id: buffer
        source: plotSource
        firstSeries: values
        secondSeries: temps
        onFlushed: drawn = count
    }
    ChartView {
        width: parent.width; height: parent.height / 2
        antialiasing: true; backgroundColor: "black"; legend.visible: false
        DateTimeAxis { id: xAxis; format: "dd.MM.hh:mm"; tickCount: 3 }
        ValueAxis { id: yAxis; min: 0; max: 120; tickCount: 6 }
        ValueAxis { id: tAxis; min: 0; max: 40; tickCount: 6 }
        SplineSeries { id: temps; color: "gold"; width: 3; axisX: xAxis; axisYRight: tAxis }
        SplineSeries { id: values; color: "#5F8BC8"; width: 3; axisX: xAxis; axisY: yAxis }
    }
}
)";

// Emits the chart points as the controller does.
class PlotSource : public QObject
{
    Q_OBJECT
signals:
    // The benchmark sends the charted value as sensor1 and the temperature as sensort; sensor2 is
    // sent as 0.
    void refreshSensorPlot(int index, QDateTime timestamp, float sensor1, float sensor2, float sensort);
};

// Runs a nested event loop until the window swaps a frame, and returns false if 10 seconds pass
// without one.
static bool waitFrame(QQuickWindow *w)
{
    QEventLoop loop;
    bool swapped = false;
    // Connected before the update is requested, so the swap can't be missed. The loop as context
    // object makes the lambda run in this thread even when a render thread emits the signal.
    auto c = QObject::connect(w, &QQuickWindow::frameSwapped, &loop, [&] { swapped = true; loop.quit(); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Forces a frame even when nothing in the scene has changed; otherwise the wait could run to
    // its time limit.
    w->requestUpdate();
    loop.exec();
    QObject::disconnect(c);
    return swapped;
}

int main(int argc, char *argv[])
{
    int runs = 7;
    int points = 4320;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--points")) points = std::atoi(argv[i + 1]);
    }
    registerOrvaneViewTypes();
    QApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(chartQml, QUrl(QStringLiteral("qrc:/bench_sensorchart.qml")));
    QObject *root = component.create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    // Covers a failed create() too, since casting a null root gives null.
    if (!window) {
        std::fprintf(stderr, "chart window not created: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *values = qobject_cast<QXYSeries *>(root->property("valueSeries").value<QObject *>());
    auto *temps = qobject_cast<QXYSeries *>(root->property("temperatureSeries").value<QObject *>());
    PlotSource source;
    root->setProperty("plotSource", QVariant::fromValue<QObject *>(&source));

    // a month, one record every ten minutes, oldest first
    const QDateTime newest = QDateTime::currentDateTime();
    QList<QDateTime> times;
    QList<QPointF> v, t;
    for (int i = points - 1; i >= 0; --i) {
        // With 4,320 points the first lies 4,319 x 600 s = 2,591,400 s back, just under 30 days,
        // and the last at newest.
        const QDateTime when = newest.addSecs(-600LL * i);
        times.append(when);
        // DateTimeAxis places points by milliseconds since the epoch.
        const double x = double(when.toMSecsSinceEpoch());
        v.append(QPointF(x, 80 + 20 * std::sin(i / 50.0)));
        t.append(QPointF(x, 18 + 3 * std::cos(i / 80.0)));
    }
    QMetaObject::invokeMethod(root, "axis", Q_ARG(QVariant, QVariant(times.first())), Q_ARG(QVariant, QVariant(times.last())));
    waitFrame(window);

    QList<double> bare, screen;
    for (int r = 0; r < runs; ++r) {
        // Clearing and drawing the empty chart come before the timer starts, so neither side pays
        // for removing the previous points.
        QMetaObject::invokeMethod(root, "clear");
        waitFrame(window);
        QElapsedTimer timer;
        timer.start();
        values->replace(v);
        temps->replace(t);
        waitFrame(window);
        bare.append(timer.nsecsElapsed() / 1e6);

        QMetaObject::invokeMethod(root, "clear");
        waitFrame(window);
        timer.restart();
        for (int i = 0; i < points; ++i)
            emit source.refreshSensorPlot(i, times.at(i), float(v.at(i).y()), 0.0f, float(t.at(i).y()));
        // Flushes may need the event loop, so it is run until the buffer reports all points.
        // clear() has set drawn back to 0, or the previous round's count would end this at once.
        while (root->property("drawn").toInt() < points)
            QCoreApplication::processEvents();
        // A flush only means the series have the points; the frame showing them is still to be
        // waited for, as on the bare side.
        waitFrame(window);
        screen.append(timer.nsecsElapsed() / 1e6);
        if (values->count() != points) {
            std::fprintf(stderr, "drawn %lld points of %d\n", (long long)values->count(), points);
            return 1;
        }
    }
    std::sort(bare.begin(), bare.end());
    std::sort(screen.begin(), screen.end());
    // The middle of the sorted times: index 3 of 7 runs, or the upper of the two middle ones for
    // an even count.
    const double b = bare.at(bare.size() / 2), s = screen.at(screen.size() / 2);
    std::printf("points per series: %d, runs: %d\n", points, runs);
    std::printf("bare replace():        median %.1f ms\n", b);
    std::printf("sensor window handler: median %.1f ms\n", s);
    std::printf("ratio: %.2fx (goal 1.5x)\n", s / b);
    // Deleted while the engine and source, both locals of main(), still exist.
    delete root;
    return 0;
}

#include "bench_sensorchart.moc"
