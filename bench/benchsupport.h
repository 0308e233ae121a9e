// Shared pieces of the socket benchmarks: an isolated home for the controller's
// settings, the device simulator as a separate process on 127.0.0.1, the
// controller set up with one saved device per simulated device, and resident
// memory figures of this process.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "orvane.h"
#include "orvane_p.h"
#include "loopbackdevice.h"
#include "processmemory.h"
#include "readoutjob.h"
#include "records.h"

namespace benchsupport {

// HOME, configuration, data and Documents folders in a temporary folder, so a
// benchmark never reads or writes the user's settings and device lists. Create
// before the application object.
class IsolatedHome
{
public:
    IsolatedHome()
    {
        if (!m_dir.isValid())
            std::abort();
        const QByteArray root = QFile::encodeName(m_dir.path());
        for (const char *sub : { "/home/Documents", "/config", "/data" })
            QDir().mkpath(QFile::decodeName(root + sub));
        setenv("HOME", (root + "/home").constData(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
        setenv("XDG_DOCUMENTS_DIR", (root + "/home/Documents").constData(), 1);
    }

private:
    QTemporaryDir m_dir;
};

// Drops the controller's debug lines (they would cost terminal time, not ours).
inline void quietMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
}

// The application object of a benchmark, in its isolated home, without debug output.
struct BenchApp
{
    BenchApp(int &argc, char **argv) : app(argc, argv) { quietMessages(); }
    IsolatedHome home;
    QCoreApplication app;
};

// The baseline clients: a plain blocking connection to a simulated device.
inline bool connectPlain(QTcpSocket &s, int port)
{
    s.connectToHost(QStringLiteral("127.0.0.1"), quint16(port), QIODevice::ReadWrite,
                    QAbstractSocket::IPv4Protocol);
    return s.waitForConnected(5000);
}
// Sends one request and reads until the reply holds one of the `ends` tokens.
inline bool roundTrip(QTcpSocket &s, const QByteArray &request, std::initializer_list<const char *> ends)
{
    s.write(request);
    QByteArray reply;
    auto ended = [&]() {
        for (const char *token : ends)
            if (reply.contains(token))
                return true;
        return false;
    };
    while (!ended()) {
        if (!s.waitForReadyRead(5000))
            return false;
        reply += s.readAll();
    }
    return true;
}
inline void closePlain(QTcpSocket &s)
{
    s.disconnectFromHost();
    if (s.state() != QAbstractSocket::UnconnectedState)
        s.waitForDisconnected(5000);
}

// The device simulator (orvane-devicesim) with `count` devices on ports of the
// system's choice; it stops by itself after `seconds`.
class SimulatorProcess
{
public:
    bool start(int count, int seconds, const QByteArray &pin = "1234")
    {
        m_process.setProgram(QStringLiteral(ORVANE_DEVICESIM_PATH));
        m_process.setArguments({ QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--devices"),
                                 QString::number(count), QStringLiteral("--pin"), QString::fromLatin1(pin),
                                 QStringLiteral("--seconds"), QString::number(seconds) });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray out;
        QDeadlineTimer deadline(20000);
        while (m_ports.size() < count && !deadline.hasExpired()) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(deadline.remainingTime())))
                break;
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine();
                const int at = line.lastIndexOf(':');
                if (line.contains("listening on 127.0.0.1:") && at > 0)
                    m_ports << line.mid(at + 1).trimmed().toInt();
            }
        }
        return m_ports.size() == count;
    }
    QList<int> ports() const { return m_ports; }
    ~SimulatorProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QList<int> m_ports;
};

} // namespace benchsupport

// The controller's members the benchmarks set up and read.
struct OrvaneTestAccess
{
    static void addDevices(Orvane &o, const QList<int> &ports, const QString &pin = QStringLiteral("1234"))
    {
        for (int i = 0; i < ports.size(); ++i)
            o.d->deviceSlots.appendSavedEntry(loopbackDevice(QStringLiteral("Device %1").arg(i), quint16(ports.at(i)), pin));
    }
    static void stopTimers(Orvane &o)
    {
        o.d->refreshTimer.stop();
        o.d->oneSecondTimer.stop();
    }
    static bool busy(Orvane &o) { return o.d->scheduler.busy(); }
    // What the refresh timer does when the pause between two cycles is over.
    static void startCycle(Orvane &o) { o.refreshTimerTimeout(); }
    // What the controller presents after a reply: the overview rows whose inputs changed.
    static void presentChangedRows(Orvane &o) { o.updateChangedOverviewRows(); }
    // Devices of the list that answered their last poll.
    static int answered(Orvane &o)
    {
        int n = 0;
        for (int i = 0; i < o.d->deviceSlots.savedCount(); ++i)
            n += o.d->deviceSlots.at(i).wlanStatus == 1 ? 1 : 0;
        return n;
    }
    // Single-device mode on device `index`, as the device window sets it.
    static void openDevice(Orvane &o, int index)
    {
        o.d->stopReadAll = true;
        o.d->selectedDeviceIndex = index;
        o.d->scheduler.setCursor(index);
    }
    static int pagesRead(Orvane &o) { return o.d->readout->pagesRead(); }
    // The log write address device 0 reported last (-1 before it did).
    static int writeAddress(Orvane &o) { return o.d->deviceSlots.size() > 0 ? o.d->deviceSlots.at(0).logWriteAddress : -1; }
    static int timeOuts(Orvane &o)
    {
        int n = 0;
        for (const DeviceSlot &slot : o.d->deviceSlots)
            n += slot.record->timeOutCounter;
        return n;
    }
};

namespace benchsupport {

// Runs whole polling cycles of the controller over all its saved devices: each
// cycle starts through the refresh timer's slot as soon as the previous one has
// ended (the 30 s pause between cycles shortened to nothing). Returns the wall time of each cycle in ms,
// or an empty list when a cycle did not end within `maxCycleMs`.
inline QList<double> runCycles(Orvane &o, int devices, int cycles, int maxCycleMs)
{
    QList<double> times;
    int jobEnds = 0;
    const QMetaObject::Connection counter =
        QObject::connect(&o, &Orvane::qmlWorkerDisconnectedSignal, &o, [&jobEnds]() { ++jobEnds; });
    for (int c = 0; c < cycles; ++c) {
        jobEnds = 0;
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(0, &o, [&o]() { OrvaneTestAccess::startCycle(o); });
        QDeadlineTimer deadline(maxCycleMs);
        while ((jobEnds < devices || OrvaneTestAccess::busy(o)) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (jobEnds < devices) {
            times.clear();
            break;
        }
        times << double(t.nsecsElapsed()) / 1e6;
    }
    QObject::disconnect(counter);
    return times;
}

} // namespace benchsupport
