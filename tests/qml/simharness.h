// The device side for the QML tests: simulated devices on 127.0.0.1 that a test starts,
// changes and inspects from QML through the context property "simHarness".
#pragma once

#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QWindow>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include "devicesim.h"
#include "../localhttpserver.h"
#include "../orvanetestaccess.h"

class SimHarness : public QObject
{
    Q_OBJECT
public:
    explicit SimHarness(QObject *parent = nullptr) : QObject(parent) {}

    // Starts `count` devices (serials counting up from 40123) with the given PIN and
    // device type (1 drum filter, 5 multi-purpose); returns their ports.
    Q_INVOKABLE QVariantList start(int count, const QString &pin = QStringLiteral("1234"),
                                   int deviceType = 5)
    {
        QVariantList ports;
        for (int i = 0; i < count; ++i) {
            SimDeviceModel m = deviceType == 1 ? SimDeviceModel::filterController() : SimDeviceModel();
            // other types keep the multi-purpose model and report the type asked for
            if (deviceType != 1 && deviceType != 5)
                m.deviceType = deviceType;
            m.serial += i;
            m.pin = pin.toLatin1();
            auto *d = new DeviceSimulator(m, this);
            if (!d->start()) {
                delete d;
                continue;
            }
            m_devices.append(d);
            ports.append(int(d->port()));
        }
        return ports;
    }
    // Starts one drum filter of the type with a temperature sensor (type 2): the
    // temperature reading `hundredths` (2150 is 21.5 °C) in sensor slot 2, its
    // controller setting and peripheral bit set. Returns its port, or 0.
    Q_INVOKABLE int startTemperatureFilter(int hundredths, const QString &pin = QStringLiteral("1234"))
    {
        SimDeviceModel m = SimDeviceModel::filterController();
        m.deviceType = 2;
        m.serial += int(m_devices.size());
        m.pin = pin.toLatin1();
        m.setReg(16, m.reg(16) | 0x100);      // temperature sensor in use
        m.kvtPeripherieStatus |= 0x100;        // temperature sensor present
        m.sensors[1].value1 = hundredths;
        auto *d = new DeviceSimulator(m, this);
        if (!d->start()) {
            delete d;
            return 0;
        }
        m_devices.append(d);
        return int(d->port());
    }
    // The pause before the controller's first polling cycle, at its start and when the
    // polling goes on after a screen stopped it (15 s in the application), for a test
    // that waits for many of them (OrvaneTestAccess::setFirstCycleDelay).
    Q_INVOKABLE bool setFirstCycleDelay(QObject *controller, int ms)
    {
        auto *o = qobject_cast<Orvane *>(controller);
        if (!o)
            return false;
        OrvaneTestAccess::setFirstCycleDelay(*o, ms);
        return true;
    }
    // Holds the shell's guard of a wait (the screens' refresh timer, whose time-out has the
    // shell end a wait unanswered), or lets it act again, for a test that waits for the
    // device's answer to end the wait: held, the timer runs as ever but its time-out reaches
    // nothing, so nothing but that answer can end the wait, however long a busy machine takes.
    Q_INVOKABLE bool holdWaitGuard(QObject *controller, bool hold)
    {
        auto *o = qobject_cast<Orvane *>(controller);
        if (!o)
            return false;
        OrvaneTestAccess::timers(*o).qmlRefreshTimer->blockSignals(hold);
        return true;
    }
    // The socket worker's watchdog for the jobs handed over from now on (0: the default),
    // for a test whose device answers later than a silent device would be given up.
    Q_INVOKABLE bool setWatchdog(QObject *controller, int idleTimeoutMs, int answerDeadlineMs)
    {
        auto *o = qobject_cast<Orvane *>(controller);
        if (!o)
            return false;
        OrvaneTestAccess::scheduler(*o).setWatchdog(idleTimeoutMs, answerDeadlineMs);
        return true;
    }
    // The polling's cursor put on the device at `index` of the list, as if the polling
    // read it next (for a test that a screen acts on the opened device all the same).
    Q_INVOKABLE bool setPollingCursor(QObject *controller, int index)
    {
        auto *o = qobject_cast<Orvane *>(controller);
        if (!o)
            return false;
        OrvaneTestAccess::scheduler(*o).setCursor(index);
        return true;
    }
    // Whether the controller has nothing more to send: no job runs and no command waits
    // in its queue (every command queued has gone out, or left unsent).
    Q_INVOKABLE bool commandsDone(QObject *controller)
    {
        auto *o = qobject_cast<Orvane *>(controller);
        if (!o)
            return false;
        const PollScheduler &s = OrvaneTestAccess::scheduler(*o);
        return !s.busy() && s.queueEmpty();
    }
    // The sensor of slot `from` (0-5) also in slot `to`, as the device reports it.
    Q_INVOKABLE void copySensor(int i, int from, int to)
    {
        auto *d = m_devices.value(i);
        if (!d || from < 0 || from > 5 || to < 0 || to > 5)
            return;
        d->model().sensors[size_t(to)] = d->model().sensors[size_t(from)];
    }
    // The platform's double-click and double-tap interval (ms), as another platform sets
    // it; 0 brings back the one the application started with.
    Q_INVOKABLE void setDoubleTapInterval(int ms)
    {
        static const int started = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms > 0 ? ms : started);
    }
    // Stops and forgets every device.
    Q_INVOKABLE void stopAll()
    {
        qDeleteAll(m_devices);
        m_devices.clear();
    }
    Q_INVOKABLE int count() const { return int(m_devices.size()); }
    Q_INVOKABLE int port(int i) const { return m_devices.value(i) ? m_devices.value(i)->port() : 0; }
    Q_INVOKABLE int serial(int i) const { return m_devices.value(i) ? m_devices.value(i)->model().serial : 0; }
    // Every request the device received, PIN block included, as Latin-1 text.
    Q_INVOKABLE QStringList requests(int i) const
    {
        QStringList out;
        if (auto *d = m_devices.value(i))
            for (const QByteArray &r : d->requests())
                out << QString::fromLatin1(r);
        return out;
    }
    // The commands of those requests, without the PIN block.
    Q_INVOKABLE QStringList commands(int i) const
    {
        QStringList out;
        if (auto *d = m_devices.value(i))
            for (const QByteArray &r : d->commands())
                out << QString::fromLatin1(r);
        return out;
    }
    // The decoded device actions as "cmd:payload".
    Q_INVOKABLE QStringList actions(int i) const
    {
        QStringList out;
        if (auto *d = m_devices.value(i))
            for (const SimAction &a : d->actions())
                out << QStringLiteral("%1:%2").arg(a.code).arg(a.payload);
        return out;
    }
    // Every reply goes out in `parts` writes `gapMs` apart (1, 0: at once).
    Q_INVOKABLE void setReplyChunks(int i, int parts, int gapMs)
    {
        if (auto *d = m_devices.value(i))
            d->setReplyChunks(parts, gapMs);
    }
    // SilentAfterChange mode: how long the device stays silent after a change (ms).
    Q_INVOKABLE void setSilence(int i, int ms)
    {
        if (auto *d = m_devices.value(i))
            d->setSilence(ms);
    }
    // SlowAnswer mode: how long the device takes for each answer (ms).
    Q_INVOKABLE void setSlowAnswerDelay(int i, int ms)
    {
        if (auto *d = m_devices.value(i))
            d->setSlowAnswerDelay(ms);
    }
    // Device i holds its answers from the first request whose command starts with
    // `fromCommand` on (empty: from the next request; the answers before it go out, so a
    // poll already on its way does not hold up the command awaited): each request is
    // received, recorded and carried out, its answer kept back until releaseAnswers(i) (or
    // holdAnswers(i, false)) sends what was held and ends the hold. "The device answers
    // after the user's step" without a clock: hold, wait for the request, take the step,
    // release - before the controller's own reply time-outs (a few seconds) turn the held
    // answer into none.
    Q_INVOKABLE void holdAnswers(int i, bool hold, const QString &fromCommand = QString())
    {
        if (auto *d = m_devices.value(i))
            d->setHoldAnswers(hold, fromCommand.toLatin1());
    }
    Q_INVOKABLE void releaseAnswers(int i)
    {
        if (auto *d = m_devices.value(i))
            d->releaseAnswers();
    }
    // How many answers device i holds back now.
    Q_INVOKABLE int heldAnswers(int i) const
    {
        auto *d = m_devices.value(i);
        return d ? d->heldAnswerCount() : 0;
    }
    Q_INVOKABLE bool isSilent(int i) const
    {
        auto *d = m_devices.value(i);
        return d && d->isSilent();
    }
    // The device's status word of its controller (the circulation pump is bit 8).
    Q_INVOKABLE int kvtStatus(int i) const
    {
        auto *d = m_devices.value(i);
        return d ? int(d->model().kvtStatus) : 0;
    }
    Q_INVOKABLE void clearRequests(int i)
    {
        if (auto *d = m_devices.value(i))
            d->clearRequests();
    }
    Q_INVOKABLE void setRegister(int i, int number, int value)
    {
        if (auto *d = m_devices.value(i))
            d->model().setReg(number, quint32(value));
    }
    // Output `slot` (0-8) of device i: its function (the low byte of its first settings
    // word, 5 a feeder, 6 a timed output) and its name (up to 8 characters).
    Q_INVOKABLE void setOutput(int i, int slot, int function, const QString &name)
    {
        auto *d = m_devices.value(i);
        if (!d || slot < 0 || slot > 8)
            return;
        const int reg = 128 + 32 * slot;
        d->model().setReg(reg, (d->model().reg(reg) & ~0xFFu) | quint32(function & 0xFF));
        d->model().outputs[size_t(slot)].name = name.toLatin1().left(8).leftJustified(8, ' ');
    }
    Q_INVOKABLE void setDeviceName(int i, const QString &name)
    {
        if (auto *d = m_devices.value(i))
            d->model().deviceName = name;
    }
    // The device's firmware number (192 for version 1.92); it decides which rows and
    // register fields the application uses.
    Q_INVOKABLE void setFirmware(int i, int firmware)
    {
        if (auto *d = m_devices.value(i))
            d->model().firmware = firmware;
    }
    // The device's PIN changed on the device: a saved PIN that was right is now refused
    // ("$PinError$").
    Q_INVOKABLE void setPin(int i, const QString &pin)
    {
        if (auto *d = m_devices.value(i))
            d->model().pin = pin.toLatin1();
    }
    // A second PIN that grants read-only access (reads end with "$Ero$", writes are
    // answered "$ROOK$" and not applied); empty: none.
    Q_INVOKABLE void setReadOnlyPin(int i, const QString &pin)
    {
        if (auto *d = m_devices.value(i))
            d->model().readOnlyPin = pin.toLatin1();
    }
    // Closes every connection the device `i` holds open (a device that went away; with
    // "Refused" it cannot be reached at all).
    Q_INVOKABLE void closeConnections(int i)
    {
        if (auto *d = m_devices.value(i))
            d->closeConnections();
    }
    // Fault modes by name: "None", "NoAnswer", "SlowAnswer", "CloseMidReply", "Garbage",
    // "NoTerminator", "HugeReply", "Refused", "Trickle", "CloseAfterReply",
    // "StrayAcknowledgement", "SilentAfterChange" (see devicesim.h; setSilence).
    Q_INVOKABLE bool setFaultMode(int i, const QString &mode)
    {
        auto *d = m_devices.value(i);
        if (!d)
            return false;
        static const QStringList names = { "None", "NoAnswer", "SlowAnswer", "CloseMidReply",
                                           "Garbage", "NoTerminator", "HugeReply", "Refused",
                                           "Trickle", "CloseAfterReply", "StrayAcknowledgement",
                                           "SilentAfterChange" };
        const int m = int(names.indexOf(mode));
        if (m < 0)
            return false;
        d->setFaultMode(DeviceSimulator::FaultMode(m));
        return true;
    }
    // Every request whose command starts with `commandPrefix` gets `reply` verbatim
    // ("$ER$" plays a device that refuses it); an empty prefix clears them all.
    Q_INVOKABLE void setCannedReply(int i, const QString &commandPrefix, const QString &reply)
    {
        auto *d = m_devices.value(i);
        if (!d)
            return;
        if (commandPrefix.isEmpty())
            d->clearCannedReplies();
        else
            d->setCannedReply(commandPrefix.toLatin1(), reply.toLatin1());
    }
    // How many records of the measurement log lie before the device's write address
    // (75 s apart, the newest 75 s before now; 1152 a day).
    Q_INVOKABLE void setLogRecordCount(int i, int count)
    {
        if (auto *d = m_devices.value(i))
            d->model().logRecordCount = count;
    }
    // A new event of device i's event history: it comes first (the newest), so every
    // page read after it starts with it. `when`: "yyyy-MM-ddTHH:mm:ss"; `code`: the
    // event code (0-104), `payload` its detail word. False for a time that is none.
    Q_INVOKABLE bool addHistoryEvent(int i, const QString &when, int code, int payload = 0)
    {
        auto *d = m_devices.value(i);
        const QDateTime at = QDateTime::fromString(when, Qt::ISODate);
        if (!d || !at.isValid())
            return false;
        d->model().history.prepend({ devsim::packTime(at), qint16(code), qint16(payload) });
        return true;
    }
    // The device's log write address as its state reply reports it.
    Q_INVOKABLE int logWriteAddress(int i) const
    {
        return m_devices.value(i) ? int(m_devices.value(i)->model().logWriteAddress) : -1;
    }
    DeviceSimulator *device(int i) const { return m_devices.value(i); }

    // ---- taps as a real pointer's events come on a busy machine ----
    // A tap of the mouse on `window` (a shell window) at (x, y): the move there, the press
    // and the release (20 ms later) handed to the window one after the other, the event
    // loop not run in between nor after. The events' time stamps say the press came
    // `afterMs` after the press of the tap before (a tap of this function; 0: a first tap,
    // well after any before), whenever the window gets it: two calls in a row hand the
    // second tap over before anything the first left for the event loop (a deferred call,
    // a popup's closing, a queued command) has run; a call after the event loop ran a
    // while plays a busy program that hands out the second tap late.
    Q_INVOKABLE bool pointerTap(QObject *window, qreal x, qreal y, int afterMs)
    {
        auto *w = qobject_cast<QWindow *>(window);
        if (!w)
            return false;
        const QPointingDevice *mouse = QPointingDevice::primaryPointingDevice();
        if (afterMs <= 0)
            afterMs = 100 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
        m_pointerStamp += quint64(afterMs);
        auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, quint64 at) {
            const QPointF local(x, y);
            QMouseEvent e(type, local, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier, mouse);
            e.setTimestamp(at);
            QCoreApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, m_pointerStamp - 10);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, m_pointerStamp);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, m_pointerStamp + 20);
        return true;
    }

    // ---- files, for the tests of the screens that write and read them ----
    // The Documents folder the application writes into (the test's own, see run-isolated.sh).
    Q_INVOKABLE QString documentsPath() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // The file of the application's settings store `application` ("OrvaneApp",
    // "AppSettings"), found without opening it: a test that prepares a damaged store
    // leaves its first reading to the controller.
    Q_INVOKABLE QString settingsStoreFile(const QString &application) const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Orvane/") + application + QStringLiteral(".conf");
    }
    Q_INVOKABLE bool makePath(const QString &path) const { return QDir().mkpath(path); }
    Q_INVOKABLE QString readText(const QString &path) const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }
    Q_INVOKABLE bool writeText(const QString &path, const QString &text) const
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(text.toUtf8()) >= 0;
    }
    // Every key of an INI file with its value as text (times as "HH:mm:ss", "null" for
    // a null time).
    Q_INVOKABLE QVariantMap readIni(const QString &path) const
    {
        QVariantMap out;
        QSettings ini(path, QSettings::IniFormat);
        for (const QString &key : ini.allKeys()) {
            const QVariant v = ini.value(key);
            if (v.typeId() == QMetaType::QTime)
                out.insert(key, v.toTime().isValid() ? v.toTime().toString(QStringLiteral("HH:mm:ss"))
                                                     : QStringLiteral("null"));
            else
                out.insert(key, v.toString());
        }
        return out;
    }
    // Files of the test's own temporary folders (the list folder of the device-list
    // tests); `path` is a local path or a file address.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &content)
    {
        QFile f(localPath(path));
        QDir().mkpath(QFileInfo(f).absolutePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(content.toUtf8()) == content.toUtf8().size();
    }
    Q_INVOKABLE bool makeFolder(const QString &path) { return QDir().mkpath(localPath(path)); }
    Q_INVOKABLE bool removeFile(const QString &path) { return QFile::remove(localPath(path)); }
    Q_INVOKABLE bool renameFile(const QString &from, const QString &to)
    {
        return QFile::rename(localPath(from), localPath(to));
    }
    Q_INVOKABLE bool fileExists(const QString &path) const { return QFileInfo(localPath(path)).isFile(); }
    // The names of the files (no folders) directly inside `path`.
    Q_INVOKABLE QStringList fileNames(const QString &path) const
    {
        return QDir(localPath(path)).entryList(QDir::Files | QDir::Hidden);
    }
    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile f(localPath(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // ---- a local HTTP server (the download server of the version check) ----
    // Starts it (once) answering every GET with `body` and `status`; returns its port.
    Q_INVOKABLE int startHttpServer(const QString &body, int status = 200)
    {
        if (!m_http) {
            m_http = new LocalHttpServer(this);
            if (!m_http->start()) {
                delete m_http;
                m_http = nullptr;
                return 0;
            }
        }
        m_http->setBody(body.toUtf8(), status);
        m_http->setSilent(false);
        return m_http->port();
    }
    // True: the server takes connections and never answers.
    Q_INVOKABLE void setHttpSilent(bool silent)
    {
        if (m_http)
            m_http->setSilent(silent);
    }
    // The request lines the server received.
    Q_INVOKABLE QStringList httpRequests() const { return m_http ? m_http->requestLines() : QStringList(); }
    // A port on 127.0.0.1 where nothing listens.
    Q_INVOKABLE int closedPort() const
    {
        LocalHttpServer probe;
        return probe.start() ? probe.port() : 1;
    }

    // ---- a full disk ----
    // No file of the process may grow beyond `bytes` (the file-size limit, its signal
    // ignored) until fileSizeUnlimited(): writes fail as on a full disk, for root too.
    Q_INVOKABLE bool limitFileSize(int bytes)
    {
        if (!m_limited) {
            if (getrlimit(RLIMIT_FSIZE, &m_savedLimit) != 0)
                return false;
            m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
            m_limited = true;
        }
        rlimit limit = m_savedLimit;
        limit.rlim_cur = rlim_t(bytes);
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    Q_INVOKABLE void fileSizeUnlimited()
    {
        if (!m_limited)
            return;
        setrlimit(RLIMIT_FSIZE, &m_savedLimit);
        std::signal(SIGXFSZ, m_savedHandler);
        m_limited = false;
    }

private:
    static QString localPath(const QString &path)
    {
        return path.startsWith(QStringLiteral("file:")) ? QUrl(path).toLocalFile() : path;
    }

    QList<DeviceSimulator *> m_devices;
    // the time stamp (ms) of the last press pointerTap handed out
    quint64 m_pointerStamp = 1000000;
    LocalHttpServer *m_http = nullptr;
    bool m_limited = false;
    rlimit m_savedLimit {};
    void (*m_savedHandler)(int) = SIG_DFL;
};
